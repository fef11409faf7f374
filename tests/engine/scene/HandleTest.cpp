/*
 * Pins down how handles to engine objects convert, compare and read once their object is
 * destroyed, plus two behaviours of game objects: cloning under an inactive parent and inserting a
 * child at an index. The static asserts settle the const rules at compile time. Wake callbacks are
 * checked through Take(), which returns the entries logged so far and empties the log, so a test
 * has to drain its setup entries before the action it measures.
 */
#include "support/EngineTestSupport.h"

using namespace engine;
using namespace engine_test;

class Handles : public EngineTest {};

// A const object gives a handle to const: nothing mutable comes out of it.
static_assert(!std::is_constructible_v<Handle<Recorder>, const Recorder*>);
static_assert(std::is_same_v<decltype(std::declval<const Handle<const Recorder>&>().get()), const Recorder*>);
static_assert(std::is_constructible_v<Handle<const Recorder>, const Handle<Recorder>&>);
static_assert(!std::is_constructible_v<Handle<Recorder>, const Handle<const Recorder>&>);

TEST_F(Handles, IdentityEqualityConversionsAndNullReads) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("r");
    Handle<Recorder> a(r), b(r);
    Handle<Component> base = a;  // up-cast
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(base == a);
    EXPECT_EQ(base.As<Recorder>().get(), r);  // checked down-cast
    EXPECT_EQ(base.As<Transform>().get(), nullptr);
    EXPECT_TRUE(Handle<Recorder>() == nullptr);
    EXPECT_FALSE(a == Handle<Recorder>());

    Object::Destroy(o);
    // The null read must hold right after Destroy, before Step() has let a frame pass.
    EXPECT_TRUE(a == nullptr);  // reads null ...
    EXPECT_TRUE(a == b);        // ... but keeps its identity
    Step();
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(a.As<Recorder>().get(), nullptr);
}

TEST_F(Handles, CloneUnderAnInactiveParentStaysAsleepUntilTheParentWakes) {
    GameObject* src = GameObject::Create("src");
    src->AddComponent<Recorder>("src");
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // Drops the Awake and OnEnable that src logged while being built, so the later entries can
    // only come from the clone.
    Take();
    GameObject* c = Object::Instantiate(src, parent);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // The clone's recorder carries the label it was copied with, so "src" here means the clone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"src.Awake", "src.OnEnable"}));
}

TEST_F(Handles, InsertChildAtIndexAndPathsForScripts) {
    GameObject* p = GameObject::Create("Canvas");
    GameObject* a = GameObject::Create("a", p);
    GameObject* b = GameObject::Create("b");
    // b was a root until now: the insert both parents it and pushes a from index 0 to 1.
    p->InsertChild(b, 0);
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(1), a);
    EXPECT_EQ(b->path(), "Canvas/b");
    EXPECT_EQ(b->transform()->parent(), p->transform());
    EXPECT_EQ(p->transform()->Find("a"), a->transform());
}
