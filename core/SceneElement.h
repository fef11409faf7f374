#pragma once
// Scene elements: scene objects composed of models, behaviours and components
// and wired to each other by declaration. SceneElementManager keeps the live
// elements by id and by exact run-time type and fills the members an element
// declares for injection.
//
//     class Shop final : public Zorvik::SceneElement {
//         GF_COMPONENT(Shop, "Zorvik.Shop")
//     public:
//         engine::Handle<Wallet> wallet;       // filled by the registry
//         void Init(const std::any&) override {}
//     protected:
//         void DeclareInjections(Zorvik::ElementInjector& in) override {
//             SceneElement::DeclareInjections(in);
//             in.Inject(wallet);               // or in.Inject(wallet, "MainWallet")
//         }
//     };
#include <any>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Zorvik {

class SceneElement;

// Hands each declared member what the registry resolves for its type and name.
class ElementInjector {
public:
    virtual ~ElementInjector() = default;
    // Sets the member to the registered element of exactly type T (by name when
    // several are registered); null when the request resolves to nothing.
    template <class T>
    void Inject(engine::Handle<T>& member, std::string_view name = {}) {
        static_assert(std::is_base_of_v<SceneElement, T>, "only scene elements are injected");
        SceneElement* found = Resolve(std::type_index(typeid(T)), name);
        member = engine::Handle<T>(dynamic_cast<T*>(found));
    }

protected:
    virtual SceneElement* Resolve(std::type_index type, std::string_view name) = 0;
};

class SceneElement : public engine::Component {
public:
    // Authored with the scene; unique among registered elements.
    std::string ID;

    virtual void Init(const std::any& data) = 0;
    virtual void Free() {}
    virtual void OnDependencyReady() {}

    // Lists the members to inject, derived types after their bases.
    virtual void DeclareInjections(ElementInjector& /*injector*/) {}
};

// A plain marker component with no behaviour.
class MonitorSceneElement final : public engine::Component {
    GF_COMPONENT(MonitorSceneElement, "Zorvik.MonitorSceneElement")
};

}  // namespace Zorvik
