/*
 * Joins device values with BundleVersionCode; on Android, version 1.2 with code 7 ends in
 * "Android1.2.7".
 */
#include "core/GameConfig.h"

#include "engine/device/Device.h"

std::string GameConfig::GetVersionInfo() {
    std::string text = engine::Device::ProductName();
    text += "\t\n";
    if (engine::Device::PlatformName() == "Android") text += "Android";
    text += engine::Device::AppVersion();
    text += ".";
    text += Instance().BundleVersionCode;
    return text;
}
