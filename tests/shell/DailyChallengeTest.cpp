// The daily challenge calendar: the month grid, selection, the play button,
// paging from the start month, the badge bar and the stored wins.
#include "ShellTestSupport.h"

#include "shell/AppManager.h"
#include "shell/DailyChallenge.h"
#include "shell/FeatureTemplates.h"

using namespace shell_test;
using namespace Quillet;

namespace {

// Months and days count from 1, as in the clock text: Day(2023, 7, 10) is 2023-07-10.
CalendarDate Day(int y, int m, int d) { return CalendarDate{y, m, d}; }

// Opens the calendar on a virtual clock that stands at 10 July 2023, so "today", "past" and
// "future" are fixed. The manager opens the screen, and the tests then press its cells and buttons
// and read its widgets.
class Calendar : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The date is set before the shell and the manager exist, so nothing they do at start can
        // see the real date.
        engine::Clock::UseVirtual("2023-07-10 10:00:00");
        FeatureTemplates::Register();
        BuildShell();
        manager = engine::GameObject::Create("Daily")->AddComponent<DailyChallengeManager>();
        Frame();
    }
    // The play callback only records its arguments in `plays`, so no level is started. A null
    // screen is reported but still returned.
    DailyChallengeUI* Open() {
        DailyChallengeUI* screen = manager->Setup([this](int level, bool withAd) { plays.emplace_back(level, withAd); });
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Counts the visible day cells. A slot may be empty or hold an inactive cell, and neither
    // counts, so the result should equal the number of days in the month.
    static int ActiveCells(const DailyChallengeUI* screen) {
        int n = 0;
        for (int i = 0; i < DailyChallengeUI::kGridSlots; ++i)
            if (CalendarDateUI* c = screen->DateUI(i); c && c->gameObject()->activeSelf()) ++n;
        return n;
    }
    // Finds the visible cell of a day in the month shown now, or returns null. The tests use the
    // result directly, so they must ask for a day that the month has. Look the cell up again after
    // the month changes, because a slot can then stand for another day.
    static CalendarDateUI* CellOf(const DailyChallengeUI* screen, int day) {
        for (int i = 0; i < DailyChallengeUI::kGridSlots; ++i)
            if (CalendarDateUI* c = screen->DateUI(i); c && c->gameObject()->activeSelf() && c->GetDate().day == day) return c;
        return nullptr;
    }
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o->activeSelf(); }

    DailyChallengeManager* manager = nullptr;
    std::vector<std::pair<int, bool>> plays;
};

TEST_F(Calendar, TheGridCoversWholeWeeksFromMondayAndMovesForSixWeeks) {
    // firstSlot is the slot of day 1, with Monday as 0. The contents move when firstSlot + days
    // goes beyond five rows of seven: August 2021 needs 6 + 31 = 37 slots and January 2022 needs 5
    // + 31 = 36, both above 35, while June 2023 needs 3 + 30 = 33 and stays.
    struct Row {
        CalendarDate month;
        int firstSlot, days;
        float labelsY, daysY;
    };
    const Row rows[] = {
        {Day(2021, 2, 1), 0, 28, -100, -230},   // Monday, 28 days: four rows
        {Day(2021, 8, 20), 6, 31, -35, -155},   // starts on a Sunday: six rows
        {Day(2022, 1, 1), 5, 31, -35, -155},    // starts on a Saturday with 31 days
        {Day(2023, 6, 1), 3, 30, -100, -230},
    };
    DailyChallengeUI* screen = Open();
    for (const Row& r : rows) {
        screen->Setup(r.month);
        SCOPED_TRACE(CalendarDateText(r.month));
        EXPECT_EQ(ActiveCells(screen), r.days);
        CalendarDateUI* first = screen->DateUI(r.firstSlot);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetDate().day, 1);
        auto* rect = static_cast<engine::RectTransform*>(first->transform());
        // Columns are 111 apart around the middle one: column 0 is at -333, column 3 at 0 and
        // column 6 at 333. Day 1 is in the first row, so its y is 0.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 111.0f * static_cast<float>(r.firstSlot % 7) - 333);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
        EXPECT_FLOAT_EQ(screen->_calendarDateTextsContent->anchoredPosition().y, r.labelsY);
        EXPECT_FLOAT_EQ(screen->_calendarDatesContent->anchoredPosition().y, r.daysY);
        // Setup() takes any day of the month and keeps the first: 20 August 2021 becomes 1 August.
        EXPECT_EQ(screen->CurrentMonth(), Day(r.month.year, r.month.month, 1));
    }
    // The banner belongs to the last row of the table, June 2023.
    EXPECT_EQ(screen->_bannerMonthText->text(), "Jun 2023");
}

TEST_F(Calendar, TodayIsSelectedInTheCurrentMonthAndTheLastDayInAnEarlierOne) {
    DailyChallengeUI* screen = Open();
    screen->Setup(Day(2023, 7, 1));
    // The day passed to Setup() picks just the month; the selection goes to the 10th because that
    // is the clock's today.
    EXPECT_EQ(screen->CurrentSelectedDateUI(), Day(2023, 7, 10));
    EXPECT_TRUE(CellOf(screen, 10)->Data().IsAvailable);
    // Days after today are unavailable and grey, even inside the current month.
    EXPECT_FALSE(CellOf(screen, 11)->Data().IsAvailable);
    EXPECT_EQ(CellOf(screen, 11)->_bgImage->sprite(), CellOf(screen, 11)->_bgGreySprite);
    EXPECT_EQ(CellOf(screen, 9)->_bgImage->sprite(), CellOf(screen, 9)->_bgSprite);
    screen->Setup(Day(2023, 6, 1));
    // June lies wholly in the past, so there is no today to select and its last day, the 30th, is
    // taken.
    EXPECT_EQ(screen->CurrentSelectedDateUI(), Day(2023, 6, 30));
    EXPECT_TRUE(CellOf(screen, 30)->_selectedImage->gameObject()->activeSelf());
    EXPECT_FALSE(CellOf(screen, 29)->_selectedImage->gameObject()->activeSelf());
}

TEST_F(Calendar, ThePlayButtonFollowsTheSelectedDay) {
    DailyChallengeUI* screen = Open();
    screen->Setup(Day(2023, 7, 1));
    struct Row {
        int day;
        bool play, ad, unavailable;
    };
    // Three cases around today: the 9th is past and can be played for an ad, the 10th is today and
    // is free, and the 11th is still to come and cannot be played.
    for (const Row& r : {Row{9, true, true, false}, Row{10, true, false, false}, Row{11, false, false, true}}) {
        CellOf(screen, r.day)->_button->onClick.Invoke();
        SCOPED_TRACE(r.day);
        EXPECT_EQ(screen->CurrentSelectedDateUI(), Day(2023, 7, r.day));
        EXPECT_TRUE(CellOf(screen, r.day)->_selectedImage->gameObject()->activeSelf());
        EXPECT_EQ(Shown(screen->_btnPlay), r.play);
        EXPECT_EQ(Shown(screen->_btnUnavailable), r.unavailable);
        EXPECT_FALSE(Shown(screen->_btnComplete));
        // The ad flag and the play icon are compared just where the play button is shown; for the
        // 11th they are left open.
        if (r.play) {
            EXPECT_EQ(screen->ShowAdsToPlay(), r.ad);
            EXPECT_EQ(Shown(screen->_playIcon), !r.ad);
        }
    }
    // The loop ends on the 11th, so both texts show that day, with "th" and not "st".
    EXPECT_EQ(screen->_btnDateText->text(), "Jul 11<voffset=10><size=18>th</size></voffset>");
    EXPECT_EQ(screen->_statusDateText->text(), screen->_btnDateText->text());
    // With this flag set, the 9th, which needed an ad in the loop above, no longer asks for one.
    screen->_rewardedPlayDisabled = true;
    CellOf(screen, 9)->OnClicked();
    EXPECT_FALSE(screen->ShowAdsToPlay());
}

TEST_F(Calendar, PagingReachesTheStartMonthWhateverItsDayAndNeverPassesThisMonth) {
    DailyChallengeUI* screen = Open();
    // The second start date falls in the middle of May. Comparing it with 1 May by full date would
    // stop the paging at June, so the limit has to work by month.
    for (const CalendarDate& start : {Day(2023, 5, 1), Day(2023, 5, 15)}) {
        screen->SetDailyStartDate(start);
        screen->Setup(Day(2023, 7, 10));
        // July is the clock's month, so a press on "next" must change nothing.
        screen->OnNextMonthClicked();
        EXPECT_EQ(screen->CurrentMonth(), Day(2023, 7, 1));
        // Two presses lead from July to May; the other two must stay there.
        for (int i = 0; i < 4; ++i) screen->OnPrevMonthClicked();
        EXPECT_EQ(screen->CurrentMonth(), Day(2023, 5, 1)) << CalendarDateText(start);
        EXPECT_EQ(ActiveCells(screen), 31);
    }
    screen->_prevMonthButton->onClick.Invoke();
    EXPECT_EQ(screen->CurrentMonth(), Day(2023, 5, 1));
    // The same limits hold through the real buttons, and going forward from May works again, to
    // the 30 days of June.
    screen->_nextMonthButton->onClick.Invoke();
    EXPECT_EQ(screen->CurrentMonth(), Day(2023, 6, 1));
    EXPECT_EQ(ActiveCells(screen), 30);
}

TEST_F(Calendar, DatesTakeTheirOrdinalSuffixes) {
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22, 23 and 31 follow
    // their last digit.
    const std::pair<int, const char*> rows[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"},
                                                {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {31, "st"}};
    for (auto [day, suffix] : rows) EXPECT_EQ(DailyChallengeUI::ToDateSubString(Day(2023, 1, day)), suffix) << day;
    // The 5 and the 20 go into the voffset and size tags. This form puts the day before the full
    // month name, unlike the "Jul 11" of the play button.
    EXPECT_EQ(DailyChallengeUI::ToDateString(Day(2023, 3, 2), 5, 20, true, 1),
              "2<voffset=5><size=20>nd</size></voffset> March");
}

TEST_F(Calendar, TheBadgeBarPlacesItsBadgesAndFillsForTheWins) {
    DailyChallengeUI* screen = Open();
    ProgressBarUI* bar = screen->ProgressBarUI.get();
    ASSERT_EQ(bar->BADGE_UNLOCK_REQUIRE, (std::vector<int>{5, 10, 20}));
    // Ten wins lie above the first threshold, 5, so that badge is unlocked and loses its number.
    // They merely reach the second, 10, which does not unlock it.
    bar->UpdateBadgeIcon(10, screen->CurrentMonth());
    EXPECT_FLOAT_EQ(bar->_badgeIcon[0]->rectTransform()->anchoredPosition().x, 225);
    EXPECT_FLOAT_EQ(bar->_badgeIcon[1]->rectTransform()->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(bar->ProgressWidth(), 450);
    EXPECT_FLOAT_EQ(bar->_progressBar->sizeDelta().x, 450);
    EXPECT_EQ(bar->_badgeIcon[0]->sprite(), bar->_spriteBadge);
    EXPECT_FALSE(bar->_badgeText[0]->gameObject()->activeSelf());
    EXPECT_EQ(bar->_badgeIcon[1]->sprite(), bar->_spriteBadgeLocked);  // 10 is not above 10
    EXPECT_TRUE(bar->_badgeText[1]->gameObject()->activeSelf());
    EXPECT_EQ(bar->_winCountText->text(), "10");
    // The animation starts again from a narrow bar, which is visible at once without a frame, and
    // is back at the full 450 within a second.
    bar->ActionProgress();
    EXPECT_LT(bar->_progressBar->sizeDelta().x, 100);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->_progressBar->sizeDelta().x, 450);
}

TEST_F(Calendar, AWonDayIsStoredStarredCountedAndCelebrated) {
    DailyChallengeUI* screen = Open();
    screen->Setup(Day(2023, 7, 1));
    EXPECT_EQ(screen->ProgressBarUI->_winCountText->text(), "0");
    // Two wins in July and one in June. Each is stored under its own day, and completing a day
    // also moves the calendar to it, so the June win, made last, leaves 30 June selected.
    manager->CompleteDailyChallenge(Day(2023, 7, 8));
    manager->CompleteDailyChallenge(Day(2023, 7, 9));
    manager->CompleteDailyChallenge(Day(2023, 6, 30));
    EXPECT_TRUE(DailyChallengeUI::IsDailyComplete(Day(2023, 7, 9)));
    EXPECT_EQ(screen->CurrentSelectedDateUI(), Day(2023, 6, 30));
    screen->Setup(Day(2023, 7, 1));
    // The count belongs to the month shown: the 8th and the 9th of July, without 30 June.
    EXPECT_EQ(screen->WinCount(), 2);
    EXPECT_EQ(screen->ProgressBarUI->_winCountText->text(), "2");
    EXPECT_TRUE(CellOf(screen, 9)->_starImage->gameObject()->activeSelf());
    EXPECT_FALSE(CellOf(screen, 10)->_starImage->gameObject()->activeSelf());
    CellOf(screen, 9)->OnClicked();
    // A day already won shows the complete button in place of the play button, though the 9th is
    // past and could otherwise be played for an ad.
    EXPECT_TRUE(Shown(screen->_btnComplete));
    EXPECT_FALSE(Shown(screen->_btnPlay));

    DailyLevelCompleteUI* complete = screen->CompleteUI();
    ASSERT_NE(complete, nullptr);
    // The message names the day completed last, 30 June, not the month now open in the calendar.
    EXPECT_EQ(complete->_completeText->text(),
              "You have completed the Daily Challenge for June 30<voffset=10><size=40>th</size></voffset>!");
    // The handle turns null once the object is gone, which a raw pointer could not show. The frame
    // after the click lets the removal take effect.
    engine::Handle<DailyLevelCompleteUI> handle(complete);
    complete->_collectButton->onClick.Invoke();
    Frame();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(Calendar, PlayHandsTheSelectedDaysLevelAndWhetherAnAdIsNeeded) {
    // Moves the clock to a date inside the quest plan, after SetUp() has built the manager under
    // the 2023 date and before the screen is opened.
    engine::Clock::UseVirtual("2025-03-20 09:00:00");
    DailyChallengeUI* screen = Open();
    EXPECT_TRUE(Logged("ok : "));
    EXPECT_EQ(screen->DailyStartDate(), Day(2025, 3, 10));
    screen->Setup(Day(2025, 3, 20));
    // The expected levels are read from the same plan the game loads, so the test does not break
    // when level numbers change. Its keys are dates written as "2025/03/20".
    const auto plan = *QuestCalendarContainer::Load();
    // Setup() has selected today, the 20th, so this press needs no ad. The 12th is past but after
    // the start on 10 March, so its press reports that an ad is needed.
    screen->_playButton->onClick.Invoke();
    CellOf(screen, 12)->OnClicked();
    screen->OnPlayClicked();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0], std::make_pair(*plan.LevelOf("2025/03/20"), false));
    EXPECT_EQ(plays[1], std::make_pair(*plan.LevelOf("2025/03/12"), true));
    // Before the plan starts there is no level to play.
    CellOf(screen, 5)->OnClicked();
    screen->OnPlayClicked();
    EXPECT_EQ(plays.size(), 2u);
    // The start month is as far back as the calendar goes.
    screen->OnPrevMonthClicked();
    EXPECT_EQ(screen->CurrentMonth(), Day(2025, 3, 1));
}

}  // namespace
