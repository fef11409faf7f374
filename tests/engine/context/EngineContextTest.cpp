// The engine's one owned context: states made on first use, ended together by
// one reset (the last made first), kept ones surviving it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/context/EngineContext.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace {

using engine::EngineContext;
using engine::StateLifetime;

// The list is a plain function static outside the engine context, so a reset that ends states
// leaves the entries they wrote in place. Tests therefore clear it by hand.
std::vector<std::string>& Ended() {
    static std::vector<std::string> ended;
    return ended;
}

struct Counter {
    int value = 0;
};
// Same shape as Counter but a separate type, because the context holds one state per type. The
// test asks for this one with the Process lifetime.
struct Kept {
    int value = 0;
};
// Each reads the other's state while it ends.
struct First {
    // Asks the context for a state from inside the reset that is ending this one. When the Counter
    // made after First has already ended, the call makes a new one, so the text reads 0 and not
    // the value set earlier.
    ~First() { Ended().push_back("first saw second at " + std::to_string(EngineContext::State<Counter>().value)); }
};
struct Second {
    ~Second() { Ended().push_back("second"); }
};

TEST(EngineContext, AResetEndsTheStatesMadeSinceAndKeepsTheProcessOnes) {
    // Tests in one process share the context, so each starts with a reset to drop what an earlier
    // one made.
    EngineContext::Reset();
    EngineContext::State<Counter>().value = 5;
    EngineContext::State<Kept, StateLifetime::Process>().value = 7;
    // Compared for identity before the next reset and not used afterwards, since the reset ends
    // the Counter it points to.
    Counter* before = &EngineContext::State<Counter>();
    EXPECT_EQ(before, &EngineContext::State<Counter>()) << "one state per type until a reset";

    EngineContext::Reset();
    EXPECT_EQ(EngineContext::State<Counter>().value, 0);
    EXPECT_EQ((EngineContext::State<Kept, StateLifetime::Process>().value), 7);
}

TEST(EngineContext, StatesEndLastMadeFirstAndWhatTheyStillCallMeetsFreshStates) {
    EngineContext::Reset();
    // Cleared after the reset, not before, because that reset may itself end a First or Second and
    // add their lines.
    Ended().clear();
    // The order made here is First, Counter, Second, so the reset ends Second, then Counter, then
    // First. Counter must lie after First for First's destructor to find it already gone.
    EngineContext::State<First>();
    EngineContext::State<Counter>().value = 3;
    EngineContext::State<Second>();

    EngineContext::Reset();
    // The 0 at the end is the proof: Counter held 3 before the reset, so First met a new one, not
    // the old one.
    EXPECT_EQ(Ended(), (std::vector<std::string>{"second", "first saw second at 0"}));
    Ended().clear();
    EngineContext::Reset();  // the counter First made afresh while ending ends too; nothing else is left
    EXPECT_TRUE(Ended().empty());
}

// What a test or a second start finds after one reset, facility by facility.
TEST(EngineContext, TheApplicationsResetStartsEveryFacilityAfresh) {
    engine::Log::SetConsoleEnabled(false);
    // One row per facility: change moves it off its starting value and fresh tells whether it is
    // back there. A new facility needs just another row.
    struct Facility {
        const char* name;
        std::function<void()> change;
        std::function<bool()> fresh;
    };
    const std::vector<Facility> facilities{
        {"time scale", [] { engine::Time::SetTimeScale(3); }, [] { return engine::Time::timeScale() == 1.0f; }},
        {"fixed step", [] { engine::Time::SetFixedDeltaTime(0.05f); },
         [] { return engine::Time::fixedDeltaTime() == 0.02f; }},
        {"frame hooks", [] { engine::FrameHooks::Add(engine::FramePhase::Render, [] {}); },
         [] { return engine::FrameHooks::Count(engine::FramePhase::Render) == 0; }},
        {"scene list", [] { engine::SceneManager::Register("Somewhere", [] {}); },
         [] { return !engine::SceneManager::HasScene("Somewhere"); }},
        {"virtual clock", [] { engine::Clock::UseVirtual("2026-01-01 00:00:00"); },
         [] { return !engine::Clock::IsVirtual(); }},
        {"data folder", [] { engine::Paths::SetDataDir("/tmp/gf-context-test-elsewhere"); },
         [] { return engine::Paths::DataDir() != "/tmp/gf-context-test-elsewhere"; }},
    };
    // Each row is reset, changed, probed, reset and probed again. The first probe must fail, or a
    // fresh check that cannot see the change would let the second one pass for nothing.
    for (const Facility& f : facilities) {
        engine::Application::Reset();
        f.change();
        EXPECT_FALSE(f.fresh()) << f.name << " did not change";
        engine::Application::Reset();
        EXPECT_TRUE(f.fresh()) << f.name << " kept its change across the reset";
    }

    // The log's listeners belong to the process and stay.
    int heard = 0;
    // The lambda holds heard by reference, so the listener has to be removed before this test
    // returns.
    const int listener = engine::Log::AddListener([&](const std::string&, const std::string&, engine::LogType) { ++heard; });
    engine::Application::Reset();
    engine::Log::Info("after the reset");
    // Exactly 1 says two things: the listener outlived the reset, and nothing else was logged to
    // it since it was added.
    EXPECT_EQ(heard, 1);
    engine::Log::RemoveListener(listener);

    // Objects of the last run are gone, and a second start runs.
    engine::AppConfig config;
    engine::Application::Init(config);
    // A handle rather than a raw pointer, because it can still be asked after the object is gone
    // and then answers null.
    engine::Handle<engine::GameObject> left(engine::GameObject::Create("left over"));
    engine::Application::Reset();
    EXPECT_EQ(left.get(), nullptr);
    engine::Application::Init(config);
    engine::Application::StepFrames(3);
    // Three steps give a count of 3 only if the second start counts from 0 again.
    EXPECT_EQ(engine::Time::frameCount(), 3);
    engine::Application::Reset();
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
