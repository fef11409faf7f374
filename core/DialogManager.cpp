/*
 * Loads dialogs on demand, keeps one instance per type and hands out the sorting orders that stack
 * them. _pool holds the loaded instances, shown or hidden, while the static ListActiveDialog holds
 * those being shown or animating out. Dialog edits that list through the static helpers, then
 * calls HandleDialogChange and, after a close, AfterListChanged, which may put the counter back.
 * LateUpdate sweeps the list for hides that got stuck and for destroyed dialogs.
 */
#include "core/DialogManager.h"

#include <algorithm>

#include "core/LDebug.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace Pellam::Dialog {

void DialogManager::HandleAwake() {
    _pool.clear();
    // The list is static and outlives a manager, so a new one must drop what an earlier one left.
    ListActiveDialog.clear();
    NowSortingOrder = StartSortingOrder;
    // Dialogs live under the manager: a manager on a root object of its own (not
    // part of the kept "BasicComponent") keeps that root across scene loads, so
    // no scene switch takes a listed dialog away.
    if (gameObject()->parent() == nullptr) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void DialogManager::PruneList() {
    std::erase_if(ListActiveDialog, [](const engine::Handle<Dialog>& h) { return h.get() == nullptr; });
}

bool DialogManager::IsListed(const Dialog* dialog) {
    // A destroyed dialog's handle also yields null, so without this test a null argument could
    // match it.
    if (!dialog) return false;
    return std::any_of(ListActiveDialog.begin(), ListActiveDialog.end(),
                       [dialog](const engine::Handle<Dialog>& h) { return h.get() == dialog; });
}

void DialogManager::AddToList(Dialog* dialog) {
    PruneList();
    if (dialog && !IsListed(dialog)) ListActiveDialog.emplace_back(dialog);
}

// Leaves the counter alone, even when the list becomes empty. Activate relies on this when it
// takes a closing dialog out and adds it again: a sole dialog at 101 comes back at 102.
void DialogManager::RemoveFromList(const Dialog* dialog) {
    auto it = std::find_if(ListActiveDialog.begin(), ListActiveDialog.end(),
                           [dialog](const engine::Handle<Dialog>& h) { return h.get() == dialog; });
    if (it != ListActiveDialog.end()) ListActiveDialog.erase(it);
    PruneList();
}

// A topside dialog uses up a step too: starting from 100, a normal dialog gets 101, a topside one
// 900 (counter 102) and the next normal one 103. Once the counter reaches 899 it stays there, and
// further normal dialogs share that order.
int DialogManager::NextSortingOrder(bool topside) {
    ++NowSortingOrder;
    // Stacked dialogs stay below the always-on-top order.
    if (NowSortingOrder >= MaxSortingOrder) NowSortingOrder = MaxSortingOrder - 1;
    return topside ? MaxSortingOrder : NowSortingOrder;
}

void DialogManager::AfterListChanged() {
    PruneList();
    // The counter is not lowered while a dialog remains. With 101, 102 and 103 shown, closing 102
    // makes the next one 104, above all of them.
    if (ListActiveDialog.empty()) NowSortingOrder = StartSortingOrder;
}

void DialogManager::LateUpdate() {
    // A delayed removal whose runner went away (a runner that was not kept
    // across a scene load) would leave its dialog listed and shown for good.
    bool changed = false;
    // Works on a copy, because finishing a hide removes the dialog from the list and raises
    // OnDialogChanged, whose listeners may change the list as well.
    const auto listed = ListActiveDialog;
    for (const auto& handle : listed)
        if (Dialog* dialog = handle.get()) changed |= dialog->RecoverStalledHide();
    const size_t before = ListActiveDialog.size();
    PruneList();
    // The size differs when a listed dialog was destroyed from outside; the counter may then need
    // resetting, though OnDialogChanged is not raised for it.
    if (changed || before != ListActiveDialog.size()) AfterListChanged();
}

// The full name comes first, so two types with the same short name can each have their own
// template.
std::pair<std::string, std::string> DialogManager::TemplatePaths(const engine::TypeInfo& type) {
    return {engine::StringFormat("{0}/{1}", DialogResourcesPath, type.fullName),
            engine::StringFormat("{0}/{1}", DialogResourcesPath, type.shortName)};
}

Dialog* DialogManager::GetDialogByType(const engine::TypeInfo& type) {
    auto it = std::find_if(_pool.begin(), _pool.end(), [&](const auto& entry) { return entry.first == type.fullName; });
    if (it != _pool.end()) {
        if (Dialog* pooled = it->second.get()) return pooled;
        _pool.erase(it);  // destroyed from outside: load it afresh
    }
    Dialog* dialog = LoadDialog(type);
    // A failed load is not pooled, so the next request tries again.
    if (!dialog) return nullptr;
    // LoadDialog returns the object active, since its set-up needs that; it is hidden here until
    // Activate.
    dialog->gameObject()->SetActive(false);
    _pool.emplace_back(type.fullName, engine::Handle<Dialog>(dialog));
    return dialog;
}

Dialog* DialogManager::LoadDialog(const engine::TypeInfo& type) {
    const auto [fullPath, shortPath] = TemplatePaths(type);
    LDebug::Log(engine::StringFormat("Load {0} from {1}", type.fullName, fullPath));
    std::string path;
    if (engine::Templates::Has(fullPath))
        path = fullPath;
    else if (engine::Templates::Has(shortPath))
        path = shortPath;
    if (path.empty()) {
        engine::Log::Error("No dialog template for " + type.fullName + ": tried " + fullPath + " and " + shortPath);
        return nullptr;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(path, gameObject(), false);
    if (!copy) {
        engine::Log::Error("The dialog template " + path + " built nothing");
        return nullptr;
    }
    engine::Transform* t = copy->transform();
    // Clears any offset, rotation or scale of the template, so the dialog sits exactly on the
    // manager's object.
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3{1, 1, 1});
    copy->SetActive(true);  // the dialog's set-up runs now
    // Searches the copy's own object for the base type, so the template's root must carry the
    // dialog; GetDialog then casts to the requested type and gives null on a mismatch.
    Dialog* dialog = copy->GetComponent<Dialog>();
    if (!dialog) {
        engine::Log::Error("The dialog template " + path + " has no dialog component");
        // Without this the useless copy would stay under the manager, outside the pool.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    return dialog;
}

bool DialogManager::IsActiveByName(std::string_view fullName) const {
    for (const auto& [name, handle] : _pool)
        if (name == fullName) return handle.get() && handle->gameObject()->activeSelf();
    return false;
}

bool DialogManager::ContainDialog(std::string_view id) const {
    return std::any_of(_pool.begin(), _pool.end(), [&](const auto& entry) { return entry.first == id; });
}

bool DialogManager::HaveActiveDialog() const {
    return std::any_of(_pool.begin(), _pool.end(),
                       [](const auto& entry) { return entry.second.get() && entry.second->gameObject()->activeSelf(); });
}

void DialogManager::HideAllDialog() {
    // Closing runs OnClose callbacks, which may load another dialog and grow _pool, so the loop
    // walks a copy.
    const auto pool = _pool;
    for (const auto& [name, handle] : pool)
        if (Dialog* dialog = handle.get(); dialog && dialog->gameObject()->activeSelf()) dialog->DeactivateDirectly();
}

void DialogManager::ClearAllDialog() {
    for (auto it = _pool.begin(); it != _pool.end();) {
        Dialog* dialog = it->second.get();
        // This also spares a dialog that is still animating out.
        if (dialog && dialog->gameObject()->activeSelf()) {
            ++it;
            continue;
        }
        if (dialog) engine::Object::Destroy(dialog->gameObject());
        it = _pool.erase(it);
    }
    // While a shown dialog remains the counter is kept, so the next one still goes above it.
    if (_pool.empty()) NowSortingOrder = StartSortingOrder;
}

}  // namespace Pellam::Dialog
