#pragma once
// The first screen of the developer scene "Shell": the shell's main menu, tab
// bar and top bar, hosted the way an embedding game would host them. It leads
// to every feature: the story levels (a played level's stars fill the piggy
// bank and the leaderboard's points), the settings, rating and messages popups,
// and on the events tab the daily challenge, the daily free coins, the piggy
// bank and the leaderboard; the more tab leads to the shell's developer screens.
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/DailyChallenge.h"
#include "shell/MainMenu.h"

namespace Quillet {

struct ShellHomeNames {
    static constexpr const char* Home = "Quillet/MainMenuUI";
    static constexpr const char* Story = "QuestStory";
    static constexpr const char* PiggyBankConfig = "piggy_bank_config";
    static constexpr const char* PiggyBankMode = "easy";
    static constexpr const char* Rivals = "Quillet/leaderboard_rivals";
    // The host's own saved values.
    static constexpr const char* StarsKey = "ShellDemo_LevelStars_{0}";
    static constexpr const char* CurrentLevelKey = "ShellDemo_CurrentLevel";
    static constexpr const char* RivalsKey = "ShellDemo_RivalsSeeded";
    static constexpr const char* DailyAdPlacement = "DailyChallenge";
};

class ShellHomeUI : public UIController {
    GF_COMPONENT(ShellHomeUI, "Quillet.ShellHomeUI")
public:
    ShellHomeUI() = default;
    ShellHomeUI(const ShellHomeUI& o);

    engine::Handle<TopUI> _topUI;
    engine::Handle<DownContainerUI> _tabBar;
    engine::Handle<MainMenuUI> _mainMenu;
    engine::Handle<UIController> _eventsPage, _morePage;
    engine::Handle<engine::RectTransform> _coinIcon;  // where paid coins fly to
    engine::Handle<engine::Button> _dailyChallengeButton, _freeCoinsButton, _piggyBankButton, _leaderboardButton,
        _developerButton;
    engine::Handle<engine::Text> _piggyBankText, _progressText;

    // Adds the feature managers (and the sign-in module's manager) to the scene's services.
    static void AddManagers(engine::GameObject* services);
    // Sets up the piggy bank for the host and opens this screen.
    static ShellHomeUI* Open();
    static void Register();

    // ---- what the buttons lead to ----
    void PlayChapter(const std::vector<int>& levels);
    void OpenSettings();
    void OpenRating();
    void OpenMessages();
    void OpenDailyChallenge();
    void OpenFreeCoins();
    void OpenPiggyBank();
    void OpenLeaderboard();
    void OpenDeveloperScreens();

    static int LevelStars(int level);
    // Points on the leaderboard: 100 per star earned.
    static int Points();

    void OnUIStart() override;
    void OnUIActive() override;
    void OnUIRefresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayDailyLevel(int level, const CalendarDate& day);
    void RefreshCoins();
    void RefreshProgress();
    void SubmitPoints();
    static void SeedRivals();

    ButtonWiring wiring_;
    engine::Subscription coinChanged_, coinsEarned_;
    std::vector<engine::Subscription> menu_;
};

}  // namespace Quillet
