/*
 * Connects the development scene's three close buttons to completion functions, and keeps the
 * banner and MRec state as plain flags. Each listener id is saved when its button is wired on
 * enable and used to remove it on disable. A close hides its panel and then reports the result
 * through the public completion slot.
 */
#include "services/IADEditor.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace {

// If the handle no longer resolves to a button, the id is left as it was, which is 0 after
// construction or Unwire.
void Wire(const engine::Handle<engine::Button>& button, int& id, std::function<void()> fn) {
    if (engine::Button* b = button.get()) id = b->onClick.AddListener(std::move(fn));
}

// An id of 0 means not wired. Resetting it even when the button is gone makes a repeated call
// harmless.
void Unwire(const engine::Handle<engine::Button>& button, int& id) {
    if (engine::Button* b = button.get(); b && id != 0) b->onClick.RemoveListener(id);
    id = 0;
}

void Hide(const engine::Handle<engine::GameObject>& panel) {
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

}  // namespace

// The lambdas hold this, so each enable must be paired with a disable; enabling twice would
// overwrite the ids needed to remove the first listeners.
void EditorADManager::OnEnable() {
    Wire(btnCloseInterstitial, closeInterstitialListener_, [this] { CloseInterstitial(); });
    Wire(btnCloseRewarded, closeRewardedListener_, [this] { CloseRewarded(); });
    Wire(btnCloseAndGetRewarded, closeAndGetListener_, [this] { CloseRewardedAndGet(); });
}

void EditorADManager::OnDisable() {
    Unwire(btnCloseInterstitial, closeInterstitialListener_);
    Unwire(btnCloseRewarded, closeRewardedListener_);
    Unwire(btnCloseAndGetRewarded, closeAndGetListener_);
}

// The panel is hidden before the callback runs, so a callback that opens it again is not undone.
// The slot may be empty, and it stays set after the call.
void EditorADManager::CloseInterstitial() {
    Hide(interstitialPanel);
    if (onPlayInterstitialCompleted) onPlayInterstitialCompleted();
}

void EditorADManager::CloseRewarded() {
    Hide(rewardedPanel);
    if (onPlayRewardedCompleted) onPlayRewardedCompleted(false);
}

// Differs from CloseRewarded only in the result: true here for an earned reward, false there.
void EditorADManager::CloseRewardedAndGet() {
    Hide(rewardedPanel);
    if (onPlayRewardedCompleted) onPlayRewardedCompleted(true);
}

void EditorADDelegate::ShowBanner() {
    (void)EditorADManager::Instance();
    // The flag is set whether or not the scene has a manager, and it alone answers
    // IsBannerShowing.
    isBannerShow = true;
}

void EditorADDelegate::HideBanner() {
    (void)EditorADManager::Instance();
    isBannerShow = false;
}

void EditorADDelegate::ShowInterstitialAds(const std::string&, ADCallback callBack) {
    if (EditorADManager* manager = EditorADManager::Instance())
        manager->ShowInterstitial([callBack] {
            if (callBack) callBack(true);
        });
}

void EditorADDelegate::ShowRewardedAd(const std::string&, ADCallback callBack) {
    if (EditorADManager* manager = EditorADManager::Instance())
        manager->ShowRewarded([callBack](bool result) {
            if (callBack) callBack(result);
        });
}

void EditorADDelegate::ShowMRec() {
    isMRecShow = true;
    engine::Log::Debug("Show MRec");
}

void EditorADDelegate::HideMRec() {
    isMRecShow = false;
    engine::Log::Debug("Hide MRec");
}
