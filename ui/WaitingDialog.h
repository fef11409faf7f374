#pragma once
// A waiting dialog that closes itself once it has been shown for 10 s of scaled
// time (it stays while the time scale is 0). It closes once per showing.
#include "core/Dialog.h"

class WaitingDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(WaitingDialog, "WaitingDialog")

public:
    static constexpr float AutoCloseSeconds = 10.0f;

    bool _show = false;      // counting while enabled
    float _runTime = 0.0f;   // seconds since enabled

    // Shown again during its hide animation (the object stays enabled): counts anew.
    void Activate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
