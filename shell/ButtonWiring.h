#pragma once
// The button listeners a component adds while it is enabled: Add wires a button
// to a handler, Clear (from OnDisable) removes every listener it added. A copy
// (a cloned component) holds none.
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Quillet {

class ButtonWiring {
public:
    ButtonWiring() = default;
    ButtonWiring(const ButtonWiring&) {}
    ButtonWiring& operator=(const ButtonWiring&) { return *this; }
    ~ButtonWiring() { Clear(); }

    void Add(const engine::Handle<engine::Button>& button, std::function<void()> handler) {
        if (engine::Button* b = button.get()) listeners_.emplace_back(button, b->onClick.AddListener(std::move(handler)));
    }
    // Calls owner->handler() while the owner lives.
    template <class T>
    void Add(const engine::Handle<engine::Button>& button, T* owner, void (T::*handler)()) {
        engine::Handle<T> self(owner);
        Add(button, [self, handler] {
            if (T* o = self.get()) (o->*handler)();
        });
    }
    void Clear() {
        for (auto& [button, id] : listeners_)
            if (engine::Button* b = button.get()) b->onClick.RemoveListener(id);
        listeners_.clear();
    }

private:
    std::vector<std::pair<engine::Handle<engine::Button>, int>> listeners_;
};

}  // namespace Quillet
