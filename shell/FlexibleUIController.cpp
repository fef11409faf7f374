/*
 * Puts a screen's canvas on a sorting layer and order of its own. Awake has to fetch the canvas
 * first; without one ChangeLayer does nothing, while ChangeSortingOrder logs an error.
 */
#include "shell/FlexibleUIController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Quillet {

void FlexibleUIController::Awake() { _canvas = GetComponent<engine::Canvas>(); }

void FlexibleUIController::ChangeLayer(const std::string& layer, int sortingOrder) {
    engine::Canvas* canvas = _canvas.get();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
    // With the order at 5, -1 keeps 5 and 8 sets 8.
    canvas->SetSortingOrder(sortingOrder < 0 ? canvas->sortingOrder() : sortingOrder);
}

void FlexibleUIController::ChangeSortingOrder(int sortingOrder) {
    engine::Canvas* canvas = _canvas.get();
    if (!canvas) {
        engine::Log::Error("[Quillet] " + gameObject()->name() + " has no canvas to sort");
        return;
    }
    if (!canvas->overrideSorting()) canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder < 0 ? canvas->sortingOrder() : sortingOrder);
}

}  // namespace Quillet
