/*
 * Checks the helper functions for objects, transforms and collision flags against one small object
 * tree. The fixture builds that tree anew for each test, with blanks in some names so that
 * trimming can be told from exact matching. Several tests depend on depth and order in the tree,
 * so adding or renaming a node changes their expected results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/EngineExtension.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

using core_test::SceneTest;
using engine::GameObject;

namespace {

class Extensions : public SceneTest {
protected:
    // Root holds " a " and "b"; " a " holds "  my Target  ", and "b" holds "Target", which holds
    // "deep". Two names contain "Target", but only one equals it after trimming.
    void SetUp() override {
        SceneTest::SetUp();
        root_ = GameObject::Create("Root");
        a_ = GameObject::Create(" a ", root_);
        b_ = GameObject::Create("b", root_);
        a1_ = GameObject::Create("  my Target  ", a_);
        b1_ = GameObject::Create("Target", b_);
        b11_ = GameObject::Create("deep", b1_);
    }
    GameObject *root_, *a_, *b_, *a1_, *b1_, *b11_;
};

}  // namespace

TEST_F(Extensions, LayerChangeSkipsExcludedObjectsButVisitsTheirChildren) {
    root_->SetLayer(5);
    b1_->SetLayer(5);
    b11_->SetLayer(3);
    // Moves the tree to layer 8 except for objects on layer 5. b1_ is skipped, yet its child on
    // layer 3 still becomes 8; the -1 matches none of the layers set here.
    EngineExtension::SetLayerIncludeChild(root_, 8, 5, -1);
    EXPECT_EQ(root_->layer(), 5);
    EXPECT_EQ(a_->layer(), 8);
    EXPECT_EQ(a1_->layer(), 8);
    EXPECT_EQ(b1_->layer(), 5);
    EXPECT_EQ(b11_->layer(), 8);
    EngineExtension::SetLayerIncludeChild(root_, 2);
    for (GameObject* o : {root_, a_, b_, a1_, b1_, b11_}) EXPECT_EQ(o->layer(), 2);
}

TEST_F(Extensions, PathsAndChildLookups) {
    EXPECT_EQ(EngineExtension::GetSceneObjectPath(root_), "Root");
    EXPECT_EQ(EngineExtension::GetSceneObjectPath(b11_), "Root/b/Target/deep");

    // The search text is trimmed as well, so " b " finds "b".
    EXPECT_TRUE(EngineExtension::ExistChildByName(root_, " b "));
    EXPECT_TRUE(EngineExtension::ExistChildByName(root_, "a"));  // the child's name is trimmed too
    EXPECT_EQ(EngineExtension::GetChildByName(root_, "b"), b_);
    EXPECT_EQ(EngineExtension::GetChildByName(root_, "Target"), nullptr);  // direct children only

    // Not full: the trimmed child name contains the search text; the text itself is not trimmed.
    EXPECT_EQ(EngineExtension::GetChildRecursionByName(root_, "Target", false), a1_);
    // The name trims to "my Target", which has no blank after the word, so the untrimmed text "
    // Target " is not contained in it.
    EXPECT_EQ(EngineExtension::GetChildRecursionByName(a_, " Target ", false), nullptr);
    // A full match needs the whole trimmed name, so "my Target" is passed over although it comes
    // first in the tree.
    EXPECT_EQ(EngineExtension::GetChildRecursionByName(root_, "Target", true), b1_);
    EXPECT_EQ(EngineExtension::GetChildRecursionByName(root_, "missing", false), nullptr);

    std::vector<GameObject*> all;
    // Neither "a" nor "b" contains an "e", so the search goes down: "my Target" under a_, then
    // "Target" under b_, and "deep" last.
    EngineExtension::GetChildRecursionByName(root_, "e", false, all);
    // Direct children first ("deep" only lives further down), then child by child.
    EXPECT_EQ(all, (std::vector<GameObject*>{a1_, b1_, b11_}));
}

TEST_F(Extensions, NullSafeActivationAndSceneTest) {
    EngineExtension::SetActiveAvoidNullError(a_, false);
    EXPECT_FALSE(a_->activeSelf());
    SceneObjectExtension::SetActiveAvoidNullError(a_, true);
    EXPECT_TRUE(a_->activeSelf());
    // Taken before the destruction, so that the call below gets whatever a handle yields for a
    // destroyed object.
    engine::Handle<GameObject> gone(b_);
    engine::Object::Destroy(b_);
    EngineExtension::SetActiveAvoidNullError(gone.get(), false);
    EngineExtension::SetActiveAvoidNullError(nullptr, true);
    SceneObjectExtension::SetActiveAvoidNullError(nullptr, true);
    Step();
    EXPECT_FALSE(gone);

    EXPECT_TRUE(SceneObjectExtension::IsInScene(root_));
    engine::Templates::Register("Test/Proto", [] { return GameObject::Create("Proto"); });
    engine::Handle<GameObject> proto = engine::Templates::Load("Test/Proto");
    ASSERT_TRUE(proto);
    // A loaded template is a live object, but it belongs to no scene, so being non-null is not
    // enough.
    EXPECT_FALSE(SceneObjectExtension::IsInScene(proto.get()));
    EXPECT_FALSE(SceneObjectExtension::IsInScene(nullptr));
}

TEST_F(Extensions, TransformResets) {
    // Moving the parent away from the origin makes world and local positions differ, which is what
    // separates the two resets below.
    root_->transform()->SetPosition({5, 6, 0});
    a_->transform()->SetLocalPosition({1, 2, 3});
    a_->transform()->SetLocalScale({2, 2, 2});
    a_->transform()->SetLocalEulerZ(30);
    // Reset works in world space: to stand at x = 0 under a parent at x = 5, the local x has to
    // become -5.
    TransformExtension::Reset(a_->transform());
    EXPECT_NEAR(a_->transform()->position().x, 0, 1e-5);
    EXPECT_NEAR(a_->transform()->position().y, 0, 1e-5);
    EXPECT_NEAR(a_->transform()->localPosition().x, -5, 1e-5);
    EXPECT_EQ(a_->transform()->localScale().x, 1);
    // ResetLocal zeroes the local position instead, so the object lands on its parent at x = 5.
    TransformExtension::ResetLocal(a_->transform());
    EXPECT_EQ(a_->transform()->localPosition().x, 0);
    EXPECT_NEAR(a_->transform()->position().x, 5, 1e-5);

    // World y = 10 under a parent at y = 6 gives a local y of 4, which the last check of this test
    // expects to survive the change of local x.
    EngineExtension::SetPositionY(a_->transform(), 10);
    EXPECT_NEAR(a_->transform()->position().y, 10, 1e-5);
    EXPECT_NEAR(a_->transform()->position().x, 5, 1e-5);
    EngineExtension::SetLocalPositionX(a_->transform(), -1);
    EXPECT_NEAR(a_->transform()->localPosition().x, -1, 1e-5);
    EXPECT_NEAR(a_->transform()->localPosition().y, 4, 1e-5);
}

TEST_F(Extensions, CollisionFlagsAndDebugListing) {
    // Two flags are combined, so two of the three questions are answered yes; they do not exclude
    // each other.
    const auto flags = static_cast<CollisionFlags>(1 | 4);
    EXPECT_TRUE(EngineExtension::IsBumping(flags));
    EXPECT_FALSE(EngineExtension::IsHittingHead(flags));
    EXPECT_TRUE(EngineExtension::IsGrounded(flags));

    // The comparison below is with the whole list, so earlier warnings have to go first.
    warnings_.clear();
    // Along this single chain the names come out from the top down, followed by one dashed line
    // per object.
    EngineExtension::DebugChildRecursion(b_->transform());
    // Each name line carries its object (the engine appends the path).
    EXPECT_EQ(warnings_, (std::vector<std::string>{"b (Root/b)", "Target (Root/b/Target)", "deep (Root/b/Target/deep)",
                                                   "-----------", "-----------", "-----------"}));
}
