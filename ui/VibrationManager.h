#pragma once
// Short haptic impacts behind the stored switch "VibrationOpenKey" (absent = on).
//
//   if (auto* v = VibrationManager::Instance()) v->LightImpact();
#include "core/MonoSingleton.h"

class VibrationManager final : public MonoSingleton<VibrationManager> {
    GF_COMPONENT(VibrationManager, "VibrationManager")

public:
    bool IsOpen() const { return isOpen_; }
    // Stores the switch; "VibrateOff" is reported on every call with false.
    void SetIsOpen(bool isOpen);

    void LightImpact();
    void MediumImpact();
    void HeavyImpact();

protected:
    void HandleAwake() override;

private:
    bool isOpen_ = true;
};

namespace Tamberly::Roundwick::Vibration {

// A self-contained haptic component with its own switch (off at creation, not stored).
class VibrationController final : public engine::Component {
    GF_COMPONENT(VibrationController, "Tamberly.Roundwick.Vibration.VibrationController")

public:
    // The last awakened controller.
    static VibrationController* instance() { return instance_.get(); }

    bool vibrate() const { return vibrate_; }
    void SetVibrate(bool value) { vibrate_ = value; }
    // A light impact when vibrate is on.
    void Impact();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool vibrate_ = false;
    static inline engine::Handle<VibrationController> instance_;
};

}  // namespace Tamberly::Roundwick::Vibration
