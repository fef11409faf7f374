#pragma once
// Owner of every dialog: loads a dialog type's template once ("Dialogs/" + the
// type's full name, else its short name), keeps the one instance hidden under
// its own object until shown, stacks shown dialogs by canvas sorting order and
// hides or destroys them all.
//
// The game keeps the manager on the persistent "BasicComponent" object; a
// manager made any other way keeps its own root across scene loads, so a
// listed dialog never loses its object to a scene switch.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Dialog.h"
#include "core/MonoSingleton.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeRegistry.h"

namespace Pellam::Dialog {

class DialogManager final : public MonoSingleton<DialogManager> {
    GF_COMPONENT(DialogManager, "Pellam.Dialog.DialogManager")

public:
    // The dialogs shown now (or still playing their hide animation), in order of
    // activation. Destroyed dialogs drop out on the next look.
    static inline std::vector<engine::Handle<Dialog>> ListActiveDialog;
    static constexpr const char* DialogResourcesPath = "Dialogs";
    static constexpr int StartSortingOrder = 100;
    static constexpr int MaxSortingOrder = 900;

    // The stacking counter: raised by 1 at every activation; back to 100 when
    // no dialog is listed any more.
    int NowSortingOrder = StartSortingOrder;
    // Raised after every activation and every completed close.
    engine::Event<> OnDialogChanged;

    // The one instance of T, loaded on the first call (hidden). Null when T's
    // template is missing (an error names both paths tried).
    template <class T>
    T* GetDialog() {
        Dialog* dialog = GetDialogByType(engine::TypeOf<T>());
        return dialog ? dynamic_cast<T*>(dialog) : nullptr;
    }
    template <class T>
    bool IsActive() const {
        return IsActiveByName(engine::TypeOf<T>().fullName);
    }
    bool ContainDialog(std::string_view id) const;
    bool HaveActiveDialog() const;
    // Closes every shown dialog at once.
    void HideAllDialog();
    // Destroys every hidden dialog and forgets it; shown ones stay. An empty
    // pool puts the counter back to 100.
    void ClearAllDialog();
    void AddSortOrder() { ++NowSortingOrder; }
    void HandleDialogChange() { OnDialogChanged.Invoke(); }

    // ---- used by Dialog ----
    // Raises the counter and gives the order of a new activation.
    int NextSortingOrder(bool topside);
    static bool IsListed(const Dialog* dialog);
    static void AddToList(Dialog* dialog);
    static void RemoveFromList(const Dialog* dialog);
    // Drops destroyed dialogs and puts the counter back when none is listed.
    void AfterListChanged();

    // The paths LoadDialog tries for a type, in order.
    static std::pair<std::string, std::string> TemplatePaths(const engine::TypeInfo& type);
    // Number of pooled types (tests and inspection).
    int PoolCount() const { return static_cast<int>(_pool.size()); }

protected:
    void HandleAwake() override;
    void LateUpdate() override;

private:
    Dialog* GetDialogByType(const engine::TypeInfo& type);
    Dialog* LoadDialog(const engine::TypeInfo& type);
    bool IsActiveByName(std::string_view fullName) const;
    static void PruneList();

    // Full type name -> the one instance, in order of loading.
    std::vector<std::pair<std::string, engine::Handle<Dialog>>> _pool;
};

}  // namespace Pellam::Dialog
