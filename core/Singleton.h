#pragma once
// Plain-object singletons.
//
// Zorvik::Utils::Singleton<T>: built on first access under a per-type lock through
// T's non-public parameterless constructor. A type opts in like this:
//
//     class App final : public Zorvik::Utils::Singleton<App> {
//         friend class Zorvik::Utils::Singleton<App>;
//         App();   // private
//     };
//
// A type whose parameterless constructor is public is refused at run time with
// "A private or protected constructor is missing for '<T>'.".
//
// A constructor that (directly or through what it calls) asks for its own
// Instance() would start a second construction inside the first. That is detected:
// the nested call logs an error and throws std::logic_error, so nothing half-built
// is ever published.
//
// CustomUtils::Singleton<T>: a plain object that registers itself in its constructor.
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/TypeName.h"
#include "engine/log/Log.h"

namespace Zorvik::Utils {

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance() {
        if (T* ready = instance_.load(std::memory_order_acquire)) return *ready;
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (T* ready = instance_.load(std::memory_order_acquire)) return *ready;
        if (building_) {
            // Same thread, inside T's own constructor: the lock let us in again.
            const std::string message = "Re-entrant " + TypeShortName<T>() +
                                        "::Instance during its own construction; nothing it builds may ask for it.";
            engine::Log::Error(message);
            throw std::logic_error(message);
        }
        if constexpr (std::is_default_constructible_v<T>) {
            throw std::logic_error("A private or protected constructor is missing for '" + TypeShortName<T>() + "'.");
        } else {
            building_ = true;
            struct ClearFlag {
                ~ClearFlag() { building_ = false; }
            } clearFlag;
            std::unique_ptr<T> made(new T());  // T befriends this class
            owner_ = std::move(made);
            instance_.store(owner_.get(), std::memory_order_release);
            return *owner_;
        }
    }

    // Whether an instance is published now; never builds one.
    static bool IsCreated() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // Runs OnDispose, then drops the published instance; the next Instance() builds a
    // new one. The object is destroyed: references taken before are no longer valid.
    virtual void Dispose() {
        OnDispose();
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (instance_.load(std::memory_order_acquire) != static_cast<T*>(this)) return;
        instance_.store(nullptr, std::memory_order_release);
        std::unique_ptr<T> doomed = std::move(owner_);  // destroys *this on scope exit
    }

protected:
    Singleton() = default;
    virtual void OnDispose() {}

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::unique_ptr<T> owner_;
    static inline std::recursive_mutex lock_;
    static inline bool building_ = false;  // only read and written under lock_
};

}  // namespace Zorvik::Utils

namespace CustomUtils {

template <class T>
class Singleton {
public:
    static T* Instance() { return static_cast<T*>(instance_); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (instance_ != nullptr) {
            engine::Log::Error("[Singleton] Instance (" + TypeShortName<T>() + ") existed!");
            return;
        }
        instance_ = this;  // read as T only once T is fully built
    }
    // The published object going away must not leave a dangling instance behind.
    virtual ~Singleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace CustomUtils
