/*
 * Holds the parts of the no-ads manager that do more than answer a constant: construction, the
 * banner settings update and the failed poll.
 */
#include "services/DummyAdManager.h"

namespace Orvane::GameOps {

DummyAdManager::DummyAdManager(bool enablePaddingBanner, bool usingAdaptiveBanner, std::string bannerAdId,
                               std::string interstitialAdId, bool /*hideBannerAdWhenAppPaused*/)
    : interstitialAdId_(std::move(interstitialAdId)),
      bannerAdId_(std::move(bannerAdId)),
      usingAdaptiveBanner_(usingAdaptiveBanner),
      enablePaddingBanner_(enablePaddingBanner) {}

// An empty unit id means "keep the present one". The event comes last, so its handlers read the
// new settings.
void DummyAdManager::RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                          bool useAdaptiveBanner) {
    const bool sameUnit = bannerAdId.empty() || bannerAdId == bannerAdId_;
    if (sameUnit && paddingX == paddingBannerX_ && paddingY == paddingBannerY_ &&
        useAdaptiveBanner == usingAdaptiveBanner_)
        return;
    paddingBannerX_ = paddingX;
    paddingBannerY_ = paddingY;
    usingAdaptiveBanner_ = useAdaptiveBanner;
    if (!bannerAdId.empty()) bannerAdId_ = bannerAdId;
    onBannerDidUpdateConfigs_.Invoke();
}

// The callback is taken by value, so it lives in the routine's frame until the first step.
engine::Routine DummyAdManager::PollFailed(AdPollCallback cb) {
    if (cb) cb(false, PollFullscreenAdErrorCode::Failed);
    co_return;
}

}  // namespace Orvane::GameOps
