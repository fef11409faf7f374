/*
 * Runs the shell's home screen and acts as host to the feature managers: it opens their screens,
 * feeds them from saved progress and shows level, points and coins. The managers have to be added
 * before Open, which prepares the piggy bank and then shows the screen. While enabled, the screen
 * is subscribed to its buttons, the menu and manager events, and disabling drops them together. A
 * played chapter is saved first, and the leaderboard, the texts and the piggy bank then follow
 * from that. The coin total lives in the piggy bank manager's profile service, whose change event
 * redraws the counter.
 */
#include "shell/ShellHome.h"

#include <algorithm>

#include "accounts/signin/LoginManager.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/AccountsStandIn.h"
#include "services/ADMudule.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/ConfirmUI.h"
#include "shell/DailyFreeCoins.h"
#include "shell/FeatureTemplates.h"
#include "shell/Leaderboard.h"
#include "shell/PiggyBankScreens.h"
#include "shell/RatingSettings.h"
#include "shell/SaveDataHelper.h"
#include "shell/ShellDemoScreens.h"
#include "shell/StoryLevels.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

namespace {

// A level's first play earns 2 stars and a replay 3. The last level bounds the walk over saved
// stars in Points.
constexpr int kFirstPlayStars = 2, kMaxStars = 3, kPointsPerStar = 100, kLastStoryLevel = 1000;

PiggyBankManager* Piggy() { return PiggyBankManager::Instance(); }

// Both answers close the popup, and only OK goes on to run onOk. An empty onOk is allowed and
// makes OK a plain close.
ConfirmUI* ShowConfirm(const std::string& title, const std::string& text, const std::string& button,
                       std::function<void()> onOk) {
    auto* popup = AppManager::ShowSafeTopUI<ConfirmUI>(C::Layer::ConfirmUI);
    if (!popup) return nullptr;
    engine::Handle<ConfirmUI> handle(popup);
    popup->onCancelPressed = [handle] {
        if (ConfirmUI* p = handle.get()) AppManager::CloseUI(p);
    };
    popup->onOKPressed = [handle, onOk = std::move(onOk)] {
        if (ConfirmUI* p = handle.get()) AppManager::CloseUI(p);
        if (onOk) onOk();
    };
    popup->Setup(title, text, button);
    popup->DoShow();
    return popup;
}

}  // namespace

// Copies the layout handles only; wiring and subscriptions belong to one live screen and start
// empty in the copy. A new handle member must be added here too, or copies will have it unset.
ShellHomeUI::ShellHomeUI(const ShellHomeUI& o)
    : UIController(o), _topUI(o._topUI), _tabBar(o._tabBar), _mainMenu(o._mainMenu), _eventsPage(o._eventsPage),
      _morePage(o._morePage), _coinIcon(o._coinIcon), _dailyChallengeButton(o._dailyChallengeButton),
      _freeCoinsButton(o._freeCoinsButton), _piggyBankButton(o._piggyBankButton),
      _leaderboardButton(o._leaderboardButton), _developerButton(o._developerButton), _piggyBankText(o._piggyBankText),
      _progressText(o._progressText) {}

// ---- start ----

void ShellHomeUI::AddManagers(engine::GameObject* services) {
    // The screen finds its managers through Instance() at the time of use, so they have to exist
    // before it is opened.
    services->AddComponent<PiggyBankManager>();
    services->AddComponent<DailyFreeCoinManager>();
    services->AddComponent<DailyChallengeManager>();
    services->AddComponent<SelectLevelManager>();
    services->AddComponent<LeaderboardManager>();
    services->AddComponent<RatingManager>();
    services->AddComponent<SettingManager>();
    services->AddComponent<MainMenuManager>();
    services->AddComponent<TestMainManager>();
    services->AddComponent<VantID::LoginManager>();
}

ShellHomeUI* ShellHomeUI::Open() {
    // The shell's screens fill the whole screen: the kit's bottom banner would cover the tab bar.
    ADMudule::HideBanner();
    // Done before the screen is shown, because its pig text and PlayChapter's reward need the
    // logic. Each call replaces it with a new one read from the config.
    if (PiggyBankManager* piggy = Piggy()) {
        piggy->PiggyBankLogic = std::make_shared<PiggyBankLogic>();
        piggy->PiggyBankLogic->Init(PiggyBankConfig::Load(ShellHomeNames::PiggyBankConfig));
        // A player without saved progress starts at level 1.
        piggy->ProfileService.CurrentLevel = SaveDataHelper::Get(ShellHomeNames::CurrentLevelKey, 1);
    }
    return AppManager::ShowSafeTopUI<ShellHomeUI>(ShellHomeNames::Home);
}

void ShellHomeUI::OnEnable() {
    wiring_.Add(_dailyChallengeButton, this, &ShellHomeUI::OpenDailyChallenge);
    wiring_.Add(_freeCoinsButton, this, &ShellHomeUI::OpenFreeCoins);
    wiring_.Add(_piggyBankButton, this, &ShellHomeUI::OpenPiggyBank);
    wiring_.Add(_leaderboardButton, this, &ShellHomeUI::OpenLeaderboard);
    wiring_.Add(_developerButton, this, &ShellHomeUI::OpenDeveloperScreens);
    engine::Handle<ShellHomeUI> self(this);
    // Wraps a member function so that an event holds a handle, and the call is dropped once the
    // screen has gone.
    auto bind = [self](void (ShellHomeUI::*fn)()) {
        return [self, fn] {
            if (ShellHomeUI* home = self.get()) (home->*fn)();
        };
    };
    if (MainMenuUI* menu = _mainMenu.get()) {
        // Play only opens the level picker. PlayChapter runs later with the chosen levels, so the
        // handle is looked up again at that point.
        menu_.push_back(menu->OnButtonPlayClick.Add([self] {
            if (!self.get()) return;
            if (SelectLevelManager* story = SelectLevelManager::Instance())
                story->Setup(FeatureTemplateNames::SelectLevelUI, ShellHomeNames::Story, [self](const std::vector<int>& levels) {
                    if (ShellHomeUI* home = self.get()) home->PlayChapter(levels);
                });
        }));
        menu_.push_back(menu->OnOpenSetting.Add(bind(&ShellHomeUI::OpenSettings)));
        menu_.push_back(menu->OnOpenRating.Add(bind(&ShellHomeUI::OpenRating)));
        menu_.push_back(menu->OnOpenMessages.Add(bind(&ShellHomeUI::OpenMessages)));
    }
    if (TopUI* top = _topUI.get()) menu_.push_back(top->OnButtonSettingClick.Add(bind(&ShellHomeUI::OpenSettings)));
    // The event's value is ignored, since RefreshCoins reads the total itself.
    if (PiggyBankManager* piggy = Piggy())
        coinChanged_ = piggy->ProfileService.OnCoinChanged.Add([self](int) {
            if (ShellHomeUI* home = self.get()) home->RefreshCoins();
        });
    if (DailyFreeCoinManager* daily = DailyFreeCoinManager::Instance()) {
        daily->CoinTarget = _coinIcon;
        // Captures no screen because the credit goes to the manager. The counter then follows
        // through the subscription above.
        coinsEarned_ = daily->OnCoinsEarned.Add([](int coins) {
            if (PiggyBankManager* piggy = Piggy()) piggy->ProfileService.AddCoin(coins);
        });
    }
}

void ShellHomeUI::OnDisable() {
    wiring_.Clear();
    // Each entry holds one menu or top-bar subscription. OnEnable fills the list again, so entries
    // left here would answer a press twice.
    menu_.clear();
    coinChanged_.Reset();
    coinsEarned_.Reset();
}

void ShellHomeUI::OnUIStart() {
    // The bar takes its pages in this order, with the main menu in the middle.
    if (DownContainerUI* bar = _tabBar.get()) bar->InitFloatingUI({_eventsPage.get(), _mainMenu.get(), _morePage.get()});
    RefreshCoins();
    RefreshProgress();
}

// Level and points may have changed while another screen was in front.
void ShellHomeUI::OnUIActive() { RefreshProgress(); }

void ShellHomeUI::OnUIRefresh() {
    const PiggyBankManager* piggy = Piggy();
    const PiggyBankLogic* logic = piggy ? piggy->PiggyBankLogic.get() : nullptr;
    if (!logic) return;
    const PiggyBankLevelData* row = logic->CurrentLevelData();
    // Without a row for the current level the limit shows as 0.
    SetText(_piggyBankText, engine::StringFormat("In the pig: {0} / {1}", logic->PiggyCoin(), row ? row->MaxCoin : 0));
}

void ShellHomeUI::RefreshProgress() {
    const PiggyBankManager* piggy = Piggy();
    SetText(_progressText, engine::StringFormat("Level {0}   Points {1}", piggy ? piggy->ProfileService.CurrentLevel : 1,
                                                Points()));
}

void ShellHomeUI::RefreshCoins() {
    const PiggyBankManager* piggy = Piggy();
    if (TopUI* top = _topUI.get()) SetText(top->TextCoin, engine::StringFormat("{0:N0}", piggy ? piggy->ProfileService.Coin() : 0));
}

// ---- story: a played level's stars ----

int ShellHomeUI::LevelStars(int level) {
    // Every level has its own saved entry, with the level number put into the key. Zero stars
    // means that no win is stored.
    return SaveDataHelper::Get(engine::StringFormat(ShellHomeNames::StarsKey, level), 0);
}

int ShellHomeUI::Points() {
    int stars = 0;
    for (int level = 1; level <= kLastStoryLevel; ++level) {
        const int s = LevelStars(level);
        // Starless levels up to the current one are skipped, and the first one beyond it ends the
        // walk. With current level 4 and stars 3, 2, 0, 2 and then none, level 5 stops it at 7
        // stars, so 700 points.
        if (s == 0 && level > SaveDataHelper::Get(ShellHomeNames::CurrentLevelKey, 1)) break;
        stars += s;
    }
    return stars * kPointsPerStar;
}

void ShellHomeUI::PlayChapter(const std::vector<int>& levels) {
    if (levels.empty()) return;
    // The chapter's first level without every star, else its last one.
    int level = levels.back();
    // For levels 4, 5 and 6 with 3, 2 and 0 stars this picks 5. When all have 3, it stays at 6.
    for (int l : levels)
        if (LevelStars(l) < kMaxStars) {
            level = l;
            break;
        }
    // Read before the new stars are saved, because the piggy bank's reward needs the old count.
    const int before = LevelStars(level);
    LevelResultData result;
    result.LevelId = level;
    result.Result = true;
    result.Star = before == 0 ? kFirstPlayStars : kMaxStars;
    result.CurrentLevel = level;
    // Taking the larger count means a replay can never lower the saved stars.
    SaveDataHelper::Set(engine::StringFormat(ShellHomeNames::StarsKey, level), std::max(before, result.Star));
    // Progress only moves forward: replaying level 3 with 10 saved keeps 10, while winning level
    // 10 saves 11.
    const int next = std::max(SaveDataHelper::Get(ShellHomeNames::CurrentLevelKey, 1), level + 1);
    SaveDataHelper::Set(ShellHomeNames::CurrentLevelKey, next);
    engine::Log::Info(engine::StringFormat("[Quillet.ShellHome] level {0} won with {1} stars", level, result.Star));
    // Comes after both saves, since Points adds up the saved stars.
    SubmitPoints();
    PiggyBankManager* piggy = Piggy();
    if (piggy) piggy->ProfileService.CurrentLevel = next;
    RefreshProgress();
    // The win is stored and shown by now; only the pig's reward depends on the logic.
    if (!piggy || !piggy->PiggyBankLogic) return;
    // The loop does not stop at a match, so the last of several equal ids counts. Without a match
    // no reward is shown.
    const PiggyBankModeRewardData* mode = nullptr;
    for (const PiggyBankModeRewardData& m : piggy->PiggyBankLogic->Config().Modes)
        if (m.ModeId == ShellHomeNames::PiggyBankMode) mode = &m;
    if (mode) piggy->ShowPiggyBankReward(before, result, mode->CoinRewardPerStars);
}

// ---- popups ----

void ShellHomeUI::OpenSettings() {
    SettingManager* settings = SettingManager::Instance();
    ::Quillet::SettingUI* popup = settings ? settings->ShowUI() : nullptr;
    if (!popup) return;
    engine::Handle<::Quillet::SettingUI> handle(popup);
    engine::Handle<ShellHomeUI> self(this);
    // The popup closes first, so the next screen does not open over it.
    popup->onLeaderboardPressed = [handle, self] {
        if (::Quillet::SettingUI* p = handle.get()) AppManager::CloseUI(p);
        if (ShellHomeUI* home = self.get()) home->OpenLeaderboard();
    };
    popup->onMorePressed = [handle, self] {
        if (::Quillet::SettingUI* p = handle.get()) AppManager::CloseUI(p);
        if (ShellHomeUI* home = self.get()) home->OpenDeveloperScreens();
    };
}

void ShellHomeUI::OpenRating() {
    if (RatingManager* rating = RatingManager::Instance()) rating->ShowUI();
}

void ShellHomeUI::OpenMessages() { ShowConfirm("Messages", "No new messages.", "OK", nullptr); }

// ---- events tab ----

void ShellHomeUI::OpenDailyChallenge() {
    AudioManager::TapButton();
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    if (!daily) return;
    engine::Handle<ShellHomeUI> self(this);
    engine::Handle<DailyChallengeManager> manager(daily);
    ::Quillet::DailyChallengeUI* screen = daily->Setup([self, manager](int level, bool playWithAd) {
        // The callback brings only the level, so the day is read from the screen at the moment of
        // the press. Without a selected day nothing is played.
        DailyChallengeManager* m = manager.get();
        const ::Quillet::DailyChallengeUI* s = m ? m->DailyChallengeUI() : nullptr;
        const std::optional<CalendarDate> day = s ? s->CurrentSelectedDateUI() : std::nullopt;
        if (!day) return;
        // The day is copied because play may run only after an ad has finished, when the selection
        // could have changed.
        auto play = [self, level, day = *day] {
            if (ShellHomeUI* home = self.get()) home->PlayDailyLevel(level, day);
        };
        if (!playWithAd) {
            play();
            return;
        }
        // An ad that ends without its reward leaves the level unplayed.
        ADMudule::ShowRewardedAd(ShellHomeNames::DailyAdPlacement, [play](bool rewarded) {
            if (rewarded) play();
        });
    });
    if (screen) screen->Setup(screen->TodayDate());
}

// The popup stands in for playing the level: "Win" completes the captured day and cancel leaves it
// as it was.
void ShellHomeUI::PlayDailyLevel(int level, const CalendarDate& day) {
    ShowConfirm("Daily Challenge", engine::StringFormat("Level {0} of {1}", level, CalendarDateText(day)), "Win", [day] {
        if (DailyChallengeManager* daily = DailyChallengeManager::Instance()) daily->CompleteDailyChallenge(day);
    });
}

void ShellHomeUI::OpenFreeCoins() {
    AudioManager::TapButton();
    if (DailyFreeCoinManager* daily = DailyFreeCoinManager::Instance()) daily->ShowUI();
}

void ShellHomeUI::OpenPiggyBank() {
    AudioManager::TapButton();
    PiggyBankManager* piggy = Piggy();
    PiggyBankUI* popup = piggy ? piggy->ShowPiggyBankUI() : nullptr;
    if (!popup) return;
    engine::Handle<PiggyBankUI> handle(popup);
    engine::Handle<ShellHomeUI> self(this);
    // The host's store: buying the pig breaks it.
    popup->OnBuyClicked.Listen([handle, self](const std::string& productId) {
        engine::Log::Info("[Quillet.ShellHome] piggy bank bought: " + productId);
        if (PiggyBankUI* p = handle.get()) AppManager::CloseUI(p);
        ShellHomeUI* home = self.get();
        // The break is shown even if the home screen has gone, just without an icon to aim at.
        if (PiggyBankManager* m = Piggy()) m->ShowPiggyBankBreak(home ? home->_coinIcon.get() : nullptr);
    });
}

void ShellHomeUI::SeedRivals() {
    // The flag is saved only after seeding, so a missing file or one that is not an array is tried
    // again at the next opening.
    if (SaveDataHelper::Get(ShellHomeNames::RivalsKey, false)) return;
    const std::optional<nlohmann::ordered_json> rivals = engine::Resources::LoadJson(ShellHomeNames::Rivals);
    if (!rivals || !rivals->is_array()) return;
    // A row without a name is entered as "Rival", and one without a value as 0.
    for (const auto& row : *rivals)
        engine::AccountsStandIn::Instance().SeedLeaderboardRow(engine::JsonValueOr<std::string>(row, "name", "Rival"),
                                                               LeaderboardManager::StatisticName,
                                                               engine::JsonValueOr<int>(row, "value", 0));
    SaveDataHelper::Set(ShellHomeNames::RivalsKey, true);
}

// Does nothing while the player is signed out; OpenLeaderboard sends the points again after a
// sign-in.
void ShellHomeUI::SubmitPoints() {
    LeaderboardManager* board = LeaderboardManager::Instance();
    if (board && engine::AccountsStandIn::Instance().IsSignedIn()) board->UpdateLeaderboard(Points());
}

void ShellHomeUI::OpenLeaderboard() {
    AudioManager::TapButton();
    // The rivals are seeded and the player's points sent before the table is asked for, so that it
    // can include both.
    auto open = [] {
        SeedRivals();
        LeaderboardManager* board = LeaderboardManager::Instance();
        if (!board || !board->Setup()) return;
        board->UpdateLeaderboard(Points());
        board->GetLeaderboard();
    };
    if (engine::AccountsStandIn::Instance().IsSignedIn()) {
        open();
        return;
    }
    // The host signs the player in through the sign-in module first.
    VantID::LoginManager* login = VantID::LoginManager::Instance();
    if (!login) {
        engine::Log::Error("[Quillet.ShellHome] no sign-in module to open the leaderboard with");
        return;
    }
    AppManager* app = AppManager::Instance();
    if (app) app->ShowLoading(true);
    // Success and failure each have to end the loading display, or it would stay up. The managers
    // are looked up again because the sign-in may finish much later.
    auto done = [open] {
        if (AppManager* a = AppManager::Instance()) a->ShowLoading(false);
        open();
    };
    login->LoginWithDevices(done, [] {
        if (AppManager* a = AppManager::Instance()) a->ShowLoading(false);
        ShowConfirm("Leaderboard", "Could not sign in. Try again later.", "OK", nullptr);
    });
}

// ---- more tab ----

void ShellHomeUI::OpenDeveloperScreens() {
    AudioManager::TapButton();
    AppManager::ShowSafeTopUI<ShellGalleryUI>(ShellDemoNames::Gallery, true);
}

}  // namespace Quillet
