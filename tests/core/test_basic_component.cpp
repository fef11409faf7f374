/*
 * Checks the persistent root object that carries the JobManager and the PoolManager. The fixture
 * points resources at the shipped pool list, clears what earlier tests may have cached, and
 * registers templates for two of the listed pools before each test instantiates the root. The
 * tests then follow the managers through creation, a scene load, added parts and a missing
 * template.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTestSupport.h"
#include "core/BasicComponentTemplate.h"
#include "core/JobManager.h"
#include "core/JobUtils.h"
#include "core/PoolManager.h"
#include "engine/device/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

using core_test::SceneTest;
using engine::GameObject;

namespace {

class BasicComponent : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Paths::SetResourcesDir({});  // the shipped pool list
        // Cleared after the directory change, so that the pool list is read anew and not taken
        // from what an earlier test loaded.
        engine::Resources::ClearCache();
        PoolListConfig::ClearCache();
        BasicComponentTemplate::ClearParts();
        // Two of the listed pools have templates in this test.
        engine::Templates::Register("Pools/SoundPoint", [] { return GameObject::Create("SoundPoint"); });
        // The object is named "Coin" on purpose or not, but the pool is still looked up as
        // "CoinEffectObject": the name in the pool list counts, not that of the object.
        engine::Templates::Register("Pools/CoinEffectObject", [] { return GameObject::Create("Coin"); });
        BasicComponentTemplate::Register();
    }
    void TearDown() override {
        BasicComponentTemplate::ClearParts();
        PoolListConfig::ClearCache();
        SceneTest::TearDown();
    }
};

}  // namespace

TEST_F(BasicComponent, HoldsTheRunnerAndThePoolsOfThePoolList) {
    GameObject* basic = BasicComponentTemplate::Instantiate();
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->name(), "BasicComponent");
    // Proves that the instance is the component on this object and not a temporary one made on
    // demand.
    EXPECT_EQ(JobManager::Instance(), basic->GetComponent<JobManager>());
    PoolManager* pools = PoolManager::Instance();
    ASSERT_EQ(pools, basic->GetComponent<PoolManager>());
    ASSERT_NE(pools->GetPool("SoundPoint"), nullptr);
    // The five objects are there straight after instantiation, before anything has asked the pool
    // for one.
    EXPECT_EQ(pools->GetPool("SoundPoint")->GetObjectList().size(), 5u);
    EXPECT_NE(pools->GetPool("CoinEffectObject"), nullptr);
    // The listed pools whose templates are not registered are reported and left out.
    EXPECT_EQ(pools->GetPool("GemFlyObject"), nullptr);
    EXPECT_TRUE(Warned("pool info prefab :GemFlyObject is null!"));
    // All nine entries of the list stay in PoolInfos, including those without a template; only
    // their pools are missing.
    EXPECT_EQ(pools->PoolInfos().size(), 9u);
}

TEST_F(BasicComponent, DelayedJobsAndPoolsOutliveASceneLoad) {
    GameObject* basic = BasicComponentTemplate::Instantiate();
    ASSERT_NE(basic, nullptr);
    // A handle turns false once its object is destroyed, which a raw pointer cannot tell.
    engine::Handle<GameObject> kept(basic);
    Step();
    int runs = 0;
    JobUtils::Delay(1.0f, [&] { ++runs; });
    GameObject* sound = PoolManager::Instance()->CreateObject("SoundPoint", 1.0f);
    engine::Handle<GameObject> soundHandle(sound);
    Step(10);

    engine::SceneManager::LoadScene("B");
    Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "B");
    EXPECT_TRUE(kept);
    // This warning would mean that a manager was lost in the load and silently replaced by a new
    // one.
    EXPECT_FALSE(Warned("a temporary one is created"));
    StepSeconds(1.0);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(soundHandle);
    // The handle check above must come first, since it shows the raw pointer is still good. The
    // object is inactive but alive, so it went back to its pool instead of being destroyed.
    EXPECT_FALSE(sound->activeSelf());  // freed on time after the load
    EXPECT_EQ(JobManager::Instance(), basic->GetComponent<JobManager>());
}

TEST_F(BasicComponent, PartsAddWhatElseMustPersist) {
    struct Extra : engine::Component {
        GF_COMPONENT(Extra, "Test.BasicExtra")
    };
    BasicComponentTemplate::AddPart("extra", [](GameObject& root) { root.AddComponent<Extra>(); });
    // Adding under the same key again must not stack up: a plain list of parts would give two
    // Extra components here.
    BasicComponentTemplate::AddPart("extra", [](GameObject& root) { root.AddComponent<Extra>(); });
    GameObject* basic = BasicComponentTemplate::Instantiate();
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->GetComponents<Extra>().size(), 1u);
}

TEST_F(BasicComponent, UnregisteredTemplateIsAnErrorNotACrash) {
    // Undoes the fixture's registration. Nothing needs restoring, as the next SetUp registers the
    // template again.
    engine::Templates::Unregister("BasicComponent");
    EXPECT_EQ(BasicComponentTemplate::Instantiate(), nullptr);
    EXPECT_FALSE(errors_.empty());
}
