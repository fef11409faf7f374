#pragma once
// Scene-component parts of scene elements: behaviours (enabled and disabled by
// Activate / Deactivate), UI behaviours (their object shown and hidden) and the
// sub-panels of a UI behaviour.
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/ElementComponents.h"
#include "engine/scene/GameObject.h"

namespace Zorvik {

template <class T>
class ElementSubUI;

template <class T>
class ElementBehavior : public engine::Component, public IElementComponent {
public:
    bool IsInited() const override { return isInited_; }
    T* Context() const { return _context.get(); }

    void Init(SceneElement* context, std::weak_ptr<IElementComponents> container) override {
        _components = std::move(container);
        _context = engine::Handle<T>(dynamic_cast<T*>(context));
        OnInit();
        HandleSub();
        isInited_ = true;
    }
    void Activate() override { SetEnabled(true); }
    void Deactivate() override { SetEnabled(false); }

    template <class TC>
    TC* Get() const {
        auto c = _components.lock();
        return c ? c->template Get<TC>() : nullptr;
    }

protected:
    virtual void OnInit() {}
    virtual void HandleSub() {}

    bool isInited_ = false;
    engine::Handle<T> _context;
    std::weak_ptr<IElementComponents> _components;
};

// A behaviour not tied to one element type.
class ElementSharedBehavior : public engine::Component, public IElementComponent {
public:
    bool IsInited() const override { return isInited_; }
    void Init(SceneElement* context, std::weak_ptr<IElementComponents> container) override {
        _context = engine::Handle<SceneElement>(context);
        _components = std::move(container);
        OnInit();
        isInited_ = true;
    }
    void Activate() override { SetEnabled(true); }
    void Deactivate() override { SetEnabled(false); }

    template <class TC>
    TC* Get() const {
        auto c = _components.lock();
        return c ? c->template Get<TC>() : nullptr;
    }
    // The context as a T; std::bad_cast when it is not one.
    template <class TE>
    TE& CastContext() const {
        SceneElement* ctx = _context.get();
        if (!ctx) throw std::bad_cast();
        return dynamic_cast<TE&>(*ctx);
    }

protected:
    virtual void OnInit() {}

    bool isInited_ = false;
    engine::Handle<SceneElement> _context;
    std::weak_ptr<IElementComponents> _components;
};

// A piece of user interface: activating shows its object, deactivating hides it.
template <class T>
class ElementUI : public ElementBehavior<T> {
public:
    void Activate() override {
        ElementBehavior<T>::Activate();
        this->gameObject()->SetActive(true);
    }
    void Deactivate() override {
        ElementBehavior<T>::Deactivate();
        this->gameObject()->SetActive(false);
    }

protected:
    // Every sub-panel on this object and below, inactive ones included, gets the context.
    void HandleSub() override {
        for (ElementSubUI<T>* sub : this->gameObject()->template GetComponentsInChildren<ElementSubUI<T>>(true))
            sub->Init(this->Context());
    }
};

template <class T>
class ElementSubUI : public engine::Component {
public:
    void Init(T* context) {
        _context = engine::Handle<T>(context);
        Init();
    }
    void Show(std::function<void()> onClose) {
        _onClose = std::move(onClose);
        gameObject()->SetActive(true);
    }
    void CloseUI() {
        gameObject()->SetActive(false);
        if (_onClose) _onClose();
    }
    T* Context() const { return _context.get(); }

protected:
    virtual void Init() {}

    engine::Handle<T> _context;
    std::function<void()> _onClose;
};

}  // namespace Zorvik
