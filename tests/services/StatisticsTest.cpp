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

TEST_F(Statistics, ClosedDispatcherCallsNoSinkButStillWritesTheFlags) {
    IStaticDelegate::SetOpen(false);
    StaticModule::GameFlow_EnterHome();
    StaticModule::SwitchMusicOff();
    IStaticDelegate::SetOpen(true);
    EXPECT_TRUE(sink_->events.empty());
    EXPECT_TRUE(engine::Prefs::HasKey("GameFlow_EnterHome_StaticModule_GameFlowKey"));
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
