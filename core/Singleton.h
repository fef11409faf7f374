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
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/SingletonCore.h"
#include "core/TypeName.h"
#include "engine/log/Log.h"

namespace Zorvik::Utils {

template <class T>
class Singleton {
    using Core = gearfront_singleton::SingletonCore<T, gearfront_singleton::Holding::Owned>;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance() {
        return *Core::GetOrMake([]() -> std::unique_ptr<T> {
            if constexpr (std::is_default_constructible_v<T>)
                throw std::logic_error("A private or protected constructor is missing for '" + TypeShortName<T>() +
                                       "'.");
            else
                return std::unique_ptr<T>(new T());  // T befriends this class
        });
    }

    // Whether an instance is published now; never builds one.
    static bool IsCreated() { return Core::Peek() != nullptr; }

    // Runs OnDispose, then drops the published instance; the next Instance() builds a
    // new one. The object is destroyed: references taken before are no longer valid.
    virtual void Dispose() {
        OnDispose();
        Core::Release(static_cast<T*>(this));  // destroys *this when it is the instance
    }

protected:
    Singleton() = default;
    virtual void OnDispose() {}
};

}  // namespace Zorvik::Utils

namespace CustomUtils {

template <class T>
class Singleton {
    using Core = gearfront_singleton::SingletonCore<T, gearfront_singleton::Holding::Self, Singleton>;

public:
    static T* Instance() { return Core::Peek(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // Read as T only once T is fully built.
    Singleton() {
        if (!Core::Claim(this)) engine::Log::Error("[Singleton] Instance (" + TypeShortName<T>() + ") existed!");
    }
    // The published object going away must not leave a dangling instance behind.
    virtual ~Singleton() { Core::Release(this); }
};

}  // namespace CustomUtils
