#pragma once
// Settings of the user-service layer's network use (asset "NetworkSetting").
#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"

class NetworkSetting final : public ScriptableSingleton<NetworkSetting> {
public:
    bool OpenUserServiceStub = false;  // nothing reads it
    int NetConnectTimeout = 30;        // seconds, for the word lookups

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(NetworkSetting, OpenUserServiceStub, NetConnectTimeout)
};
