#pragma once
// An ad back end for tests: rewarded shows (and interstitials, unless
// interstitialsAtOnce) stay open until the test completes them with Finish. It
// counts the shows and logs the banner requests.
#include <string>
#include <utility>
#include <vector>

#include "services/IAD.h"

namespace test_support {

struct HeldAds final : IAD {
    bool interstitialReady = true;
    bool rewardedReady = true;
    // Interstitials complete with true as they are shown instead of waiting for Finish.
    bool interstitialsAtOnce = false;
    int interstitialShows = 0;
    int rewardedShows = 0;
    std::vector<std::string> banner;
    ADCallback pending;

    void ShowBanner() override { banner.push_back("show"); }
    void HideBanner() override { banner.push_back("hide"); }
    bool IsBannerShowing() override { return false; }
    void ShowInterstitialAds(const std::string&, ADCallback cb) override {
        ++interstitialShows;
        if (!interstitialsAtOnce) {
            pending = std::move(cb);
        } else if (cb) {
            cb(true);
        }
    }
    void ShowRewardedAd(const std::string&, ADCallback cb) override {
        ++rewardedShows;
        pending = std::move(cb);
    }
    bool IsInterstitialReady() override { return interstitialReady; }
    bool IsRewardedAdReady() override { return rewardedReady; }
    void ShowMRec() override {}
    void HideMRec() override {}
    bool IsMRecShowing() override { return false; }
    // Completes the open show, if any, with this result.
    void Finish(bool result) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(result);
    }
};

}  // namespace test_support
