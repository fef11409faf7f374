// The mission dialog: the strips in state order, the claim granted at once and
// only flown afterwards, the totals and the countdowns to the next draws.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "engine/clock/Clock.h"
#include "engine/ui/Image.h"
#include "home/MissionDialog.h"
#include "home/MissionSystem.h"
#include "ui/ToggleGroup.h"

using namespace home_screen_test;

namespace {

// Fixture for the mission dialog. Tests set the slots through the mission system first and open
// the dialog afterwards, so the strips are sorted by those states.
class MissionDialogView : public HomeScreenTest {
protected:
    static MissionSystem& System() { return App::Instance().GetSystem<MissionSystem>(); }
    static DailyJobModel& Daily(int i) { return *System().GetDailyJobModels()[static_cast<std::size_t>(i)]; }
    // Sets the count to exactly the goal of the variant drawn for this slot. RandomId picks the
    // same position in finishDatas and in rewards, so goal and reward belong together.
    static void Finish(DailyJobModel& slot) {
        const MissionData* row = slot.GetData();
        ASSERT_NE(row, nullptr);
        slot.count.SetValue(row->finishDatas[static_cast<std::size_t>(slot.RandomId.Value())].value);
    }
    static const RewardData& RewardOf(DailyJobModel& slot) {
        return slot.GetData()->rewards[static_cast<std::size_t>(slot.RandomId.Value())];
    }
    static MissionDialog* Open() {
        BattleTab()->btnTask->Press();
        return Dialogs().GetDialog<MissionDialog>();
    }
    // The slot numbers of the daily strips shown, in list order.
    static std::vector<int> ShownSlots(const MissionDialog& dialog) {
        // Hidden strips are skipped, and the id is read from the model, so the result shows how
        // the list was sorted.
        std::vector<int> slots;
        for (const auto& strip : dialog.allDailyMissionStrips)
            if (strip->gameObject()->activeSelf()) slots.push_back(strip->Model->id);
        return slots;
    }
    // Progress, CanClaim, Claimed, CanClaim, Progress on the five daily slots.
    static void MixStates() {
        Finish(Daily(1));
        Finish(Daily(2));
        Daily(2).claimed.SetValue(true);
        Finish(Daily(3));
    }
};

TEST_F(MissionDialogView, StripsListClaimableFirstThenInProgressThenClaimed) {
    Progress(2, 1);
    LoadHome();
    MixStates();
    MissionDialog* dialog = Open();
    ASSERT_TRUE(dialog->IsListed());
    // Claimable slots 1 and 3 come first, then 0 and 4 in progress, then claimed 2; within one
    // state the slot order is kept.
    EXPECT_EQ(ShownSlots(*dialog), (std::vector<int>{1, 3, 0, 4, 2}));  // slots 2, 4, 1, 5, 3 counted from 1
    // The total counts finished missions whether claimed or not: slots 1, 2 and 3 of 5, a fill of
    // 0.6.
    EXPECT_EQ(TextOf(dialog->dailyProgress), "3/5");
    EXPECT_FLOAT_EQ(dialog->dailyProgressfillImage->fillAmount(), 0.6f);
    const MissionStrip& claimable = *dialog->allDailyMissionStrips[0];
    EXPECT_TRUE(Shown(claimable.canClaimPanel));
    EXPECT_TRUE(Shown(claimable.finishEffect));
    EXPECT_FALSE(Shown(claimable.progressPanel));
    const MissionStrip& claimed = *dialog->allDailyMissionStrips[4];
    EXPECT_TRUE(Shown(claimed.finishPanel));
    EXPECT_FALSE(Shown(claimed.canClaimPanel));
    const MissionStrip& going = *dialog->allDailyMissionStrips[2];
    EXPECT_TRUE(Shown(going.progressPanel));
    EXPECT_EQ(TextOf(going.textProgress), System().GetDailyJobProgressStr(Daily(0)));
    EXPECT_EQ(TextOf(claimable.rewardCountText), "+" + std::to_string(RewardOf(Daily(1)).value));
    EXPECT_EQ(TextOf(claimable.textTitle), Daily(1).GetData()->GetDes(Daily(1).RandomId.Value()));
    // The week tab shows its own panel and its five strips.
    dialog->toggleGroup->_buttons[1]->ClickButton();
    EXPECT_FALSE(Shown(dialog->panelObjs[0]));
    EXPECT_TRUE(Shown(dialog->panelObjs[1]));
    EXPECT_EQ(dialog->allWeeklyMissionStrips.size(), 5u);
}

TEST_F(MissionDialogView, AClaimIsGrantedAtOnceAndItsIconsFlyFromTheStrip) {
    Progress(2, 1);
    LoadHome();
    MixStates();
    MissionDialog* dialog = Open();
    Run(0.1);
    MissionStrip& strip = *dialog->allDailyMissionStrips[0];
    // Taken as a copy before the claim, so the later sums do not depend on the slot.
    const RewardData reward = RewardOf(Daily(1));
    const int before = Money().SilverCoin.Value();
    std::vector<engine::Vector2> from;
    // Subscribed before the press, because the flight is announced during the claim.
    auto sub = System().onDailyMissionRewardFly.Add([&](engine::Vector2 at, const RewardData&) { from.push_back(at); });

    strip.btnClaim->Press();
    EXPECT_EQ(Money().SilverCoin.Value(), before + reward.value);  // granted at the claim
    EXPECT_EQ(SourceReports("Reward"), 1);
    EXPECT_TRUE(Daily(1).claimed.Value());
    // The strip changes its panels in place; the list is sorted again only when the dialog is
    // reopened.
    EXPECT_FALSE(Shown(strip.canClaimPanel));
    EXPECT_TRUE(Shown(strip.finishPanel));
    EXPECT_EQ(IconsInFlight(), MiddleManger::FlyIconCount(reward.value));
    // The flight starts where the strip's reward is drawn, through the dialog's canvas.
    ASSERT_EQ(from.size(), 1u);
    const engine::Vector2 expected = ItemFlyAnim::ScreenPointOf(strip.rewardCountText->transform());
    EXPECT_FLOAT_EQ(from[0].x, expected.x);
    EXPECT_FLOAT_EQ(from[0].y, expected.y);
    EXPECT_GT(from[0].y, 0.0f);

    // A second tap and the landing change nothing.
    strip.ClickClaim();
    // Two seconds let the icons land. An unchanged balance then shows that the flight is only
    // drawing and pays nothing more.
    Run(2.0);
    EXPECT_EQ(Money().SilverCoin.Value(), before + reward.value);
    EXPECT_EQ(SourceReports("Reward"), 1);
    // Reopened, the claimed mission is listed last.
    dialog->DeactivateDirectly();
    Open();
    // Slot 1 now shares the claimed state with slot 2 and stands before it by slot order.
    EXPECT_EQ(ShownSlots(*dialog), (std::vector<int>{3, 0, 4, 1, 2}));
}

TEST_F(MissionDialogView, TheCountdownsShowTheTimeToTheNextDrawsAndTick) {
    Progress(2, 1);
    LoadHome();
    ASSERT_TRUE(engine::Clock::Set("2026-03-13 20:56:00"));  // a Friday
    MissionDialog* dialog = Open();
    // From 20:56 to midnight is 3:04:00. The weekly draw comes when Monday begins, 2 days, 3 hours
    // and 4 minutes away, and that label leaves the minutes out.
    EXPECT_EQ(TextOf(dialog->textRemainTime1), "REMAINING TIME: 3:04:00");
    EXPECT_EQ(TextOf(dialog->textRemainTime2), "REMAINING TIME: 2d 03h");
    Run(1.05);
    EXPECT_EQ(TextOf(dialog->textRemainTime1), "REMAINING TIME: 3:03:59");
    LocalizationManager::Instance().SetLanguage("zh");
    // The open dialog rewrites its label when the language changes.
    EXPECT_EQ(TextOf(dialog->textRemainTime2), "剩余时间：2d 03h");
}

TEST_F(MissionDialogView, TheManagersOwnSecondActionIsGivenBackOnClose) {
    Progress(2, 1);
    LoadHome();
    int ticks = 0;
    // Set before the dialog opens, because the dialog uses the same single action and has to find
    // this one there to keep it.
    OnlineTimeManager::Instance()->OnlineTimeChangeAction = [&] { ++ticks; };
    MissionDialog* dialog = Open();
    Run(2.05);
    // The earlier action keeps running while the dialog is open: two full seconds, two calls.
    EXPECT_EQ(ticks, 2);
    dialog->DeactivateDirectly();
    ASSERT_TRUE(OnlineTimeManager::Instance()->OnlineTimeChangeAction);
    Run(1.05);
    // Exactly one more call for one more second: after closing, the action is back in place and
    // runs once per tick.
    EXPECT_EQ(ticks, 3);
}

}  // namespace
