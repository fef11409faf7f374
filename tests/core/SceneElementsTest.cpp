/*
 * Checks SceneElementManager, a registry that finds scene elements by exact type and id, fills the
 * handles they declare and calls Init() and Free(). It also covers SceneElementConfig, which
 * registers a set of elements for as long as its object lives, and the parts that can be attached
 * to one element: models, components and UI panels. The small classes below count the calls they
 * receive, so the tests can check that each happens the right number of times and in the right
 * order.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/ElementBehavior.h"
#include "core/SceneElementConfig.h"
#include "core/SceneElementManager.h"

using namespace Zorvik;

namespace {

class Wallet : public SceneElement {
    GF_COMPONENT(Wallet, "Test.Wallet")
public:
    int inits = 0, frees = 0;
    void Init(const std::any&) override { ++inits; }
    void Free() override { ++frees; }
};

class GoldWallet final : public Wallet {
    GF_COMPONENT(GoldWallet, "Test.GoldWallet")
};

class Shop final : public SceneElement {
    GF_COMPONENT(Shop, "Test.Shop")
public:
    engine::Handle<Wallet> wallet;
    engine::Handle<Wallet> second;
    engine::Handle<GoldWallet> gold;
    bool walletAtInit = false;
    // Notes whether the handle was already filled when Init() ran, which is how the tests see that
    // injection comes first.
    void Init(const std::any&) override { walletAtInit = wallet.get() != nullptr; }

protected:
    void DeclareInjections(ElementInjector& in) override {
        // Three kinds of request: any wallet without an id, the wallet with id B, and one of the
        // derived type.
        in.Inject(wallet);
        in.Inject(second, "B");
        in.Inject(gold);
    }
};

class SceneElements : public core_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The manager is shared by all tests, so it is emptied before and after each one. In
        // TearDown() this comes before the base class takes the scene down.
        Mgr().ClearElements();
    }
    void TearDown() override {
        Mgr().ClearElements();
        SceneTest::TearDown();
    }
    static SceneElementManager& Mgr() { return SceneElementManager::Instance(); }
    template <class T>
    static T* Make(const std::string& id) {
        // Creates the element on its own object and sets its id, but leaves registering to the
        // test.
        T* e = engine::GameObject::Create(id)->AddComponent<T>();
        e->ID = id;
        return e;
    }
    bool Logged(const std::string& text) const {
        return std::find(errors_.begin(), errors_.end(), text) != errors_.end();
    }
};

TEST_F(SceneElements, ResolvingByTypeAndId) {
    Wallet* a = Make<Wallet>("A");
    Mgr().RegisterElement(a);
    // One element of the type: found whatever id is asked for.
    EXPECT_EQ(Mgr().Resolve(typeid(Wallet), "zzz"), a);
    Wallet* b = Make<Wallet>("B");
    Mgr().RegisterElement(b);
    struct Case {
        const char* id;
        SceneElement* expected;
    };
    // With two wallets the id decides. An empty id gives the one registered first, and an unknown
    // id gives none.
    for (const Case& c : {Case{"B", b}, Case{"A", a}, Case{"", a}, Case{"missing", nullptr}})
        EXPECT_EQ(Mgr().Resolve(typeid(Wallet), c.id), c.expected) << c.id;
    EXPECT_EQ(Mgr().Resolve<Wallet>(), a);
    // Registering b did not initialise a a second time.
    EXPECT_EQ(a->inits, 1);
}

TEST_F(SceneElements, AnIdOfAnotherTypeResolvesToNoneAndLogs) {
    Mgr().RegisterElement(Make<Wallet>("A"));
    // Two wallets are needed: a lone one would be returned for any id, S included.
    Mgr().RegisterElement(Make<Wallet>("B"));
    Mgr().RegisterElement(Make<Shop>("S"));
    EXPECT_EQ(Mgr().Resolve(typeid(Wallet), "S"), nullptr);
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(SceneElements, InjectionFillsDeclaredMembersAndMatchesTypesExactly) {
    Wallet* a = Make<Wallet>("A");
    Wallet* b = Make<Wallet>("B");
    Shop* shop = Make<Shop>("S");
    Mgr().RegisterElement(a);
    Mgr().RegisterElement(b);
    Mgr().RegisterElement(shop);
    EXPECT_EQ(shop->wallet.get(), a);
    EXPECT_EQ(shop->second.get(), b);
    // Only plain wallets are registered, and a base object does not answer a request for the
    // derived type.
    EXPECT_EQ(shop->gold.get(), nullptr);
    EXPECT_TRUE(shop->walletAtInit);

    // Only a derived element registered: a request for the base finds nothing.
    Mgr().ClearElements();
    GoldWallet* g = Make<GoldWallet>("G");
    Mgr().RegisterElement(g);
    // The shop is no longer registered, but its handles can still be filled. The wallet handle set
    // earlier is overwritten with null rather than kept.
    Mgr().InjectDependencies(shop);
    EXPECT_EQ(shop->wallet.get(), nullptr);
    EXPECT_EQ(shop->gold.get(), g);
}

TEST_F(SceneElements, ASetIsInjectedBeforeAnyInitWhateverItsOrder) {
    Shop* shop = Make<Shop>("S");
    Wallet* a = Make<Wallet>("A");
    // The shop stands before the wallet it needs, so this works only if the whole set is
    // registered and injected before the first Init().
    Mgr().RegisterElements({shop, a});
    EXPECT_TRUE(shop->walletAtInit);
    EXPECT_EQ(a->inits, 1);
}

TEST_F(SceneElements, UnregisteringTheLastOfATypeRemovesTheType) {
    Wallet* a = Make<Wallet>("A");
    Mgr().RegisterElement(a);
    ASSERT_EQ(Mgr().TypeCount(), 1u);
    Mgr().UnregisterElement(a);
    EXPECT_EQ(a->frees, 1);
    EXPECT_EQ(Mgr().TypeCount(), 0u);
    EXPECT_EQ(Mgr().Resolve<Wallet>(), nullptr);
    EXPECT_FALSE(Mgr().ContainsElement(a));
    // A repeated call logs the error and must not run Free() again.
    Mgr().UnregisterElement(a);
    EXPECT_TRUE(Logged("Element manager doesn't contain an element with ID [A]"));
    EXPECT_EQ(a->frees, 1);
}

TEST_F(SceneElements, ADuplicateIdIsRefusedAndUnregistersOnlyItself) {
    Wallet* first = Make<Wallet>("A");
    Wallet* dup = Make<Wallet>("A");
    Mgr().RegisterElement(first);
    Mgr().RegisterElement(dup);
    EXPECT_TRUE(Logged("An element with the same id [A] already exists."));
    EXPECT_EQ(dup->inits, 0);
    // The duplicate shares its id with the registered element. Removing by id alone would free the
    // wrong one, so the element itself has to match.
    Mgr().UnregisterElement(dup);
    EXPECT_EQ(dup->frees, 0);
    EXPECT_EQ(first->frees, 0);
    EXPECT_EQ(Mgr().Resolve(typeid(Wallet), "A"), first);
    Mgr().UnregisterElement(first);
    EXPECT_EQ(first->frees, 1);
}

TEST_F(SceneElements, TheSceneConfigRegistersOnCreationAndUnregistersOnDestroy) {
    Wallet* a = Make<Wallet>("A");
    Shop* shop = Make<Shop>("S");
    engine::GameObject* holder = engine::GameObject::Create("Config");
    // Kept inactive until _elements is filled, because the config registers its set when it
    // becomes active.
    holder->SetActive(false);
    auto* config = holder->AddComponent<SceneElementConfig>();
    config->_elements = {shop, a};
    holder->SetActive(true);
    EXPECT_TRUE(shop->walletAtInit);
    EXPECT_TRUE(Mgr().ContainsElement(a));
    engine::Object::Destroy(holder);
    // The frame lets the destruction run through before the registry is checked. The wallet sits
    // on an object of its own, so its counter can still be read.
    Step();
    EXPECT_FALSE(Mgr().ContainsElement(a));
    EXPECT_EQ(a->frees, 1);
}

TEST_F(SceneElements, ElementsDestroyedWithTheirSceneFreeTheirIds) {
    Wallet* a = Make<Wallet>("A");
    Mgr().RegisterElement(a);
    engine::Object::Destroy(a->gameObject());
    Step();
    Wallet* again = Make<Wallet>("A");
    // Nobody unregistered the first wallet by hand. If its id were still taken, this one would be
    // refused as a duplicate and inits would stay 0.
    Mgr().RegisterElement(again);
    EXPECT_EQ(again->inits, 1);
    EXPECT_EQ(Mgr().Resolve<Wallet>(), again);
}

// ---- parts ----

class Counter final : public ElementModel {
public:
    int value = 0;
};
// Counts its hooks, to tell real changes of state from repeated calls.
class Ticker final : public ElementComponent<Wallet> {
public:
    int activations = 0, deactivations = 0, initsSeen = 0;

protected:
    void OnInit() override { ++initsSeen; }
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
};
class Panel final : public ElementUI<Wallet> {
    GF_COMPONENT(Panel, "Test.Panel")
};
class SubPanel final : public ElementSubUI<Wallet> {
    GF_COMPONENT(SubPanel, "Test.SubPanel")
public:
    int hooks = 0;

protected:
    // Counts how often the panel is set up with a context.
    void Init() override { ++hooks; }
};

TEST_F(SceneElements, PartsAreKeptOnePerExactType) {
    Wallet* w = Make<Wallet>("W");
    auto parts = std::make_shared<ElementComponents<Wallet>>(w);
    auto c1 = std::make_shared<Counter>();
    auto c2 = std::make_shared<Counter>();
    c2->value = 2;
    parts->Add(c1);
    // Same exact type as c1, so it takes its place: the count stays 1 and the value 2 identifies
    // the survivor.
    parts->Add(c2);
    EXPECT_EQ(parts->Count(), 1u);
    EXPECT_EQ(parts->Get<Counter>()->value, 2);
    EXPECT_TRUE(c2->IsInited());
    // The lookup goes through the container the model was added to, so here it finds itself.
    EXPECT_EQ(c2->GetModel<Counter>(), c2.get());
    // A type that was never added throws, so Contains() is the way to ask first.
    EXPECT_THROW(parts->Get<Ticker>(), std::out_of_range);
    EXPECT_FALSE(parts->Contains<Ticker>());

    // The explicit type selects the shared_ptr overload of Add(); a bare nullptr would not say
    // which one is meant.
    parts->Add(std::shared_ptr<IElementComponent>{});
    EXPECT_TRUE(Logged("Tried to add a null view for Element type [" + TypeFullName<Wallet>() + "]."));
    parts->Remove(nullptr);
    EXPECT_TRUE(Logged("Tried to remove a null component."));
    parts->Remove(c2.get());
    EXPECT_EQ(parts->Count(), 0u);
}

TEST_F(SceneElements, AComponentActivatesAndDeactivatesOnceEachWay) {
    Wallet* w = Make<Wallet>("W");
    auto parts = std::make_shared<ElementComponents<Wallet>>(w);
    auto t = std::make_shared<Ticker>();
    parts->Add(t);
    // Add() alone hands over the context and runs OnInit(), before any activation.
    EXPECT_EQ(t->Context(), w);
    EXPECT_EQ(t->initsSeen, 1);
    t->Activate();
    // The second call in each direction finds the state already reached and must not run the hook
    // again.
    t->Activate();
    t->Deactivate();
    t->Deactivate();
    EXPECT_EQ(t->activations, 1);
    EXPECT_EQ(t->deactivations, 1);
}

TEST_F(SceneElements, AUiBehaviourShowsItsObjectAndHandsItsContextToSubPanels) {
    Wallet* w = Make<Wallet>("W");
    auto parts = std::make_shared<ElementComponents<Wallet>>(w);
    engine::GameObject* panelObj = engine::GameObject::Create("Panel");
    auto* panel = panelObj->AddComponent<Panel>();
    engine::GameObject* subObj = engine::GameObject::Create("Sub", panelObj);
    // The sub panel is inactive when the panel is added, and must still be found and given the
    // context.
    subObj->SetActive(false);
    auto* sub = subObj->AddComponent<SubPanel>();
    // A panel is a component owned by its scene object, so it is added by plain pointer and not
    // through a shared_ptr.
    parts->Add(static_cast<IElementComponent*>(panel));
    EXPECT_EQ(parts->Get<Panel>(), panel);
    EXPECT_EQ(sub->Context(), w);
    EXPECT_EQ(sub->hooks, 1);

    panel->Deactivate();
    // Deactivating switches off both the object and the component.
    EXPECT_FALSE(panelObj->activeSelf());
    EXPECT_FALSE(panel->enabled());
    panel->Activate();
    EXPECT_TRUE(panelObj->activeSelf());

    int closed = 0;
    sub->Show([&] { ++closed; });
    EXPECT_TRUE(subObj->activeSelf());
    // Closing hides the object and runs the callback given to Show() once.
    sub->CloseUI();
    EXPECT_FALSE(subObj->activeSelf());
    EXPECT_EQ(closed, 1);

    // A scene part that is gone reads as none.
    engine::Object::Destroy(panelObj);
    // The entry was not removed, so the result is null and not the exception thrown for a type
    // never added. This holds right after Destroy(), with no frame in between.
    EXPECT_EQ(parts->Get<Panel>(), nullptr);
}

}  // namespace
