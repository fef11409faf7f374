#pragma once
// One pool: copies of one template object, handed out when free and taken back
// by deactivating them. Grows by one copy whenever a request finds none free;
// copies are never destroyed by giving them back.
#include <functional>
#include <vector>

#include "core/RecyclableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class ObjectRecycler {
public:
    using InstantiateCallback = std::function<void(engine::GameObject*)>;

    // Makes `initialCapacity` copies at once, under `parentObject` when given.
    ObjectRecycler(const engine::GameObject* sceneObject, int initialCapacity, engine::GameObject* parentObject,
                   InstantiateCallback onInstantiate);
    ObjectRecycler(const engine::GameObject* sceneObject, int initialCapacity, engine::GameObject* parentObject);

    // The first free copy in creation order, else a new one (unless
    // dontInstantiateNew), marked handed out (active); null when none.
    engine::GameObject* GetNextFree(bool dontInstantiateNew = false);
    // Marks a copy free (inactive) where it is; an object that is not a pooled
    // copy is reported and left alone.
    void FreeObject(engine::GameObject* objectToFree);
    // Every copy back under the root (keeping its world placement) and free.
    void FreeAllObjects();
    // Destroys every copy and the root object.
    void DestroyAllObjects();
    const std::vector<engine::Handle<RecyclableObject>>& GetObjectList() const { return _objectList; }

private:
    RecyclableObject* MakeCopy();
    static void DestroyObject(engine::GameObject* anObject);

    InstantiateCallback OnInstantiate;
    std::vector<engine::Handle<RecyclableObject>> _objectList;
    engine::Handle<const engine::GameObject> _objectToRecycle;
    engine::Handle<engine::GameObject> _parentObject;
};
