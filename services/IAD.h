#pragma once
// The replaceable ad back end of the ad gate, its static dispatcher, the back end
// over the kit's ad manager and the one for builds without ads (the development
// back end is in IADEditor.h).
#include <functional>
#include <memory>
#include <string>

using ADCallback = std::function<void(bool)>;

class IAD {
public:
    virtual ~IAD() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() = 0;
    virtual void ShowInterstitialAds(const std::string& pos, ADCallback callBack) = 0;
    virtual void ShowRewardedAd(const std::string& pos, ADCallback callBack) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual bool IsMRecShowing() = 0;
    // A rewarded ad is on its way (loading, or waiting to load again): the gate
    // waits for it with its loading dialog instead of giving up at once.
    virtual bool IsRewardedAdLoading() { return false; }
};

// Forwards to the installed back end: a MediationADDelegate from first use on.
class IADDelegate {
public:
    static IAD& Delegate();
    // Installs another back end (builds without ads, tests); nullptr restores the default.
    static void SetDelegate(std::unique_ptr<IAD> backEnd);

    static void ShowBanner() { Delegate().ShowBanner(); }
    static void HideBanner() { Delegate().HideBanner(); }
    static bool IsBannerShowing() { return Delegate().IsBannerShowing(); }
    static void ShowInterstitialAds(const std::string& pos, ADCallback callBack) {
        Delegate().ShowInterstitialAds(pos, std::move(callBack));
    }
    static void ShowRewardedAd(const std::string& pos, ADCallback callBack) {
        Delegate().ShowRewardedAd(pos, std::move(callBack));
    }
    static bool IsInterstitialReady() { return Delegate().IsInterstitialReady(); }
    static bool IsRewardedAdReady() { return Delegate().IsRewardedAdReady(); }
    static void ShowMRec() { Delegate().ShowMRec(); }
    static void HideMRec() { Delegate().HideMRec(); }
    static bool IsMRecShowing() { return Delegate().IsMRecShowing(); }
    static bool IsRewardedAdLoading() { return Delegate().IsRewardedAdLoading(); }
};

// The installed back end: the kit's ad manager through the hub.
class MediationADDelegate final : public IAD {
public:
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShowing() override;
    void ShowInterstitialAds(const std::string& pos, ADCallback callBack) override;
    // Completes exactly once per show: true when the reward was earned, else false.
    void ShowRewardedAd(const std::string& pos, ADCallback callBack) override;
    bool IsInterstitialReady() override;
    bool IsRewardedAdReady() override;
    void ShowMRec() override {}
    void HideMRec() override {}
    bool IsMRecShowing() override { return false; }
    bool IsRewardedAdLoading() override;
};

// For builds without ads: shows complete at once with true.
class NullableADDelegate final : public IAD {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowing() override { return false; }
    void ShowInterstitialAds(const std::string&, ADCallback callBack) override {
        if (callBack) callBack(true);
    }
    void ShowRewardedAd(const std::string&, ADCallback callBack) override {
        if (callBack) callBack(true);
    }
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedAdReady() override { return true; }
    void ShowMRec() override {}
    void HideMRec() override {}
    bool IsMRecShowing() override { return false; }
};
