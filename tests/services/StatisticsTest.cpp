#include <functional>

#include "core/GameTestSupport.h"
#include "services/StaticModule.h"

using namespace game_test;

class Statistics : public GameTest {};

TEST_F(Statistics, FlowEventsGoOutOncePerInstallation) {
    StaticModule::GameFlow_LoadingCompleted();
    StaticModule::GameFlow_LoadingCompleted();
    StaticModule::GameFlow_InitSuccess();
    EXPECT_EQ(sink_->events, (std::vector<std::string>{"GameFlow_LoadingCompleted",
                                                       "GameFlow_InitSuccess_StaticModule_GameFlowKey"}));
    EXPECT_TRUE(engine::Prefs::HasKey("GameFlow_LoadingCompleted_StaticModule_GameFlowKey"));
}

TEST_F(Statistics, ClosedDispatcherCallsNoSinkAndWritesNoFlag) {
    IStaticDelegate::SetOpen(false);
    StaticModule::GameFlow_EnterHome();
    StaticModule::LoginSecondDay();
    StaticModule::SwitchMusicOff();
    IStaticDelegate::SetOpen(true);
    EXPECT_TRUE(sink_->events.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("GameFlow_EnterHome_StaticModule_GameFlowKey"));
    EXPECT_FALSE(engine::Prefs::HasKey("LoginSecondDay_StaticModule"));
    // Open again, the once-only event still goes out, once.
    StaticModule::GameFlow_EnterHome();
    StaticModule::GameFlow_EnterHome();
    EXPECT_EQ(sink_->events, std::vector<std::string>{"GameFlow_EnterHome"});
}

TEST_F(Statistics, EachOnceOnlyEventHasItsOwnPlainKey) {
    const std::pair<void (*)(), const char*> cases[] = {
        {StaticModule::GameFlow_InitSuccess, "GameFlow_InitSuccess_StaticModule_GameFlowKey"},
        {StaticModule::GameFlow_LoadingCompleted, "GameFlow_LoadingCompleted_StaticModule_GameFlowKey"},
        {StaticModule::GameFlow_EnterHome, "GameFlow_EnterHome_StaticModule_GameFlowKey"},
        {StaticModule::GameFlow_EnterGame, "GameFlow_EnterGame_StaticModule_GameFlowKey"},
        {StaticModule::LoginSecondDay, "LoginSecondDay_StaticModule"},
        {StaticModule::LoginThirdDay, "LoginThirdDay_StaticModule"},
        {StaticModule::LoginSevenDay, "LoginSevenDay_StaticModule"},
    };
    for (const auto& [operation, key] : cases) {
        SCOPED_TRACE(key);
        sink_->events.clear();
        operation();
        operation();
        EXPECT_EQ(sink_->events.size(), 1u);
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1);
    }
}

TEST_F(Statistics, EventsCarryTheirNamesAndParameters) {
    App::Instance();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { StaticModule::CompletedStageNewPlayer(3); }, "CompletedStageNewPlayerDay1:Level=00003"},
        {[] { StaticModule::NewPlayerBackHome(12); }, "NewPlayerBackHome:level=00012"},
        {[] { StaticModule::NewPlayerFirstOpenBackHome("B", 1); }, "NewPlayerFirstOpenBackHome:ABTestID=B"},
        {[] { StaticModule::NewPlayerFirstOpenBackHomeStage("B", 1, 4); }, "NewPlayerFirstOpenBackHomeStage:B=00004"},
        {[] { StaticModule::NewPlayerFirstDayStageBegin("A", 2); }, "NewPlayerFirstDayStageBegin:A=00002"},
        {[] { StaticModule::CompletedStageRemainStep(5, 9); }, "CompletedStageRemainStep:00005=9"},
        {[] { StaticModule::CompletedStageGetStarCount(3); }, "CompletedStageGetStarCount:star=3"},
        {[] { StaticModule::WatchRewardAds("FailRevive"); }, "AD_Reward_Watch:pos=FailRevive"},
        {[] { StaticModule::ADInsertitialTrigerBegin2("complete_wave"); }, "AD_Insertitial_Triger_Begin_2:pos=complete_wave"},
        {[] { StaticModule::InAppPurchaseStageInfo(7, "shop"); }, "IAP_Successs_Stage_Info:00007=shop"},
        {[] { StaticModule::UsePowerupStage(7, 2); }, "UsePowerup_Stage:7=2"},
        {[] { StaticModule::UseCoin(UseCoinType::Buy6HLife); }, "UseCoin:type=Buy6HLife"},
        {[] { StaticModule::CoinNotEnough(CoinNotEnoughType::GameSkin); }, "Coin_Not_Enough:type=GameSkin"},
        {[] { StaticModule::MainTaskGetRewardDouble(8); }, "MainTaskGetRewardDouble:level=00008"},
        {[] { StaticModule::CheckInDaySum(6); }, "CheckInDaySum:DaySum=6"},
        {[] { StaticModule::UIPoint_Dialog_Enter("WinDialog"); }, "UIPoint_WinDialog_Enter"},
        {[] { StaticModule::Rating_StarUnder4(); }, "Rating_RatingStarUnder4"},
        {[] { StaticModule::OpenInAppPurchaseUI(); }, "IAP_OpenUI"},
        {[] { StaticModule::BeginTutorial(); }, "Tutorial_Begin"},
        {[] { StaticModule::ABTestPlayer("GroupB"); }, "GroupB"},
        {[] { StaticModule::SetAccount("guest-1"); }, "SetAccount:guest-1"},
    };
    for (const auto& [operation, event] : cases) {
        sink_->events.clear();
        operation();
        EXPECT_EQ(sink_->events, std::vector<std::string>{event});
    }
    // Not the first day any more: the new-player events stop (stage completion after the third day).
    engine::Clock::Advance(86400.0);
    sink_->events.clear();
    StaticModule::NewPlayerBackHome(1);
    StaticModule::CompletedStageNewPlayer(1);
    engine::Clock::Advance(3 * 86400.0);
    StaticModule::CompletedStageNewPlayer(1);
    EXPECT_EQ(sink_->events, std::vector<std::string>{"CompletedStageNewPlayerDay2:Level=00001"});
}

TEST_F(Statistics, TheEditorSinkLogsEveryCall) {
    EditorStatic editor;
    editor.LogEvent("Plain");
    editor.LogEvent("Count", "n", 3);
    editor.LogEvent("Text", "pos", "shop");
    editor.LogEvent("List", {StaticParameter("a", 1), StaticParameter("b", "x")});
    editor.FailedStage("00004", "NO HP");
    editor.LevelUp(5);
    for (const char* line : {"IStatic:</color> Plain", "IStatic:</color> name:Count parameter:n int value:3",
                             "IStatic:</color> name:Text parameter:pos string value:shop",
                             "IStatic:</color> name:List parameter length:2 ", "IStatic:</color> FailedStage 00004",
                             "IStatic:</color> LevelUp 5"})
        EXPECT_EQ(CountContaining(line), 1) << line;
    EXPECT_EQ(CountContaining("NO HP"), 0);
}

TEST_F(Statistics, NewPlayerOpenAppOnlyOnTheFirstDay) {
    App::Instance();
    StaticModule::NewPlayerOpenApp(3);
    engine::Clock::Advance(86400.0);
    StaticModule::NewPlayerOpenApp(4);
    EXPECT_EQ(sink_->events, std::vector<std::string>{"NewPlayerOpenApp:count=3"});
}

TEST_F(Statistics, StageNumbersArePaddedToFive) {
    const std::pair<int, const char*> cases[] = {{7, "00007"}, {42, "00042"}, {99999, "99999"}, {123456, "123456"},
                                                 {-42, "000-42"}, {0, "00000"}};
    for (const auto& [num, text] : cases) EXPECT_EQ(StaticModule::StageNumToString(num), text) << num;
}
