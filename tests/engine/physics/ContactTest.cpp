/*
 * Checks which contact and trigger callbacks reach which components, in what order and when, as
 * objects touch, part, change layer, are disabled or are destroyed. Recorders attached to the
 * objects append lines of the form listener:event:other to one shared log, and Take returns the
 * lines and empties it, so each check covers only what happened since the last one. Enter and stay
 * come from stepping the world, while destroying, deactivating or changing the trigger kind sends
 * exit inside the call itself. Most scenes start the box at y 0.99, overlapping the ground's top
 * at 0.5 by 0.01, so the first step already makes contact.
 */
#include "PhysicsTestSupport.h"

#include "engine/runtime/Time.h"

using namespace engine;
using namespace physics_test;
using Seq = std::vector<std::string>;

namespace {
// Exact, whole-line matches only, so the label, the event and the other object's name must all
// agree.
int Count(const Seq& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
}  // namespace

class Contacts : public PhysicsTest {};

TEST_F(Contacts, EnterThenOneStayPerStepThenExitToEveryComponentOfBothObjects) {
    GameObject* ground = Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    ContactRecorder* g = Record(ground, "ground");
    ContactRecorder* b1 = Record(box, "box");
    ContactRecorder* b2 = Record(box, "box2");

    Steps(1);
    // The pair's first collider (the ground, created first) hears first; both of the box's components hear.
    EXPECT_EQ(Take(), (Seq{"ground:CollisionEnter:Box", "box:CollisionEnter:Ground", "box2:CollisionEnter:Ground"}));

    // Three separate single steps, each with its own Take, show that a stay comes once per step
    // and not in a batch.
    for (int i = 0; i < 3; ++i) {
        Steps(1);
        EXPECT_EQ(Take(), (Seq{"ground:CollisionStay:Box", "box:CollisionStay:Ground", "box2:CollisionStay:Ground"}));
    }

    box->transform()->SetPosition({0, 5, 0});  // lifted by code: pushed to the body before the next step
    Steps(1);
    EXPECT_EQ(Take(), (Seq{"ground:CollisionExit:Box", "box:CollisionExit:Ground", "box2:CollisionExit:Ground"}));
    // Stops the lifted box in mid-air, so it cannot drop back and the silence that follows means
    // no contact is left over.
    box->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    box->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Steps(3);
    EXPECT_TRUE(Take().empty());
    // Callbacks ran after the step, with the world unlocked.
    EXPECT_FALSE(g->sawLockedWorld || b1->sawLockedWorld || b2->sawLockedWorld);
}

TEST_F(Contacts, CollisionCarriesTheOtherObjectAndContactPoints) {
    GameObject* ground = Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    Collision2D seen;
    // Copies the collision out of the callback so that it can be examined after the step. It
    // writes through a raw pointer to a local of the test, which must outlive the stepping.
    struct Keep : Component, ICollisionHandler2D {
        GF_COMPONENT(Keep, "Test.KeepCollision")
        Collision2D* out = nullptr;
        void OnCollisionEnter2D(const Collision2D& c) override { *out = c; }
    };
    box->AddComponent<Keep>()->out = &seen;
    Steps(1);
    EXPECT_EQ(seen.gameObject.get(), ground);
    EXPECT_TRUE(seen.CompareTag("Ground"));
    // The "other" fields describe the listener's own side, here the box, while gameObject and
    // rigidbody describe what it ran into.
    EXPECT_EQ(seen.otherCollider.get(), box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(seen.rigidbody.get(), nullptr);  // plain static collider
    EXPECT_EQ(seen.otherRigidbody.get(), box->GetComponent<Rigidbody2D>());
    ASSERT_GE(seen.contactCount(), 1);
    EXPECT_NEAR(seen.contacts[0].normal.y, 1.0f, 1e-3f);  // points from the ground towards the box
    EXPECT_NEAR(seen.contacts[0].point.y, 0.5f, 0.05f);
}

TEST_F(Contacts, StayRunsOncePerFixedStepOfTheFrameLoop) {
    Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    Record(box, "box");
    // The number of fixed steps is measured rather than assumed, since it depends on how 1/60 s
    // frames add up to 0.02 s steps: 0.75 s holds about 37.
    const int64_t before = Time::fixedStepCount();
    Application::StepFrames(45, 1.0 / 60.0);  // 0.75 s: some frames run no fixed step, others one
    const int steps = static_cast<int>(Time::fixedStepCount() - before);
    ASSERT_GT(steps, 30);
    const Seq lines = Take();
    EXPECT_EQ(Count(lines, "box:CollisionEnter:Ground"), 1);
    // The first step sends the enter and each later one a stay, so n steps give 1 + (n - 1) = n
    // lines, which the total below confirms.
    EXPECT_EQ(Count(lines, "box:CollisionStay:Ground"), steps - 1);
    EXPECT_EQ(static_cast<int>(lines.size()), steps);
}

TEST_F(Contacts, FallingBoxLandsAndRestsOnTheGround) {
    Ground();
    GameObject* box = Dynamic("Box", {0, 3});
    Record(box, "box");
    Steps(100);
    // Ground top at 0.5 plus half the box's height gives a resting centre at 1.0.
    EXPECT_NEAR(Y(box), 1.0f, 0.05f);
    const Seq lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "box:CollisionEnter:Ground");
    // No exit during the two seconds: the box must not bounce or jitter off the ground after
    // landing.
    EXPECT_EQ(Count(lines, "box:CollisionExit:Ground"), 0);
}

// ---- layers ----

struct LayerCase {
    // Layer names for the falling box and for the ground under it, with whether the two should
    // meet.
    const char* box;
    const char* ground;
    bool collide;
};

TEST_F(Contacts, LayerMatrixFromSettingsDecidesWhoTouches) {
    // A name's place in the "layers" list is its number, blanks included, so "Solider1" is layer
    // 8. One "ignore" entry works both ways, and the table tries that pair in both orders.
    // "collidesOnlyWith" cuts "Solider3" off from the layers it does not list.
    const auto settings = nlohmann::ordered_json::parse(R"({
        "layers": ["Default", "", "", "", "", "UI", "", "", "Solider1", "Solider2", "Solider3", "Solider4", "Ground"],
        "ignore": [["Solider1", "Solider2"]],
        "collidesOnlyWith": {"Solider3": ["Solider3", "Ground"]}
    })");
    const LayerCase cases[] = {
        {"Solider1", "Solider1", true},  {"Solider1", "Solider2", false}, {"Solider2", "Solider1", false},
        {"Solider1", "Ground", true},    {"Solider3", "Ground", true},    {"Solider3", "Default", false},
        {"Solider3", "Solider4", false}, {"Default", "Solider4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " on " + c.ground);
        Clean();
        // Loaded before the names are looked up below, because NameToLayer depends on the names
        // these settings define.
        ASSERT_TRUE(Physics2D::LoadSettings(settings));
        EXPECT_EQ(Layers::NameToLayer("Solider1"), 8);
        GameObject* ground = Ground();
        ground->SetLayer(Layers::NameToLayer(c.ground));
        GameObject* box = Dynamic("Box", {0, 0.99f});
        box->SetLayer(Layers::NameToLayer(c.box));
        Record(box, "box");
        Steps(30);
        const Seq lines = Take();
        EXPECT_EQ(Count(lines, "box:CollisionEnter:Ground"), c.collide ? 1 : 0);
        if (c.collide)
            EXPECT_GT(Y(box), 0.9f);
        else
            EXPECT_LT(Y(box), 0.0f);  // fell through
        // Asks the matrix directly too, so a wrong outcome can be traced either to the settings or
        // to the simulation.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(box->layer(), ground->layer()), !c.collide);
    }
}

TEST_F(Contacts, ChangingALayerAtRunTimeEndsTheContact) {
    Layers::SetName(8, "Solider1");
    Layers::SetName(9, "Solider2");
    // The ignored pair is set up first, but both objects start on layer 8, so they touch until one
    // moves to 9.
    Physics2D::IgnoreLayerCollision(8, 9);
    GameObject* ground = Ground();
    ground->SetLayer(8);
    GameObject* box = Dynamic("Box", {0, 0.99f});
    box->SetLayer(8);
    Record(box, "box");
    Steps(2);
    EXPECT_EQ(Take(), (Seq{"box:CollisionEnter:Ground", "box:CollisionStay:Ground"}));
    // Only the box's layer changes and nothing moves, so the exit on the next step can come only
    // from the new layer pair.
    box->SetLayerRecursively(9);
    Steps(1);
    EXPECT_EQ(Take(), (Seq{"box:CollisionExit:Ground"}));
    Steps(40);
    EXPECT_LT(Y(box), 0.0f);
}

TEST_F(Contacts, BadSettingsAreLoggedAndEverythingCollides) {
    EXPECT_FALSE(Physics2D::LoadSettings(nlohmann::ordered_json::array({1, 2})));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_FALSE(Physics2D::LoadSettings(nlohmann::ordered_json::parse(R"({"ignore": [["Default"]]})")));
    EXPECT_EQ(Log::ErrorCount(), 2);
    // Samples pairs by matching each layer with its mirror, 0 with 31, 1 with 30 and so on, after
    // both rejected settings.
    for (int a = 0; a < Layers::kCount; ++a) EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(a, 31 - a));
    // An unknown layer name is logged and skipped; the rest applies.
    Log::ResetCounts();
    EXPECT_TRUE(Physics2D::LoadSettings(nlohmann::ordered_json::parse(R"({"ignore": [["Default", "Nope"], ["Default", "UI"]]})")));
    EXPECT_EQ(Log::ErrorCount(), 1);
    // The valid second entry applies even though the first was skipped. This text defines no
    // layers, so "UI" is resolved to 5 by names already in force.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 5));
}

// ---- destroying and deactivating ----

TEST_F(Contacts, ObjectDestroyedInItsOwnEnterDropsItsPendingCallbacks) {
    GameObject* ground = Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    Record(ground, "ground");
    // The callback runs inside the handler, after its line is logged, so the box is destroyed
    // while the rest of the pair's enter callbacks are still waiting.
    Record(box, "box")->onEvent = [box](const std::string&) { Object::Destroy(box); };
    Record(box, "box2");  // would hear after "box": dropped with the pair
    Steps(1);
    // The ground heard enter, so it hears exit at once; the box hears nothing more.
    EXPECT_EQ(Take(), (Seq{"ground:CollisionEnter:Box", "box:CollisionEnter:Ground", "ground:CollisionExit:<gone:Untagged>"}));
    // These steps run between the destroy call and the frame that frees the object, a stretch in
    // which the marked box must stay silent as well.
    Steps(3);
    Application::StepFrame(1.0 / 60.0);  // frees the box
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Contacts, GroundDestroyedByTheFirstLanderDropsEveryOtherPendingContact) {
    GameObject* ground = Ground();
    // The ground was created first, so it hears each pair first. Destroying it there happens
    // before either box has been told of the contact.
    Record(ground, "ground")->onEvent = [ground](const std::string&) { Object::Destroy(ground); };
    GameObject* a = Dynamic("A", {-3, 0.99f});
    GameObject* b = Dynamic("B", {3, 0.99f});
    Record(a, "a");
    Record(b, "b");
    Steps(1);
    // Whichever box Box2D reported first is the only enter; neither box heard
    // enter, so neither hears exit.
    const Seq lines = Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == "ground:CollisionEnter:A" || lines[0] == "ground:CollisionEnter:B") << lines[0];
    Application::StepFrame(1.0 / 60.0);
    Steps(30);
    EXPECT_TRUE(Take().empty());
    // With the ground gone nothing holds the boxes up, so both must fall below its former top.
    EXPECT_LT(Y(a), 0.0f);
    EXPECT_LT(Y(b), 0.0f);
}

TEST_F(Contacts, DeactivatingSendsExitAtOnceAndReactivatingEntersAgain) {
    GameObject* ground = Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    Record(ground, "ground");
    Record(box, "box");
    Steps(1);
    Take();
    box->SetActive(false);
    // Only the ground hears the exit; the box being switched off does not. Exit follows the object
    // that stays active, not both sides.
    EXPECT_EQ(Take(), (Seq{"ground:CollisionExit:Box"}));  // inside the SetActive call
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.99f}), nullptr);
    Steps(2);
    EXPECT_TRUE(Take().empty());
    box->SetActive(true);
    // Reactivating alone does not report contact: the pair is found again by the next step and
    // starts with a new enter, not a stay.
    Steps(1);
    EXPECT_EQ(Take(), (Seq{"ground:CollisionEnter:Box", "box:CollisionEnter:Ground"}));
    // Disabling only the collider behaves the same.
    box->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // The box object is still active here, yet again only the ground is told.
    EXPECT_EQ(Take(), (Seq{"ground:CollisionExit:Box"}));
}

TEST_F(Contacts, DestroyedGroundSendsExitWithItsTagKept) {
    GameObject* ground = Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    Record(box, "box");
    Steps(2);
    Take();
    Object::Destroy(ground);
    // The listener gets its exit during the Destroy call. The other object is then reported as
    // gone, but its tag can still be read, so handlers that check tags on exit keep working.
    EXPECT_EQ(Take(), (Seq{"box:CollisionExit:<gone:Ground>"}));
    Application::StepFrame(1.0 / 60.0);
    Steps(20);
    EXPECT_TRUE(Take().empty());
    EXPECT_LT(Y(box), 0.5f);
}

TEST_F(Contacts, BodyRemovedWhileItsCollidersStayBecomesStatic) {
    Ground();
    GameObject* box = Dynamic("Box", {0, 3});
    Record(box, "box");
    Steps(5);
    const float y = Y(box);
    // No frame runs after this to free the component, so the body must stop acting from the
    // Destroy call itself.
    Object::Destroy(box->GetComponent<Rigidbody2D>());
    Steps(10);
    EXPECT_FLOAT_EQ(Y(box), y);  // no body: a static collider that stays put
    // The collider outlives its body and can still be found by queries at the place where the fall
    // stopped.
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), box->GetComponent<BoxCollider2D>());
}

// ---- triggers ----

struct TriggerCase {
    const char* name;
    bool moverKinematic;  // else dynamic falling
    bool moverTrigger;
    bool zoneTrigger;
    bool zoneKinematic;   // else a plain static collider
    int triggerEnters;
    int collisionEnters;
};

TEST_F(Contacts, TriggersAgainstSolidsAndBodyKinds) {
    const TriggerCase cases[] = {
        {"dynamic onto static trigger", false, false, true, false, 1, 0},
        {"dynamic trigger onto static solid", false, true, false, false, 1, 0},
        {"dynamic onto static solid", false, false, false, false, 0, 1},
        {"kinematic through static trigger", true, false, true, false, 1, 0},
        {"kinematic trigger through static solid", true, true, false, false, 1, 0},
        {"kinematic through kinematic trigger", true, false, true, true, 1, 0},
        {"kinematic through static solid", true, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        GameObject* zone = c.zoneKinematic ? Kinematic("Zone", {0, 0}, {2, 2}, c.zoneTrigger)
                                           : Box("Zone", {0, 0}, {2, 2}, nullptr, c.zoneTrigger);
        GameObject* mover = c.moverKinematic ? Kinematic("Mover", {-3, 0}, {1, 1}, c.moverTrigger) : Dynamic("Mover", {0, 2});
        // The Dynamic helper is called here without a trigger flag, so the flag is set afterwards,
        // before any step can start a contact of the wrong kind.
        if (!c.moverKinematic) mover->GetComponent<BoxCollider2D>()->SetIsTrigger(c.moverTrigger);
        if (c.moverKinematic) mover->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});  // crosses in ~0.8 s
        Record(zone, "zone");
        Record(mover, "mover");
        // At 5 units/s, 1.5 s carries the kinematic mover from x -3 to 4.5, past the zone's edge
        // at 1, so the exit falls inside the run.
        Steps(75);
        const Seq lines = Take();
        EXPECT_EQ(Count(lines, "mover:TriggerEnter:Zone"), c.triggerEnters);
        // Both sides must hear the same number of enters, whichever of them is the trigger.
        EXPECT_EQ(Count(lines, "zone:TriggerEnter:Mover"), c.triggerEnters);
        EXPECT_EQ(Count(lines, "mover:CollisionEnter:Zone"), c.collisionEnters);
        if (c.triggerEnters) {
            EXPECT_GT(Count(lines, "mover:TriggerStay:Zone"), 0);
            EXPECT_EQ(Count(lines, "mover:TriggerExit:Zone"), 1);  // passed through and out
        }
    }
}

// The two boxes overlap and one is a trigger, but neither has a body, so no pair is formed and
// IsTouching is false despite the overlap.
TEST_F(Contacts, StaticCollidersNeverInteract) {
    GameObject* a = Box("A", {0, 0}, {2, 2}, nullptr, true);
    GameObject* b = Box("B", {0.5f, 0}, {2, 2});
    Record(a, "a");
    Record(b, "b");
    Steps(5);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(a->GetComponent<BoxCollider2D>()->IsTouching(b->GetComponent<BoxCollider2D>()));
}

TEST_F(Contacts, TurningATriggerSolidLeavesAndRejoinsAsTheOtherKind) {
    GameObject* zone = Box("Zone", {0, 0}, {4, 1}, nullptr, true);
    GameObject* box = Dynamic("Box", {0, 0.9f});
    // Without gravity the box keeps its 0.1 overlap with the zone's top at 0.5, so the only thing
    // that changes is the trigger flag.
    box->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Record(box, "box");
    Steps(1);
    EXPECT_EQ(Take(), (Seq{"box:TriggerEnter:Zone"}));
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    // The old contact ends as the kind it began, a trigger exit sent inside the call, before the
    // next step starts a collision. A handler therefore never sees an enter of one kind closed by
    // an exit of the other.
    EXPECT_EQ(Take(), (Seq{"box:TriggerExit:Zone"}));
    Steps(1);
    EXPECT_EQ(Take(), (Seq{"box:CollisionEnter:Zone"}));
}

TEST_F(Contacts, ResizingATouchingColliderKeepsThePair) {
    Ground();
    GameObject* box = Dynamic("Box", {0, 0.99f});
    Record(box, "box");
    Steps(10);
    Take();
    box->GetComponent<BoxCollider2D>()->SetSize({1.2f, 1.0f});  // rebuilt fixture, still touching
    Steps(2);
    // Two steps give exactly two stays: replacing the fixture must not surface as an exit and a
    // new enter.
    EXPECT_EQ(Take(), (Seq{"box:CollisionStay:Ground", "box:CollisionStay:Ground"}));
}

TEST_F(Contacts, BodyObjectHearsItsChildCollidersAndAThrowingHandlerIsLogged) {
    Ground();
    static const RigidbodyType2D dyn = RigidbodyType2D::Dynamic;
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->SetPosition({0, 1.49f, 0});
    unit->AddComponent<Rigidbody2D>()->SetBodyType(dyn);
    GameObject* feet = GameObject::Create("Feet", unit);
    // The feet's centre is at 1.49 - 0.5 = 0.99, the usual touching height. They have the only
    // collider and the parent has the only body.
    feet->transform()->SetLocalPosition({0, -0.5f, 0});
    feet->AddComponent<BoxCollider2D>();
    struct Thrower : Component, ICollisionHandler2D {
        GF_COMPONENT(Thrower, "Test.ThrowingHandler")
        void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
    };
    // Added before the recorder on the same object, so the exception is thrown while that recorder
    // has yet to hear. Its line in the log shows that delivery carried on.
    unit->AddComponent<Thrower>();
    Record(unit, "unit");
    Record(feet, "feet");
    Steps(1);
    // The object holding the collider hears first, then the one holding the body.
    EXPECT_EQ(Take(), (Seq{"feet:CollisionEnter:Ground", "unit:CollisionEnter:Ground"}));
    EXPECT_EQ(Log::ErrorCount(), 1);  // the exception, logged; the others still heard
}
