#pragma once
// Scene-component singleton in which the first component to awake wins; later
// copies log an error and destroy their own object. Nothing is created on access.
#include <string>

#include "core/SingletonCore.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace CustomUtils {

template <class T>
class SingletonMono : public engine::Component {
    using Core = gearfront_singleton::SingletonCore<T, gearfront_singleton::Holding::Scene>;

public:
    // The first component that awoke, or nullptr (also once it was destroyed).
    static T* Instance() { return Core::Peek(); }

protected:
    // The creation handler. A type that overrides Awake must call the base's first.
    void Awake() override {
        if (Core::Claim(static_cast<T*>(this))) return;
        engine::Log::Error("[SingletonMono<" + engine::TypeOf<T>().shortName + ">] Creating new Instance but " +
                           Core::Peek()->gameObject()->name() + " existed, destroying: " + gameObject()->name());
        engine::Object::Destroy(gameObject());
    }
};

}  // namespace CustomUtils
