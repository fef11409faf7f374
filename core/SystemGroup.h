#pragma once
// The registry of game systems: one PelSystem per type, keyed by the type named in
// the registration call. Main thread only.
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/PelSystem.h"
#include "core/TypeName.h"
#include "engine/log/Log.h"

class SystemGroup {
public:
    // A second registration of T logs "System already registered: <T>" and keeps the
    // first (the second receives no Init). Otherwise stores the system, then runs Init.
    template <class T>
    void RegisterSystem(std::unique_ptr<T> system) {
        static_assert(std::is_base_of_v<PelSystem, T>, "systems derive from PelSystem");
        const std::type_index key(typeid(T));
        if (typeToSystem_.count(key) != 0) {
            engine::Log::Error("System already registered: " + TypeFullName<T>());
            return;
        }
        PelSystem* raw = system.get();
        typeToSystem_.emplace(key, std::move(system));
        order_.push_back(key);
        raw->Init();
    }

    // Runs Destroy on the system of T, then removes it; nothing when absent.
    template <class T>
    void UnregisterSystem() {
        const std::type_index key(typeid(T));
        auto it = typeToSystem_.find(key);
        if (it == typeToSystem_.end()) return;
        it->second->Destroy();
        // Destroy may have touched the registry; look the entry up again.
        it = typeToSystem_.find(key);
        if (it == typeToSystem_.end()) return;
        std::unique_ptr<PelSystem> doomed = std::move(it->second);
        typeToSystem_.erase(it);
        std::erase(order_, key);
    }

    // The system registered under T; std::out_of_range when T was never registered.
    template <class T>
    T& GetSystem() const {
        auto it = typeToSystem_.find(std::type_index(typeid(T)));
        if (it == typeToSystem_.end())
            throw std::out_of_range("System not registered: " + TypeFullName<T>());
        return static_cast<T&>(*it->second);
    }

    template <class T>
    bool HasSystem() const {
        return typeToSystem_.count(std::type_index(typeid(T))) != 0;
    }

    int Count() const { return static_cast<int>(typeToSystem_.size()); }
    // Registered types in registration order.
    const std::vector<std::type_index>& Order() const { return order_; }

private:
    std::unordered_map<std::type_index, std::unique_ptr<PelSystem>> typeToSystem_;
    std::vector<std::type_index> order_;
};
