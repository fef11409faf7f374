#pragma once
// Listener list of a widget (button click, toggle/slider value change ...).
// Template-bound listeners (AddPersistentListener, set when a template is
// built) run first, then runtime listeners in insertion order. RemoveAllListeners
// drops the runtime ones only. Changes during an Invoke apply from the next one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // A copied widget keeps its template-bound listeners, not the runtime ones.
    UiEvent(const UiEvent& o) : persistent_(o.persistent_) {}
    UiEvent& operator=(const UiEvent& o) {
        persistent_ = o.persistent_;
        runtime_.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        runtime_.push_back({++nextId_, std::make_shared<Listener>(std::move(fn))});
        return nextId_;
    }
    void RemoveListener(int id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if (it->id == id) { runtime_.erase(it); return; }
    }
    void RemoveAllListeners() { runtime_.clear(); }
    int AddPersistentListener(Listener fn) {
        persistent_.push_back({++nextId_, std::make_shared<Listener>(std::move(fn))});
        return nextId_;
    }

    void Invoke(Args... args) const {
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const auto& e : persistent) (*e.fn)(args...);
        for (const auto& e : runtime) (*e.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    int nextId_ = 0;
};

}  // namespace engine
