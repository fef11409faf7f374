// The daily challenge's calendar screen: the month grid, selection, the play,
// ad and unavailable buttons, paging and the completion screen.
#include <algorithm>

#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/scene/GameObject.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/DailyChallenge.h"
#include "shell/FeatureTemplates.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

namespace {

// With a cell 106 wide the column step is 111, so column 3, the middle of seven, lands on the
// centre anchor: 111 * 3 - 333 = 0. A new cell width or gap needs a new left offset.
constexpr float kCellGap = 5;
constexpr float kGridLeft = 333;

// A running day count, so days compare and subtract across month and year ends, whatever time of
// day a DateTime carries.
int64_t DayNumber(const CalendarDate& d) { return engine::Calendar::DaysFromCivil(d.year, d.month, d.day); }

CalendarDate DayOnly(const CalendarDate& d) { return CalendarDate{d.year, d.month, d.day}; }

CalendarDate FirstOfMonth(const CalendarDate& d) { return CalendarDate{d.year, d.month, 1}; }

}  // namespace

DailyChallengeUI::DailyChallengeUI() = default;

// Copies the template's references and the ad flag. The drawn cells, selection, month, start date,
// play action and wiring start empty, so a copy does not reach into the cells of the screen it
// came from.
DailyChallengeUI::DailyChallengeUI(const DailyChallengeUI& o)
    : UIController(o), _calendarDatesContent(o._calendarDatesContent),
      _calendarDateTextsContent(o._calendarDateTextsContent), _calendarDateTemplate(o._calendarDateTemplate),
      _bannerMonthText(o._bannerMonthText), _btnDateText(o._btnDateText), _statusDateText(o._statusDateText),
      _btnPlay(o._btnPlay), _btnComplete(o._btnComplete), _btnUnavailable(o._btnUnavailable), _adIcon(o._adIcon),
      _playIcon(o._playIcon), _nextMonthButton(o._nextMonthButton), _prevMonthButton(o._prevMonthButton),
      _playButton(o._playButton), _closeButton(o._closeButton), _rewardedPlayDisabled(o._rewardedPlayDisabled),
      ProgressBarUI(o.ProgressBarUI) {}

// The day is read once here. Selection, availability, the buttons and the paging limit all compare
// with this same value.
void DailyChallengeUI::Awake() { _todayDate = DayOnly(engine::Clock::LocalNow()); }

void DailyChallengeUI::OnEnable() {
    wiring_.Add(_nextMonthButton, this, &DailyChallengeUI::OnNextMonthClicked);
    wiring_.Add(_prevMonthButton, this, &DailyChallengeUI::OnPrevMonthClicked);
    wiring_.Add(_playButton, this, &DailyChallengeUI::OnPlayClicked);
    wiring_.Add(_closeButton, this, &DailyChallengeUI::Close);
}

// Pairs with OnEnable, which adds the four handlers each time; without the clearing, a screen
// enabled again would hold them twice.
void DailyChallengeUI::OnDisable() { wiring_.Clear(); }

CalendarDateUI* DailyChallengeUI::DateUI(int slot) const {
    return slot >= 0 && slot < kGridSlots ? _dateUIs[static_cast<size_t>(slot)].get() : nullptr;
}

bool DailyChallengeUI::IsDailyComplete(const CalendarDate& date) { return DailyChallengeWins::Contains(date); }

// Cells are kept per grid slot and reused from month to month, so every property a cell shows has
// to be set again on each pass. The text, button and badge updates come after the loop because
// they read the selection and win count it settles.
void DailyChallengeUI::Setup(const CalendarDate& month, std::optional<CalendarDate> completeDate) {
    _currentMonth = FirstOfMonth(month);
    const CalendarDate first = _currentMonth;
    const CalendarDate last{first.year, first.month, engine::Calendar::DaysInMonth(first.year, first.month)};
    const int firstWeekday = engine::Calendar::DayOfWeek(first);
    const int lastWeekday = engine::Calendar::DayOfWeek(last);
    // DayOfWeek counts Sunday as 0, while the grid's weeks begin on Monday. A month starting on
    // Wednesday (3) goes back 2 days, one starting on Sunday goes back 6.
    const CalendarDate gridStart = engine::Calendar::AddDays(first, firstWeekday == 0 ? -6 : -(firstWeekday - 1));
    const CalendarDate gridEnd = lastWeekday == 0 ? last : engine::Calendar::AddDays(last, 7 - lastWeekday);
    // Whole weeks, so 28, 35 or 42. A 30-day month starting on Sunday has 6 leading days and ends
    // on a Monday that needs 6 more: 6 + 30 + 6 = 42.
    const int n = static_cast<int>(DayNumber(gridEnd) - DayNumber(gridStart)) + 1;

    // Six-week months move the weekday labels up by 65 units and the day grid by 75; shorter
    // months share the lower position.
    if (engine::RectTransform* labels = _calendarDateTextsContent.get()) labels->SetAnchoredPosition({0, n < 42 ? -100.0f : -35.0f});
    if (engine::RectTransform* days = _calendarDatesContent.get()) days->SetAnchoredPosition({0, n < 42 ? -230.0f : -155.0f});

    _winCount = DailyChallengeWins::CountInMonth(_currentMonth);
    // Dropped before the pass, so no cell of the month drawn before stays selected when this month
    // selects none.
    _currentSelectedDateUI = {};
    bool selectedInPass = false, metToday = false;
    const CalendarDateUI* cellTemplate = _calendarDateTemplate.get();
    engine::RectTransform* content = _calendarDatesContent.get();
    // Runs over all 42 slots even when the month needs fewer, because cells made for a longer
    // month must be hidden again.
    for (int i = 0; i < kGridSlots; ++i) {
        const CalendarDate date = engine::Calendar::AddDays(gridStart, i);
        const bool inMonth = i < n && date.year == first.year && date.month == first.month;
        CalendarDateUI* cell = _dateUIs[static_cast<size_t>(i)].get();
        if (!inMonth) {
            if (cell) cell->gameObject()->SetActive(false);
            continue;
        }
        // A slot's cell is made the first time a month needs it and then kept. Without a template
        // or content the slot is skipped, and DateUI answers null for it.
        if (!cell && cellTemplate && content) {
            cell = engine::Object::Instantiate(cellTemplate, content->gameObject());
            _dateUIs[static_cast<size_t>(i)] = cell;
        }
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        auto* rect = static_cast<engine::RectTransform*>(cell->transform());
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        const engine::Vector2 size = rect->sizeDelta();
        // Slot 9 is column 2 (9 % 7) and row 1 (9 / 7). Rows grow downwards from the top anchor,
        // hence the negative y.
        rect->SetAnchoredPosition({(size.x + kCellGap) * static_cast<float>(i % 7) - kGridLeft,
                                   -(size.y + kCellGap) * static_cast<float>(i / 7)});

        CalendarDateItemData data;
        data.Date = date;
        data.IsCompleted = IsDailyComplete(date);
        const bool isToday = DayNumber(date) == DayNumber(_todayDate);
        metToday = metToday || isToday;
        // One cell at most is selected per pass. With a complete date it is that day; otherwise it
        // is today, or the month's last day when today is not in the month. With today on 12 June,
        // June opens on the 12th and May on the 31st.
        if (!selectedInPass) {
            if (completeDate)
                data.IsSelected = DayNumber(date) == DayNumber(*completeDate);
            else
                data.IsSelected = isToday || (date.day == last.day && !metToday);
        }
        data.IsAvailable = DayNumber(date) <= DayNumber(_todayDate);
        if (data.IsSelected) {
            selectedInPass = true;
            _currentSelectedDateUI = cell;
        }
        // The cell's callback holds a handle instead of the bare pointer, so a click that arrives
        // after the screen is gone does nothing.
        engine::Handle<DailyChallengeUI> self(this);
        cell->OnClickedFunc = [self](CalendarDateUI* clicked) {
            if (DailyChallengeUI* screen = self.get()) screen->OnSelectDate(clicked);
        };
        cell->Setup(data);
    }
    UpdateDateText();
    if (engine::Text* banner = _bannerMonthText.get()) banner->SetText(engine::Calendar::Format(_currentMonth, "MMM yyy"));
    UpdatePlayButtonStatus();
    if (::Quillet::ProgressBarUI* bar = ProgressBarUI.get()) bar->UpdateBadgeIcon(_winCount, _currentMonth);
}

void DailyChallengeUI::OnSelectDate(CalendarDateUI* cell) {
    if (!cell) return;
    // The old cell is cleared before the new one is set. When the selected cell is clicked again
    // both are the same cell, and the reverse order would leave it unselected.
    if (CalendarDateUI* previous = _currentSelectedDateUI.get()) previous->SetSelect(false);
    _currentSelectedDateUI = cell;
    cell->SetSelect(true);
    UpdateDateText();
    UpdatePlayButtonStatus();
}

std::optional<CalendarDate> DailyChallengeUI::CurrentSelectedDateUI() const {
    const CalendarDateUI* cell = _currentSelectedDateUI.get();
    if (!cell) return std::nullopt;
    return cell->GetDate();
}

// Answers from the icon's own active flag, which UpdatePlayButtonStatus sets, so it is as current
// as the last call of that method. Without an icon it answers false.
bool DailyChallengeUI::ShowAdsToPlay() const {
    const engine::GameObject* ad = _adIcon.get();
    return ad && ad->activeSelf();
}

void DailyChallengeUI::UpdateDateText() {
    const std::optional<CalendarDate> selected = CurrentSelectedDateUI();
    if (!selected) return;
    // For 3 June this gives "Jun 3<voffset=10><size=18>rd</size></voffset>", the ordinal raised
    // and set in its own size.
    const std::string text = ToDateString(*selected, 10, 18, false, 0);
    if (engine::Text* button = _btnDateText.get()) button->SetText(text);
    if (engine::Text* status = _statusDateText.get()) status->SetText(text);
}

void DailyChallengeUI::UpdatePlayButtonStatus() {
    const std::optional<CalendarDate> selected = CurrentSelectedDateUI();
    if (!selected) return;
    const int64_t day = DayNumber(*selected), today = DayNumber(_todayDate);
    const bool completed = IsDailyComplete(*selected);
    // The conditions exclude each other, so exactly one of the three states is on: a future day, a
    // won day or a playable one.
    SetActive(_btnUnavailable, day > today);
    SetActive(_btnComplete, day <= today && completed);
    SetActive(_btnPlay, day <= today && !completed);
    // Looks at the date and the flag alone, not at the win or at a future day. The ad icon can
    // therefore be on while the play button is off, and ShowAdsToPlay then answers true as well.
    const bool plain = day == today || _rewardedPlayDisabled;
    SetActive(_playIcon, plain);
    SetActive(_adIcon, !plain);
}

std::string DailyChallengeUI::ToDateSubString(const CalendarDate& date) {
    // 11, 12 and 13 fall to the default "th"; testing the last digit alone would give "11st".
    switch (date.day) {
        case 1: case 21: case 31: return "st";
        case 2: case 22: return "nd";
        case 3: case 23: return "rd";
        default: return "th";
    }
}

std::string DailyChallengeUI::ToDateString(const CalendarDate& date, int offset, int subStrSize, bool useMonthFull,
                                           int style) {
    const std::string month = engine::Calendar::Format(date, useMonthFull ? "MMMM" : "MMM");
    // Style 1 puts the day before the month, any other value the month before the day. The
    // argument order is the same for both, so {4} is the month in either.
    const char* format = style == 1 ? "{0}<voffset={2}><size={3}>{1}</size></voffset> {4}"
                                    : "{4} {0}<voffset={2}><size={3}>{1}</size></voffset>";
    return engine::StringFormat(format, date.day, ToDateSubString(date), offset, subStrSize, month);
}

void DailyChallengeUI::OnNextMonthClicked() {
    AudioManager::TapButton();
    ChangeMonth(1);
}

void DailyChallengeUI::OnPrevMonthClicked() {
    AudioManager::TapButton();
    ChangeMonth(-1);
}

void DailyChallengeUI::OnPlayClicked() {
    AudioManager::TapButton();
    // The day is not passed along; the receiver has to ask CurrentSelectedDateUI. Without an
    // action the button just gives its tap sound.
    if (ActionPlayDate) ActionPlayDate();
}

void DailyChallengeUI::ChangeMonth(int delta) {
    // Both limits compare first days of months. With today on 12 June, 1 June passes and 1 July is
    // refused. The lower limit rests on the date given to SetDailyStartDate.
    const CalendarDate target = FirstOfMonth(engine::Calendar::AddMonths(_currentMonth, delta));
    if (DayNumber(target) > DayNumber(_todayDate)) return;
    // The start date's month is reachable whatever day the challenge starts on.
    if (DayNumber(target) < DayNumber(FirstOfMonth(_dailyStartDate))) return;
    // Setup switches on again the cells the new month uses, so a cell shown in both months is
    // disabled and enabled in between.
    for (const auto& slot : _dateUIs)
        if (CalendarDateUI* cell = slot.get()) cell->gameObject()->SetActive(false);
    Setup(target);
}

void DailyChallengeUI::ShowDailyLevelCompletedUI(const CalendarDate& date) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    auto* complete = manager->ShowUIOnTop<DailyLevelCompleteUI>(FeatureTemplateNames::DailyLevelCompletedUI, 0);
    _completeUI = complete;
    if (!complete) return;
    engine::Handle<DailyLevelCompleteUI> handle(complete);
    engine::Handle<DailyChallengeUI> self(this);
    // Collecting closes the completion screen first and then grows the badge bar on the calendar
    // beneath. Either screen may be gone by then, so each is looked up through its handle.
    complete->onCollectPressed = [handle, self] {
        if (DailyLevelCompleteUI* c = handle.get()) AppManager::CloseUI(c);
        DailyChallengeUI* screen = self.get();
        if (::Quillet::ProgressBarUI* bar = screen ? screen->ProgressBarUI.get() : nullptr) bar->ActionProgress();
    };
    complete->Setup(date);
}

void DailyChallengeUI::Close() {
    AudioManager::TapButton();
    AppManager::CloseUI(this);
}

void DailyChallengeUI::OnBack() {
    // The back key takes the same way out as the close button, tap sound included, but only when
    // TakesBackKey grants it to this screen.
    if (TakesBackKey(this)) Close();
}

}  // namespace Quillet
