#pragma once
// The settings dialog, opened from the home screen and from a battle. From a
// battle it also offers to end the run.
#include <functional>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

class SettingDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(SettingDialog, "SettingDialog")

public:
    engine::Handle<engine::Button> btnEndRun;

    // onClose runs once when the dialog closes.
    void Show(bool showFromInGame, std::function<void()> onClose);
    // Opens the leave-level dialog (above the settings).
    void HandleEndRun();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int endRunListener_ = 0;
};
