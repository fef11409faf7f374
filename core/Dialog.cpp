/*
 * Shows and closes a single popup and keeps it in step with the dialog manager's static list of
 * shown dialogs. Activate lists the dialog, gives its canvas a sorting order, shows the object and
 * hands over the camera. A close either starts the hide animation and leaves the rest to a delayed
 * job, or does everything at once. Between those two steps the dialog stays listed with closing_
 * set, and hideSerial_ tells whether a delayed job still belongs to the current hide.
 */
#include "core/Dialog.h"

#include <utility>

#include "core/CameraHolders.h"
#include "core/DialogManager.h"
#include "core/Job.h"
#include "core/JobUtils.h"
#include "core/LDebug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/AnimatorHelper.h"

namespace Pellam::Dialog {

namespace {

constexpr const char* kTag = "Dialog";

// The camera of the dialog layer, without making a holder when the scene has none.
engine::Camera* DialogCamera() {
    UICamera* holder = UICamera::IsInited() ? UICamera::Instance() : engine::FindObjectOfType<UICamera>();
    return holder ? holder->Camera.get() : nullptr;
}

}  // namespace

// A copy is a fresh, hidden dialog with the same settings.
Dialog::Dialog(const Dialog& other)
    : engine::Component(other),
      DialogParts(other),
      OnOpen(other.OnOpen),
      OnClose(other.OnClose),
      camera_(other.camera_) {}

void Dialog::Awake() {
    // The listeners hold a handle instead of a raw pointer, so a click after the dialog was
    // destroyed finds null and does nothing.
    engine::Handle<Dialog> self(this);
    for (const auto& handle : _closeButtons) {
        engine::Button* button = handle.get();
        if (!button) continue;
        button->onClick.AddListener([self] {
            Dialog* dialog = self.get();
            if (!dialog) return;
            if (dialog->_quickHide)
                dialog->DeactivateDirectly();
            else
                dialog->Deactivate();
        });
    }
    // Runs after the wiring, so a button that a dialog type adds to _closeButtons in its own
    // set-up gets no listener here.
    AwakeHandle();
}

engine::Camera* Dialog::Camera() const { return camera_.get(); }

bool Dialog::IsListed() const { return DialogManager::IsListed(this); }

void Dialog::Activate() {
    if (IsListed()) {
        if (!closing_) {
            LDebug::LogWarning(kTag, "Activate too many times.");
            return;
        }
        // Shown again during the hide animation: the pending removal must not
        // hide it later, and it goes on top of the stack again.
        CancelPendingHide();
        // AddToList skips a dialog that is already listed, so without this removal the dialog
        // would keep its old place in the list.
        DialogManager::RemoveFromList(this);
    }
    DialogManager::AddToList(this);

    DialogManager* manager = DialogManager::Instance();
    // The list is static and works without a manager; the order then falls back to 900 for a
    // topside dialog and 101 for others.
    const int order = manager ? manager->NextSortingOrder(_showTopside)
                              : (_showTopside ? DialogManager::MaxSortingOrder : DialogManager::StartSortingOrder + 1);
    SetSortingOrder(order);

    gameObject()->SetActive(true);
    AnimatorHelper::SetTrigger(_animator.get(), "Show");
    SetCamera(DialogCamera());

    // Unlike OnClose, OnOpen is kept and runs again at the next showing.
    if (OnOpen) OnOpen();
    if (manager) manager->HandleDialogChange();
}

void Dialog::Deactivate() {
    if (!IsListed()) {
        LDebug::LogWarning(kTag, "Deactivate no contain dialog.");
        return;
    }
    if (closing_) return;  // the hide animation already runs; its removal will come

    if (_animator.get() != nullptr) {
        AnimatorHelper::SetTrigger(_animator.get(), "Hide");
        closing_ = true;
        // Each hide has its own number. Hide gives 1, showing again raises it to 2, and a second
        // hide gives 3; a late job from the first hide still carries 1 and is refused.
        const int serial = ++hideSerial_;
        engine::Handle<Dialog> self(this);
        pendingHide_ = JobUtils::Delay(_quickHide ? QuickHideDelay : HideDelay, [self, serial] {
            if (Dialog* dialog = self.get()) dialog->FinishAnimatedHide(serial);
        });
    } else {
        SetSortingOrder(0);
        gameObject()->SetActive(false);
        DialogManager::RemoveFromList(this);
        if (DialogManager* manager = DialogManager::Instance()) {
            manager->HandleDialogChange();
            manager->AfterListChanged();
        }
    }
    // With an animator the dialog is still listed and visible here, so an OnClose that calls
    // Activate cancels the hide just started. Without one it is already off the list.
    RunOnClose();
}

void Dialog::DeactivateDirectly() {
    if (!IsListed()) {
        LDebug::LogWarning(kTag, "Deactivate no contain dialog.");
        return;
    }
    CancelPendingHide();
    if (_animator.get() != nullptr) AnimatorHelper::SetTrigger(_animator.get(), "Hide");
    SetSortingOrder(0);
    gameObject()->SetActive(false);
    DialogManager::RemoveFromList(this);
    // Runs before AfterListChanged: if the sole dialog, at 101, opens another from OnClose, the
    // new one gets 102 and the counter is not put back.
    RunOnClose();
    if (DialogManager* manager = DialogManager::Instance()) {
        manager->HandleDialogChange();
        manager->AfterListChanged();
    }
}

// OnClose is not run here because Deactivate ran it when the animation began.
void Dialog::FinishAnimatedHide(int serial) {
    if (!closing_ || serial != hideSerial_) return;  // cancelled by a new showing
    closing_ = false;
    pendingHide_.reset();
    DialogManager::RemoveFromList(this);
    SetSortingOrder(0);
    gameObject()->SetActive(false);
    if (DialogManager* manager = DialogManager::Instance()) {
        manager->HandleDialogChange();
        manager->AfterListChanged();
    }
}

bool Dialog::RecoverStalledHide() {
    if (!closing_) return false;
    if (pendingHide_ && pendingHide_->IsStepping()) return false;
    // Passing the current serial makes the check in FinishAnimatedHide succeed.
    FinishAnimatedHide(hideSerial_);
    return true;
}

void Dialog::CancelPendingHide() {
    if (!closing_) return;
    closing_ = false;
    // Makes the old callback stale even if it still runs after the job is killed.
    ++hideSerial_;
    if (pendingHide_) pendingHide_->Kill();
    pendingHide_.reset();
}

void Dialog::RunOnClose() {
    // Taken out first: a callback that shows the dialog again may give a new one.
    std::function<void()> onClose = std::exchange(OnClose, nullptr);
    if (onClose) onClose();
}

// The middle search skips inactive objects, so for a hidden dialog whose canvas is on its first
// child, the last lookup finds it.
engine::Canvas* Dialog::FindCanvas() const {
    if (engine::Canvas* own = gameObject()->GetComponent<engine::Canvas>()) return own;
    if (engine::Canvas* below = gameObject()->GetComponentInChildren<engine::Canvas>(false)) return below;
    return FixedGetCanvas();
}

engine::Canvas* Dialog::FixedGetCanvas() const { return gameObject()->GetComponentInFirstChild<engine::Canvas>(); }

void Dialog::SetSortingOrder(int order) const {
    if (engine::Canvas* canvas = FindCanvas()) canvas->SetSortingOrder(order);
}

void Dialog::SetCamera(engine::Camera* camera) {
    engine::Canvas* canvas = FindCanvas();
    // Without a canvas camera_ keeps its former value, so Camera() reports what a canvas really
    // received.
    if (!canvas) return;
    camera_ = camera;
    canvas->SetWorldCamera(camera);
}

// Both parameters are taken by value, so they live in the coroutine frame until the wait ends.
engine::Routine Dialog::Delay(float seconds, std::function<void()> callBack) {
    co_await Yielders::Get(seconds);
    if (callBack) callBack();
}

}  // namespace Pellam::Dialog
