/*
 * Drives scene loading through its immediate, deferred and asynchronous forms, and checks what
 * survives a load. The fixture registers two scenes as builder functions, and loading a scene runs
 * its builder to create the objects. LoadSceneNow takes effect inside the call, while LoadScene
 * and LoadSceneAsync need Step() to reach the switch. Recorder entries show the order of teardown
 * and wake, and log listeners and counts show the warnings and errors.
 */
#include "support/EngineTestSupport.h"

using namespace engine;
using namespace engine_test;
using Seq = std::vector<std::string>;

class SceneLoading : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the scenes are registered on an engine that is ready for
        // them.
        EngineTest::SetUp();
        SceneManager::Register("Home", [] {
            GameObject::Create("HomeRoot")->AddComponent<Recorder>("home");
            GameObject::Create("HomeSecond")->AddComponent<Recorder>("home2");
        });
        SceneManager::Register("Game", [] { GameObject::Create("GameRoot")->AddComponent<Recorder>("game"); });
    }
};

TEST_F(SceneLoading, SingleModeLoadHappensAtFrameEndAndWakesInBuildOrder) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Home"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    EXPECT_EQ(Take(), (Seq{"home.Awake", "home.OnEnable", "home2.Awake", "home2.OnEnable"}));
    Step();
    Take();

    SceneManager::LoadScene("Game");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");  // not before step 13
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    const Seq s = Take();
    // Old scene torn down (disable, then destroy) before the new one wakes.
    const auto pos = [&](const std::string& x) { return std::find(s.begin(), s.end(), x) - s.begin(); };
    EXPECT_LT(pos("home.OnDisable"), pos("home.OnDestroy"));
    EXPECT_LT(pos("home2.OnDestroy"), pos("game.Awake"));
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneLoading, KeptRootsSurviveAndAChildKeepsItsRootWithAWarning) {
    GameObject* keep = GameObject::Create("_App");
    keep->AddComponent<Recorder>("keep");
    GameObject* child = GameObject::Create("child", keep);
    GameObject* lost = GameObject::Create("lost");
    // The loads below destroy "lost", so its fate is read through a handle and not through the raw
    // pointer.
    Handle<GameObject> hk(keep), hl(lost);
    int warnings = 0;
    const int id = Log::AddListener([&](const std::string&, const std::string&, LogType t) {
        if (t == LogType::Warning) ++warnings;
    });
    // Asks to keep a child. The request applies to its root, which moves to the kept scene with
    // one warning.
    SceneManager::DontDestroyOnLoad(child);
    Log::RemoveListener(id);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(keep->scene(), SceneManager::DontDestroyOnLoadScene());
    Take();
    SceneManager::LoadSceneNow("Home");
    SceneManager::LoadSceneNow("Game");
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hl);
    const Seq s = Take();
    // Two loads went by, and the kept recorder was not even switched off in between.
    EXPECT_EQ(std::count(s.begin(), s.end(), "keep.OnDisable"), 0);
    // Kept objects are found like scene objects.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadSceneNow("Home");
    auto op = SceneManager::LoadSceneAsync("Game");
    // Set before the first Step(), so no frame can activate the scene early.
    op->allowSceneActivation = false;
    bool completed = false;
    Subscription sub = op->completed.Add([&] { completed = true; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Step();
    EXPECT_GT(op->progress(), 0.0f);
    Step(10);
    // Eleven frames in, progress rests at 0.9: loaded, but waiting for permission to activate.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    op->allowSceneActivation = true;
    // One frame after permission the scene switches, progress reaches 1 and the completion
    // callback has run.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(SceneLoading, UnknownSceneIsAnErrorAndChangesNothing) {
    SceneManager::LoadSceneNow("Home");
    const int before = Log::ErrorCount();
    SceneManager::LoadScene("Nowhere");
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // The async form still returns an operation for an unknown scene, done from the start, so
    // waiting on it cannot hang.
    EXPECT_TRUE(op->isDone());
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    // One error for each of the two refused calls.
    EXPECT_EQ(Log::ErrorCount(), before + 2);
}

TEST_F(SceneLoading, LevelTimeRestartsWithEachLoad) {
    Step(30);
    // 30 frames of 1/60 s make 0.5 s.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4);
    SceneManager::LoadScene("Home");
    Step();
    // The load lands at the end of the 31st frame and sets the level time back to 0, while the
    // total time below keeps all 31 frames.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-4);
    EXPECT_NEAR(Time::time(), 31.0f / 60.0f, 1e-4);
}
