/*
 * Runs small physics scenes and checks how bodies drive transforms, how a collider's placement
 * reaches its Box2D fixture, and what point, box and ray queries return. The tests build boxes
 * with shared helpers, change them by code, and compare the outcome with values worked out by hand
 * from the layout. Where time matters they advance it with Steps, at 0.02 s a step, so the
 * expected positions depend on the exact step counts. Table-driven tests call Clean before each
 * case so that objects left from one case cannot disturb the next.
 */
#include "PhysicsTestSupport.h"

#include <functional>

using namespace engine;
using namespace physics_test;

class Bodies : public PhysicsTest {};

TEST_F(Bodies, VelocityMovesTheTransformAndCodeMovesTheBody) {
    GameObject* box = Dynamic("Box", {0, 0});
    auto* rb = box->GetComponent<Rigidbody2D>();
    // Without gravity the only motion is the set velocity, so the expected positions are plain
    // products of speed and time.
    rb->SetGravityScale(0);
    rb->SetVelocity({2, 0});
    Steps(50);  // 1 s
    EXPECT_NEAR(box->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);

    box->transform()->SetPosition({10, 5, 3});  // teleport by code; z is kept by the sync
    Steps(1);
    // The teleport keeps the velocity: one 0.02 s step at 2 units/s adds 0.04 to the new x of 10.
    EXPECT_NEAR(box->transform()->position().x, 10.04f, 1e-3f);
    EXPECT_NEAR(box->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(box->transform()->position().z, 3.0f);
}

// One row of the table below: a body setup, and whether half a second of simulation should make it
// fall and turn.
struct ConstraintCase {
    const char* name;
    RigidbodyType2D type;
    RigidbodyConstraints2D constraints;
    float gravityScale;
    bool moves;
    bool turns;
};

TEST_F(Bodies, TypesConstraintsAndGravityScale) {
    const ConstraintCase cases[] = {
        {"dynamic falls and spins", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::None, 1, true, true},
        {"gravity scale 0 floats", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::None, 0, false, true},
        {"freeze all holds", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeAll, 1, false, false},
        {"freeze rotation falls straight", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeRotation, 1, true, false},
        {"kinematic ignores gravity", RigidbodyType2D::Kinematic, RigidbodyConstraints2D::None, 1, false, true},
        {"static never moves", RigidbodyType2D::Static, RigidbodyConstraints2D::None, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        GameObject* box = Box("Box", {0, 5}, {1, 1}, &c.type);
        auto* rb = box->GetComponent<Rigidbody2D>();
        rb->SetConstraints(c.constraints);
        rb->SetGravityScale(c.gravityScale);
        // The same spin is requested in every case, so a body that ends unturned shows that its
        // type or constraint suppressed the spin, not that none was asked for.
        rb->SetAngularVelocity(90);
        Steps(25);
        // The box starts at y 5, so the 0.1 margin separates a real fall from rounding. Comparing
        // the test's result with the flag covers both the moving and the resting cases in one
        // line.
        EXPECT_EQ(Y(box) < 4.9f, c.moves);
        EXPECT_FLOAT_EQ(box->transform()->position().x, 0.0f);
        const float z = box->transform()->eulerAngles().z;
        // Angles wrap at 360, so a tiny negative turn would read as almost 360. Leaving out one
        // degree at both ends treats noise of either sign as not turned.
        EXPECT_EQ(z > 1.0f && z < 359.0f, c.turns);
    }
}

TEST_F(Bodies, FrozenBodyIsNotPushedAndReleasedBodyFallsAgain) {
    Ground();
    // The box is one unit high and the ground's top is at 0.5, so at 0.99 it overlaps by 0.01 and
    // is in contact from the first step.
    GameObject* unit = Dynamic("Unit", {0, 0.99f});
    auto* rb = unit->GetComponent<Rigidbody2D>();
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    GameObject* hitter = Dynamic("Hitter", {-3, 1.0f});
    hitter->GetComponent<Rigidbody2D>()->SetVelocity({8, 0});
    // The hitter's leading face starts at x -2.5 and the unit's near face is at -0.5. At 8 units/s
    // the gap of 2 closes in about 0.25 s, well inside these 0.8 s, so the frozen unit really is
    // struck.
    Steps(40);
    EXPECT_NEAR(unit->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Y(unit), 0.99f, 1e-4f);
    rb->SetConstraints(RigidbodyConstraints2D::None);
    // Velocity is set after the constraints are lifted, so it acts on a free body. Ten steps at 3
    // units/s cover at most 0.6 unaided, and the 0.5 bound leaves a little for friction.
    rb->SetVelocity({3, 0});
    Steps(10);
    EXPECT_GT(unit->transform()->position().x, 0.5f);
}

TEST_F(Bodies, MassAndDragReachBox2D) {
    GameObject* box = Dynamic("Box", {0, 0}, {2, 2});
    auto* rb = box->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->body()->GetMass(), 1.0f);  // default mass whatever the size
    rb->SetMass(5);
    EXPECT_FLOAT_EQ(rb->body()->GetMass(), 5.0f);
    rb->SetDrag(2);
    EXPECT_FLOAT_EQ(rb->body()->GetLinearDamping(), 2.0f);
    rb->SetGravityScale(0);
    rb->SetVelocity({4, 0});
    Steps(25);
    // Box2D divides the speed by (1 + step * damping) on each step. With 0.02 s and damping 2 that
    // is 1.04, and 25 steps bring 4 down to about 1.5.
    EXPECT_LT(rb->velocity().x, 2.0f);  // damped
}

TEST_F(Bodies, BodyCarriesCollidersOfItsChildren) {
    static const RigidbodyType2D dyn = RigidbodyType2D::Dynamic;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0, 5, 0});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    // The collider is added before any body exists, so it starts unattached. Adding the body to
    // the parent afterwards must adopt colliders already present on its children, not just ones
    // added later.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = parent->AddComponent<Rigidbody2D>();
    rb->SetBodyType(dyn);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Steps(10);
    EXPECT_LT(child->transform()->position().y, 5.0f);
    // The child sits one unit to the side of the body. It falls with the body without drifting or
    // swinging, so its centre stays at x 1.
    EXPECT_NEAR(box->bounds().center.x, 1.0f, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({1, child->transform()->position().y}));
}

// Whatever changes where a collider lies in the world, between two steps, reaches
// its fixture by the next step; nothing else moves it.
struct PlacementCase {
    // Label passed to SCOPED_TRACE, so a failure names its row.
    const char* name;
    bool kinematic;  // the collider's object has a kinematic body (else a plain collider)
    // Receives both objects, since some rows move the box itself and others only its holder.
    std::function<void(GameObject* holder, GameObject* box)> change;
    Vector2 center, size;  // the fixture's bounds after the next step
};

TEST_F(Bodies, EveryChangeOfPlacementReachesTheFixtureAtTheNextStep) {
    const PlacementCase cases[] = {
        {"the body's own transform moved", true,
         [](GameObject*, GameObject* box) { box->transform()->SetPosition({4, 2, 0}); }, {4, 2}, {1, 1}},
        {"the body's parent moved", true,
         [](GameObject* holder, GameObject*) { holder->transform()->SetPosition({-3, 1, 0}); }, {-2, 1}, {1, 1}},
        {"a plain collider's parent moved", false,
         [](GameObject* holder, GameObject*) { holder->transform()->SetPosition({0, -2, 0}); }, {1, -2}, {1, 1}},
        {"the parent scaled", false,
         [](GameObject* holder, GameObject*) { holder->transform()->SetLocalScale({2, 2, 1}); }, {2, 0}, {2, 2}},
        {"the parent turned", true,
         [](GameObject* holder, GameObject*) { holder->transform()->SetEulerZ(90); }, {0, 1}, {1, 1}},
        {"moved to another parent", false,
         [](GameObject*, GameObject* box) {
             GameObject* other = GameObject::Create("Other");
             other->transform()->SetPosition({5, 5, 0});
             // Passing false keeps the local position (1, 0) rather than the world position, so
             // under a parent at (5, 5) the box lands at (6, 5).
             box->SetParent(other, false);
         },
         {6, 5}, {1, 1}},
        {"nothing changed", true, [](GameObject*, GameObject*) {}, {1, 0}, {1, 1}},
    };
    static const RigidbodyType2D kinematic = RigidbodyType2D::Kinematic;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        GameObject* holder = GameObject::Create("Holder");
        GameObject* box = Box("Box", {1, 0}, {1, 1}, c.kinematic ? &kinematic : nullptr);
        // The holder is still at the origin, so the box's local and world positions are both (1,
        // 0). The expected centres follow from that: a holder turned by 90 degrees carries (1, 0)
        // to (0, 1), and one scaled by 2 carries it to (2, 0) and doubles the size.
        box->SetParent(holder);
        // Lets the fixture settle at the starting placement first, so the next step has to pick up
        // a change rather than the initial setup.
        Steps(2);
        c.change(holder, box);
        Steps(1);
        // Reads the bounds Box2D itself holds for the fixture, not the collider's own bounds(),
        // because the point is that the change arrived in the physics world.
        const b2AABB aabb = box->GetComponent<BoxCollider2D>()->fixture()->GetAABB(0);
        EXPECT_NEAR(aabb.GetCenter().x, c.center.x, 1e-3f);
        EXPECT_NEAR(aabb.GetCenter().y, c.center.y, 1e-3f);
        // (Box2D pads a polygon's bounds by its skin.)
        EXPECT_NEAR((aabb.GetExtents().x - b2_polygonRadius) * 2, c.size.x, 1e-3f);
        EXPECT_NEAR((aabb.GetExtents().y - b2_polygonRadius) * 2, c.size.y, 1e-3f);
        Steps(1);  // and it stays there
        EXPECT_NEAR(box->GetComponent<BoxCollider2D>()->fixture()->GetAABB(0).GetCenter().x, c.center.x, 1e-3f);
    }
}

class Queries : public PhysicsTest {};

TEST_F(Queries, BoundsAndContainsFollowScaleRotationAndOffset) {
    GameObject* go = Box("Box", {2, 1}, {2, 1});
    auto* box = go->GetComponent<BoxCollider2D>();
    Bounds b = box->bounds();
    EXPECT_NEAR(b.min().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.max().y, 1.5f, 1e-5f);
    // The offset is scaled with the object: 2 + 1 * 2 gives a centre at x 4, and the 2 by 1 size
    // becomes 4 by 2. Bounds follow at once, with no step in between.
    box->SetOffset({1, 0});
    go->transform()->SetLocalScale({2, 2, 1});
    b = box->bounds();
    EXPECT_NEAR(b.center.x, 4.0f, 1e-5f);
    EXPECT_NEAR(b.size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(b.size().y, 2.0f, 1e-5f);
    go->transform()->SetLocalScale({1, 1, 1});
    box->SetOffset({0, 0});
    // Turned by 90 degrees about (2, 1), the box spans x 1.5 to 2.5 and y 0 to 2. That takes in
    // (2, 1.9), which was outside before, and leaves out (2.9, 1), which was inside.
    go->transform()->SetEulerZ(90);
    b = box->bounds();
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 2.0f, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({2, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({2.9f, 1}));
    go->transform()->SetLocalScale({-1, 1, 1});  // mirrored
    EXPECT_TRUE(box->OverlapPoint({2, 1.9f}));
}

TEST_F(Queries, OverlapPointBoxAndRaycastHonourMasksAndTriggers) {
    GameObject* a = Box("A", {0, 0}, {2, 2});
    GameObject* t = Box("T", {0, 0}, {1, 1}, nullptr, true);
    GameObject* c = Box("C", {5, 0}, {1, 1});
    c->SetLayer(5);
    auto* ca = a->GetComponent<BoxCollider2D>();
    auto* ct = t->GetComponent<BoxCollider2D>();
    auto* cc = c->GetComponent<BoxCollider2D>();

    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), ca);  // first registered
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{ca, ct}));
    EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
    // This switch is global to the queries, so it is turned back on below; the later count of
    // three colliders includes the trigger.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{ca}));
    Physics2D::SetQueriesHitTriggers(true);

    EXPECT_EQ(Physics2D::OverlapBox({3.5f, 0}, {2, 1}), cc);  // reaches x 4.5
    // The same box with a mask for layer 0 only: C is on layer 5 and A ends at x 1, short of the
    // box's left edge at 2.5.
    EXPECT_EQ(Physics2D::OverlapBox({3.5f, 0}, {2, 1}, 0, 1u << 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3.5f, 0}, {2, 1}, 90, 1u << 5), nullptr);  // turned: x 3..4
    // Spans x -1.5 to 5.5, which reaches A, the trigger T inside it, and C from 4.5 onwards.
    EXPECT_EQ(Physics2D::OverlapBoxAll({2, 0}, {7, 0.5f}).size(), 3u);

    const RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, ca);
    // The ray meets A's left face at x -1 after 4 units. T's face lies behind it at -0.5, so A is
    // the closest hit.
    EXPECT_NEAR(hit.point.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // Three units only reach x -2, one short of A.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3.0f));
    // The negative distance does not cut the ray short: C's face is 9.5 units away. The mask lets
    // the ray pass A and T.
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, -1, 1u << 5).collider, cc);

    a->SetActive(false);
    // This point lies inside A but outside the still active T, so a null result shows that A left
    // the queries at once, without a step.
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0.8f}), nullptr);
}

TEST_F(Queries, ZeroSizedColliderIsHarmless) {
    GameObject* go = Box("Flat", {0, 0}, {0, 0});
    GameObject* box = Dynamic("Box", {0, 0.4f});
    Record(box, "box");
    Steps(5);
    EXPECT_TRUE(Take().empty());
    // The flat collider was created first at this very point, and overlapping colliders are
    // reported in registration order, so getting the box shows that a zero size covers nothing.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u), box->GetComponent<BoxCollider2D>());
    go->GetComponent<BoxCollider2D>()->SetSize({4, 0.2f});  // grows into a real box
    go->transform()->SetPosition({0, -2, 0});
    Steps(60);
    // The grown collider is 0.2 high at y -2, so its top is at -1.9 and the box, half a unit above
    // that, rests at -1.4.
    EXPECT_NEAR(Y(box), -1.4f, 0.05f);
}
