/*
 * Destroys objects and components from outside and inside callbacks, and checks when handles go
 * null, when callbacks fire and when the memory is freed. Destroy without a delay makes handles
 * read null and sends OnDisable at once, parent first; OnDestroy follows at the end of the frame,
 * children first, and then the object is freed. The handle's control block outlives the object, so
 * the tests read its object pointer to tell freed from merely pending.
 */
#include "support/EngineTestSupport.h"

#include "engine/scene/SceneEvents.h"

using namespace engine;
using namespace engine_test;
using Seq = std::vector<std::string>;

class Destroying : public EngineTest {};

TEST_F(Destroying, HandlesReadNullAtOnceAndOnDestroyRunsChildrenFirstAtFrameEnd) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("o");
    GameObject* c = GameObject::Create("c", o);
    auto* cr = c->AddComponent<Recorder>("c");
    Handle<GameObject> ho(o), hc(c);
    Handle<Recorder> hr(cr);
    Take();

    Object::Destroy(o);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_EQ(Take(), (Seq{"o.OnDisable", "c.OnDisable"}));  // at once, as SetActive(false)

    Object::Destroy(o);  // twice: no-op
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);  // destroy-pending never found

    Step();
    const Seq s = Take();
    EXPECT_EQ(s, (Seq{"c.OnDestroy", "o.OnDestroy"}));
    EXPECT_EQ(ho.control()->object, nullptr);  // freed
}

TEST_F(Destroying, DestroyInsideOwnUpdateIsSafeAndStopsFurtherCallbacks) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("o");
    r->onUpdate = [](Recorder* self) {
        Object::Destroy(self->gameObject());
        // Renaming after the Destroy call makes every later callback carry the new label, so the
        // checks below see only what came after it.
        self->label = "still-valid";  // memory lives until step 12
    };
    Step();
    const Seq s = Take();
    EXPECT_EQ(s.back(), "still-valid.OnDestroy");
    EXPECT_EQ(std::count(s.begin(), s.end(), "still-valid.LateUpdate"), 0);
}

TEST_F(Destroying, DestroyImmediateFreesNowOutsideCallbacksAndDefersInsideOwnCallback) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    Handle<GameObject> ha(a);
    Take();
    Object::DestroyImmediate(a);
    EXPECT_EQ(Take(), (Seq{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(ha.control()->object, nullptr);

    GameObject* b = GameObject::Create("b");
    auto* rb = b->AddComponent<Recorder>("b");
    Handle<GameObject> hb(b);
    rb->onUpdate = [](Recorder* self) { Object::DestroyImmediate(self->gameObject()); };
    int warnings = 0;
    // The listener counts into a local by reference, so it is removed right after the step, before
    // that local goes out of scope.
    const int id = Log::AddListener([&](const std::string&, const std::string&, LogType t) {
        if (t == LogType::Warning) ++warnings;
    });
    Step();
    Log::RemoveListener(id);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(hb.control()->object, nullptr);  // freed at step 12 of that frame
}

TEST_F(Destroying, DestroyingAnotherObjectImmediatelyFromACallbackIsSafe) {
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("victim");
    GameObject* killer = GameObject::Create("killer");
    auto* k = killer->AddComponent<Recorder>("killer");
    Handle<GameObject> hv(victim);
    k->onUpdate = [hv](Recorder* self) {
        Object::DestroyImmediate(hv.get());
        // Without this the second frame would run the body again, with a handle that by then reads
        // null.
        self->onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(hv.control()->object, nullptr);
    Step();  // registry iteration survives the hole
}

TEST_F(Destroying, DestroyingAComponentLeavesTheObject) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("r");
    Take();
    Object::Destroy(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (Seq{"r.OnDisable"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"r.OnDestroy"}));
    EXPECT_EQ(o->components().size(), 1u);  // the transform
    // An object keeps its transform for life, so this request changes nothing and the object stays
    // alive.
    Object::Destroy(o->transform());         // refused
    EXPECT_FALSE(o->IsDestroyed());
}

TEST_F(Destroying, DeactivationNoticeReachesTheSubtreeBeforeAnyOnDisable) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("o");
    GameObject* c = GameObject::Create("c", o);
    c->AddComponent<Recorder>("c");
    Take();
    // The subscription has to be kept in a variable: it ends with its scope, so a discarded one
    // would hear nothing. Both notices come before the first OnDisable, so listeners still find
    // the whole subtree enabled.
    Subscription sub = SceneEvents::objectDeactivating().Add([](GameObject* g) { Calls().push_back("notice." + g->name()); });
    Object::Destroy(o);
    EXPECT_EQ(Take(), (Seq{"notice.o", "notice.c", "o.OnDisable", "c.OnDisable"}));
}

TEST_F(Destroying, DelayedDestroyUsesScaledTime) {
    GameObject* o = GameObject::Create("o");
    Handle<GameObject> h(o);
    Object::Destroy(o, 0.5f);
    // 29 steps give 0.483 s, just short of the delay. The 60 steps at scale zero add nothing, and
    // two more make 0.517 s.
    Step(29);
    EXPECT_TRUE(h);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(h);
    Time::SetTimeScale(1);
    Step(2);
    EXPECT_FALSE(h);
}

TEST_F(Destroying, NeverWokenObjectsGetNoOnDestroy) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    // Added to an inactive object, so it gets no Awake; without one, neither OnDisable nor
    // OnDestroy is sent.
    o->AddComponent<Recorder>("o");
    Object::Destroy(o);
    Step();
    EXPECT_TRUE(Take().empty());
}
