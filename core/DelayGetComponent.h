#pragma once
// Looks a component up on a given object on first use and keeps it. Once found it
// is never looked up again (unless it was destroyed), even for another target.
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

template <class T>
class DelayGetComponent {
public:
    T* Get(const engine::GameObject* target) {
        if (!instance_.get() && target) instance_ = target->GetComponent<T>();
        if (!instance_.get())
            engine::Log::Error((target ? target->name() : std::string("null")) + " not get component " +
                               engine::TypeOf<T>().fullName);
        return instance_.get();
    }

private:
    engine::Handle<T> instance_;
};
