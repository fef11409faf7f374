#pragma once
// The ad gate's development back end: EditorADDelegate over the scene's
// EditorADManager, whose panels and close buttons belong to a development scene
// (the game contains none). Its show operations are stubs: no ad is shown and a
// show's callback never runs.
#include <functional>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "services/IAD.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class EditorADManager final : public MonoSingleton<EditorADManager> {
    GF_COMPONENT(EditorADManager, "EditorADManager")

public:
    engine::Handle<engine::Button> btnCloseInterstitial;
    engine::Handle<engine::Button> btnCloseRewarded;
    engine::Handle<engine::Button> btnCloseAndGetRewarded;
    engine::Handle<engine::GameObject> bannerPanel;
    engine::Handle<engine::GameObject> interstitialPanel;
    engine::Handle<engine::GameObject> rewardedPanel;
    std::function<void()> onPlayInterstitialCompleted;
    std::function<void(bool)> onPlayRewardedCompleted;

    void CloseInterstitial();
    void CloseRewarded();
    void CloseRewardedAndGet();

    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitial(std::function<void()>) {}
    void ShowRewarded(std::function<void(bool)>) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int closeInterstitialListener_ = 0;
    int closeRewardedListener_ = 0;
    int closeAndGetListener_ = 0;
};

class EditorADDelegate final : public IAD {
public:
    bool isBannerShow = false;
    bool isMRecShow = false;

    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShowing() override { return isBannerShow; }
    void ShowInterstitialAds(const std::string& pos, ADCallback callBack) override;
    void ShowRewardedAd(const std::string& pos, ADCallback callBack) override;
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedAdReady() override { return true; }
    void ShowMRec() override;
    void HideMRec() override;
    bool IsMRecShowing() override { return isMRecShow; }
};
