/*
 * Passes life-cycle steps to the screen's own hook and to its listeners. The loops run over a copy
 * of the list, so a listener can register or unregister during the call; one removed meanwhile is
 * still called in that round. OnActiveUI goes out in registration order, the other events in
 * reverse.
 */
#include "shell/UIController.h"

#include <algorithm>

namespace Quillet {

void UIController::UIStart() {
    OnUIStart();
    isStarted_ = true;
    const auto listeners = activeListeners_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->OnStartUI(this);
}

void UIController::UIActive(int layer) {
    // Stored before the early return, so UILayer() stays right for a screen that is shown again
    // while active.
    uiLayer_ = layer;
    if (isActive_) return;
    // isActive_ is still false during the hook, so a listener registered there is told by the loop
    // below, once, and not by RegisterActiveListener as well.
    OnUIActive();
    isActive_ = true;
    const auto listeners = activeListeners_;
    for (IActiveUIListener* l : listeners) l->OnActiveUI(this);
}

void UIController::UIDeactive() {
    isActive_ = false;
    OnUIDeactive();
    const auto listeners = activeListeners_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->OnDeactiveUI(this);
}

void UIController::UIRefresh() {
    OnUIRefresh();
    const auto listeners = refreshListeners_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->OnRefreshUI(this);
}

void UIController::Back() { OnBack(); }

void UIController::UIRemoved() {
    const auto listeners = activeListeners_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->OnRemoveUI(this);
    // Both lists are emptied, so a screen kept for reuse has to register its listeners again.
    activeListeners_.clear();
    refreshListeners_.clear();
    OnUIRemoved();
    isActive_ = false;
    isStarted_ = false;
}

void UIController::RegisterActiveListener(IActiveUIListener* listener) {
    if (!listener) return;
    activeListeners_.push_back(listener);
    if (isActive_) listener->OnActiveUI(this);
}

void UIController::RegisterRefreshListener(IRefreshUIListener* listener) {
    if (listener) refreshListeners_.push_back(listener);
}

void UIController::UnregisterActiveListener(IActiveUIListener* listener) {
    auto it = std::find(activeListeners_.begin(), activeListeners_.end(), listener);
    if (it != activeListeners_.end()) activeListeners_.erase(it);
}

void UIController::UnregisterRefreshListener(IRefreshUIListener* listener) {
    auto it = std::find(refreshListeners_.begin(), refreshListeners_.end(), listener);
    if (it != refreshListeners_.end()) refreshListeners_.erase(it);
}

}  // namespace Quillet
