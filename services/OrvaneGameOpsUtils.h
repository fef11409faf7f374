#pragma once
// Small static helpers that the kit's services share: the product-analytics back
// end's start and user id, main-thread dispatch and the default banner height.
#include <functional>
#include <string>

#include "services/NativeHelper.h"

namespace Orvane::GameOps {

class OrvaneGameOpsUtils {
public:
    // Asks the product-analytics back end to check its dependencies; the answer
    // comes on the main thread. Only "available" switches collection on, sets the
    // back end's log level to warning and runs the callback.
    static void InitAnalyticsBackend(std::function<void()> callback);
    // Runs `action` on the main thread in a later frame, never inside the call;
    // callable from any thread.
    static void RunOnMainThread(std::function<void()> action);
    // The default banner height in density-independent points: 32 on screens under
    // 400 points high, 50 under 720, and from 720 on 90 when the screen's diagonal is
    // 6.5 inches or more, else 50. `isIPad` is not used.
    static int DefaultBannerHeight(bool isIPad = false);
    // The user id of the back end's analytics and of its crash reporter.
    static void SetAnalyticsBackendUserId(const std::string& userId);
};

}  // namespace Orvane::GameOps
