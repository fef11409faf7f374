#pragma once
// The user-service layer's service constants, read once from the asset
// "Configs" (resources/tables/Configs.json). Addresses end in a slash. The
// payload key is the 32-character text shared with the server that enciphers
// its replies; it is configuration, never code.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"
#include "engine/formats/Result.h"

class Configs final : public ScriptableSingleton<Configs> {
public:
    std::string apiHost;
    std::string wordExplainHost;
    std::string wordExplainHost2;
    std::string publishUrl;
    std::string homePage;
    std::string socialHomePage;
    std::string googleClientId;
    std::string supportEmail;
    std::string installTrackerDevKey;
    int gameId = 118;
    // Base addresses of the two public IP-geolocation services ("/json" is added).
    std::string ipInfoHost1;
    std::string ipInfoHost2;
    std::string payloadKey;
    // Per ad network and platform: unit kind -> ad unit id.
    std::map<std::string, std::map<std::string, std::string>> adUnitIds;

    // apiHost joined with a path that may or may not start with a slash.
    static std::string ApiUrl(const std::string& path);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Configs, apiHost, wordExplainHost, wordExplainHost2, publishUrl,
                                                homePage, socialHomePage, googleClientId, supportEmail,
                                                installTrackerDevKey, gameId, ipInfoHost1, ipInfoHost2, payloadKey,
                                                adUnitIds)
};

// The payload cipher of enciphered server replies: AES-256 in ECB mode with
// PKCS7 padding (the server's format), Base64 text. Empty input gives empty
// output; every failure (no or bad key, bad Base64, padding, UTF-8) is an error
// result whose reason is logged.
class AES {
public:
    // The key from the settings (Configs' payloadKey).
    static std::string key() { return Configs::Instance().payloadKey; }
    static engine::Result<std::string> Encode(const std::string& data);
    static engine::Result<std::string> Decode(const std::string& data);
};
