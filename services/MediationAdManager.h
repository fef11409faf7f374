#pragma once
// The ad manager over the engine's ad-mediation stand-in: one banner, one
// interstitial and one rewarded unit.
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "services/IAdManager.h"

namespace Orvane::GameOps {

class MediationAdManager final : public IAdManager {
public:
    MediationAdManager(std::string sdkKey, std::string bannerAdId, std::string interstitialAdId,
                       std::string rewardedAdId);
    ~MediationAdManager() override;

    void CleanUp() override;

    bool IsPlayingFullscreenlAds() const override;
    std::string InterstitialAdId() const override { return interstitialAdId_; }
    bool IsInterstitialAdLoaded() const override;

    std::string BannerAdId() const override { return bannerAdId_; }
    std::string BannerPlacementId() const override { return bannerPlacementId_; }
    void SetBannerPlacementId(const std::string& placement) override { bannerPlacementId_ = placement; }
    bool IsBannerAdActive() const override { return bannerActive_; }

    void SetTestDevices(const std::vector<std::string>& testDevices) override;

    void RequestBanner() override;
    void ActiveBannerAd() override;
    void DeactiveBannerAd() override;
    void DestroyBannerAd() override;

    bool IsInterstitialReady() const override { return IsInterstitialAdLoaded(); }
    void RequestInterstitial(bool autoRetry) override;
    void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;

    void RequestRewardedAd(bool autoRetry) override;
    void ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed,
                        bool autoPreLoad) override;
    bool IsRewardedAdLoaded() const override;

private:
    struct PendingShow {
        AdClosedCallback closed;
        AdRewardCallback rewarded;
        bool autoPreload = false;
    };
    void Subscribe();

    std::string bannerAdId_;
    std::string interstitialAdId_;
    std::string rewardedAdId_;
    std::string bannerPlacementId_ = "banner_all";
    bool bannerCreated_ = false;
    bool bannerActive_ = false;
    bool interstitialAutoRetry_ = false;
    bool rewardedAutoRetry_ = false;
    PendingShow interstitialShow_;
    PendingShow rewardedShow_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Orvane::GameOps
