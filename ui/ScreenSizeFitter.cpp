/*
 * Sorts the device into a family by its model name and, separately, votes on whether it is a
 * tablet. The family is worked out on first use and kept in statics until ResetCache, while the
 * tablet tests query the device profile on every call. Screen size, model name and resolution give
 * one vote each, and two votes decide.
 */
#include "ui/ScreenSizeFitter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"

// For example, x = 5 in [0, 10] mapped onto [100, 200] gives 100 + 5 * 100 / 10 = 150. The clamp
// expects a <= b, and the equality check prevents a division by zero.
float Quenby::MathHelpers::map(float x, float a, float b, float c, float d) {
    if (x < a) x = a;
    if (x > b) x = b;
    if (b == a) return c;
    return c + (x - a) * (d - c) / (b - a);
}

namespace {
std::string LowerModel() {
    std::string m = engine::DeviceProfile::Model();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return m;
}
}  // namespace

const char* ScreenSizeFitter::TypeName(IOSDeviceType type) {
    switch (type) {
        case IOSDeviceType::IPhone6: return "IPhone6";
        case IOSDeviceType::IPhoneX: return "IPhoneX";
        case IOSDeviceType::IPad: return "IPad";
    }
    return "IPhone6";
}

ScreenSizeFitter::IOSDeviceType ScreenSizeFitter::DeviceType() {
    if (!classInit_) {
        // Must be set before the nested DeviceType call below, which would otherwise enter this
        // block again without end.
        classInit_ = true;
        IPhone10DownDistance = 132.0f;
        _hasInit = false;
        const IOSDeviceType type = DeviceType();
        engine::Log::Info("Current device name :" + engine::DeviceProfile::Model() + " DeviceType :" + TypeName(type));
    }
    if (!_hasInit) {
        _type = GetDeviceType();
        _hasInit = true;
    }
    return _type;
}

ScreenSizeFitter::IOSDeviceType ScreenSizeFitter::GetDeviceType() {
    const std::string model = LowerModel();
    // "iPhone10,3" gives IPhoneX; a name matching neither word, such as "iPhone12,1" or an Android
    // model, ends as IPhone6.
    if (model.find("iphone10") != std::string::npos) return IOSDeviceType::IPhoneX;
    if (model.find("ipad") != std::string::npos) return IOSDeviceType::IPad;
    return IOSDeviceType::IPhone6;
}

bool ScreenSizeFitter::IsTablet() {
    const int passed = (IsTabletByScreenSize() ? 1 : 0) + (IsTabletByModel() ? 1 : 0) + (IsTabletByResolution() ? 1 : 0);
    return passed >= 2;
}

bool ScreenSizeFitter::IsTabletByScreenSize() {
    const float dpi = engine::DeviceProfile::Dpi();
    if (!(dpi > 0.0f)) return false;
    const double w = engine::DeviceProfile::ScreenWidth(), h = engine::DeviceProfile::ScreenHeight();
    return std::sqrt(w * w + h * h) / dpi >= 7.0;
}

bool ScreenSizeFitter::IsTabletByModel() {
    const std::string model = LowerModel();
    for (const char* word : {"ipad", "tablet", "kindle"})
        if (model.find(word) != std::string::npos) return true;
    return false;
}

bool ScreenSizeFitter::IsTabletByResolution() {
    const int w = engine::DeviceProfile::ScreenWidth(), h = engine::DeviceProfile::ScreenHeight();
    if (w <= 1200 && h <= 1200) return false;
    // Ordering the sides gives the same ratio in portrait and landscape: 2048 x 1536 gives 1.33
    // and passes, 2400 x 1080 gives 2.22 and fails.
    const double longer = std::max(w, h), shorter = std::min(w, h);
    if (shorter <= 0) return false;
    return longer / shorter < 2.0;
}

void ScreenSizeFitter::ResetCache() {
    _hasInit = false;
    classInit_ = false;
}
