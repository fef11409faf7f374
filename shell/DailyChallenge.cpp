// The daily challenge's plan, stored wins, day cells, badge bar, completion
// screen and manager (the calendar screen is in DailyChallengeUI.cpp).
#include "shell/DailyChallenge.h"

#include <algorithm>

#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/SaveDataHelper.h"

namespace Quillet {

namespace {
constexpr const char* kTag = "[Quillet.DailyChallenge] ";
}  // namespace

// Zero-padded, for example 2024/03/05. The plan lookup and the stored wins both compare this text,
// so changing the pattern would orphan saved wins and miss plan entries.
std::string CalendarDateText(const CalendarDate& date) { return engine::Calendar::Format(date, "yyyy/MM/dd"); }

// Uses the same pattern as CalendarDateText, so text written by one reads back through the other;
// text that does not fit gives an empty result.
std::optional<CalendarDate> ParseCalendarDate(const std::string& text) {
    return engine::Calendar::Parse(text, "yyyy/MM/dd");
}

// ---- plan ----

std::optional<QuestCalendarContainer> QuestCalendarContainer::Load() {
    const std::string path = std::string("Quillet/") + ResourceName;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(std::string(kTag) + "no calendar resource " + path);
        return std::nullopt;
    }
    // The resource holds a bare JSON value, while the record reader fills named fields. Wrapping
    // turns [..] into {"questCalendarDatas":[..]} so that the list lands in the field of that
    // name.
    const std::string wrapped = "{\"questCalendarDatas\":" + *text + "}";
    engine::Result<QuestCalendarContainer> read = engine::RecordFromJson<QuestCalendarContainer>(wrapped);
    if (!read) {
        engine::Log::Error(std::string(kTag) + "the calendar does not read: " + read.error());
        return std::nullopt;
    }
    return std::move(read).value();
}

std::optional<int> QuestCalendarContainer::LevelOf(const std::string& date) const {
    // A plain text comparison in plan order: the first of two entries for one date wins, and an
    // entry written 2024/3/5 would not match 2024/03/05.
    for (const QuestCalendarData& entry : questCalendarDatas)
        if (entry.date == date) return entry.level;
    return std::nullopt;
}

// ---- stored wins ----

bool DailyChallengeWins::Contains(const CalendarDate& day) {
    // The record is read from storage on every call, with no cached copy, so a win just added is
    // seen at once. Nothing stored yet gives an empty record.
    const Record record = SaveDataHelper::GetJSONData<Record>(Key, Record{});
    return std::find(record.Days.begin(), record.Days.end(), CalendarDateText(day)) != record.Days.end();
}

void DailyChallengeWins::Add(const CalendarDate& day) {
    Record record = SaveDataHelper::GetJSONData<Record>(Key, Record{});
    const std::string text = CalendarDateText(day);
    // A day already won returns before anything is written. Keeping days unique is what lets
    // CountInMonth count entries as days.
    if (std::find(record.Days.begin(), record.Days.end(), text) != record.Days.end()) return;
    record.Days.push_back(text);
    SaveDataHelper::SetJSONData(Key, record);
}

int DailyChallengeWins::CountInMonth(const CalendarDate& day) {
    const Record record = SaveDataHelper::GetJSONData<Record>(Key, Record{});
    // The trailing slash closes the month, and rfind from position 0 tests for a prefix. For any
    // day in March 2024 the prefix is "2024/03/", so stored days 2024/03/01, 2024/03/15 and
    // 2024/04/02 give 2.
    const std::string month = engine::Calendar::Format(day, "yyyy/MM/");
    return static_cast<int>(std::count_if(record.Days.begin(), record.Days.end(),
                                          [&](const std::string& d) { return d.rfind(month, 0) == 0; }));
}

// ---- day cell ----

void CalendarDateUI::OnEnable() { wiring_.Add(_button, this, &CalendarDateUI::OnClicked); }
void CalendarDateUI::OnDisable() { wiring_.Clear(); }

// Keeps a copy of the data and sets every picture from it, both on and off, so a cell can be
// reused for another day without traces of the last one. The text colour is not reset here.
void CalendarDateUI::Setup(const CalendarDateItemData& data) {
    _data = data;
    if (engine::Text* day = _dayText.get()) day->SetText(std::to_string(data.Date.day));
    if (engine::Image* selected = _selectedImage.get()) selected->gameObject()->SetActive(data.IsSelected);
    if (engine::Image* star = _starImage.get()) star->gameObject()->SetActive(data.IsCompleted);
    if (engine::Image* bg = _bgImage.get()) bg->SetSprite(data.IsAvailable ? _bgSprite : _bgGreySprite);
}

// Updates the kept data together with the picture so the two agree; SetStarEnable does the same
// for the completed flag.
void CalendarDateUI::SetSelect(bool selected) {
    _data.IsSelected = selected;
    if (engine::Image* image = _selectedImage.get()) image->gameObject()->SetActive(selected);
}

void CalendarDateUI::SetTextColor(engine::Color colour) {
    if (engine::Text* day = _dayText.get()) day->SetColor(colour);
}

void CalendarDateUI::SetTextColorAlpha(float alpha) {
    if (engine::Text* day = _dayText.get()) {
        // Only the alpha changes. SetTextColor replaces the whole colour, alpha included, so it
        // has to come before this call when both are used.
        engine::Color c = day->color();
        c.a = alpha;
        day->SetColor(c);
    }
}

void CalendarDateUI::SetStarEnable(bool enabled) {
    _data.IsCompleted = enabled;
    if (engine::Image* star = _starImage.get()) star->gameObject()->SetActive(enabled);
}

void CalendarDateUI::OnClicked() {
    AudioManager::TapButton();
    if (OnClickedFunc) OnClickedFunc(this);
}

engine::Vector3 CalendarDateUI::GetStarIconWorldPos() const {
    const engine::Image* star = _starImage.get();
    // Without a star image the cell's own position stands in, so a caller always gets a point on
    // this cell.
    return star ? star->transform()->position() : transform()->position();
}

// ---- badge bar ----

void ProgressBarUI::Setup() {
    // Also protects back() below from an empty list.
    if (BADGE_UNLOCK_REQUIRE.size() < 2) return;
    const float last = static_cast<float>(BADGE_UNLOCK_REQUIRE.back());
    // The last badge is left where the template put it; the others are placed by their share of
    // the last threshold. With thresholds 10 and 30, the first badge sits at SIZE * (0.5 - 10 /
    // 30), about 0.167 * SIZE.
    for (size_t i = 0; i + 1 < BADGE_UNLOCK_REQUIRE.size() && i < _badgeIcon.size(); ++i)
        if (engine::Image* badge = _badgeIcon[i].get())
            badge->rectTransform()->SetAnchoredPosition(
                {SIZE * 0.5f - SIZE * (static_cast<float>(BADGE_UNLOCK_REQUIRE[i]) / last), 0});
}

// Call this before ActionProgress: it computes _progressWidth, the width that animation fills to.
// It also sets the bar to that width directly, so the animation is optional.
void ProgressBarUI::UpdateBadgeIcon(int winCount, const CalendarDate& /*currentMonth*/) {
    Setup();
    if (engine::Text* count = _winCountText.get()) count->SetText(std::to_string(winCount));
    for (size_t i = 0; i < BADGE_UNLOCK_REQUIRE.size(); ++i) {
        const bool unlocked = winCount > BADGE_UNLOCK_REQUIRE[i];
        // Icons and texts are bounds-checked separately because either list may be shorter than
        // the thresholds.
        if (i < _badgeIcon.size())
            if (engine::Image* badge = _badgeIcon[i].get()) {
                badge->SetSprite(unlocked ? _spriteBadge : _spriteBadgeLocked);
                // The size follows the sprite just set, as the locked and unlocked pictures may
                // differ in size.
                badge->SetNativeSize();
            }
        if (i < _badgeText.size())
            if (engine::Text* text = _badgeText[i].get()) {
                text->gameObject()->SetActive(!unlocked);
                text->SetText(engine::StringFormat("{0}", BADGE_UNLOCK_REQUIRE[i]));
            }
    }
    const float last = BADGE_UNLOCK_REQUIRE.empty() ? 0.0f : static_cast<float>(BADGE_UNLOCK_REQUIRE.back());
    // The fill is the wins' share of the last threshold: 15 wins of 30 give half of SIZE. An empty
    // list or a zero threshold gives width 0 instead of a division by zero.
    _progressWidth = last > 0 ? SIZE * static_cast<float>(winCount) / last : 0.0f;
    if (engine::RectTransform* fill = _progressBar.get()) fill->SetSizeDelta({_progressWidth, fill->sizeDelta().y});
}

void ProgressBarUI::ActionProgress() {
    // A fill still running is stopped first, or two routines would both be changing the same
    // width.
    StopAllRoutines();
    StartRoutine(FillRoutine());
}

engine::Routine ProgressBarUI::FillRoutine() {
    engine::RectTransform* fill = _progressBar.get();
    if (!fill) co_return;
    fill->SetSizeDelta({0, fill->sizeDelta().y});
    // A tenth of the target per step, so a width of 200 grows by 20. With no progress the routine
    // ends here and leaves the bar empty.
    const float step = _progressWidth / 10;
    if (step <= 0) co_return;
    // The bar can be destroyed while the routine waits. The handle is tested again after each
    // wait, where the raw pointer could dangle.
    engine::Handle<engine::RectTransform> bar(fill);
    while (bar && bar->sizeDelta().x < _progressWidth) {
        // Capping at the target makes the last step land exactly on it despite rounding, which
        // also ends the loop.
        bar->SetSizeDelta({std::min(bar->sizeDelta().x + step, _progressWidth), bar->sizeDelta().y});
        co_await Yielders::Get(kFillStepWait);
    }
}

// ---- completion screen ----

void DailyLevelCompleteUI::OnEnable() { wiring_.Add(_collectButton, this, &DailyLevelCompleteUI::OnCollectPressed); }
void DailyLevelCompleteUI::OnDisable() { wiring_.Clear(); }

void DailyLevelCompleteUI::Setup(const CalendarDate& date) {
    if (engine::Text* text = _completeText.get())
        text->SetText(engine::StringFormat("You have completed the Daily Challenge for {0}!",
                                           DailyChallengeUI::ToDateString(date, 10, 40, true, 0)));
}

void DailyLevelCompleteUI::OnCollectPressed() {
    AudioManager::TapButton();
    if (onCollectPressed) onCollectPressed();
}

// ---- manager ----

::Quillet::DailyChallengeUI* DailyChallengeManager::Setup(PlayAction action) {
    // The plan and its start date are checked before any member changes, so a failure there
    // returns null and keeps the earlier plan, action and screen.
    std::optional<QuestCalendarContainer> plan = QuestCalendarContainer::Load();
    if (!plan) return nullptr;
    engine::Log::Info("ok : " + std::to_string(plan->questCalendarDatas.size()));
    std::optional<CalendarDate> start;
    // The first entry sets the start date, so the order of the resource matters. An empty plan or
    // an unreadable date leaves start empty.
    if (!plan->questCalendarDatas.empty()) start = ParseCalendarDate(plan->questCalendarDatas.front().date);
    if (!start) {
        engine::Log::Error(std::string(kTag) + "the calendar's first entry has no start date");
        return nullptr;
    }
    _plan = std::move(*plan);
    _action = std::move(action);
    auto* screen = AppManager::ShowSafeTopUI<::Quillet::DailyChallengeUI>(FeatureTemplateNames::DailyChallengeUI);
    _dailyChallengeUI = screen;
    if (!screen) return nullptr;
    // The screen's callback holds a handle, not a bare this, so a press after the manager is gone
    // does nothing.
    engine::Handle<DailyChallengeManager> self(this);
    screen->ActionPlayDate = [self] {
        if (DailyChallengeManager* m = self.get()) m->PlaySelectedDate();
    };
    screen->SetDailyStartDate(*start);
    return screen;
}

void DailyChallengeManager::PlaySelectedDate() {
    const ::Quillet::DailyChallengeUI* screen = _dailyChallengeUI.get();
    const std::optional<CalendarDate> selected = screen ? screen->CurrentSelectedDateUI() : std::nullopt;
    // The selection is read at the moment of the press. With no screen, no selected day, no
    // action, or a day the plan has no level for, the press is ignored.
    if (!selected || !_action) return;
    const std::optional<int> level = _plan.LevelOf(CalendarDateText(*selected));
    if (!level) return;
    _action(*level, screen->ShowAdsToPlay());
}

void DailyChallengeManager::CompleteDailyChallenge(const CalendarDate& date) {
    // The win is stored first, so it is kept even when no calendar screen is open, and anything
    // the screen then reads from the stored wins includes it.
    DailyChallengeWins::Add(date);
    if (::Quillet::DailyChallengeUI* screen = _dailyChallengeUI.get()) {
        screen->Setup(date, date);
        screen->ShowDailyLevelCompletedUI(date);
    }
}

}  // namespace Quillet
