#pragma once
// The daily challenge: one level per calendar day, from the plan in the JSON
// resource "Quillet/QuestCalendar" (its first entry's date starts the challenge).
// The screen shows a month as a grid of day cells (weeks from Monday), pages
// from the start date's month up to the current month, selects a day and plays
// its level: today's plainly, an earlier day's behind a rewarded ad, a future
// day not at all. The days the player won are stored ("pf_daily_challenge_wins");
// they show a star, and the badge bar counts the shown month's wins.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/clock/Calendar.h"
#include "engine/formats/JsonRecord.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/UIController.h"

namespace Quillet {

using CalendarDate = engine::DateTime;  // a day: only year, month and day count

struct QuestCalendarData {
    std::string date;  // "yyyy/MM/dd"
    int level = 0;
    GF_JSON_FIELDS(date, level)
};

struct QuestCalendarContainer {
    std::vector<QuestCalendarData> questCalendarDatas;
    GF_JSON_FIELDS(questCalendarDatas)

    static constexpr const char* ResourceName = "QuestCalendar";
    // The bare array of "Quillet/QuestCalendar" read as {"questCalendarDatas": [...]};
    // missing or malformed is logged and gives none.
    static std::optional<QuestCalendarContainer> Load();
    // The level of the first entry with this date text, or none.
    std::optional<int> LevelOf(const std::string& date) const;
};

// The days the player won, kept encrypted as a list of "yyyy/MM/dd" texts.
class DailyChallengeWins {
public:
    static constexpr const char* Key = "pf_daily_challenge_wins";
    struct Record {
        std::vector<std::string> Days;
        GF_JSON_FIELDS(Days)
    };
    static bool Contains(const CalendarDate& day);
    static void Add(const CalendarDate& day);
    // Wins in the month of `day`.
    static int CountInMonth(const CalendarDate& day);
};

struct CalendarDateItemData {
    CalendarDate Date;
    bool IsSelected = false;
    bool IsCompleted = false;
    bool IsAvailable = false;
};

class CalendarDateUI : public engine::Component {
    GF_COMPONENT(CalendarDateUI, "Quillet.CalendarDateUI")
public:
    CalendarDateUI() = default;
    CalendarDateUI(const CalendarDateUI& o)
        : engine::Component(o), _selectedImage(o._selectedImage), _starImage(o._starImage), _bgImage(o._bgImage),
          _dayText(o._dayText), _bgSprite(o._bgSprite), _bgGreySprite(o._bgGreySprite), _button(o._button) {}

    engine::Handle<engine::Image> _selectedImage, _starImage, _bgImage;
    engine::Handle<engine::Text> _dayText;
    engine::SpritePtr _bgSprite, _bgGreySprite;
    engine::Handle<engine::Button> _button;  // the cell's own button
    std::function<void(CalendarDateUI*)> OnClickedFunc;

    void Setup(const CalendarDateItemData& data);
    const CalendarDate& GetDate() const { return _data.Date; }
    const CalendarDateItemData& Data() const { return _data; }
    void SetSelect(bool selected);
    void SetTextColor(engine::Color colour);
    void SetTextColorAlpha(float alpha);
    void SetStarEnable(bool enabled);
    void OnClicked();
    engine::Vector3 GetStarIconWorldPos() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CalendarDateItemData _data;
    ButtonWiring wiring_;
};

// The badge bar under the calendar: the month's wins against win thresholds.
class ProgressBarUI : public engine::Component {
    GF_COMPONENT(ProgressBarUI, "Quillet.ProgressBarUI")
public:
    static constexpr float kFillStepWait = 0.05f;

    engine::SpritePtr _spriteBadge, _spriteBadgeLocked;
    std::vector<int> BADGE_UNLOCK_REQUIRE;  // ascending
    float SIZE = 900;
    std::vector<engine::Handle<engine::Image>> _badgeIcon;
    std::vector<engine::Handle<engine::Text>> _badgeText;
    engine::Handle<engine::RectTransform> _progressBar;
    engine::Handle<engine::Text> _winCountText;

    void UpdateBadgeIcon(int winCount, const CalendarDate& currentMonth);
    // Grows the fill from nothing to the wins' width in ten steps.
    void ActionProgress();
    float ProgressWidth() const { return _progressWidth; }

private:
    void Setup();
    engine::Routine FillRoutine();
    float _progressWidth = 0;
};

class DailyLevelCompleteUI : public UIController {
    GF_COMPONENT(DailyLevelCompleteUI, "Quillet.DailyLevelCompleteUI")
public:
    DailyLevelCompleteUI() = default;
    DailyLevelCompleteUI(const DailyLevelCompleteUI& o)
        : UIController(o), _completeText(o._completeText), _star(o._star), _collectButton(o._collectButton) {}

    std::function<void()> onCollectPressed;
    engine::Handle<engine::Text> _completeText;
    engine::Handle<engine::GameObject> _star;
    engine::Handle<engine::Button> _collectButton;

    void Setup(const CalendarDate& date);
    void OnCollectPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

class DailyChallengeUI : public UIController {
    GF_COMPONENT(DailyChallengeUI, "Quillet.DailyChallengeUI")
public:
    DailyChallengeUI();
    DailyChallengeUI(const DailyChallengeUI& o);

    static constexpr int kGridSlots = 42;

    engine::Event<> onDailyFlowFinished, onNoInternetExceptionTriggered;  // nothing raises them
    engine::Handle<engine::RectTransform> _calendarDatesContent, _calendarDateTextsContent;
    engine::Handle<CalendarDateUI> _calendarDateTemplate;
    engine::Handle<engine::Text> _bannerMonthText, _btnDateText, _statusDateText;
    engine::Handle<engine::GameObject> _btnPlay, _btnComplete, _btnUnavailable, _adIcon, _playIcon;
    engine::Handle<engine::Button> _nextMonthButton, _prevMonthButton, _playButton, _closeButton;
    bool _rewardedPlayDisabled = false;
    engine::Handle<Quillet::ProgressBarUI> ProgressBarUI;
    std::function<void()> ActionPlayDate;

    // Draws the month holding `month`; with a complete date that day is selected.
    void Setup(const CalendarDate& month, std::optional<CalendarDate> completeDate = std::nullopt);
    void OnNextMonthClicked();
    void OnPrevMonthClicked();
    void OnPlayClicked();
    void OnSelectDate(CalendarDateUI* cell);
    void ShowDailyLevelCompletedUI(const CalendarDate& date);

    // The selected cell's date (none without a selection).
    std::optional<CalendarDate> CurrentSelectedDateUI() const;
    bool ShowAdsToPlay() const;
    void SetDailyStartDate(const CalendarDate& date) { _dailyStartDate = date; }
    const CalendarDate& DailyStartDate() const { return _dailyStartDate; }
    static bool IsDailyComplete(const CalendarDate& date);
    const CalendarDate& CurrentMonth() const { return _currentMonth; }
    const CalendarDate& TodayDate() const { return _todayDate; }
    int WinCount() const { return _winCount; }
    // The cell of grid slot i, or none.
    CalendarDateUI* DateUI(int slot) const;
    DailyLevelCompleteUI* CompleteUI() const { return _completeUI.get(); }

    static std::string ToDateString(const CalendarDate& date, int offset, int subStrSize, bool useMonthFull, int style);
    static std::string ToDateSubString(const CalendarDate& date);
    void OnBack() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeMonth(int delta);
    void UpdateDateText();
    void UpdatePlayButtonStatus();
    void Close();

    CalendarDate _currentMonth, _todayDate, _dailyStartDate;
    engine::Handle<CalendarDateUI> _currentSelectedDateUI;
    std::array<engine::Handle<CalendarDateUI>, kGridSlots> _dateUIs;
    int _winCount = 0;
    engine::Handle<DailyLevelCompleteUI> _completeUI;
    ButtonWiring wiring_;
};

class DailyChallengeManager : public CustomUtils::SingletonMono<DailyChallengeManager> {
    GF_COMPONENT(DailyChallengeManager, "Quillet.DailyChallengeManager")
public:
    DailyChallengeManager() = default;
    DailyChallengeManager(const DailyChallengeManager& o) : CustomUtils::SingletonMono<DailyChallengeManager>(o) {}

    using PlayAction = std::function<void(int level, bool playWithAd)>;

    // Reads the plan and opens the screen; `action` answers the play button. The
    // host draws the first month (DailyChallengeUI::Setup). Null when the plan is
    // missing, malformed or empty (logged).
    ::Quillet::DailyChallengeUI* Setup(PlayAction action);
    ::Quillet::DailyChallengeUI* DailyChallengeUI() const { return _dailyChallengeUI.get(); }
    // The host's report that the day's level was won: the day is stored, the month
    // is drawn again with that day selected and the completion screen opens.
    void CompleteDailyChallenge(const CalendarDate& date);

private:
    void PlaySelectedDate();

    engine::Handle<::Quillet::DailyChallengeUI> _dailyChallengeUI;
    QuestCalendarContainer _plan;
    PlayAction _action;
};

// "yyyy/MM/dd" of a day, and back (none for text that is not such a date).
std::string CalendarDateText(const CalendarDate& date);
std::optional<CalendarDate> ParseCalendarDate(const std::string& text);

}  // namespace Quillet
