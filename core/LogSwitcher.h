#pragma once
// The switch of every LDebug line ("LogSwitcher" asset). A missing asset keeps logs on.
#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"

class LogSwitcher final : public ScriptableSingleton<LogSwitcher> {
public:
    bool Open = true;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LogSwitcher, Open)
};
