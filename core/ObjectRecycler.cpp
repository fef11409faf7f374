/*
 * Pools clones of one template and tracks whether each is free through a flag on its
 * RecyclableObject. _objectList holds handles to free and handed-out copies alike, so giving a
 * copy back changes its flag and not the list. MakeCopy is the one place that adds entries, both
 * for the initial fill and when GetNextFree finds nothing free. A copy destroyed elsewhere leaves
 * a null handle, which GetNextFree erases and the bulk methods step over.
 */
#include "core/ObjectRecycler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

ObjectRecycler::ObjectRecycler(const engine::GameObject* sceneObject, int initialCapacity,
                               engine::GameObject* parentObject, InstantiateCallback onInstantiate)
    : OnInstantiate(std::move(onInstantiate)),
      _objectToRecycle(sceneObject),
      _parentObject(parentObject) {
    // A negative capacity counts as 0; cast to size_t unchecked, it would ask reserve for an
    // enormous size.
    const int count = std::max(0, initialCapacity);
    _objectList.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) MakeCopy();
}

ObjectRecycler::ObjectRecycler(const engine::GameObject* sceneObject, int initialCapacity,
                               engine::GameObject* parentObject)
    : ObjectRecycler(sceneObject, initialCapacity, parentObject, nullptr) {}

RecyclableObject* ObjectRecycler::MakeCopy() {
    const engine::GameObject* source = _objectToRecycle.get();
    if (source == nullptr) {
        engine::Log::Error("A recycler's template object is missing; no copy is made.");
        return nullptr;
    }
    // Under the root with the template's local placement.
    engine::GameObject* clone = engine::Object::Instantiate(source, _parentObject.get(), false);
    if (clone == nullptr) return nullptr;
    RecyclableObject* recyclable = clone->GetOrAddComponent<RecyclableObject>();
    recyclable->SetIsAvailabe(true);
    _objectList.emplace_back(recyclable);
    // Runs last, so the callback gets a copy that is already listed and marked free, including
    // those made by the constructor.
    if (OnInstantiate) OnInstantiate(clone);
    return recyclable;
}

engine::GameObject* ObjectRecycler::GetNextFree(bool dontInstantiateNew) {
    RecyclableObject* found = nullptr;
    for (auto it = _objectList.begin(); it != _objectList.end();) {
        RecyclableObject* r = it->get();
        if (r == nullptr) {
            // A copy destroyed from outside would be met on every request: drop it.
            engine::Log::Warning("An object from recycler [" +
                                 (_parentObject.get() ? _parentObject->name() : std::string("null")) +
                                 "] is already destroyed.");
            // erase returns the following entry, hence no ++it on this path. With [destroyed, in
            // use, free] the first is dropped, the second skipped and the third handed out,
            // leaving two entries.
            it = _objectList.erase(it);
            continue;
        }
        if (r->IsAvailabe()) {
            found = r;
            break;
        }
        ++it;
    }
    if (found == nullptr && !dontInstantiateNew) found = MakeCopy();
    if (found == nullptr) return nullptr;
    // Needed for reused and new copies alike, because MakeCopy leaves a new one marked free.
    found->HandOut();
    return found->gameObject();
}

void ObjectRecycler::FreeObject(engine::GameObject* objectToFree) {
    if (objectToFree == nullptr || objectToFree->IsDestroyed()) return;
    if (RecyclableObject* r = objectToFree->GetComponent<RecyclableObject>()) {
        // The test is for the component, not for membership in _objectList. The parent is left
        // unchanged, unlike in FreeAllObjects.
        r->SetIsAvailabe(true);
        return;
    }
    engine::Log::Error("Try to free [" + objectToFree->name() + "] that is not recyclable.");
}

void ObjectRecycler::FreeAllObjects() {
    engine::GameObject* root = _parentObject.get();
    for (const auto& handle : _objectList) {
        RecyclableObject* r = handle.get();
        if (r == nullptr) {
            engine::Log::Warning("An object from recycler [" + (root ? root->name() : std::string("null")) +
                                 "] is already destroyed.");
            // The null handle stays listed, so the warning repeats on each call until GetNextFree
            // erases the entry.
            continue;
        }
        engine::GameObject* copy = r->gameObject();
        if (root != nullptr && copy->parent() != root) copy->SetParent(root, true);
        r->SetIsAvailabe(true);
    }
}

void ObjectRecycler::DestroyAllObjects() {
    for (const auto& handle : _objectList)
        if (RecyclableObject* r = handle.get()) DestroyObject(r->gameObject());
    if (engine::GameObject* root = _parentObject.get()) DestroyObject(root);
    // Destruction waits for the end of the frame, so the list is emptied now to keep GetNextFree
    // from handing out a copy that is about to go.
    _objectList.clear();
}

void ObjectRecycler::DestroyObject(engine::GameObject* anObject) {
    // The game is always running: destroy at the end of the frame.
    engine::Object::Destroy(anObject);
}
