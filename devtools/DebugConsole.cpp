/*
 * Draws the debug console and carries out what its buttons ask for. DebugConsoleControl draws the
 * toggle button and opens or closes the DebugConsole it owns; the console draws a page selector
 * and then the selected page, whose Draw turns clicks into calls on currency, ads, preferences or
 * the battle. Controls are issued anew on each GUI pass, so what must last between passes sits in
 * members, such as the chosen page and the pending confirmation. Tick runs apart from drawing and
 * sets the pause request and button visibility that OnGUI and SwitchDebug read.
 */
#include "devtools/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/AdsStandIn.h"
#include "services/ADMudule.h"

using engine::GuiKit;
using engine::GuiRect;

namespace {

constexpr float kRowHeight = 40;

// The battle system while a battle is being played, else null.
InGameSystem* PlayingBattle(const char* action) {
    InGameSystem* battle = nullptr;
    // GetSystem throws when no InGameSystem is registered; turning that into null lets a missing
    // system and a battle not in Playing share one warning and one result.
    try {
        battle = &App::Instance().GetSystem<InGameSystem>();
    } catch (const std::out_of_range&) {
        battle = nullptr;
    }
    if (!battle || battle->GameState != GameLevelState::Playing) {
        engine::Log::Warning(std::string("Debug console: ") + action + " needs a battle in play");
        return nullptr;
    }
    return battle;
}


}  // namespace

// ---- Player ----

void DebugPlayer::Draw() {
    AppCurrencyModel& money = App::Instance().CurrencyModel();
    GuiKit::Label("Silver " + std::to_string(money.SilverCoin.Value()) + "   Green " +
                  std::to_string(money.GreenCoin.Value()) + "   Diamond " + std::to_string(money.Diamond.Value()));
    GuiKit::BeginHorizontal();
    GuiKit::TextField("##silver", customSilverCoinAmount, 160);
    if (GuiKit::Button("Add Silver Coin", 0, kRowHeight)) ApplyCustomSilverCoin();
    GuiKit::EndHorizontal();
    GuiKit::BeginHorizontal();
    for (int amount : {100, 1000, 10000}) {
        if (GuiKit::Button("+" + std::to_string(amount), 0, kRowHeight)) money.TestAddCurrency(amount);
    }
    GuiKit::EndHorizontal();
}

bool DebugPlayer::ApplyCustomSilverCoin() {
    const std::string& text = customSilverCoinAmount;
    int amount = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a minus sign but no leading plus, so one is skipped: "+250" is parsed
    // from the 2 and gives 250.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, amount);
    // The whole text must be consumed: for "12a" parsing stops at the a with 12 in hand, so end
    // differs from last and nothing is added. A number too large for int, or a lone "+", is
    // reported through ec.
    if (text.empty() || ec != std::errc() || end != last) {
        engine::Log::Error("Debug console: \"" + text + "\" is not a whole number of silver coins");
        return false;
    }
    App::Instance().CurrencyModel().TestAddCurrency(amount);
    return true;
}

// ---- AD ----

void DebugAD::Draw() {
    GuiKit::Label(std::string("interstitial ") + (ADMudule::IsInterstitialReady() ? "ready" : "not ready") +
                  "   rewarded " + (ADMudule::IsRewardedAdReady() ? "ready" : "not ready"));
    GuiKit::Label("Next outcome:");
    GuiKit::BeginHorizontal();
    for (const char* mode : {"fill", "nofill", "fail", "close-early"}) {
        if (GuiKit::Button(mode, 0, kRowHeight)) ScriptNextOutcome(mode);
    }
    GuiKit::EndHorizontal();
    GuiKit::BeginHorizontal();
    if (GuiKit::Button("Show Interstitial", 0, kRowHeight)) {
        // Set before the call, so a callback that runs during it has its result kept rather than
        // overwritten by this text.
        lastResult_ = "interstitial shown...";
        ADMudule::ShowInterstitialAds("debug_console", [this](bool ok) {
            lastResult_ = std::string("interstitial ") + (ok ? "completed" : "failed");
        });
    }
    if (GuiKit::Button("Show Rewarded", 0, kRowHeight)) {
        lastResult_ = "rewarded shown...";
        ADMudule::ShowRewardedAd("debug_console", [this](bool rewarded) {
            lastResult_ = std::string("rewarded ") + (rewarded ? "earned" : "not earned");
        });
    }
    GuiKit::EndHorizontal();
    if (!lastResult_.empty()) GuiKit::Label(lastResult_);
}

bool DebugAD::ScriptNextOutcome(const std::string& mode) {
    if (!engine::AdsStandIn::Instance().SetNextOutcome(mode)) {
        engine::Log::Error("Debug console: unknown ad outcome " + mode);
        return false;
    }
    engine::Log::Info("Debug console: next ad outcome " + mode);
    return true;
}

void DebugAD::ShowInterstitial() { ADMudule::ShowInterstitialAds("debug_console", [](bool) {}); }
void DebugAD::ShowRewarded() { ADMudule::ShowRewardedAd("debug_console", [](bool) {}); }

// ---- GoldenKey ----

void DebugGoldenKey::Draw() {
    if (!confirming_) {
        // The first click only arms the deletion; the return keeps the Delete button out of this
        // pass, so deleting takes another click in a later one.
        if (GuiKit::Button(kDeleteLabel, 0, kRowHeight)) RequestDeleteAll();
        return;
    }
    engine::GuiLabelStyle warn;
    warn.hasColor = true;
    warn.color = engine::GuiColor::Red();
    warn.wrap = true;
    GuiKit::Label("Delete every stored preference, progress included?", warn);
    GuiKit::BeginHorizontal();
    if (GuiKit::Button("Delete", 0, kRowHeight)) ConfirmDeleteAll();
    if (GuiKit::Button("Cancel", 0, kRowHeight)) CancelDeleteAll();
    GuiKit::EndHorizontal();
}

bool DebugGoldenKey::ConfirmDeleteAll() {
    if (!confirming_) return false;
    // Cleared before deleting, so one request permits one deletion and a second call returns false
    // until RequestDeleteAll runs again.
    confirming_ = false;
    engine::Prefs::DeleteAll();
    engine::Log::Warning("Debug console: every stored preference deleted");
    return true;
}

// ---- Level ----

void DebugLevel::Draw() {
    if (GuiKit::Button("Pass Round", 0, kRowHeight)) PassRound();
    if (GuiKit::Button("Pass Level", 0, kRowHeight)) PassLevel();
    if (GuiKit::Button("Fail Level", 0, kRowHeight)) FailLevel();
}

bool DebugLevel::PassRound() {
    InGameSystem* battle = PlayingBattle("Pass Round");
    if (battle) battle->TestPassRound();
    return battle != nullptr;
}

bool DebugLevel::PassLevel() {
    InGameSystem* battle = PlayingBattle("Pass Level");
    if (battle) battle->TestPassLevel();
    return battle != nullptr;
}

bool DebugLevel::FailLevel() {
    InGameSystem* battle = PlayingBattle("Fail Level");
    if (battle) battle->HandleGameFail();
    return battle != nullptr;
}

// ---- console window ----

DebugConsole::DebugConsole()
    : WIDTH(static_cast<float>(static_cast<int>(engine::Gui::DisplayWidth()) / 2)),
      HEIGHT(static_cast<float>(static_cast<int>(engine::Gui::DisplayHeight()) / 2)) {
    // This order fixes the page indexes, from 0 for Player to 3 for Level, and the titles below
    // must follow it because the selector's index picks from both lists. SelectPage needs at least
    // one page for a valid clamp range.
    _debugPages.push_back(std::make_unique<DebugPlayer>());
    _debugPages.push_back(std::make_unique<DebugAD>());
    _debugPages.push_back(std::make_unique<DebugGoldenKey>());
    _debugPages.push_back(std::make_unique<DebugLevel>());
    for (const auto& page : _debugPages) _debugPageDescriptors.push_back(page->Title());
    SelectPage(0);
    _windowRect = {0, kTopBand, WIDTH, HEIGHT - kTopBand};
    _titleRect = {0, 0, _windowRect.width, GuiKit::kDragStripHeight};
}

void DebugConsole::SelectPage(int index) {
    // Out-of-range indexes land on the nearest page: with four pages, 9 becomes 3 and -1 becomes
    // 0.
    _currentPageSelectedIdx = std::clamp(index, 0, PageCount() - 1);
    _currentPageSelected = _debugPages[static_cast<size_t>(_currentPageSelectedIdx)].get();
}

void DebugConsole::OnGUI(const engine::GuiSkin& skin) {
    if (!enabled_) return;
    GuiKit::ApplySkin(skin);
    const float ratio = GuiKit::ScaleRatio(WIDTH, HEIGHT);
    if (ratio != _ratio) _ratio = ratio;
    GuiKit::SetScale(_ratio);
    // The returned rectangle is stored and passed in again on the next pass, so a dragged window
    // stays where it was left.
    _windowRect = GuiKit::Window(12101, _windowRect, "Debug Console", [this] { WindowContents(); });
}

void DebugConsole::WindowContents() {
    const int chosen = GuiKit::SelectionGrid(_currentPageSelectedIdx, _debugPageDescriptors);
    if (chosen != _currentPageSelectedIdx) SelectPage(chosen);
    GuiKit::Space(5);
    GuiKit::BeginScrollArea("debug_pages", _scrollDebug);
    _currentPageSelected->Draw();
    GuiKit::EndScrollArea();
}

void DebugConsole::DrawCover() {
    GUIDrawRect({0, 0, engine::Gui::DisplayWidth(), engine::Gui::DisplayHeight()}, engine::GuiColor::Grey());
}

void DebugConsole::GUIDrawRect(GuiRect position, const engine::GuiColor& color) { GuiKit::DrawBox(position, color); }

// ---- control ----

DebugConsoleControl::DebugConsoleControl() : _debugConsole(std::make_unique<DebugConsole>()) {
    if (!instance_) instance_ = this;
}

DebugConsoleControl::~DebugConsoleControl() {
    // A control built while another held the pointer did not become the instance, so its end must
    // not clear it.
    if (instance_ == this) instance_ = nullptr;
}

void DebugConsoleControl::SwitchDebug() {
    // Tests the state before the flip below. The scale is saved even without a pause, so closing
    // has this opening's value to put back; a scale changed while the console was open is
    // overwritten then.
    if (_debugConsole->enabled()) {
        Unpause();
    } else {
        _timeScaleBeforePause = engine::Time::timeScale();
        if (_needToPause) engine::Time::SetTimeScale(0);
    }
    _debugConsole->SetEnabled(!_debugConsole->enabled());
}

void DebugConsoleControl::OnDebugClick() {
    // SwitchDebug reads this flag, so it is set first; the next Tick replaces it with the state of
    // left Alt.
    _needToPause = true;
    SwitchDebug();
}

void DebugConsoleControl::Pause() {
    _timeScaleBeforePause = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void DebugConsoleControl::Unpause() { engine::Time::SetTimeScale(_timeScaleBeforePause); }

void DebugConsoleControl::Tick(float deltaTime, int touchCount, bool leftAltHeld) {
    _needToPause = leftAltHeld;
    if (touchCount != 3) {
        _openTimer = 0;
        return;
    }
    _openTimer += deltaTime;
    // With frames of 0.5 s, the tenth in a row with three fingers down reaches 5 and flips the
    // button; fingers kept down flip it again after ten more.
    if (_openTimer >= kGestureSeconds) {
        _openButton = !_openButton;
        _openTimer = 0;
    }
}

void DebugConsoleControl::OnGUI() {
    GuiKit::ApplySkin(Skin);
    GuiKit::SetScale(1);
    // _openButton hides only this button; a console already open is still drawn below.
    if (_openButton && GuiKit::ButtonAt({0, 0, 250, 50}, kToggleLabel)) SwitchDebug();
    _debugConsole->OnGUI(Skin);
}
