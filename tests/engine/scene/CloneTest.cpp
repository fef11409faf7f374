/*
 * Clones object trees and checks that the copy refers to itself where the source did, wakes at the
 * right moment and lands in the right place. Handles into the cloned subtree must come out
 * pointing at the clone's own parts, while handles to other objects stay as they are. Recorder
 * components log their callbacks, so an empty Take proves that nothing woke. The last test goes
 * through registered builders, whose objects stay asleep until the builder has returned.
 */
#include "support/EngineTestSupport.h"

using namespace engine;
using namespace engine_test;
using Seq = std::vector<std::string>;

namespace {
class Linker : public Component {
    GF_COMPONENT(Linker, "Test.Linker")
    Handle<GameObject> inside;          // points into the cloned subtree
    Handle<GameObject> outside;         // points elsewhere
    Handle<Linker> self;
    std::vector<Handle<Transform>> list;
    int value = 0;
    int clonedFrom = 0;
    // Reads the source's value, not its own. The field starts at 0, so a 7 in the clone shows that
    // the hook ran and was given the source. The cast needs src to be of the clone's own type.
    void OnCloned(const Component& src) override { clonedFrom = static_cast<const Linker&>(src).value; }
};
// Copies its reference by assignment in the copy constructor's body.
class AssigningLinker : public Component {
    GF_COMPONENT(AssigningLinker, "Test.AssigningLinker")

public:
    Handle<GameObject> inside;
    AssigningLinker() = default;
    // The handle is first default-built and then assigned, so it passes through the assignment
    // operator and not the copy constructor. Remapping done only in the copy constructor would
    // leave the clone pointing at the source's Gun.
    AssigningLinker(const AssigningLinker& other) : Component(other) { inside = other.inside; }
};
}  // namespace

class Cloning : public EngineTest {};

TEST_F(Cloning, AHandleAssignedDuringACloneIsRemappedLikeACopiedOne) {
    GameObject* tpl = GameObject::Create("Unit");
    tpl->SetActive(false);
    GameObject* gun = GameObject::Create("Gun", tpl);
    tpl->AddComponent<AssigningLinker>()->inside = gun;
    GameObject* clone = Object::Instantiate(tpl);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetComponent<AssigningLinker>()->inside.get(), clone->FindChild("Gun"));
    // Outside a clone an assignment is a plain copy.
    Handle<GameObject> copy;
    copy = tpl->GetComponent<AssigningLinker>()->inside;
    EXPECT_EQ(copy.get(), gun);
}

TEST_F(Cloning, CloneOfInactiveTemplateRemapsInternalHandlesAndKeepsExternalOnes) {
    GameObject* other = GameObject::Create("other");
    GameObject* tpl = GameObject::Create("Unit");
    // Switched off before any component is added, so the Recorder below never wakes on the
    // template and the log stays empty up to the clone's own activation.
    tpl->SetActive(false);
    GameObject* gun = GameObject::Create("Gun", tpl);
    gun->transform()->SetLocalPosition({1, 2, 0});
    auto* l = tpl->AddComponent<Linker>();
    tpl->AddComponent<Recorder>("unit");
    l->inside = gun;
    l->outside = other;
    l->self = l;
    // One entry inside the subtree and one outside, so that remapping is decided per element:
    // list[0] must become the clone's Gun transform while list[1] keeps pointing at the other
    // object.
    l->list = {gun->transform(), other->transform()};
    l->value = 7;

    GameObject* clone = Object::Instantiate(tpl);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->activeSelf());  // keeps the source's flag
    EXPECT_TRUE(Take().empty());        // nothing woke
    auto* cl = clone->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    GameObject* cgun = clone->FindChild("Gun");
    ASSERT_NE(cgun, nullptr);
    EXPECT_NE(cgun, gun);
    EXPECT_EQ(cl->inside.get(), cgun);
    EXPECT_EQ(cl->outside.get(), other);
    EXPECT_EQ(cl->self.get(), cl);
    EXPECT_EQ(cl->list[0].get(), cgun->transform());
    EXPECT_EQ(cl->list[1].get(), other->transform());
    EXPECT_EQ(cl->value, 7);
    EXPECT_EQ(cl->clonedFrom, 7);
    EXPECT_EQ(cgun->transform()->localPosition(), (Vector3{1, 2, 0}));
    // The source is untouched.
    EXPECT_EQ(l->inside.get(), gun);

    clone->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"unit.Awake", "unit.OnEnable"}));
}

TEST_F(Cloning, ActiveCloneWakesInsideTheCallUnderParentKeepingLocalOrWorldPlacement) {
    GameObject* src = GameObject::Create("src");
    src->AddComponent<Recorder>("src");
    src->transform()->SetPosition({5, 0, 0});
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    Take();

    // Without the third argument the local position is kept: 5 under a parent at 10 gives world x
    // 15. With true the world position is kept instead, so x stays 5 and the local value becomes 5
    // - 10 = -5.
    GameObject* local = Object::Instantiate(src, parent);
    EXPECT_EQ(Take(), (Seq{"src.Awake", "src.OnEnable"}));
    EXPECT_EQ(local->parent(), parent);
    EXPECT_FLOAT_EQ(local->transform()->position().x, 15);

    GameObject* world = Object::Instantiate(src, parent, true);
    EXPECT_FLOAT_EQ(world->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(world->transform()->localPosition().x, -5);

    auto* rc = Object::Instantiate(src->GetComponent<Recorder>());
    ASSERT_NE(rc, nullptr);
    EXPECT_NE(rc, src->GetComponent<Recorder>());
}

TEST_F(Cloning, RegisteredTemplateWakesOnlyAfterItsBuilderReturned) {
    Templates::Register("Dialogs/Test.Box", [] {
        GameObject* root = GameObject::Create("Box");
        auto* r = root->AddComponent<Recorder>("box");
        // Set after AddComponent, which works only because waking is held back while the builder
        // runs. Lid is also added later than this component; an Awake sent from AddComponent would
        // log neither lid result. Once the builder returns, the box gets Awake and OnEnable before
        // its child gets either.
        r->onAwake = [](Recorder* self) {
            // The child added after this component exists already.
            Calls().push_back(self->gameObject()->FindChild("Lid") ? "lid-found" : "lid-missing");
        };
        GameObject::Create("Lid", root)->AddComponent<Recorder>("lid");
        return root;
    });
    EXPECT_EQ(Templates::Resolve("Dialogs/", "Test.Box", "Box"), "Dialogs/Test.Box");
    EXPECT_EQ(Templates::Resolve("Dialogs/", "Test.Nope", "Nope"), "");

    GameObject* parent = GameObject::Create("canvas");
    GameObject* box = Object::Instantiate("Dialogs/Test.Box", parent);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), parent);
    EXPECT_EQ(Take(), (Seq{"box.Awake", "lid-found", "box.OnEnable", "lid.Awake", "lid.OnEnable"}));
    EXPECT_EQ(box->path(), "canvas/Box");

    EXPECT_EQ(Object::Instantiate("Missing/Thing"), nullptr);

    // A loaded prototype never wakes and is not in any scene; clones of it do.
    Handle<GameObject> proto = Templates::Load("Dialogs/Test.Box");
    ASSERT_TRUE(proto);
    EXPECT_EQ(proto->scene(), nullptr);
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_TRUE(Take().empty());
    // The two are the box and lid of the instance under canvas. The prototype has the same two
    // components, so counting it would give 4.
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);  // prototypes are not found
    GameObject* c = Object::Instantiate(proto.get());
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(Templates::Load("Dialogs/Test.Box"), proto);  // built once
}
