#pragma once
// The store's popups: the bundle contents (a centred grid of up to three rows
// of three items) and the waiting overlay with its time-out.
#include <vector>

#include "core/SingletonMono.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/ConfirmUI.h"
#include "shell/FlexibleUIController.h"
#include "shell/ShellWidgets.h"
#include "shell/StoreData.h"

namespace Quillet {

class IAPCompletedUI : public ConfirmUI {
    GF_COMPONENT(IAPCompletedUI, "Quillet.IAPCompletedUI")
public:
    static constexpr int kColumns = 3;
    static constexpr int kMaxRows = 3;

    engine::Handle<engine::RectTransform> _itemContent;
    std::vector<engine::Handle<ItemUI>> _items;
    const IAPBundle& Bundle() const { return _bundle; }

    void SetupItems(const IAPBundle& bundle);

private:
    IAPBundle _bundle;
};

class IAPLoadingUI : public FlexibleUIController {
    GF_COMPONENT(IAPLoadingUI, "Quillet.IAPLoadingUI")
public:
    static constexpr float kShowDelay = 1.5f;  // seconds before onLoadingShowed
    static constexpr float kStep = 0.5f;       // seconds per time-out step

    UICallback onTimeOut;
    UICallback onLoadingShowed;
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    void Setup(bool autoHide, float timeOut);
    void SetLayer(const std::string& sortingLayerName);
    void DisableAutoHide() { _autoHide = false; }
    float TimeOutLeft() const { return _timeOut; }

    void Show() override;
    void Hide() override;
    void FadeIn() override;
    void FadeOut() override;

private:
    engine::Routine Loading();
    void FadeTo(bool in);
    bool _autoHide = false;
    float _timeOut = 0;
    engine::RoutineHandle loading_;
};

// Kept for the embedding game's store.
class ShopManager : public CustomUtils::SingletonMono<ShopManager> {
    GF_COMPONENT(ShopManager, "Quillet.ShopManager")
};

}  // namespace Quillet
