#pragma once
// Multicast event. Main thread only.
//  - Add returns a Subscription that unsubscribes when destroyed or Reset.
//  - Listeners added during a raise are heard from the next raise on (the raise
//    walks a copy-on-write snapshot). A listener removed during a raise is not
//    called again, not even later in the same raise, so a listener whose owner
//    went away is never invoked.
//  - Copying an Event gives an empty event (listeners belong to the original).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(int id) = 0;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, int id) : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            core_ = std::move(o.core_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    // A copy holds nothing (so components holding subscriptions stay clonable).
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& o) {
        if (this != &o) Reset();
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ != 0)
            if (auto c = core_.lock()) c->Remove(id_);
        core_.reset();
        id_ = 0;
    }
    bool Active() const { return id_ != 0 && !core_.expired(); }
    // Keeps the listener for the event's whole life.
    void Release() { core_.reset(); id_ = 0; }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    int id_ = 0;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Add(Listener fn) {
        const int id = Listen(std::move(fn));
        return Subscription(std::weak_ptr<detail::EventCoreBase>(core_), id);
    }
    // Permanent listener; remove with Remove(id). Returns its id (> 0).
    int Listen(Listener fn) {
        Core& c = core();
        const int id = ++c.nextId;
        auto next = std::make_shared<List>(*c.list);
        next->push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
        c.list = std::move(next);
        return id;
    }
    // Absent id: no-op.
    void Remove(int id) {
        if (core_) core_->Remove(id);
    }
    void Clear() {
        if (!core_) return;
        for (auto& e : *core_->list) e->alive = false;
        core_->list = std::make_shared<List>();
    }
    int Count() const { return core_ ? static_cast<int>(core_->list->size()) : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!core_) return;
        std::shared_ptr<const List> snapshot = core_->list;
        for (const auto& e : *snapshot)
            if (e->alive) e->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int id;
        Listener fn;
        bool alive;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Core final : detail::EventCoreBase {
        std::shared_ptr<List> list = std::make_shared<List>();
        int nextId = 0;
        void Remove(int id) override {
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i]->id == id) {
                    (*list)[i]->alive = false;
                    auto next = std::make_shared<List>(*list);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    list = std::move(next);
                    return;
                }
        }
    };
    Core& core() {
        if (!core_) core_ = std::make_shared<Core>();
        return *core_;
    }
    std::shared_ptr<Core> core_;
};

}  // namespace engine
