#pragma once
// Scene-component singleton in which the first component to awake wins; later
// copies log an error and destroy their own object. Nothing is created on access.
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace CustomUtils {

template <class T>
class SingletonMono : public engine::Component {
public:
    // The first component that awoke, or nullptr (also once it was destroyed).
    static T* Instance() { return instance_.get(); }

protected:
    // The creation handler. A type that overrides Awake must call the base's first.
    void Awake() override {
        if (T* existing = instance_.get(); existing && existing != static_cast<T*>(this)) {
            engine::Log::Error("[SingletonMono<" + engine::TypeOf<T>().shortName + ">] Creating new Instance but " +
                               existing->gameObject()->name() + " existed, destroying: " + gameObject()->name());
            engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace CustomUtils
