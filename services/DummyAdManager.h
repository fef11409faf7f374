/*
 * Stands in for a real ad manager by giving fixed answers while remembering the settings it is
 * handed. Requests do nothing, shows end in NotShown and waits end in PollFailed, so a caller
 * still gets its callback and can carry on. Unit ids, placement, paddings and the adaptive flag
 * are kept and read back, and changes to the banner settings are announced through one event.
 */
#pragma once
// The ad manager for platforms without the ad-mediation SDK: nothing loads,
// every show answers "not shown" at once and no listener callback is raised.
#include <string>
#include <vector>

#include "services/IAdManager.h"

namespace Orvane::GameOps {

class DummyAdManager final : public IAdManager {
public:
    // hideBannerAdWhenAppPaused is accepted and not used.
    DummyAdManager(bool enablePaddingBanner, bool usingAdaptiveBanner, std::string bannerAdId,
                   std::string interstitialAdId, bool hideBannerAdWhenAppPaused);

    engine::Vector2 BannerPositionInPixels() const override { return bannerPositionInPixels_; }
    // Not part of the overrides, so it is reached through the concrete type and not through
    // IAdManager. The position is stored and read back; nothing is drawn.
    void SetBannerPositionInPixels(engine::Vector2 position) { bannerPositionInPixels_ = position; }
    std::string InterstitialAdId() const override { return interstitialAdId_; }
    void SetInterstitialAdId(std::string id) { interstitialAdId_ = std::move(id); }
    std::string ColdsStartAdId() const override { return coldStartAdId_; }
    void SetColdsStartAdId(std::string id) { coldStartAdId_ = std::move(id); }
    engine::Event<>& OnBannerDidUpdateConfigs() override { return onBannerDidUpdateConfigs_; }
    IAdEventsListener* AdEventsListener() const override { return listener_; }
    // Keeps a plain pointer without owning it; null, the starting value, means no listener.
    void SetAdEventsListener(IAdEventsListener* listener) override { listener_ = listener; }

    void CleanUp() override {}

    bool IsPlayingFullscreenlAds() const override { return false; }
    bool IsInterstitialAdLoaded() const override { return false; }
    // Answers true although no request was made. With IsInterstitialAdLoaded false, a caller
    // waiting for either outcome sees failure at once and does not wait for a load that cannot
    // happen.
    bool IsInterstitialAdFailedToLoad() const override { return true; }

    std::string BannerAdId() const override { return bannerAdId_; }
    std::string BannerPlacementId() const override { return bannerPlacementId_; }
    void SetBannerPlacementId(const std::string& placement) override { bannerPlacementId_ = placement; }
    bool IsPaddingBannerSupported() const override { return true; }
    bool IsUsingAdaptiveBanner() const override { return usingAdaptiveBanner_; }
    int PaddingBannerY() const override { return paddingBannerY_; }
    int PaddingBannerX() const override { return paddingBannerX_; }
    // Stays false even after ActiveBannerAd, which does nothing, so layout code must not expect a
    // banner after activating one.
    bool IsBannerAdActive() const override { return false; }
    bool IsPaddingBannerEnabled() const { return enablePaddingBanner_; }

    void SetTestDevices(const std::vector<std::string>&) override {}
    void ShowDebuggerPanel() override {}

    void RequestBanner() override {}
    void ActiveBannerAd() override {}
    void DeactiveBannerAd() override {}
    void DestroyBannerAd() override {}
    // Stores a change (a non-empty unit id, the paddings, the adaptive flag) and
    // raises OnBannerDidUpdateConfigs; nothing when nothing changes.
    void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                              bool useAdaptiveBanner) override;
    // Drops the value and raises the event on each call, even with the same value as before,
    // whereas RefreshBannerConfigs stays silent when nothing changes.
    void SetSafeTopAdaptiveBanner(float) override { onBannerDidUpdateConfigs_.Invoke(); }

    // Stores the id as given, so an empty text erases the old one, unlike the banner refresh. No
    // event is raised.
    void RefreshInterstitialConfigs(const std::string& interstitialAdId) override {
        interstitialAdId_ = interstitialAdId;
    }
    bool IsInterstitialReady() const override { return false; }
    bool IsSoftLaunchAdReady() const override { return false; }
    bool IsColdStartAdReady() const override { return false; }
    bool IsAdBreakReady() const override { return false; }

    void RequestInterstitial(bool) override {}
    void RequestColdStartAd(bool) override {}
    void RequestSoftLaunchAd(bool) override {}
    void RequestAdBreak(bool) override {}

    // The callback runs inside this call, before it returns, so the caller must have its own state
    // ready beforehand. The placement and the flag have no effect.
    void ShowInterstitial(const std::string&, AdClosedCallback cb, bool) override { NotShown(cb); }
    void ShowAdBreak(const std::string&, AdClosedCallback cb, bool) override { NotShown(cb); }
    void ShowAdSoftLaunch(const std::string&, AdClosedCallback cb, bool) override { NotShown(cb); }
    void ShowAdColdStart(const std::string&, AdClosedCallback cb, bool) override { NotShown(cb); }

    // The time limit is ignored because the answer is already known. Moving the callback hands it
    // to the routine, which needs it after this method has returned.
    engine::Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float) override {
        return PollFailed(std::move(cb));
    }
    void AskToReloadMutedInterstitialAd() override {}

    void RequestInterstitial(const std::string&, bool) override {}
    void ShowInterstitialAd(const std::string&, const std::string&, AdClosedCallback cb, bool) override {
        NotShown(cb);
    }
    bool CheckInterstitialAdFailedToLoad(const std::string&) const override { return true; }
    bool CheckInterstitialAdLoaded(const std::string&) const override { return false; }
    engine::Routine WaitForInterstitialAdLoadedAndCallback(const std::string&, AdPollCallback cb, float) override {
        return PollFailed(std::move(cb));
    }
    void AskToReloadMutedInterstitialAd(const std::string&) override {}

    void RequestRewardedAd(bool) override {}
    void RequestRewardedAd(const std::string&, bool) override {}
    // Both forms answer "not shown", so every show ends in one close callback.
    void ShowRewardedAd(const std::string&, AdRewardCallback, AdClosedCallback cbClosed, bool) override {
        NotShown(cbClosed);
    }
    // The reward callback is dropped without being called, so no reward can be granted for an ad
    // that was not shown.
    void ShowRewardedAd(const std::string&, const std::string&, AdRewardCallback, AdClosedCallback cbClosed,
                        bool) override {
        NotShown(cbClosed);
    }
    bool IsRewardedAdLoaded() const override { return false; }
    bool IsRewardedAdLoaded(const std::string&) const override { return false; }
    engine::Routine WaitForRewardedAdLoadedAndCallback(const std::string&, AdPollCallback cb, float) override {
        return PollFailed(std::move(cb));
    }

private:
    // An empty callback is skipped, so callers may show an ad without asking for the outcome.
    static void NotShown(const AdClosedCallback& cb) {
        if (cb) cb(false);
    }
    // On its first step: (false, Failed), then it ends.
    static engine::Routine PollFailed(AdPollCallback cb);

    engine::Vector2 bannerPositionInPixels_{0, 0};
    // The constructor's initialiser list follows the declaration order of these members, which is
    // the order C++ uses; keep the two in step when moving one.
    std::string interstitialAdId_;
    // The constructor takes no such id, so this stays empty until SetColdsStartAdId is called.
    std::string coldStartAdId_;
    engine::Event<> onBannerDidUpdateConfigs_;
    IAdEventsListener* listener_ = nullptr;
    std::string bannerAdId_;
    std::string bannerPlacementId_;
    bool usingAdaptiveBanner_ = false;
    bool enablePaddingBanner_ = false;
    // With both paddings at 0, a first RefreshBannerConfigs("", 0, 0, flag) with an unchanged flag
    // counts as no change and raises nothing.
    int paddingBannerX_ = 0;
    int paddingBannerY_ = 0;
};

}  // namespace Orvane::GameOps
