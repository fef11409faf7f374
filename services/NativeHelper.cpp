/*
 * Answers device questions for the rest of the kit by passing them to the engine's device profile,
 * with no state of its own. Country queries fall back step by step instead of returning nothing.
 * The advertising-id request runs through the second class, which withholds the id when tracking
 * is limited, and the helper reduces the answer to one flag.
 */
#include "services/NativeHelper.h"

#include "engine/device/AdvertisingId.h"
#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"

namespace Orvane::GameOps {

float NativeHelper::GetDeviceNativeScale() { return engine::DeviceProfile::Density(); }
float NativeHelper::GetDeviceScreenSizeHorizontal() {
    return static_cast<float>(engine::DeviceProfile::ScreenWidth());
}
float NativeHelper::GetDeviceScreenSizeVertical() {
    return static_cast<float>(engine::DeviceProfile::ScreenHeight());
}
float NativeHelper::GetDeviceDpi() { return engine::DeviceProfile::Dpi(); }

DisplayMetrics NativeHelper::GetDisplayMetrics() {
    // The profile is only borrowed; the numbers are copied, so the result does not follow later
    // changes of the profile.
    const engine::DeviceProfileData& profile = engine::DeviceProfile::Current();
    return DisplayMetrics{profile.density, profile.screenWidth, profile.screenHeight, profile.xdpi, profile.ydpi};
}

std::string NativeHelper::GetCountryCode() {
    const std::string code = engine::DeviceProfile::CountryCode();
    return code.empty() ? "US" : code;
}

std::string NativeHelper::GetCountry() {
    // The code is never empty here, so the fallback to it below always gives some text.
    const std::string code = GetCountryCode();
    const std::string name = engine::DeviceProfile::RegionName(code);
    return name.empty() ? code : name;
}

std::string NativeHelper::GetDeviceModel() { return engine::DeviceProfile::Model(); }
std::string NativeHelper::GetOperatingSystem() { return engine::DeviceProfile::OSDescription(); }
std::string NativeHelper::GetLocale() { return engine::DeviceProfile::Locale(); }
std::string NativeHelper::GetSystemLanguage() { return engine::DeviceProfile::SystemLanguage(); }

std::string NativeHelper::MaskIdentifier(const std::string& id) {
    constexpr size_t kShown = 4;
    // Identifiers of up to four characters are hidden completely, because showing the first four
    // would reveal them whole: "abc" becomes "***", and "abcd1234" becomes "abcd****".
    if (id.size() <= kShown) return std::string(id.size(), '*');
    return id.substr(0, kShown) + std::string(id.size() - kShown, '*');
}

void NativeHelper::RequestIsLimitedAdTracking(const std::function<void(bool)>& callback) {
    // Capturing the callback by reference works only because Request answers before it returns. If
    // the answer came later, the reference would dangle and the callback would have to be copied.
    AndroidRequestAdvertisingIdentifierAsync::Request(
        [&callback](const std::string& id, bool trackingEnabled, const std::string& error) {
            engine::Log::Info("advertisingId: " + MaskIdentifier(id) +
                              " - trackingEnabled: " + (trackingEnabled ? "True" : "False") + " - error: " + error);
            const bool limited = !(trackingEnabled && error.empty() && !id.empty());
            if (callback) callback(limited);
        });
}

void AndroidRequestAdvertisingIdentifierAsync::Request(const Callback& callback) {
    const engine::AdvertisingIdAnswer answer = engine::AdvertisingId::Request();
    if (!callback) return;
    // A limited-tracking answer keeps the id to itself.
    callback(answer.trackingEnabled ? answer.id : std::string(), answer.trackingEnabled, answer.error);
}

}  // namespace Orvane::GameOps
