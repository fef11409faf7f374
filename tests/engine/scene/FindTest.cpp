/*
 * Looks up objects, components, layers and types in small hand-built scenes and compares the
 * results with the pointers kept at creation. By default the searches pass over inactive objects,
 * and passing true includes them. Lookups by interface have to return the matching base part of a
 * component, on the first call as well as on repeated ones. Result order is part of the contract:
 * creation order across the scene, depth first inside a tree.
 */
#include "support/EngineTestSupport.h"

#include "engine/scene/Layers.h"

using namespace engine;
using namespace engine_test;

class Finding : public EngineTest {};

namespace {
// Interfaces a component takes on beside its base: their parts sit at an offset
// inside the object, so a lookup that hands back the object's own address would
// read the wrong bytes.
struct Scored {
    virtual ~Scored() = default;
    int score = 7;
};
struct Named {
    virtual ~Named() = default;
    std::string label = "named";
};
class Both : public Component, public Scored, public Named {
    GF_COMPONENT(Both, "Test.Both")
};
class OnlyScored : public Component, public Scored {
    GF_COMPONENT(OnlyScored, "Test.OnlyScored")
};
}  // namespace

TEST_F(Finding, FindByTypeFollowsCreationOrderAndActivity) {
    GameObject* a = GameObject::Create("a");
    auto* ra = a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    auto* rb = b->AddComponent<Recorder>("b");
    GameObject* c = GameObject::Create("c");
    auto* rc = c->AddComponent<Recorder>("c");

    EXPECT_EQ(FindObjectOfType<Recorder>(), ra);
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ra, rc}));
    EXPECT_EQ(FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{ra, rb, rc}));
    // Gone from searches without a step in between. The next match is c, because b is still
    // inactive.
    Object::Destroy(a);
    EXPECT_EQ(FindObjectOfType<Recorder>(), rc);
    EXPECT_EQ(GameObject::Find("c"), c);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(Finding, LookupsByInterfaceGiveThatPartOfTheComponentEveryTime) {
    GameObject* a = GameObject::Create("a");
    auto* both = a->AddComponent<Both>();
    auto* only = a->AddComponent<OnlyScored>();
    a->AddComponent<Recorder>("r");
    // A remembered answer must keep the pointer adjustment too: Scored and Named lie at different
    // offsets in Both, so reusing one's address for the other would show up as a wrong label or
    // score.
    for (int round = 0; round < 3; ++round) {  // the first lookup and the remembered ones agree
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<Named>(), static_cast<Named*>(both));
        ASSERT_NE(a->GetComponent<Named>(), nullptr);
        EXPECT_EQ(a->GetComponent<Named>()->label, "named");
        EXPECT_EQ(a->GetComponents<Scored>(), (std::vector<Scored*>{both, only}));
        EXPECT_EQ(a->GetComponent<Scored>()->score, 7);
        EXPECT_EQ(a->GetComponent<OnlyScored>(), only);
        const GameObject* view = a;
        EXPECT_EQ(view->GetComponent<const Named>(), static_cast<const Named*>(both));
    }
    GameObject* b = GameObject::Create("b");
    b->AddComponent<OnlyScored>();
    // By now the lookups on a have found a Named. The answer must not carry over to b, whose only
    // added component lacks that interface.
    EXPECT_EQ(b->GetComponent<Named>(), nullptr);
    EXPECT_EQ(b->GetComponent<Both>(), nullptr);
}

TEST_F(Finding, ComponentsInChildrenAreSelfFirstDepthFirst) {
    GameObject* root = GameObject::Create("root");
    auto* r0 = root->AddComponent<Recorder>("0");
    GameObject* x = GameObject::Create("x", root);
    auto* r1 = x->AddComponent<Recorder>("1");
    GameObject* xx = GameObject::Create("xx", x);
    auto* r2 = xx->AddComponent<Recorder>("2");
    GameObject* y = GameObject::Create("y", root);
    y->SetActive(false);
    auto* r3 = y->AddComponent<Recorder>("3");

    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{r0, r1, r2}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{r0, r1, r2, r3}));
    // The active check covers the starting object itself: y holds a Recorder, yet it is found only
    // with true.
    EXPECT_EQ(y->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(y->GetComponentInChildren<Recorder>(true), r3);
    // The search upwards begins at the object itself, so xx gives its own component and not that
    // of x. The first-child lookup does the opposite and skips the root's own r0.
    EXPECT_EQ(xx->GetComponentInParent<Recorder>(), r2);
    EXPECT_EQ(root->GetComponentInFirstChild<Recorder>(), r1);
    EXPECT_EQ(root->GetOrAddComponent<Recorder>(), r0);
    EXPECT_EQ(root->FindChild("x/xx"), xx);
    EXPECT_EQ(root->FindChild("x/nope"), nullptr);
}

TEST_F(Finding, SiblingOrder) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p);
    GameObject* b = GameObject::Create("b", p);
    GameObject* c = GameObject::Create("c", p);
    // Starting from a, b, c, the order becomes c, a, b here, then c, b, a after SetAsLastSibling,
    // and b, c, a after SetSiblingIndex(0).
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), a);
    b->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(5), nullptr);  // logged, no crash
}

TEST_F(Finding, LayersAndTags) {
    Layers::SetNames({"Default", "Solider1", "Solider2", "Solider3", "Solider4"});
    EXPECT_EQ(Layers::NameToLayer("Solider3"), 3);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::LayerToName(1), "Solider1");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // A layer's number is its place in the list and also its bit in the mask: Default is 0 and
    // Solider2 is 2, so the mask is 1 + 4 = 5.
    EXPECT_EQ(Layers::GetMask({"Default", "Solider2"}), 0b101u);
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    p->SetLayerRecursively(4);
    EXPECT_EQ(c->layer(), 4);
    c->SetTag("Ground");
    EXPECT_TRUE(c->CompareTag("Ground"));
    EXPECT_EQ(GameObject::FindWithTag("Ground"), c);
    // The names are set through static calls and would otherwise stay in force for tests that run
    // later in the same process.
    Layers::ResetDefaults();
}

TEST_F(Finding, TypeNamesHaveFullAndShortForms) {
    EXPECT_EQ(TypeOf<Recorder>().fullName, "Test.Recorder");
    EXPECT_EQ(TypeOf<Recorder>().shortName, "Recorder");
    EXPECT_EQ(TypeOf<int>().fullName, "System.Int32");
    EXPECT_EQ(TypeOf<std::string>().shortName, "String");
    // Compares addresses, not names: the registry must hand back the very object that TypeOf
    // returns.
    EXPECT_EQ(TypeRegistry::FindByShortName("Recorder"), &TypeOf<Recorder>());
    GameObject* o = GameObject::Create("o");
    Component* c = o->AddComponent<Recorder>("x");
    // Asked through a base pointer, the component still has to report its own type.
    EXPECT_EQ(c->GetTypeInfo().fullName, "Test.Recorder");
}
