/*
 * Exercises four ways of holding one shared object: built on first request, registered by its own
 * constructor, a scene component found or created on demand, and a scene component that destroys
 * later copies. The small types in the unnamed namespace each provoke one case, and gBuilt and
 * gAwakes count how often construction or awakening took place. The singletons live in static
 * state that outlasts a test, so the thread test disposes what it built and the SceneSingleton
 * fixture resets SceneSingle around each test. The last test covers DelayGetComponent, which keeps
 * the component it once found.
 */
#include <atomic>
#include <thread>

#include "core/DelayGetComponent.h"
#include "core/GameTestSupport.h"
#include "core/MonoSingleton.h"
#include "core/Singleton.h"
#include "core/SingletonMono.h"

using namespace game_test;

namespace {

// Asks for its own Instance inside its constructor.
class SelfAsking final : public Zorvik::Utils::Singleton<SelfAsking> {
    // The constructor is private, so the base template needs friendship to build the object.
    friend class Zorvik::Utils::Singleton<SelfAsking>;
    // The nested call runs before the outer Instance() has an object to publish. The exception
    // leaves this constructor, so by the language rules no SelfAsking object ever comes to exist.
    SelfAsking() { SelfAsking::Instance(); }
};

// Compiles without complaint: the public constructor is noticed only when Instance() runs, which
// then throws instead of building.
class WithPublicConstructor final : public Zorvik::Utils::Singleton<WithPublicConstructor> {
public:
    WithPublicConstructor() = default;
};

// Atomic because the constructor may run on whichever of the test's threads gets there first.
std::atomic<int> gBuilt{0};
class Counted final : public Zorvik::Utils::Singleton<Counted> {
    friend class Zorvik::Utils::Singleton<Counted>;
    Counted() {
        ++gBuilt;
        // Holds construction open for 20 ms so that the other threads call Instance() while the
        // first build is still running. Without the pause the first thread could finish before the
        // others start, and the test would prove little.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

// Made directly by the test as a local variable, so the constructor has to be public. Here
// Instance() returns a pointer, which is null while no object is registered.
class Registered final : public CustomUtils::Singleton<Registered> {
public:
    Registered() = default;
};

int gAwakes = 0;
class SceneSingle final : public MonoSingleton<SceneSingle> {
    GF_COMPONENT(SceneSingle, "Test.SceneSingle")
protected:
    // Runs when a component becomes the instance, not for each one added: with two in the scene
    // gAwakes stays 1 until the second is adopted.
    void HandleAwake() override {
        MonoSingleton::HandleAwake();
        ++gAwakes;
    }
};

class FirstWins final : public CustomUtils::SingletonMono<FirstWins> {
    GF_COMPONENT(FirstWins, "Test.FirstWins")
};

class Marker final : public engine::Component {
    GF_COMPONENT(Marker, "Test.Marker")
};

}  // namespace

class PlainSingleton : public GameTest {};

TEST_F(PlainSingleton, ReentrantInstanceDuringConstructionFailsLoudlyAndPublishesNothing) {
    EXPECT_THROW(SelfAsking::Instance(), std::logic_error);
    EXPECT_FALSE(SelfAsking::IsCreated());
    // The error is thrown and also logged, exactly once, although the exception passes through two
    // nested Instance() calls.
    EXPECT_EQ(CountContaining("Re-entrant SelfAsking::Instance"), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST_F(PlainSingleton, PublicConstructorIsRefusedWithTheTypeName) {
    // Caught by hand instead of with EXPECT_THROW so that the message, which must carry the type
    // name, can be compared.
    try {
        WithPublicConstructor::Instance();
        FAIL() << "no error raised";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "A private or protected constructor is missing for 'WithPublicConstructor'.");
    }
    EXPECT_FALSE(WithPublicConstructor::IsCreated());
}

TEST_F(PlainSingleton, ThreadsAskingAtOnceGetOneObjectAndDisposeBuildsAfresh) {
    gBuilt = 0;
    Counted* seen[4] = {};
    std::vector<std::thread> threads;
    // Capturing slot by reference binds to the array element, not to the loop variable, so the
    // thread may write to it after the iteration ends. Each thread has its own element and needs
    // no lock; the joins below make the results readable here.
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &Counted::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(gBuilt.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    // Dispose() clears the published object, so the next Instance() runs the constructor again and
    // gBuilt goes from 1 to 2.
    Counted::Instance().Dispose();
    EXPECT_FALSE(Counted::IsCreated());
    Counted::Instance();
    EXPECT_EQ(gBuilt.load(), 2);
    // Leaves no live Counted behind for whatever runs next in this process.
    Counted::Instance().Dispose();
}

TEST_F(PlainSingleton, SelfRegisteringSingletonKeepsTheFirstAndReportsTheSecond) {
    {
        Registered first;
        EXPECT_EQ(Registered::Instance(), &first);
        // A second construction neither throws nor takes over; it only adds an error line. Both
        // locals end with this block, which is why Instance() is null after it.
        Registered second;
        EXPECT_EQ(Registered::Instance(), &first);
        EXPECT_EQ(CountLines(engine::LogType::Error, "[Singleton] Instance (Registered) existed!"), 1);
    }
    // The published object is gone: no dangling instance.
    EXPECT_EQ(Registered::Instance(), nullptr);
}

class SceneSingleton : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gAwakes = 0;
        SceneSingle::ResetForNewRun();
    }
    void TearDown() override {
        // The instance and the quit flag are static members, so they are reset before the base
        // class takes its own set-up down; a flag raised by the quit test must not reach another
        // test.
        SceneSingle::ResetForNewRun();
        GameTest::TearDown();
    }
};

TEST_F(SceneSingleton, ComponentInTheSceneIsReturnedWithoutCreatingAnything) {
    auto* placed = engine::GameObject::Create("Managers")->AddComponent<SceneSingle>();
    EXPECT_EQ(SceneSingle::Instance(), placed);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
    EXPECT_EQ(gAwakes, 1);
    EXPECT_EQ(engine::GameObject::Find("Temp Instance of Test.SceneSingle"), nullptr);
}

TEST_F(SceneSingleton, TemporaryInstanceIsCreatedOnceAndAwakesExactlyOnce) {
    EXPECT_FALSE(SceneSingle::IsInited());
    // With no SceneSingle in the scene, Instance() creates an object named after the component and
    // logs one warning. The second call below returns the same pointer, so both counts stay at 1.
    SceneSingle* made = SceneSingle::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Temp Instance of Test.SceneSingle");
    EXPECT_EQ(CountLines(engine::LogType::Warning, "No instance of Test.SceneSingle, a temporary one is created."), 1);
    EXPECT_EQ(gAwakes, 1);
    EXPECT_EQ(SceneSingle::Instance(), made);
    EXPECT_EQ(engine::Log::WarningCount(), 1);
    EXPECT_EQ(gAwakes, 1);
    EXPECT_TRUE(SceneSingle::IsInited());
}

TEST_F(SceneSingleton, SecondComponentStaysButIsNotTheInstance) {
    auto* first = engine::GameObject::Create("A")->AddComponent<SceneSingle>();
    auto* second = engine::GameObject::Create("B")->AddComponent<SceneSingle>();
    EXPECT_EQ(SceneSingle::Instance(), first);
    EXPECT_EQ(gAwakes, 1);
    // A surplus MonoSingleton component is left alive, unlike a surplus SingletonMono, whose whole
    // object is destroyed.
    EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(SceneSingleton, InstanceDestroyedWithItsObjectIsFoundAgainInTheNextComponent) {
    engine::GameObject* a = engine::GameObject::Create("A");
    a->AddComponent<SceneSingle>();
    auto* second = engine::GameObject::Create("B")->AddComponent<SceneSingle>();
    engine::Object::Destroy(a);
    // The instance went away with its object, so this call adopts the component on B and awakens
    // it, taking gAwakes from 1 to 2.
    EXPECT_EQ(SceneSingle::Instance(), second);
    EXPECT_EQ(gAwakes, 2);  // the adopted one hears it once, from Instance
}

TEST_F(SceneSingleton, AfterTheQuitNoticeNoInstanceIsGiven) {
    engine::GameObject::Create("A")->AddComponent<SceneSingle>();
    engine::Application::Quit();
    EXPECT_TRUE(SceneSingle::IsQuiting);
    EXPECT_FALSE(SceneSingle::IsInited());
    // After the quit notice callers must be ready for null, even though the component is still in
    // the scene.
    EXPECT_EQ(SceneSingle::Instance(), nullptr);
    // A count of 1 also shows that IsInited() above did not log the warning itself.
    EXPECT_EQ(CountLines(engine::LogType::Warning, "Trying to get monosigleton when application is quitting"), 1);
}

TEST_F(SceneSingleton, SingletonMonoDestroysTheLaterCopyAndNamesBothObjects) {
    auto* first = engine::GameObject::Create("Hub")->AddComponent<FirstWins>();
    engine::GameObject* copy = engine::GameObject::Create("HubCopy");
    copy->AddComponent<FirstWins>();
    EXPECT_EQ(FirstWins::Instance(), first);
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(CountLines(engine::LogType::Error,
                         "[SingletonMono<FirstWins>] Creating new Instance but Hub existed, destroying: HubCopy"),
              1);
}

TEST_F(SceneSingleton, DelayGetComponentLooksUpOnceAndReportsMisses) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* marker = target->AddComponent<Marker>();
    DelayGetComponent<Marker> holder;
    EXPECT_EQ(holder.Get(bare), nullptr);
    EXPECT_EQ(CountLines(engine::LogType::Error, "Bare not get component Test.Marker"), 1);
    // The miss on the first object was not remembered, so the holder looks again and finds the
    // marker here. From this hit on, the argument no longer matters.
    EXPECT_EQ(holder.Get(target), marker);
    auto* other = engine::GameObject::Create("Other")->AddComponent<Marker>();
    EXPECT_EQ(holder.Get(other->gameObject()), marker);  // never looks again
}
