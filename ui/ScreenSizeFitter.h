#pragma once
// Device classification for layout: the device family by model name (cached
// for the process) and whether the device is a tablet (two of three tests:
// screen diagonal, model name, resolution).
#include <string>

namespace Quenby {
class MathHelpers {
public:
    // x clamped to [a, b], then mapped linearly onto [c, d]. An empty input range
    // (a == b) gives c.
    static float map(float x, float a, float b, float c, float d);
};
}  // namespace Quenby

class ScreenSizeFitter {
public:
    enum class IOSDeviceType { IPhone6 = 0, IPhoneX = 1, IPad = 2 };

    static inline float IPhone10DownDistance = 132.0f;

    // Computed on first use (logging the device line), then cached.
    static IOSDeviceType DeviceType();
    static IOSDeviceType GetDeviceType();
    static bool IsIPad() { return DeviceType() == IOSDeviceType::IPad; }
    static bool IsIPhone10() { return DeviceType() == IOSDeviceType::IPhoneX; }
    static bool IsAndroidPad() { return IsTabletByScreenSize(); }

    static bool IsTablet();
    // Diagonal of 7 inches or more. A device reporting no density (dpi 0 or
    // less) is not taken for a tablet.
    static bool IsTabletByScreenSize();
    static bool IsTabletByModel();
    static bool IsTabletByResolution();

    static const char* TypeName(IOSDeviceType type);
    // Tests only: forget the cached type (the next use computes and logs again).
    static void ResetCache();

private:
    static inline IOSDeviceType _type = IOSDeviceType::IPhone6;
    static inline bool _hasInit = false;
    static inline bool classInit_ = false;
};
