#pragma once
// The game's constants asset ("GameConfig"): contact texts, version code, coin
// rates and debug switches. The shipped asset carries its own values; these are
// the defaults of one made in memory.
#include <string>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"

class GameConfig final : public ScriptableSingleton<GameConfig> {
public:
    std::string RULPrivacyPolicy = "https://gearfront.example/privacy";
    std::string SupportEmail = "support@gearfront.example";
    std::string FeedbackSubject = "Suggestion about Brindlewick";
    std::string FeedbackBody = "Hello Brindlewick Team, \n";
    std::string BundleVersionCode;
    std::string DebugUserString = "+qz7";
    int BlockNumToCoin = 5;
    int PurchaseLiftPointCoinPrice = 100;
    int ADGetCoinCount = 100;
    bool DebugObjectsOpen = false;
    // Name of the grey material of a price panel that cannot be paid; empty = none.
    std::string gray;

    // Product name, "\t\n", "Android" on Android, the app version, ".", BundleVersionCode.
    static std::string GetVersionInfo();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameConfig, RULPrivacyPolicy, SupportEmail, FeedbackSubject,
                                                FeedbackBody, BundleVersionCode, DebugUserString, BlockNumToCoin,
                                                PurchaseLiftPointCoinPrice, ADGetCoinCount, DebugObjectsOpen, gray)
};
