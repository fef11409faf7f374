/*
 * Checks how positions, rotations and scales combine down a hierarchy, and how they hold up under
 * reparenting, cloning and zero scale. Most tests set local or world values on a small tree and
 * compare the derived ones with figures worked out by hand. World placements are cached, so the
 * later tests read a position first, change something above it or clone the object, and read
 * again; without that first read a stale cache would go unnoticed.
 */
#include <functional>
#include <vector>

#include "support/EngineTestSupport.h"

using namespace engine;
using namespace engine_test;

class Transforms : public EngineTest {};

// Compares per axis with a small tolerance, since rotations by 90 degrees leave rounding residue
// in float.
static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Transforms, WorldFollowsParentTranslationRotationAndScale) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalEulerZ(90);
    p->transform()->SetLocalScale({2, 2, 1});
    c->transform()->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns by 90 degrees to
    // (0,2,0), and moves by the parent's position to (10,2,0).
    ExpectNear(c->transform()->position(), {10, 2, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3);
    ExpectNear(c->transform()->lossyScale(), {2, 2, 1});
    ExpectNear(p->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    c->transform()->SetPosition({10, 4, 0});
    // The same path backwards: (10,4,0) less the parent's (10,0,0) is (0,4,0), turned back it is
    // (4,0,0), and halved (2,0,0).
    ExpectNear(c->transform()->localPosition(), {2, 0, 0});
}

TEST_F(Transforms, EulerZReadsInZeroTo360AndRotateAccumulates) {
    GameObject* o = GameObject::Create("o");
    o->transform()->SetLocalEulerZ(-90);
    // Angles read back in the range from 0 to 360, so -90 becomes 270. Adding 100 gives 370, which
    // reads as 10.
    EXPECT_NEAR(o->transform()->eulerAngles().z, 270, 1e-3);
    o->transform()->Rotate(100);
    EXPECT_NEAR(o->transform()->eulerAngles().z, 10, 1e-3);
    o->transform()->SetLocalEulerAngles({0, 0, 360});
    // fmod turns a reading of exactly 360 into 0, so both readings of a full turn are accepted.
    EXPECT_NEAR(std::fmod(o->transform()->eulerAngles().z, 360.0f), 0, 1e-3);
    o->transform()->ResetLocal();
    ExpectNear(o->transform()->localScale(), {1, 1, 1});
    EXPECT_EQ(o->transform()->localRotation(), Quaternion::identity());
}

TEST_F(Transforms, ReparentKeepsWorldOrLocalPlacement) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({5, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 0, 0});
    b->SetParent(a);  // keeps world
    ExpectNear(b->transform()->position(), {1, 0, 0});
    // The world position stays at (1,0,0), so the local one becomes (1,0,0) - (5,5,0) = (-4,-5,0).
    ExpectNear(b->transform()->localPosition(), {-4, -5, 0});
    // With false the local value stays and now counts as the world position, because there is no
    // parent left.
    b->SetParent(nullptr, false);  // keeps local
    ExpectNear(b->transform()->position(), {-4, -5, 0});
    a->SetParent(b);
    b->SetParent(a);  // would make a cycle: refused
    // a already hangs under b, so the refused call must leave b as a root.
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(Transforms, TranslateAlongLocalAxesAndZeroScaleIsAllowed) {
    GameObject* o = GameObject::Create("o");
    o->transform()->SetLocalEulerZ(90);
    // Moves along the object's own x axis, which points along world y after the 90 degree turn.
    o->transform()->Translate({1, 0, 0});
    ExpectNear(o->transform()->position(), {0, 1, 0});
    // With false the step follows the world axes, so x grows by 1 in spite of the rotation.
    o->transform()->Translate({1, 0, 0}, false);
    ExpectNear(o->transform()->position(), {1, 1, 0});
    // A zero scale has no inverse. Composing a child's position must still give a finite number,
    // not NaN or infinity.
    o->transform()->SetLocalScale({0, 1, 1});
    GameObject* c = GameObject::Create("c", o);
    c->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(std::isfinite(c->transform()->position().x));
}

// World placements are remembered between changes: every way a placement can
// change must reach the descendants whose world matrix was already read.
TEST_F(Transforms, RememberedWorldPlacementsFollowEveryChangeAbove) {
    // One way of changing a placement: change runs after the world positions have been read, and
    // leaf is the world position expected afterwards.
    struct Case {
        const char* name;
        std::function<void(GameObject* root, GameObject* mid, GameObject* other)> change;
        Vector3 leaf;
    };
    // Each case starts from root (0,3,0), middle (1,0,0) and leaf (1,1,0), which puts the leaf at
    // (2,4,0). For "middle turns" the leaf's offset (1,1) becomes (-1,1), plus (1,0) and (0,3)
    // gives (0,4). For "root scales" the offset (2,1) doubles to (4,2), plus (0,3) gives (4,5).
    const std::vector<Case> cases = {
        {"root moves", [](GameObject* r, GameObject*, GameObject*) { r->transform()->SetLocalPosition({5, 0, 0}); },
         {7, 1, 0}},
        {"middle turns", [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetLocalEulerZ(90); },
         {0, 4, 0}},
        {"root scales", [](GameObject* r, GameObject*, GameObject*) { r->transform()->SetLocalScale({2, 2, 1}); },
         {4, 5, 0}},
        {"middle reset", [](GameObject*, GameObject* m, GameObject*) { m->transform()->ResetLocal(); }, {1, 4, 0}},
        {"middle moves under another parent, keeping its local placement",
         [](GameObject*, GameObject* m, GameObject* o) { m->SetParent(o, false); }, {12, 1, 0}},
        {"middle leaves its parent, keeping its local placement",
         [](GameObject*, GameObject* m, GameObject*) { m->SetParent(nullptr, false); }, {2, 1, 0}},
    };
    // Every case builds its own tree, so no change carries over into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("root");
        GameObject* mid = GameObject::Create("mid", root);
        GameObject* leaf = GameObject::Create("leaf", mid);
        GameObject* other = GameObject::Create("other");
        other->transform()->SetLocalPosition({10, 0, 0});
        root->transform()->SetLocalPosition({0, 3, 0});
        mid->transform()->SetLocalPosition({1, 0, 0});
        leaf->transform()->SetLocalPosition({1, 1, 0});
        ExpectNear(leaf->transform()->position(), {2, 4, 0});  // read once: now remembered
        ExpectNear(mid->transform()->position(), {1, 3, 0});
        c.change(root, mid, other);
        ExpectNear(leaf->transform()->position(), c.leaf);
        // The leaf's own origin must land on the same point, which checks the matrix as well as
        // the position getter.
        ExpectNear(leaf->transform()->TransformPoint({0, 0, 0}), c.leaf);
    }
}

TEST_F(Transforms, AClonePlacedElsewhereDoesNotKeepTheOriginalsWorldPlacement) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({3, 0, 0});
    GameObject* child = GameObject::Create("child", a);
    child->transform()->SetLocalPosition({1, 0, 0});
    // This read makes the original remember its world placement before it is cloned.
    ExpectNear(child->transform()->position(), {4, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({-3, 0, 0});
    GameObject* copy = Object::Instantiate(child, b, false);
    // The clone keeps local (1,0,0) under b at -3, which gives -2. A placement copied along from
    // the original would read 4.
    ExpectNear(copy->transform()->position(), {-2, 0, 0});
    ExpectNear(child->transform()->position(), {4, 0, 0});
}
