#pragma once
// The game's only way to ads: banner, interstitials at a named placement (when the
// gate allows one) and rewarded ads.
#include <functional>
#include <string>

enum class RewardPos { FailRevive = 0, WinDoubleClaim = 1 };
enum class InsertPos { complete_wave = 0 };
const char* RewardPosName(RewardPos pos);
const char* InsertPosName(InsertPos pos);

class ADMudule {
public:
    static inline bool IsRewardAdShowing = false;

    // Ads are not removed.
    static bool CanShowBanner();
    static void ShowBanner();
    // Logs "======== request hide banner" and hides, whether or not ads are removed.
    static void HideBanner();
    static bool IsBannerShowing();
    static bool IsInterstitialReady();
    static bool IsRewardedAdReady();
    static void ShowMRec();
    static void HideMRec();
    static bool IsMRecShowing();

    // Not while ads are removed; from chapter 2 level 2 on; 300 s apart.
    static bool CanShowInter();
    // Shows one when allowed and loaded (completion: the back end's result; only a
    // watched one counts and starts the spacing); otherwise completes at once with true.
    static void ShowInterstitialAds(const std::string& pos, std::function<void(bool)> onCompleted);
    // Shows one when loaded (completion, once: whether the reward was earned). One
    // still loading is waited for with the loading dialog. Without one the
    // "tag_no_ad_to_show" toast shows and the completion never runs.
    static void ShowRewardedAd(const std::string& pos, std::function<void(bool)> onCompleted);

private:
    static void HandRewardedAd(const std::string& pos, std::function<void(bool)> onCompleted);
};
