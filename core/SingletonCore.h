#pragma once
// The one implementation behind the game's singleton templates: where the one
// instance of a type is kept, how a first access makes it, and whether a
// candidate becomes the instance. Each template the game derives from is a thin
// wrapper that picks the holding and the maker and keeps its own rule:
//
//   template                     holding  first access makes        a second candidate
//   Zorvik::Utils::Singleton     owned    T, under the lock          -
//   CustomUtils::Singleton       self     nothing                    logged, not the instance
//   MonoSingleton                scene    the one found, or a        stays alive, not the
//                                         temporary object           instance
//   CustomUtils::SingletonMono   scene    nothing                    logged and destroyed
//   ScriptableSingleton          owned    the asset (a warning       -
//                                         when it is missing)
//   ScriptableResSingleton       owned    the asset (an error)       -
//   ScriptableConfigGroup        owned    the table                  -
//
// An owned instance is made under a per-type lock and published only once it is
// complete; a maker that asks for the instance it is making fails loudly
// (logged, std::logic_error) instead of building a second one.
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/scene/Handle.h"

namespace gearfront_singleton {

enum class Holding {
    Owned,  // kept here (std::unique_ptr) until released
    Scene,  // owned by its scene; kept as a weak handle that reads null once it is destroyed
    Self,   // the object publishes itself while it lives (its own base's pointer is kept)
};

// Stored is what a self-held instance publishes (its singleton base); T otherwise.
template <class T, Holding H, class Stored = T>
class SingletonCore {
public:
    // What a maker returns: the new owned object, or the object to publish.
    using Made = std::conditional_t<H == Holding::Owned, std::unique_ptr<T>, T*>;

    // The instance now, or nullptr; never makes one.
    static T* Peek() {
        if constexpr (H == Holding::Scene)
            return slot_.get();
        else
            return static_cast<T*>(slot_.load(std::memory_order_acquire));
    }

    // The instance; on a first access the result of make() is published (nullptr
    // from a scene or self maker leaves none). An owned instance is made once
    // whichever thread asks.
    template <class Make>
    static T* GetOrMake(Make&& make) {
        if (T* ready = Peek()) return ready;
        if constexpr (H == Holding::Owned) {
            std::lock_guard<std::recursive_mutex> guard(lock_);
            if (T* ready = Peek()) return ready;
            if (building_) {
                // Same thread, inside the maker: the lock let it in again.
                const std::string message = "Re-entrant " + TypeShortName<T>() +
                                            "::Instance during its own construction; nothing it builds may ask for it.";
                engine::Log::Error(message);
                throw std::logic_error(message);
            }
            building_ = true;
            struct ClearFlag {
                ~ClearFlag() { building_ = false; }
            } clearFlag;
            owner_ = make();
            slot_.store(owner_.get(), std::memory_order_release);
            return owner_.get();
        } else {
            Publish(make());
            return Peek();
        }
    }

    // Publishes the candidate when no instance is set; whether it is the instance now.
    static bool Claim(Stored* candidate) {
        static_assert(H != Holding::Owned, "an owned instance is only made by GetOrMake");
        if (!Is(nullptr)) return Is(candidate);
        Publish(candidate);
        return true;
    }

    // Forgets the instance if it is this one (an owned one is destroyed).
    static void Release(const Stored* instance) {
        if constexpr (H == Holding::Owned) {
            std::lock_guard<std::recursive_mutex> guard(lock_);
            if (Is(instance)) Reset();
        } else if (Is(instance)) {
            Reset();
        }
    }

    // Forgets the instance, whichever it is (an owned one is destroyed); the next
    // access starts again.
    static void Reset() {
        if constexpr (H == Holding::Owned) {
            std::lock_guard<std::recursive_mutex> guard(lock_);
            slot_.store(nullptr, std::memory_order_release);
            std::unique_ptr<T> doomed = std::move(owner_);  // may be the caller itself
        } else if constexpr (H == Holding::Scene) {
            slot_.Reset();
        } else {
            slot_.store(nullptr, std::memory_order_release);
        }
    }

private:
    // Compares what is published without casting it: a self-held object asks
    // while it is being built or destroyed, when it is not a T.
    static bool Is(const Stored* instance) {
        if constexpr (H == Holding::Scene)
            return slot_.get() == instance;
        else
            return slot_.load(std::memory_order_acquire) == instance;
    }
    static void Publish(Stored* instance) {
        if constexpr (H == Holding::Scene)
            slot_ = instance;
        else
            slot_.store(instance, std::memory_order_release);
    }

    using Slot = std::conditional_t<H == Holding::Scene, engine::Handle<T>, std::atomic<Stored*>>;
    static inline Slot slot_{};
    static inline std::unique_ptr<T> owner_;  // owned holding only
    static inline std::recursive_mutex lock_;
    static inline bool building_ = false;  // only read and written under lock_
};

}  // namespace gearfront_singleton
