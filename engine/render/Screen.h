#pragma once
// Screen metrics of the simulated device (engine/device/DeviceProfile): pixel
// size, dpi, safe area (origin bottom-left) and orientation.
#include "engine/device/DeviceProfile.h"
#include "engine/render/Rect.h"

namespace engine {

class Screen {
public:
    static int width() { return DeviceProfile::ScreenWidth() > 0 ? DeviceProfile::ScreenWidth() : 1080; }
    static int height() { return DeviceProfile::ScreenHeight() > 0 ? DeviceProfile::ScreenHeight() : 1920; }
    static float dpi() { return DeviceProfile::Dpi(); }
    static Rect safeArea() {
        const ScreenRect r = DeviceProfile::SafeArea();
        if (r.width <= 0 || r.height <= 0) return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
        return {r.x, r.y, r.width, r.height};
    }
    static ScreenOrientation orientation() { return DeviceProfile::Orientation(); }
};

}  // namespace engine
