#pragma once
// Daily free coins: a popup that offers a gift of coins times the lucky
// multiplier under the meter's pointer. Watching the ad stops the pointer; the
// gift is paid, as a coin flight on the payout screen, only once the rewarded ad
// granted its reward, and once a universal day: the watch button is off while
// the ad runs and the day of the claim is stored ("pf_daily_free_coins_claim").
// The numbers and texts come from "Quillet/daily_free_coins_config".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/formats/JsonRecord.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/MultiplierIndicator.h"
#include "shell/UIController.h"

namespace Quillet {

struct DailyFreeCoinsConfig {
    int CoinCount = 0;
    std::vector<int> LuckyMultipliers;
    std::string RemainDescription;
    std::string RemainLastDescription;
    GF_JSON_FIELDS(CoinCount, LuckyMultipliers, RemainDescription, RemainLastDescription)

    static constexpr const char* ResourceName = "daily_free_coins_config";
    // "Quillet/daily_free_coins_config"; missing or malformed is logged and gives none.
    static std::optional<DailyFreeCoinsConfig> Load();
};

class DailyFreeCoinsUI : public UIController {
    GF_COMPONENT(DailyFreeCoinsUI, "Quillet.DailyFreeCoinsUI")
public:
    DailyFreeCoinsUI() = default;
    DailyFreeCoinsUI(const DailyFreeCoinsUI& o)
        : UIController(o), WatchAdsBtn(o.WatchAdsBtn), ConfirmBtn(o.ConfirmBtn), CloseBtn(o.CloseBtn),
          DescriptionTxt(o.DescriptionTxt), RemainingTimesTxt(o.RemainingTimesTxt), _watchAdsText(o._watchAdsText),
          _multiplierIndicator(o._multiplierIndicator), _x2Reward(o._x2Reward) {}

    static constexpr const char* COIN_ICON = "<sprite=0>";
    static constexpr int DEFAULT_MULTIPLIER = 2;

    engine::Event<int> OnWatchAdsClicked;  // the coins to pay
    engine::Event<> OnRemainingTimeLast, OnClosePopup;
    engine::Handle<engine::Button> WatchAdsBtn, ConfirmBtn, CloseBtn;
    engine::Handle<engine::Text> DescriptionTxt, RemainingTimesTxt;
    engine::Handle<engine::Text> _watchAdsText;  // the watch button's label
    engine::Handle<MultiplierIndicator> _multiplierIndicator;
    engine::Handle<engine::GameObject> _x2Reward;  // nothing uses it

    // "Data is null!" without data; otherwise the description, the label and the meter.
    void Setup(const DailyFreeCoinsConfig* layoutData);
    void watchAds();
    void closePopup();
    void ContinuePatrol();
    // The time to the next gift while today's is taken, else nothing.
    void SetRemainingTimesText();
    // The gift is taken: the watch button goes, OK comes, the last description shows.
    void onRemainingTimeLasted();
    void onPatrollingUpdated();
    void resetupUI();
    // The watch button while an ad runs.
    void SetWatchAdsInteractable(bool interactable);

    bool HasData() const { return _hasData; }
    const DailyFreeCoinsConfig& Data() const { return _data; }
    // "{0} {1} x{2}": the coins, the coin icon and a multiplier.
    static std::string ButtonText(int coinCount, int multiplier);

    void OnUIStart() override {}
    void OnUIRemoved() override {}
    void OnUIRefresh() override;
    void OnBack() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ComposeButtonText(int multiplier);

    DailyFreeCoinsConfig _data;
    bool _hasData = false;
    bool _lasted = false;
    engine::Subscription patrolling_;
    ButtonWiring wiring_;
};

class DailyFreeCoinManager : public CustomUtils::SingletonMono<DailyFreeCoinManager> {
    GF_COMPONENT(DailyFreeCoinManager, "Quillet.DailyFreeCoinManager")
public:
    DailyFreeCoinManager() = default;
    DailyFreeCoinManager(const DailyFreeCoinManager& o)
        : CustomUtils::SingletonMono<DailyFreeCoinManager>(o), CoinTarget(o.CoinTarget) {}

    static constexpr const char* ClaimKey = "pf_daily_free_coins_claim";
    static constexpr const char* AdPlacement = "DailyFreeCoins";
    using RewardedAd = std::function<void(std::function<void(bool)>)>;

    // Where the paid coins fly to (the host's coin counter); none: the payout's centre.
    engine::Handle<engine::RectTransform> CoinTarget;
    // The coins paid after a granted reward, for the host to credit.
    engine::Event<int> OnCoinsEarned;
    // Shows a rewarded ad and answers whether its reward was granted; the game's
    // ad gate when not set. An ad that is not ready answers false at once.
    RewardedAd ShowRewardedAd;

    void ShowUI() { showDailyFreeCoins(0, nullptr); }
    DailyFreeCoinsUI* DailyFreeCoinUI() const { return _dailyFreeCoinUI.get(); }
    // Whether today's gift (universal day) was taken.
    static bool IsClaimedToday();

private:
    void showDailyFreeCoins(int layer, std::function<void()> onClose);
    void watchAdsEarnToEarnDailyFreeCoin(int coinEarned);
    void onDailyFreeCoinWatchAdsSuccess(int coinEarned) { Pay(coinEarned); }
    void Pay(int coinEarned);
    void addCoin(int amount);
    void RunRewardedAd(std::function<void(bool)> done);

    engine::Handle<DailyFreeCoinsUI> _dailyFreeCoinUI;
    bool _paying = false;
};

}  // namespace Quillet
