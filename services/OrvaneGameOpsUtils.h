#pragma once
// Small static helpers that the kit's services share.
namespace Orvane::GameOps {

// Device queries over the platform bridge.
class NativeHelper {
public:
    // Display density of the current activity: pixels per density-independent point.
    static float GetDeviceNativeScale();
};

class OrvaneGameOpsUtils {
public:
    // The default banner height in density-independent points: 32 on screens under
    // 400 points high, 50 under 720, and from 720 on 90 when the screen's diagonal is
    // 6.5 inches or more, else 50. `isIPad` is not used.
    static int DefaultBannerHeight(bool isIPad = false);
};

}  // namespace Orvane::GameOps
