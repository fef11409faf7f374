#include "services/OrvaneGameOpsUtils.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/MainThread.h"
#include "engine/sdk/AnalyticsStandIn.h"

namespace Orvane::GameOps {

void OrvaneGameOpsUtils::InitAnalyticsBackend(std::function<void()> callback) {
    engine::AnalyticsStandIn::Instance().CheckAndFixDependencies(
        [callback = std::move(callback)](engine::DependencyStatus status) {
            if (status != engine::DependencyStatus::Available) return;
            engine::AnalyticsStandIn& backend = engine::AnalyticsStandIn::Instance();
            backend.SetAnalyticsCollectionEnabled(true);
            backend.SetLogLevel(engine::AnalyticsLogLevel::Warning);
            (void)backend.DefaultApp();
            engine::Log::Info("[OrvaneApp] The analytics back end is ready.");
            if (callback) callback();
        });
}

void OrvaneGameOpsUtils::RunOnMainThread(std::function<void()> action) {
    engine::MainThread::Post(std::move(action));
}

void OrvaneGameOpsUtils::SetAnalyticsBackendUserId(const std::string& userId) {
    engine::AnalyticsStandIn& backend = engine::AnalyticsStandIn::Instance();
    backend.SetUserId(userId);
    backend.SetCrashReporterUserId(userId);
}

int OrvaneGameOpsUtils::DefaultBannerHeight(bool /*isIPad*/) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A device that reports no density counts its pixels as points.
    const float scale = NativeHelper::GetDeviceNativeScale();
    const int heightPoints = static_cast<int>(std::ceil(height / (scale > 0.0f ? scale : 1.0f)));
    if (heightPoints < 720) return heightPoints < 400 ? 32 : 50;
    // Without a dpi the diagonal has no finite size: the large banner.
    const float dpi = engine::Screen::dpi();
    if (dpi <= 0.0f) return 90;
    const float diagonal = std::sqrt((width / dpi) * (width / dpi) + (height / dpi) * (height / dpi));
    return diagonal >= 6.5f ? 90 : 50;
}

}  // namespace Orvane::GameOps
