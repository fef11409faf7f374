/*
 * Puts two separate switches in front of the haptics: the manager's is loaded from player storage
 * on awakening and written back by SetIsOpen, while the controller's lives in the component alone.
 * An impact requested with its switch off is silently dropped.
 */
#include "ui/VibrationManager.h"

#include "core/LDebug.h"
#include "core/PlayerDataStorage.h"
#include "engine/device/Haptics.h"
#include "services/StaticModule.h"

void VibrationManager::HandleAwake() {
    isOpen_ = PlayerDataStorage::GetVibrationOpen();
    LDebug::Log(std::string("VibrationManager is open ") + (isOpen_ ? "true" : "false"));
}

void VibrationManager::SetIsOpen(bool isOpen) {
    isOpen_ = isOpen;
    PlayerDataStorage::SetVibrationOpen(isOpen);
    if (!isOpen) StaticModule::SwitchVibrateOff();
}

void VibrationManager::LightImpact() {
    if (isOpen_) engine::Haptics::LightImpact();
}
void VibrationManager::MediumImpact() {
    if (isOpen_) engine::Haptics::MediumImpact();
}
void VibrationManager::HeavyImpact() {
    if (isOpen_) engine::Haptics::HeavyImpact();
}

namespace Tamberly::Roundwick::Vibration {

void VibrationController::Awake() {
    instance_ = this;
    engine::Haptics::Init();
}

void VibrationController::OnDestroy() {
    engine::Haptics::Release();
    // With A awakened and then B, destroying A leaves `instance_` on B; only the registered
    // controller clears it.
    if (instance_.get() == this) instance_.Reset();
}

void VibrationController::Impact() {
    if (vibrate_) engine::Haptics::LightImpact();
}

}  // namespace Tamberly::Roundwick::Vibration
