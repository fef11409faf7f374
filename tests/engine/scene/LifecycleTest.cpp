/*
 * Fixes the order in which components receive Awake, OnEnable, Start, Update, LateUpdate and
 * OnDisable, and what happens when a callback changes that order from inside. Recorder components
 * log one "label.Callback" entry per call, and their onAwake and onUpdate hooks let a test act in
 * the middle of a callback. Each test builds objects, triggers a wake or a frame with Step(), then
 * compares the entries from Take(). As Take() empties the log, each comparison covers only what
 * happened since the previous one.
 */
#include "support/EngineTestSupport.h"

using namespace engine;
using namespace engine_test;
using Seq = std::vector<std::string>;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, WakeOrderIsParentFirstDepthFirstWithEachAwakeFollowedByItsOnEnable) {
    // Built while inactive, then woken at once.
    GameObject* root = GameObject::Create("root");
    // Deactivating the root first keeps the whole tree asleep while it is built; otherwise each
    // AddComponent would wake its recorder at once and there would be no single wake to order.
    root->SetActive(false);
    root->AddComponent<Recorder>("r1");
    root->AddComponent<Recorder>("r2");
    GameObject* a = GameObject::Create("a", root);
    a->AddComponent<Recorder>("a");
    GameObject* aa = GameObject::Create("aa", a);
    aa->AddComponent<Recorder>("aa");
    GameObject* b = GameObject::Create("b", root);
    b->AddComponent<Recorder>("b");
    EXPECT_TRUE(Take().empty());

    root->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"r1.Awake", "r1.OnEnable", "r2.Awake", "r2.OnEnable", "a.Awake", "a.OnEnable",
                           "aa.Awake", "aa.OnEnable", "b.Awake", "b.OnEnable"}));

    // Start runs at step 3 of the next frame, before any Update; then Update, LateUpdate.
    Step();
    const Seq frame = Take();
    // Five recorders log Start, Update and LateUpdate, so at least 5 x 3 = 15 entries. The check
    // is an ASSERT because the indexing below would read past the end of a shorter list.
    ASSERT_GE(frame.size(), 15u);
    EXPECT_EQ(frame[0], "r1.Start");
    // Entries 0 to 4 are the five Starts, so entry 5 is the first Update.
    EXPECT_EQ(frame[4], "b.Start");
    EXPECT_EQ(frame[5], "r1.Update");
    EXPECT_EQ(frame.back(), "b.LateUpdate");
}

TEST_F(Lifecycle, AddComponentOnActiveObjectWakesInsideTheCall) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("c");
    EXPECT_EQ(Take(), (Seq{"c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, AddComponentOnInactiveObjectWaitsForActivation) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);  // active flag, inactive in hierarchy
    child->AddComponent<Recorder>("c");
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabled) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>("c");
    // Disabled before the object first wakes, so that OnEnable has had no chance to run.
    r->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"c.Awake"}));
    Step();
    EXPECT_TRUE(Take().empty());  // no Start, no Update while disabled
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Seq{"c.OnEnable"}));
    Time::SetTimeScale(0);  // no fixed step in this frame
    Step();
    // Start was held back until the first frame with the component enabled. Update and LateUpdate
    // still run at time scale 0.
    EXPECT_EQ(Take(), (Seq{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, SetActiveFalseInsideAwakeStopsTheRestOfTheWake) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    auto* a = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    GameObject* child = GameObject::Create("child", o);
    child->AddComponent<Recorder>("child");
    // Switches the object off again while its own wake is still under way.
    a->onAwake = [](Recorder* self) { self->gameObject()->SetActive(false); };

    o->SetActive(true);
    // After a.Awake the object is inactive, so a gets no OnEnable, and neither b nor the child is
    // reached.
    EXPECT_EQ(Take(), (Seq{"a.Awake"}));
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());

    a->onAwake = nullptr;
    o->SetActive(true);  // Awake is not repeated; the rest wake now
    EXPECT_EQ(Take(), (Seq{"a.OnEnable", "b.Awake", "b.OnEnable", "child.Awake", "child.OnEnable"}));
}

// SetActive is synchronous even inside Awake: the child wakes before the caller's OnEnable, once.
TEST_F(Lifecycle, SetActiveTrueOnAChildInsideAwakeWakesItOnce) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    GameObject* child = GameObject::Create("child", o);
    child->SetActive(false);
    child->AddComponent<Recorder>("child");
    auto* a = o->AddComponent<Recorder>("a");
    a->onAwake = [child](Recorder*) { child->SetActive(true); };
    o->SetActive(true);
    // The child wakes fully inside a's Awake. The wake of o still has the child ahead of it and
    // must skip it, or the child's entries would appear twice.
    EXPECT_EQ(Take(), (Seq{"a.Awake", "child.Awake", "child.OnEnable", "a.OnEnable"}));
}

TEST_F(Lifecycle, DeactivationDisablesSubtreeAndSameValueIsNoOp) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("o");
    GameObject* c = GameObject::Create("c", o);
    c->AddComponent<Recorder>("c");
    Take();
    // o is already active, so this must log nothing.
    o->SetActive(true);
    EXPECT_TRUE(Take().empty());
    o->SetActive(false);
    EXPECT_EQ(Take(), (Seq{"o.OnDisable", "c.OnDisable"}));
    o->SetActive(false);
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"o.OnEnable", "c.OnEnable"}));
}

TEST_F(Lifecycle, SelfDisableInsideUpdateStopsFurtherUpdates) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("c");
    // Disables the component from within its own Update.
    r->onUpdate = [](Recorder* self) { self->SetEnabled(false); };
    Step();
    // OnDisable follows at once, and the LateUpdate of the same frame is already skipped.
    EXPECT_EQ(Take(), (Seq{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("a");
    r->onUpdate = [](Recorder* self) {
        // Clears the hook first, so the next frame does not add a second "late" component.
        self->onUpdate = nullptr;
        self->gameObject()->AddComponent<Recorder>("late");
    };
    Step();
    // Throws away the first frame, in which "late" was added and woken; only the second frame is
    // examined.
    Take();
    Step();
    const Seq s = Take();
    // The late Start comes ahead of the second frame's other callbacks, including the Update of
    // "a".
    EXPECT_EQ(s.front(), "late.Start");
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject* o = GameObject::Create("o");
    auto* bad = o->AddComponent<Recorder>("bad");
    // Added after "bad", so its Update is the one that would be lost if the exception ended the
    // loop.
    o->AddComponent<Recorder>("good");
    bad->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
    int exceptions = 0;
    // The listener captures the local counter by reference, so it has to be removed before the
    // test returns. Matching on "boom" keeps other exceptions out of the count.
    const int id = Log::AddListener([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Exception && m.find("boom") != std::string::npos) ++exceptions;
    });
    Step();
    Log::RemoveListener(id);
    const Seq s = Take();
    EXPECT_NE(std::find(s.begin(), s.end(), "good.Update"), s.end());
    EXPECT_EQ(exceptions, 1);
}
