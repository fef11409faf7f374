#pragma once
// Template builders of the shell's feature screens (piggy bank, daily
// challenge, daily free coins, story levels, main menu, leaderboard, rating and
// settings), registered under "UIPrefabs/" + the names the features open them
// by ("UIPrefabs/Quillet/PiggyBankUI"; the tier-up screen is C::Layer's
// "PiggyBankLevelUpUI"), and the widgets those screens share.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "shell/MultiplierIndicator.h"

namespace Quillet {

struct FeatureTemplateNames {
    static constexpr const char* PiggyBankUI = "Quillet/PiggyBankUI";
    static constexpr const char* PiggyBankRewardUI = "Quillet/PiggyBankRewardUI";
    static constexpr const char* PiggyBankPayoutUI = "Quillet/PiggyBankPayoutUI";
    static constexpr const char* DailyChallengeUI = "Quillet/DailyChallengeUI";
    static constexpr const char* DailyLevelCompletedUI = "Vireo/DailyLevelCompletedUI";
    static constexpr const char* DailyFreeCoinsUI = "Quillet/DailyFreeCoinsUI";
    static constexpr const char* SelectLevelUI = "Quillet/SelectLevelUI";
    static constexpr const char* LeaderboardUI = "Quillet/LeaderboardUI";
    static constexpr const char* RatingUI = "Quillet/RatingUI";
    static constexpr const char* FeedbackThankUI = "Quillet/FeedbackThankUI";
    static constexpr const char* SettingUI = "Quillet/SettingUI";
    static constexpr const char* MainMenuUI = "Quillet/MainMenuUI";
};

class FeatureTemplates {
public:
    // Registers every builder (a second call keeps the first).
    static void Register();
    static void RegisterPiggyBank();
    static void RegisterDaily();
    static void RegisterMenus();

    // The multiplier meter: a row `width` wide of cells cloned from an inactive
    // cell, a pointer above them, and a picture per multiplier in `pictures`.
    static MultiplierIndicator* BuildMeter(engine::GameObject* parent, engine::Vector2 position, float width,
                                           const std::vector<int>& pictures);
};

}  // namespace Quillet
