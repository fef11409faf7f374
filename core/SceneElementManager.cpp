/*
 * Keeps two maps in step, from run-time type to handles and from id to handle, and fills declared
 * members from them. Registration adds the element, lets it declare its injections to a
 * RegistryInjector that calls back into Resolve, then runs Init. Unregistering runs Free and
 * removes both entries. Entries of elements destroyed in between stay until PruneDestroyed runs.
 */
#include "core/SceneElementManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Zorvik {

namespace {

class RegistryInjector final : public ElementInjector {
public:
    explicit RegistryInjector(const SceneElementManager& manager) : manager_(manager) {}

protected:
    SceneElement* Resolve(std::type_index type, std::string_view name) override { return manager_.Resolve(type, name); }

private:
    const SceneElementManager& manager_;
};

// Taking typeid of a reference gives the dynamic type, so a Shop passed as SceneElement& is filed
// under Shop.
std::type_index TypeOf(const SceneElement& element) { return std::type_index(typeid(element)); }

}  // namespace

void SceneElementManager::RegisterElement(SceneElement* element, const std::any& data) {
    if (!TryAddElementToDictioinary(element)) return;
    InjectDependencies(element);
    element->Init(data);
}

void SceneElementManager::RegisterElements(const std::vector<SceneElement*>& elements) {
    for (SceneElement* e : elements) TryAddElementToDictioinary(e);
    for (SceneElement* e : elements) InjectDependencies(e);
    // The earlier passes do not filter the list, so null and destroyed entries must be skipped
    // here too.
    for (SceneElement* e : elements)
        if (e && !e->IsDestroyed()) e->Init(std::any{});
}

bool SceneElementManager::TryAddElementToDictioinary(SceneElement* element) {
    if (!element || element->IsDestroyed()) return false;
    PruneDestroyed();
    if (_idToElement.count(element->ID) != 0) {
        engine::Log::Error("An element with the same id [" + element->ID + "] already exists.");
        return false;
    }
    _typeToElements[TypeOf(*element)].emplace_back(element);
    _idToElement.emplace(element->ID, engine::Handle<SceneElement>(element));
    return true;
}

void SceneElementManager::InjectDependencies(SceneElement* targetElement) {
    if (!targetElement || targetElement->IsDestroyed()) return;
    // Lives only for this call, so DeclareInjections must not keep a reference to it.
    RegistryInjector injector(*this);
    targetElement->DeclareInjections(injector);
}

void SceneElementManager::UnregisterElement(SceneElement* element) {
    if (!element) return;
    auto it = _idToElement.find(element->ID);
    // The id may belong to another element (this one was refused as a duplicate):
    // that element stays registered.
    if (it == _idToElement.end() || !it->second.SameAs(element)) {
        engine::Log::Error("Element manager doesn't contain an element with ID [" + element->ID + "]");
        return;
    }
    // Both entries still exist while Free runs, so it can resolve this element; it must not change
    // the registry, because the iterator is used afterwards.
    element->Free();
    _idToElement.erase(it);
    auto list = _typeToElements.find(TypeOf(*element));
    if (list == _typeToElements.end()) return;
    auto& v = list->second;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& h) { return h.SameAs(element); }), v.end());
    // Dropping the emptied list keeps TypeCount from counting a type without entries.
    if (v.empty()) _typeToElements.erase(list);
}

bool SceneElementManager::ContainsElement(const SceneElement* element) const {
    return element && _idToElement.count(element->ID) != 0;
}

SceneElement* SceneElementManager::Resolve(std::type_index type, std::string_view id) const {
    auto list = _typeToElements.find(type);
    if (list == _typeToElements.end() || list->second.empty()) return nullptr;
    // With one Wallet registered, a request for "MainWallet" returns it whatever its ID; with two,
    // the id decides.
    if (list->second.size() == 1 || id.empty()) return list->second.front().get();
    auto named = _idToElement.find(std::string(id));
    if (named == _idToElement.end()) return nullptr;
    SceneElement* found = named->second.get();
    // Ids are shared across types. Without this check a derived element would pass the injector's
    // dynamic_cast and break exact matching.
    if (found && std::type_index(typeid(*found)) != type) {
        engine::Log::Error("Element [" + std::string(id) + "] is a " + found->GetTypeInfo().fullName +
                           ", not of the requested type");
        return nullptr;
    }
    return found;
}

void SceneElementManager::PruneDestroyed() {
    for (auto it = _idToElement.begin(); it != _idToElement.end();)
        it = it->second.get() ? std::next(it) : _idToElement.erase(it);
    for (auto it = _typeToElements.begin(); it != _typeToElements.end();) {
        auto& v = it->second;
        v.erase(std::remove_if(v.begin(), v.end(), [](const auto& h) { return !h.get(); }), v.end());
        it = v.empty() ? _typeToElements.erase(it) : std::next(it);
    }
}

void SceneElementManager::ClearElements() {
    _typeToElements.clear();
    _idToElement.clear();
}

}  // namespace Zorvik
