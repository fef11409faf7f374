/*
 * Puts the game's rules in front of the ad back end, IADDelegate. Banners and interstitials are
 * checked against the ads-removed flag, and interstitials also against progress and the spacing
 * kept by ADSystem; rewarded ads have no such gate. A rewarded request either shows at once, waits
 * through ADLoadingDialog, or ends in a toast. Completions report back through wrappers that
 * update the watch count before calling the caller.
 */
#include "services/ADMudule.h"

#include <memory>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/log/Log.h"
#include "services/ADLoadingDialog.h"
#include "services/ADSystem.h"
#include "services/IAD.h"
#include "ui/FloatingWindow.h"
#include "ui/LocalizationManager.h"

// The switch has no default; a value outside the enumerators falls through to the empty name.
const char* RewardPosName(RewardPos pos) {
    switch (pos) {
        case RewardPos::FailRevive: return "FailRevive";
        case RewardPos::WinDoubleClaim: return "WinDoubleClaim";
    }
    return "";
}

const char* InsertPosName(InsertPos pos) {
    switch (pos) {
        case InsertPos::complete_wave: return "complete_wave";
    }
    return "";
}

namespace {
// The toast of a rewarded ad that is not there.
void ShowNoAdToast() {
    const std::string text = LocalizationManager::Instance().GetTextByTag("tag_no_ad_to_show");
    if (FloatingWindow* toast = FloatingWindow::Instance()) toast->Show(text);
}
}  // namespace

bool ADMudule::CanShowBanner() { return !App::Instance().Model().IsAdRemoved.Value(); }

void ADMudule::ShowBanner() {
    if (CanShowBanner()) IADDelegate::ShowBanner();
}

void ADMudule::HideBanner() {
    engine::Log::Debug("======== request hide banner");
    IADDelegate::HideBanner();
}

bool ADMudule::IsBannerShowing() { return IADDelegate::IsBannerShowing(); }
bool ADMudule::IsInterstitialReady() { return IADDelegate::IsInterstitialReady(); }
bool ADMudule::IsRewardedAdReady() { return IADDelegate::IsRewardedAdReady(); }
void ADMudule::ShowMRec() { IADDelegate::ShowMRec(); }
void ADMudule::HideMRec() { IADDelegate::HideMRec(); }
bool ADMudule::IsMRecShowing() { return IADDelegate::IsMRecShowing(); }

bool ADMudule::CanShowInter() {
    App& app = App::Instance();
    if (app.Model().IsAdRemoved.Value()) return false;
    const InGameSystem& game = app.GetSystem<InGameSystem>();
    if (game.UnlockChapter.Value() < 2 || game.UnlockLevel.Value() < 2) return false;
    return app.GetSystem<ADSystem>().CanShowInter();
}

void ADMudule::ShowInterstitialAds(const std::string& pos, std::function<void(bool)> onCompleted) {
    // With nothing to show the caller still gets its completion, before this call returns, so game
    // flow that hangs on it moves on.
    if (!(CanShowInter() && IsInterstitialReady())) {
        if (onCompleted) onCompleted(true);
        return;
    }
    auto once = std::make_shared<bool>(false);
    IADDelegate::ShowInterstitialAds(pos, [once, onCompleted = std::move(onCompleted)](bool result) {
        // The flag is shared by every copy of this callback, so a back end that reports twice
        // neither counts the ad twice nor completes the caller twice.
        if (*once) return;
        *once = true;
        // Only an ad that was really shown counts as watched and starts the spacing.
        if (result) {
            App& app = App::Instance();
            app.GetSystem<ADSystem>().HandleShowInter();
            app.GameStatic().WatchADPlus();
        }
        if (onCompleted) onCompleted(result);
    });
}

void ADMudule::ShowRewardedAd(const std::string& pos, std::function<void(bool)> onCompleted) {
    engine::Log::Debug("c======== show reward : " + pos);
    if (IsRewardedAdReady()) {
        HandRewardedAd(pos, std::move(onCompleted));
        return;
    }
    // Still loading: the loading dialog waits for it, and gives up with the toast.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(onCompleted));
    // The dialog opens only while a load is under way. Its second predicate also accepts a ready
    // ad, so a load that finishes between the two checks of one frame is not taken for a failure.
    const bool waiting = IADDelegate::IsRewardedAdLoading() &&
                         ADLoadingDialog::WaitForAd([] { return IsRewardedAdReady(); },
                                                    [] { return IsRewardedAdReady() || IADDelegate::IsRewardedAdLoading(); },
                                                    [pos, pending](bool loaded) {
                                                        // The completion sits behind a shared pointer
                                                        // because std::function needs a copyable lambda; it
                                                        // can still be moved out here, as the wait ends
                                                        // once.
                                                        if (loaded)
                                                            HandRewardedAd(pos, std::move(*pending));
                                                        else
                                                            ShowNoAdToast();
                                                    });
    // A refused wait never runs its callback, so this toast and the one above cannot both show.
    if (!waiting) ShowNoAdToast();
}

void ADMudule::HandRewardedAd(const std::string& pos, std::function<void(bool)> onCompleted) {
    IsRewardAdShowing = true;
    auto once = std::make_shared<bool>(false);
    IADDelegate::ShowRewardedAd(pos, [once, onCompleted = std::move(onCompleted)](bool rewarded) {
        if (*once) return;
        *once = true;
        // Closed early or failed to display: not watched, not counted.
        if (rewarded) App::Instance().GameStatic().WatchADPlus();
        // Runs while IsRewardAdShowing is still true; the flag drops only after the caller has
        // handled the result.
        if (onCompleted) onCompleted(rewarded);
        IsRewardAdShowing = false;
    });
}
