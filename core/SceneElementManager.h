#pragma once
// The process-wide registry of live scene elements, by id and by exact run-time
// type. Types match exactly: a request for a base type finds no derived element.
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/SceneElement.h"
#include "core/Singleton.h"

namespace Zorvik {

class SceneElementManager final : public Utils::Singleton<SceneElementManager> {
    friend class Utils::Singleton<SceneElementManager>;

public:
    // The maps exist from construction; called by the application root at start.
    void Init() {}

    void RegisterElement(SceneElement* element) { RegisterElement(element, std::any{}); }
    // Adds the element, injects its dependencies, then runs its Init(data).
    void RegisterElement(SceneElement* element, const std::any& data);
    // Registers a set in three passes (add each, inject each, Init each), so
    // elements of one set can be injected into each other in any order.
    void RegisterElements(const std::vector<SceneElement*>& elements);
    // False (and an error) for a taken id.
    bool TryAddElementToDictioinary(SceneElement* element);
    void InjectDependencies(SceneElement* targetElement);
    // Frees and forgets the registered element. An element whose id is held by
    // another element (a rejected duplicate) leaves that element registered.
    void UnregisterElement(SceneElement* element);
    bool ContainsElement(const SceneElement* element) const;

    // Null when no element of exactly that type is registered; the first one
    // when the type has one element or id is empty; else the element under id,
    // which must be of that type (another type resolves to null and is logged).
    SceneElement* Resolve(std::type_index type, std::string_view id) const;
    template <class T>
    T* Resolve() const {
        return dynamic_cast<T*>(Resolve(std::type_index(typeid(T)), {}));
    }
    // Empties both maps without freeing the elements.
    void ClearElements();

    size_t TypeCount() const { return _typeToElements.size(); }
    // Forgets elements destroyed without being unregistered (their scene went
    // away), so their ids can be taken again. Runs before every addition.
    void PruneDestroyed();

private:
    SceneElementManager() = default;
    std::unordered_map<std::type_index, std::vector<engine::Handle<SceneElement>>> _typeToElements;
    std::unordered_map<std::string, engine::Handle<SceneElement>> _idToElement;
};

}  // namespace Zorvik
