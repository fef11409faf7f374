#pragma once
// The base of every popup: a UI object with its own canvas whose component
// derives from Dialog. DialogManager loads one instance per dialog type and
// keeps it hidden; a dialog type's own Show stores its caller's callbacks,
// fills its views and calls Activate.
//
// While shown (and while its hide animation plays) a dialog is listed in
// DialogManager::ListActiveDialog and its object is active.
//
//   auto* dialog = DialogManager::Instance()->GetDialog<YesNoDialog>();
//   if (dialog) dialog->Show(text, onOk, onCancel);
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Job;

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
}  // namespace engine

namespace Pellam::Dialog {

// The parts a dialog template sets up; a clone copies them as one.
struct DialogParts {
    // Set with the template.
    std::vector<engine::Handle<engine::Button>> _closeButtons;
    engine::Handle<engine::Animator> _animator;  // with the triggers "Show" and "Hide", or none
    bool _quickHide = false;                     // close buttons hide at once; animated close waits 0.2 s
    bool _showTopside = false;                   // always drawn at DialogManager::MaxSortingOrder
};

class Dialog : public engine::Component, public DialogParts {
    GF_COMPONENT(Dialog, "Pellam.Dialog.Dialog")

public:
    // Seconds between the "Hide" trigger and the removal of an animated dialog.
    static constexpr float HideDelay = 0.5f;
    static constexpr float QuickHideDelay = 0.2f;

    // Run after each activation.
    std::function<void()> OnOpen = [] {};
    // Run once when the dialog closes, then cleared; give it again for each showing.
    std::function<void()> OnClose = [] {};

    Dialog() = default;
    Dialog(const Dialog& other);

    // The camera last given to the dialog's canvas.
    engine::Camera* Camera() const;

    // Shows the dialog on top of the dialogs shown before it. Shown already:
    // a warning and nothing else; during its hide animation: the pending
    // removal is cancelled and the dialog is shown again.
    virtual void Activate();
    // Closes with the "Hide" animation (removed 0.5 s or 0.2 s later when an
    // animator is set, at once otherwise); OnClose runs at once. A second close
    // while the hide animation plays is ignored.
    virtual void Deactivate();
    // Closes at once (also cutting a running hide animation short).
    void DeactivateDirectly();
    // A dialog type's own set-up; runs once per instance, when it is loaded.
    virtual void AwakeHandle() {}

    void SetCamera(engine::Camera* camera);
    // The canvas on the first child transform (found also while inactive).
    engine::Canvas* FixedGetCanvas() const;
    // Waits `seconds` of scaled time, then runs callBack when set. Start it on the dialog.
    engine::Routine Delay(float seconds, std::function<void()> callBack);

    bool IsListed() const;
    // Listed and playing its hide animation.
    bool IsClosing() const { return closing_; }

    // The manager's safety net: finishes a hide whose delayed removal can no
    // longer run (its runner is gone). True when it did.
    bool RecoverStalledHide();

protected:
    void Awake() override;

private:
    // The canvas on the dialog's own object, else on an active descendant, else
    // on its first child.
    engine::Canvas* FindCanvas() const;
    void SetSortingOrder(int order) const;
    void CancelPendingHide();
    void FinishAnimatedHide(int serial);
    void RunOnClose();

    engine::Handle<engine::Camera> camera_;
    std::shared_ptr<Job> pendingHide_;
    int hideSerial_ = 0;
    bool closing_ = false;
};

}  // namespace Pellam::Dialog
