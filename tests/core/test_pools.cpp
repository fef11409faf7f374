/*
 * Checks in a live scene how pools make copies, hand them out, take them back by hand or after a
 * time, and remove them. SetUp registers the templates that Info loads by path, and MakeManager
 * builds the pools from those definitions, so both come before any hand-out. Free copies are
 * inactive and wait under the root of their pool. Comparing pointers tells a reused copy from a
 * new one, and HandedOut reads whether a copy is in use. The typed tests go through
 * PoolAbstractObject, which finds the pool by the id of the type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/ObjectRecycler.h"
#include "core/PoolAbstractObject.h"
#include "core/PoolManager.h"
#include "core/RecyclableObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

using core_test::SceneTest;
using engine::GameObject;

namespace test_pools {

// A pooled effect named after its type: pool id "test_pools.CoinFx".
class CoinFx final : public PoolAbstractObject {
    GF_COMPONENT(CoinFx, "test_pools.CoinFx")
};

}  // namespace test_pools

namespace {

using test_pools::CoinFx;

class Pools : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Templates::Register("Test/Coin", [] {
            GameObject* go = GameObject::Create("Coin");
            go->AddComponent<CoinFx>();
            return go;
        });
        engine::Templates::Register("Test/Plain", [] { return GameObject::Create("Plain"); });
        // The same component on an object that has a RectTransform, for the test that looks one
        // up.
        engine::Templates::Register("Test/UiCoin", [] {
            GameObject* go = GameObject::CreateWith<engine::RectTransform>("UiCoin");
            go->AddComponent<CoinFx>();
            return go;
        });
    }
    // A manager on its own object, its definitions set before it wakes.
    PoolManager* MakeManager(std::vector<ObjectPoolInfo> infos) {
        GameObject* go = GameObject::Create("Pools");
        // On an active object AddComponent would wake the manager before SetPoolInfos had run, and
        // it would find no definitions.
        go->SetActive(false);
        PoolManager* pm = go->AddComponent<PoolManager>();
        pm->SetPoolInfos(std::move(infos));
        go->SetActive(true);
        return pm;
    }
    static ObjectPoolInfo Info(std::string id, const char* path, int capacity) {
        return ObjectPoolInfo{std::move(id), engine::Templates::Load(path), capacity};
    }
    static std::vector<GameObject*> Copies(PoolManager* pm, const std::string& id) {
        std::vector<GameObject*> out;
        // A destroyed copy becomes a null entry and is not skipped, so positions and size match
        // those of the pool's own list.
        for (const auto& h : pm->GetPool(id)->GetObjectList()) out.push_back(h.get() ? h->gameObject() : nullptr);
        return out;
    }
    // Meant for live copies of a pool only, since it relies on their RecyclableObject being there.
    static bool HandedOut(GameObject* copy) { return !copy->GetComponent<RecyclableObject>()->IsAvailabe(); }
};

}  // namespace

TEST_F(Pools, PoolsGrowByOneAndReuseTheOldestFreeCopy) {
    PoolManager* pm = MakeManager({Info("coin", "Test/Coin", 2)});
    ASSERT_EQ(Copies(pm, "coin").size(), 2u);
    for (GameObject* c : Copies(pm, "coin")) {
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(c->parent(), pm->GetRootTransform("coin")->gameObject());
    }
    GameObject* a = pm->CreateObject("coin");
    GameObject* b = pm->CreateObject("coin");
    // The capacity is two, so this third request makes the pool grow. The new copy goes to the end
    // of the list, at index 2.
    GameObject* c = pm->CreateObject("coin");
    EXPECT_TRUE(a && b && c && a != b && b != c && a != c);
    EXPECT_TRUE(a->activeSelf() && c->activeSelf());
    const auto copies = Copies(pm, "coin");
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[2], c);

    // Both a and c are free now. The next request must return a, which comes first in the list and
    // was freed first.
    pm->FreeObject("coin", a);
    pm->FreeObject("coin", c);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pm->CreateObject("coin"), a);  // the oldest free copy
    EXPECT_EQ(Copies(pm, "coin").size(), 3u);

    // No free copy and no new one wanted: nothing.
    EXPECT_EQ(pm->GetPool("coin")->GetNextFree(false), c);
    // All three copies are out again, since c was taken just above. With true the pool returns
    // null and does not grow.
    EXPECT_EQ(pm->GetPool("coin")->GetNextFree(true), nullptr);
    EXPECT_EQ(Copies(pm, "coin").size(), 3u);

    // Freeing twice leaves it free.
    pm->FreeObject("coin", b);
    pm->FreeObject("coin", b);
    EXPECT_FALSE(HandedOut(b));
    EXPECT_EQ(pm->CreateObject("coin"), b);
}

TEST_F(Pools, TimedFreeReturnsOnlyTheHandOutItWasArmedFor) {
    PoolManager* pm = MakeManager({Info("coin", "Test/Coin", 1)});
    GameObject* copy = pm->CreateObject("coin", 1.0f);
    // The limit of one second is bracketed: still out at 0.9 s, back at 1.1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(HandedOut(copy));
    StepSeconds(0.2);
    EXPECT_FALSE(HandedOut(copy));

    // Freed by hand and handed out again in between: the new holder keeps it.
    copy = pm->CreateObject("coin", 1.0f);
    StepSeconds(0.3);
    // Freed 0.3 s into a limit of one second. The capacity of one forces the same copy out again,
    // this time without a limit. The first timer would be due 0.7 s later, so the copy still being
    // out after another second shows that it no longer applies.
    pm->FreeObject("coin", copy);
    GameObject* again = pm->CreateObject("coin");
    ASSERT_EQ(again, copy);
    StepSeconds(1.0);
    EXPECT_TRUE(HandedOut(copy));

    // A second timed hand-out of the same copy is freed on its own schedule.
    pm->FreeObject("coin", copy);
    copy = pm->CreateObject("coin", 0.5f);
    StepSeconds(0.6);
    EXPECT_FALSE(HandedOut(copy));
}

TEST_F(Pools, TimedFreeCountsScaledTimeAndDiesWithTheDisabledManager) {
    PoolManager* pm = MakeManager({Info("coin", "Test/Coin", 2)});
    // Two seconds at scale zero do not count towards the limit of 0.5 s; only the 0.6 s at scale
    // one use it up.
    engine::Time::SetTimeScale(0.0f);
    GameObject* frozen = pm->CreateObject("coin", 0.5f);
    StepSeconds(2.0);
    EXPECT_TRUE(HandedOut(frozen));
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.6);
    EXPECT_FALSE(HandedOut(frozen));

    GameObject* kept = pm->CreateObject("coin", 0.5f);
    // Disabling the manager drops its pending timed frees. The copy stays out past its 0.5 s, and
    // someone has to free it by hand.
    pm->SetEnabled(false);
    StepSeconds(1.0);
    EXPECT_TRUE(HandedOut(kept));
}

TEST_F(Pools, BadDefinitionsAndUnknownIds) {
    GameObject* proto = GameObject::Create("Proto");
    proto->SetActive(false);
    // In order: no prefab, a valid pool, a second definition of the same id, and an inactive scene
    // object as prefab. The last shows that the list is still worked through after the bad
    // entries.
    PoolManager* pm = MakeManager({ObjectPoolInfo{"missing", {}, 3}, Info("coin", "Test/Coin", 1),
                                   Info("coin", "Test/Plain", 4), ObjectPoolInfo{"proto", proto, 1}});
    EXPECT_TRUE(Warned("pool info prefab :missing is null!"));
    EXPECT_EQ(pm->GetPool("missing"), nullptr);
    // The first definition of an id wins, and the list goes on after the second.
    ASSERT_NE(pm->GetPool("coin"), nullptr);
    // One copy is the capacity of the first definition; the second asked for four.
    EXPECT_EQ(Copies(pm, "coin").size(), 1u);
    EXPECT_NE(pm->GetPool("proto"), nullptr);
    EXPECT_FALSE(errors_.empty());

    EXPECT_EQ(pm->CreateObject("nope"), nullptr);
    EXPECT_EQ(pm->CreateObject("nope", 1.0f), nullptr);
    EXPECT_EQ(pm->GetRootTransform("nope"), nullptr);
    // These two calls have no result to check. They only have to return quietly for an unknown id.
    pm->FreeObject("nope", proto);
    pm->FreeAllOfID("nope");

    // The bad definitions above already logged errors, so the list is emptied to count just the
    // one from the next call.
    errors_.clear();
    GameObject* stranger = GameObject::Create("Stranger");
    pm->FreeObject("coin", stranger);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Try to free [Stranger] that is not recyclable.");
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(Pools, FreeAllBringsCopiesHomeAndReportsDestroyedOnes) {
    PoolManager* pm = MakeManager({Info("coin", "Test/Coin", 3)});
    GameObject* root = pm->GetRootTransform("coin")->gameObject();
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* a = pm->CreateObject("coin");
    GameObject* b = pm->CreateObject("coin");
    GameObject* c = pm->CreateObject("coin");
    // One copy is moved away from its root and another destroyed, so FreeAll has to bring the
    // first home and get past the second.
    a->SetParent(elsewhere, true);
    engine::Object::Destroy(b);
    // Destroy takes effect with the frame, so b must be gone before FreeAll runs.
    Step();
    pm->FreeAll();
    EXPECT_TRUE(Warned("An object from recycler [coin] is already destroyed."));
    EXPECT_EQ(a->parent(), root);
    EXPECT_FALSE(HandedOut(a));
    EXPECT_FALSE(HandedOut(c));
    // The destroyed copy is never handed out again.
    EXPECT_EQ(pm->CreateObject("coin"), a);
    EXPECT_EQ(pm->CreateObject("coin"), c);
    // With a and c out and b destroyed no copy is left to reuse, so the pool has to make a new
    // one.
    GameObject* fresh = pm->CreateObject("coin");
    EXPECT_TRUE(fresh != nullptr && fresh != a && fresh != c);
}

TEST_F(Pools, TypedCopiesAndFreeingIntoTheirPool) {
    // The pool id is derived from the type, which is how Create and Free below find the pool
    // without being given an id.
    PoolManager* pm = MakeManager({Info(PoolAbstractObject::PoolId<CoinFx>(), "Test/Coin", 1)});
    EXPECT_EQ(PoolAbstractObject::PoolId<CoinFx>(), "test_pools.CoinFx");
    CoinFx* fx = PoolAbstractObject::Create<CoinFx>();
    ASSERT_NE(fx, nullptr);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    fx->gameObject()->SetParent(elsewhere, true);
    fx->Free<CoinFx>();
    EXPECT_EQ(fx->gameObject()->parent(), pm->GetRootTransform("test_pools.CoinFx")->gameObject());
    EXPECT_FALSE(fx->gameObject()->activeSelf());

    CoinFx* timed = PoolAbstractObject::Create<CoinFx>(0.5f);
    // The pool has a single copy, so getting the same object again shows that Free really returned
    // it.
    ASSERT_EQ(timed, fx);
    StepSeconds(0.6);
    EXPECT_FALSE(timed->gameObject()->activeSelf());

    // During quit freeing does nothing.
    CoinFx* held = PoolAbstractObject::Create<CoinFx>();
    engine::Application::Quit();
    ASSERT_TRUE(MonoSingleton<PoolManager>::IsQuiting);
    held->Free<CoinFx>();
    // Still active: the copy was not taken back, because the manager is already quitting.
    EXPECT_TRUE(held->gameObject()->activeSelf());
}

TEST_F(Pools, DestroyAllObjectsRemovesCopiesAndRoot) {
    PoolManager* pm = MakeManager({Info("coin", "Test/Coin", 2)});
    // Handles turn false once their object is destroyed, while raw pointers would dangle and could
    // not be checked.
    engine::Handle<GameObject> root(pm->GetRootTransform("coin")->gameObject());
    std::vector<engine::Handle<GameObject>> copies;
    for (GameObject* c : Copies(pm, "coin")) copies.emplace_back(c);
    pm->GetPool("coin")->DestroyAllObjects();
    // The destruction is complete only after a frame, so the handles are checked after this step.
    Step();
    EXPECT_FALSE(root);
    for (const auto& c : copies) EXPECT_FALSE(c);
    EXPECT_TRUE(pm->GetPool("coin")->GetObjectList().empty());
}

TEST_F(Pools, PooledObjectFindsItsRectangleOnce) {
    MakeManager({Info(PoolAbstractObject::PoolId<CoinFx>(), "Test/UiCoin", 1)});
    CoinFx* fx = PoolAbstractObject::Create<CoinFx>();
    ASSERT_NE(fx, nullptr);
    engine::RectTransform* rect = fx->RectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect, fx->gameObject()->GetComponent<engine::RectTransform>());
    // A second call must give the same rectangle as the first.
    EXPECT_EQ(fx->RectTransform(), rect);
}
