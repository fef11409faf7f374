#pragma once
// Base of pooled components whose pool is named after their own type (the type's
// full name: "Namespace.Type", or the bare name outside any namespace).
//
//   SoundPoint* p = PoolAbstractObject::Create<SoundPoint>(2.0f);  // back by itself after 2 s
//   coin->Free<CoinFlyObject>();
#include <string>

#include "core/DelayGetComponent.h"
#include "core/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

class PoolAbstractObject : public engine::Component {
public:
    // A copy from the pool named after T and its T; null (with an error) when no
    // pool is named after T or the copy carries no T (the copy goes back then).
    template <class T>
    static T* Create() {
        return Take<T>(Manager() ? Manager()->CreateObject(PoolId<T>()) : nullptr);
    }
    // The same; the copy returns to its pool by itself after `duration` scaled seconds.
    template <class T>
    static T* Create(float duration) {
        return Take<T>(Manager() ? Manager()->CreateObject(PoolId<T>(), duration) : nullptr);
    }

    // Back under the root of pool T (keeping the world placement) and free there.
    // Nothing while quitting or when no pool manager exists (never creates one).
    template <class T>
    void Free() {
        if (MonoSingleton<PoolManager>::IsQuiting || !MonoSingleton<PoolManager>::IsInited()) return;
        PoolManager* manager = PoolManager::Instance();
        const std::string id = PoolId<T>();
        engine::Transform* root = manager->GetRootTransform(id);
        if (root == nullptr) {
            engine::Log::Error("No pool named " + id + " to free " + name() + " into.");
            return;
        }
        gameObject()->SetParent(root->gameObject(), true);
        manager->FreeObject(id, gameObject());
    }

    template <class T>
    static std::string PoolId() {
        return engine::TypeOf<T>().fullName;
    }

    // The object's rectangle transform, looked up once.
    engine::RectTransform* RectTransform();

protected:
    PoolAbstractObject() = default;

private:
    static PoolManager* Manager() {
        PoolManager* m = PoolManager::Instance();
        if (m == nullptr) engine::Log::Error("No pool manager: nothing is handed out.");
        return m;
    }
    template <class T>
    static T* Take(engine::GameObject* copy) {
        if (copy == nullptr) {
            engine::Log::Error("No pooled copy of " + PoolId<T>() + " could be handed out.");
            return nullptr;
        }
        if (T* t = copy->GetComponent<T>()) return t;
        engine::Log::Error("A copy of pool " + PoolId<T>() + " carries no " + PoolId<T>() + "; it goes back.");
        PoolManager::Instance()->FreeObject(PoolId<T>(), copy);
        return nullptr;
    }

    DelayGetComponent<engine::RectTransform> _delayGetRect;
};
