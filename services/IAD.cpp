/*
 * Routes the static ad calls to one installed back end and implements the default one over the
 * hub's ad manager. The manager is looked up again for each call and not cached, so a call made
 * without one logs an error and answers false. Shows hand the caller's callback on to the manager,
 * and the rewarded show merges the manager's two callbacks into a single result.
 */
#include "services/IAD.h"

#include <memory>

#include "engine/log/Log.h"
#include "services/MediationAdManager.h"
#include "services/OrvaneApp.h"

namespace {

// A function-local static is built on first use, so the slot exists even for a call made during
// static initialisation elsewhere.
std::unique_ptr<IAD>& Installed() {
    static std::unique_ptr<IAD> backEnd;
    return backEnd;
}

Orvane::GameOps::IAdManager* Manager() {
    OrvaneApp* hub = OrvaneApp::Instance();
    Orvane::GameOps::IAdManager* manager = hub ? hub->AdManager() : nullptr;
    if (!manager) engine::Log::Error("[MediationADDelegate] the kit's ad manager is not available");
    return manager;
}

}  // namespace

// The reference is valid only until SetDelegate replaces the back end, so callers should not keep
// it.
IAD& IADDelegate::Delegate() {
    auto& backEnd = Installed();
    if (!backEnd) backEnd = std::make_unique<MediationADDelegate>();
    return *backEnd;
}

void IADDelegate::SetDelegate(std::unique_ptr<IAD> backEnd) { Installed() = std::move(backEnd); }

void MediationADDelegate::ShowBanner() {
    if (auto* m = Manager()) m->ActiveBannerAd();
}
void MediationADDelegate::HideBanner() {
    if (auto* m = Manager()) m->DeactiveBannerAd();
}
bool MediationADDelegate::IsBannerShowing() {
    auto* m = Manager();
    return m && m->IsBannerAdActive();
}

void MediationADDelegate::ShowInterstitialAds(const std::string& pos, ADCallback callBack) {
    auto* m = Manager();
    if (!m) {
        // The caller still gets its answer when there is no manager, so it isn't left waiting.
        if (callBack) callBack(false);
        return;
    }
    m->ShowInterstitial(pos, std::move(callBack), true);
}

void MediationADDelegate::ShowRewardedAd(const std::string& pos, ADCallback callBack) {
    auto* m = Manager();
    if (!m) {
        if (callBack) callBack(false);
        return;
    }
    // One show completes once: true at the reward, false at a close without one.
    auto rewarded = std::make_shared<bool>(false);
    // Both lambdas share one callback and one flag, which marks the show as completed, not just as
    // rewarded. Reward then close gives true once; close first gives false, and a later reward is
    // ignored.
    auto done = std::make_shared<ADCallback>(std::move(callBack));
    m->ShowRewardedAd(
        pos,
        [rewarded, done](const std::string&, double) {
            if (*rewarded) return;
            *rewarded = true;
            if (*done) (*done)(true);
        },
        [rewarded, done](bool) {
            // Stands before the early return so that a close after a reward also asks for the next
            // ad. The manager is looked up anew because the close comes later than the show.
            if (auto* manager = Manager()) manager->RequestRewardedAd(true);
            if (*rewarded) return;
            *rewarded = true;
            if (*done) (*done)(false);
        },
        true);
}

bool MediationADDelegate::IsInterstitialReady() {
    auto* m = Manager();
    return m && m->IsInterstitialAdLoaded();
}
bool MediationADDelegate::IsRewardedAdReady() {
    auto* m = Manager();
    return m && m->IsRewardedAdLoaded();
}

bool MediationADDelegate::IsRewardedAdLoading() {
    // The loading query is called on the concrete MediationAdManager; with another implementation,
    // or none, the cast gives null and the answer is false.
    auto* m = dynamic_cast<Orvane::GameOps::MediationAdManager*>(Manager());
    return m && m->IsRewardedAdLoading();
}
