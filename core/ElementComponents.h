#pragma once
// The parts a scene element is composed of (models, plain components, scene
// behaviours) and the container that holds at most one part per exact type.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/SceneElement.h"
#include "core/TypeName.h"
#include "engine/log/Log.h"

namespace Zorvik {

class IElementComponents;

class IElementComponent {
public:
    virtual ~IElementComponent() = default;
    virtual bool IsInited() const = 0;
    // context: the owning element; container: the owner's parts (held weakly).
    virtual void Init(SceneElement* context, std::weak_ptr<IElementComponents> container) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class IElementComponents {
public:
    virtual ~IElementComponents() = default;
    // A plain part, owned by the container.
    virtual void Add(std::shared_ptr<IElementComponent> component) = 0;
    // A scene behaviour (a component of the scene), held by a weak handle.
    virtual void Add(IElementComponent* sceneComponent) = 0;
    virtual void Remove(const IElementComponent* component) = 0;
    // The part stored under exactly this type (null once a scene part is gone);
    // std::out_of_range when the type has no entry.
    virtual IElementComponent* GetByType(std::type_index type) const = 0;
    virtual bool ContainsType(std::type_index type) const = 0;

    template <class TC>
    TC* Get() const {
        return dynamic_cast<TC*>(GetByType(std::type_index(typeid(TC))));
    }
    template <class TC>
    bool Contains() const {
        return ContainsType(std::type_index(typeid(TC)));
    }
};

// The parts of an element of type T. Make it with std::make_shared so that its
// parts can reach it.
template <class T>
class ElementComponents final : public IElementComponents,
                                public std::enable_shared_from_this<ElementComponents<T>> {
public:
    explicit ElementComponents(T* context) : _context(context) {}

    T* Context() const { return _context.get(); }
    size_t Count() const { return _components.size(); }

    void Add(std::shared_ptr<IElementComponent> component) override {
        if (!component) {
            engine::Log::Error("Tried to add a null view for Element type [" + TypeFullName<T>() + "].");
            return;
        }
        component->Init(_context.get(), this->weak_from_this());
        const auto type = std::type_index(typeid(*component));
        _components[type] = Entry{std::move(component), {}, nullptr};
    }

    void Add(IElementComponent* sceneComponent) override {
        auto* asComponent = dynamic_cast<engine::Component*>(sceneComponent);
        if (!sceneComponent || !asComponent || asComponent->IsDestroyed()) {
            engine::Log::Error("Tried to add a null view for Element type [" + TypeFullName<T>() + "].");
            return;
        }
        sceneComponent->Init(_context.get(), this->weak_from_this());
        _components[std::type_index(typeid(*sceneComponent))] =
            Entry{nullptr, engine::Handle<engine::Component>(asComponent), sceneComponent};
    }

    void Remove(const IElementComponent* component) override {
        if (!component) {
            engine::Log::Error("Tried to remove a null component.");
            return;
        }
        _components.erase(std::type_index(typeid(*component)));
    }

    IElementComponent* GetByType(std::type_index type) const override {
        const Entry& e = _components.at(type);
        if (e.owned) return e.owned.get();
        return e.scene.get() ? e.sceneRaw : nullptr;
    }
    bool ContainsType(std::type_index type) const override { return _components.count(type) != 0; }

private:
    struct Entry {
        std::shared_ptr<IElementComponent> owned;
        engine::Handle<engine::Component> scene;
        IElementComponent* sceneRaw;  // read only while `scene` is alive
    };
    engine::Handle<T> _context;
    std::unordered_map<std::type_index, Entry> _components;
};

// A model part: keeps the container and reads its sibling models.
class ElementModel : public IElementComponent {
public:
    bool IsInited() const override { return isInited_; }
    void Init(SceneElement* /*sceneElement*/, std::weak_ptr<IElementComponents> container) override {
        _components = std::move(container);
        isInited_ = true;
    }
    void Activate() override {}
    void Deactivate() override {}
    virtual void Reset() {}

    template <class TM>
    TM* GetModel() const {
        auto c = _components.lock();
        return c ? c->template Get<TM>() : nullptr;
    }

protected:
    bool isInited_ = false;
    std::weak_ptr<IElementComponents> _components;
};

// A plain part bound to an element of type T, activated and deactivated once each way.
template <class T>
class ElementComponent : public IElementComponent {
public:
    bool IsInited() const override { return isInited_; }
    bool IsActive() const { return isActive_; }
    T* Context() const { return _context.get(); }

    void Init(SceneElement* context, std::weak_ptr<IElementComponents> container) override {
        _components = std::move(container);
        _context = engine::Handle<T>(dynamic_cast<T*>(context));
        OnInit();
        isInited_ = true;
    }
    void Activate() override {
        if (isActive_) return;
        OnActivate();
        isActive_ = true;
    }
    void Deactivate() override {
        if (!isActive_) return;
        isActive_ = false;
        OnDeactivate();
    }

    template <class TC>
    TC* Get() const {
        auto c = _components.lock();
        return c ? c->template Get<TC>() : nullptr;
    }

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnInit() {}

    bool isInited_ = false;
    bool isActive_ = false;
    engine::Handle<T> _context;
    std::weak_ptr<IElementComponents> _components;
};

}  // namespace Zorvik
