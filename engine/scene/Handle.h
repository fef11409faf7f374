#pragma once
// Weak references to scene objects. A handle reads null from the moment its
// target is destroyed (or destroy-pending); it never dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it.
struct ObjectControl {
    Object* object = nullptr;  // cleared when the object is freed
    bool pending = false;      // destroy requested: handles read null
};
using ControlPtr = std::shared_ptr<ObjectControl>;

// While an object tree is being cloned, handle copies that point into the
// source subtree are redirected to the clone's counterparts.
ControlPtr RemapForClone(const ControlPtr& ctl);
bool CloneInProgress();
ControlPtr ControlOf(const Object* object);
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // A handle to a const object is a Handle<const T>: it hands out only const.
    Handle(T* object) : ctl_(detail::ControlOf(object)) {}
    // Copies made while a tree is cloned, by construction or by assignment alike,
    // point into the clone where the source pointed into the cloned subtree.
    Handle(const Handle& o) : ctl_(CopyControl(o.ctl_)) {}
    Handle(Handle&&) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : ctl_(CopyControl(o.control())) {}
    Handle& operator=(const Handle& o) {
        ctl_ = CopyControl(o.ctl_);
        return *this;
    }
    Handle& operator=(Handle&&) noexcept = default;

    // Null once the target is destroyed or destroy-pending.
    T* get() const {
        return (ctl_ && ctl_->object && !ctl_->pending) ? static_cast<T*>(ctl_->object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* Get() const { return get(); }
    void Reset() { ctl_.reset(); }

    // Identity: two handles are equal when they name the same object (alive or not).
    template <class U>
    bool operator==(const Handle<U>& o) const { return ctl_ == o.control(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool SameAs(const T* p) const { return p ? ctl_ == detail::ControlOf(p) : !ctl_; }

    // Checked down-cast: null when the target is not a U.
    template <class U>
    Handle<U> As() const {
        Handle<U> out;
        if (T* p = get())
            if (dynamic_cast<U*>(p)) out.SetControl(ctl_);
        return out;
    }

    const detail::ControlPtr& control() const { return ctl_; }
    void SetControl(detail::ControlPtr c) { ctl_ = std::move(c); }

private:
    static detail::ControlPtr CopyControl(const detail::ControlPtr& ctl) {
        return detail::CloneInProgress() ? detail::RemapForClone(ctl) : ctl;
    }
    detail::ControlPtr ctl_;
};


}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept { return std::hash<const void*>()(h.control().get()); }
};
