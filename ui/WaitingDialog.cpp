/*
 * Adds up frame time while shown and closes the dialog at the limit.
 */
#include "ui/WaitingDialog.h"

#include "engine/runtime/Time.h"

void WaitingDialog::OnEnable() {
    _runTime = 0.0f;
    _show = true;
}

void WaitingDialog::OnDisable() {
    _runTime = 0.0f;
    _show = false;
}

void WaitingDialog::Update() {
    if (!_show) return;
    _runTime += engine::Time::deltaTime();
    if (_runTime >= AutoCloseSeconds) {
        _show = false;  // one close: the hide animation keeps it enabled for a while
        if (IsListed()) Deactivate();
    }
}

void WaitingDialog::Activate() {
    const bool wasClosing = IsClosing();
    Dialog::Activate();
    // The object was never disabled, so OnEnable doesn't restart the count. A repeat call at 7 s
    // on a dialog that isn't closing leaves it at 7.
    if (wasClosing && !IsClosing()) {
        _runTime = 0.0f;
        _show = true;
    }
}
