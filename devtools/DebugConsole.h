#pragma once
// The debug console: a "debug" toggle button and a draggable window of test
// pages (Player, AD, GoldenKey, Level) drawn over whatever scene runs, laid
// out in a design space of half the screen and scaled to it. Installed only
// for developer runs (see DevConsoles.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiKit.h"

class IDebugPage {
public:
    virtual ~IDebugPage() = default;
    virtual std::string Title() const = 0;
    // Draws the page's controls inside the console's scroll area.
    virtual void Draw() = 0;
};

// Balances and a silver-coin change by a typed amount.
class DebugPlayer final : public IDebugPage {
public:
    std::string Title() const override { return "Player"; }
    void Draw() override;
    // Adds customSilverCoinAmount (a whole number, may be negative) to the silver
    // coins; false, with a logged error, for text that is no whole number.
    bool ApplyCustomSilverCoin();

    std::string customSilverCoinAmount;
};

// Scripts the next ad outcome and shows ads through the ad gate.
class DebugAD final : public IDebugPage {
public:
    std::string Title() const override { return "AD"; }
    void Draw() override;
    // "fill", "nofill", "fail" or "close-early"; false for anything else.
    static bool ScriptNextOutcome(const std::string& mode);
    static void ShowInterstitial();
    static void ShowRewarded();
    const std::string& LastResult() const { return lastResult_; }

private:
    std::string lastResult_;
};

// Deletes every stored preference, after a confirmation.
class DebugGoldenKey final : public IDebugPage {
public:
    static constexpr const char* kDeleteLabel = "Delete all stored preferences";
    std::string Title() const override { return "GoldenKey"; }
    void Draw() override;
    void RequestDeleteAll() { confirming_ = true; }
    // Deletes only after RequestDeleteAll; true when it deleted.
    bool ConfirmDeleteAll();
    void CancelDeleteAll() { confirming_ = false; }
    bool IsConfirming() const { return confirming_; }

private:
    bool confirming_ = false;
};

// Passes a round or the level, or fails it, in the running battle.
class DebugLevel final : public IDebugPage {
public:
    std::string Title() const override { return "Level"; }
    void Draw() override;
    // Each acts only while a battle is being played (else a logged warning, false).
    static bool PassRound();
    static bool PassLevel();
    static bool FailLevel();
};

class DebugConsole {
public:
    static constexpr float kTopBand = 60;
    static constexpr int NEW_REF_MILLISECONDS = 5000;

    DebugConsole();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // One GUI pass (only while enabled).
    void OnGUI(const engine::GuiSkin& skin);
    void SelectPage(int index);
    int SelectedPageIndex() const { return _currentPageSelectedIdx; }
    IDebugPage& SelectedPage() { return *_currentPageSelected; }
    IDebugPage& Page(int index) { return *_debugPages.at(static_cast<size_t>(index)); }
    int PageCount() const { return static_cast<int>(_debugPages.size()); }
    const std::vector<std::string>& PageTitles() const { return _debugPageDescriptors; }
    const engine::GuiRect& WindowRect() const { return _windowRect; }
    float Ratio() const { return _ratio; }
    // A grey box over the whole screen (nothing calls it at present).
    void DrawCover();
    static void GUIDrawRect(engine::GuiRect position, const engine::GuiColor& color);

    const float WIDTH;
    const float HEIGHT;

private:
    void WindowContents();

    bool enabled_ = false;
    std::vector<std::unique_ptr<IDebugPage>> _debugPages;
    std::vector<std::string> _debugPageDescriptors;
    int _currentPageSelectedIdx = 0;
    IDebugPage* _currentPageSelected = nullptr;
    engine::GuiVec2 _scrollDebug;
    engine::GuiRect _windowRect;
    engine::GuiRect _titleRect;
    float _ratio = 0;
};

class DebugConsoleControl {
public:
    static constexpr float kGestureSeconds = 5;
    static inline const std::string kToggleLabel = std::string(16, ' ') + "debug";

    DebugConsoleControl();
    // The one installed control, or null.
    static DebugConsoleControl* Instance() { return instance_; }
    ~DebugConsoleControl();
    DebugConsoleControl(const DebugConsoleControl&) = delete;
    DebugConsoleControl& operator=(const DebugConsoleControl&) = delete;

    // Opens or closes the console. Opening remembers the time scale it finds
    // and, when a pause was asked for, sets 0; closing puts back what opening found.
    void SwitchDebug();
    // Opens (or closes) with a pause.
    void OnDebugClick();
    void Pause();
    void Unpause();

    // Each frame: whether left Alt is held (pause on open) and the three-finger
    // hold that shows or hides the toggle button.
    void Tick(float deltaTime, int touchCount, bool leftAltHeld);
    // One GUI pass: the toggle button, then the console while it is open.
    void OnGUI();

    DebugConsole& Console() { return *_debugConsole; }
    bool IsOpenButton() const { return _openButton; }
    float OpenTimer() const { return _openTimer; }
    bool NeedToPause() const { return _needToPause; }

    engine::GuiSkin Skin;

private:
    static inline DebugConsoleControl* instance_ = nullptr;
    std::unique_ptr<DebugConsole> _debugConsole;
    float _timeScaleBeforePause = 1;
    bool _needToPause = false;
    bool _openButton = true;
    float _openTimer = 0;
};
