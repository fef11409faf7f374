#pragma once
// The piggy bank's screens on the layered screen manager: the popup (tier name,
// stage text, coins and bar, buy, OK and close), the after-level star reward
// that drops each new star's bonus into the pig, the tier-up animation and the
// break with its coin payout (also a plain coin payout for the daily coins).
// Animations play animator states by name and are waited for with fixed times.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/PayoutFly.h"
#include "shell/PiggyBankLogic.h"
#include "shell/ShellWidgets.h"
#include "shell/StoreCards.h"
#include "shell/UIController.h"

namespace Quillet {

// The two pictures of one tier: [0] not full, [1] full.
struct PiggyBankSprite {
    std::array<engine::SpritePtr, 2> PiggySprites;
};

// Element min(level, count) - 1 of a per-tier list; -1 for an empty list.
int TierPictureIndex(int level, int count);

// The bar with its start, threshold and capacity labels.
class ProcessBarUI : public engine::Component {
    GF_COMPONENT(ProcessBarUI, "Quillet.ProcessBarUI")
public:
    std::array<engine::Handle<engine::Text>, 3> _itemTexts;
    engine::Handle<engine::Slider> _slider;
    void Setup(int maxValue, int currentValue, int purchasableValue);
};

// Picture, coin count and optional bar of the popup.
class PiggyBankContentUI : public engine::Component {
    GF_COMPONENT(PiggyBankContentUI, "Quillet.PiggyBankContentUI")
public:
    engine::Handle<engine::Text> Coin;
    engine::Handle<engine::Image> PiggyImage;
    engine::Handle<ProcessBarUI> OptProcessBar;

    void Setup(const PiggyBankLevelData& levelData, const std::vector<PiggyBankSprite>& piggyBankSprites,
               int purchasableCoin);
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};

class PiggyBankUI : public UIController {
    GF_COMPONENT(PiggyBankUI, "Quillet.PiggyBankUI")
public:
    PiggyBankUI() = default;
    PiggyBankUI(const PiggyBankUI& o)
        : UIController(o), CloseBtn(o.CloseBtn), BuyBtn(o.BuyBtn), OkBtn(o.OkBtn), Title(o.Title),
          Description(o.Description), Price(o.Price), _piggyLevelSprites(o._piggyLevelSprites),
          _piggyBankNotFullContent(o._piggyBankNotFullContent), _piggyBankFullContent(o._piggyBankFullContent),
          _activableIcon(o._activableIcon) {}

    engine::Event<> OnCloseClicked;
    engine::Event<std::string> OnBuyClicked;  // the product id of the shown tier
    engine::Handle<engine::Button> CloseBtn, BuyBtn, OkBtn;
    engine::Handle<engine::Text> Title, Description;
    engine::Handle<Quillet::Price> Price;  // nothing fills it
    std::vector<PiggyBankSprite> _piggyLevelSprites;
    engine::Handle<PiggyBankContentUI> _piggyBankNotFullContent, _piggyBankFullContent;
    engine::Handle<engine::GameObject> _activableIcon;

    // Shows the pig's stage; false (logged, screen unchanged) for a configuration
    // without the tier's row or without stage texts.
    bool Setup(const PiggyBankConfig& config);
    void ClickButtonBuy();
    void ClickButtonOK();
    void ClickButtonClose();
    void OnBack() override;
    int PurchasableCoin() const { return _purchasableCoin; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onBuyClicked(const std::string& productId);
    void onCloseClicked();
    void setupPrice(const PiggyBankLevelData&) {}

    PiggyBankConfig _data;
    int _purchasableCoin = 0;
    ButtonWiring wiring_;
};

class PiggyBankRewardUI : public UIController {
    GF_COMPONENT(PiggyBankRewardUI, "Quillet.PiggyBankRewardUI")
public:
    PiggyBankRewardUI() = default;
    PiggyBankRewardUI(const PiggyBankRewardUI& o)
        : UIController(o), FloatingTextUI(o.FloatingTextUI), Image(o.Image), TapToSkip(o.TapToSkip),
          PiggyCoin(o.PiggyCoin), _starAnimation(o._starAnimation), piggyCoinSpriteLevels(o.piggyCoinSpriteLevels),
          _stars(o._stars) {}

    static constexpr float kPopWait = 0.4f, kCoinWait = 0.4f, kCoinFullWait = 0.35f, kStarGap = 0.1f, kEndWait = 1.0f;

    engine::Event<> OnTapToSkip, OnCoinAnimationCompleted;
    engine::Handle<Quillet::FloatingTextUI> FloatingTextUI;
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Button> TapToSkip;
    engine::Handle<engine::Text> PiggyCoin;
    engine::Handle<engine::Animator> _starAnimation;
    std::vector<engine::SpritePtr> piggyCoinSpriteLevels;
    std::vector<engine::Handle<engine::GameObject>> _stars;

    void Setup(const std::vector<int>& coinRewardPerStar, int piggyCoin);
    void StartStarAnimation(int starFrom, int starTo);
    void onTapToSkip();
    int SetUpCoin() const { return _coin; }

    void OnUIStart() override;
    void OnUIRemoved() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StarRoutine(int starFrom, int starTo);
    int MaxCoin() const { return _currentLevelData.MaxCoin; }

    int _coin = 0;
    std::vector<int> _coinRewardPerStar;
    PiggyBankLevelData _currentLevelData;
    ButtonWiring wiring_;
};

class PiggyBankLevelUpUI : public UIController {
    GF_COMPONENT(PiggyBankLevelUpUI, "Quillet.PiggyBankLevelUpUI")
public:
    static constexpr float kChangeDelay = 1.0f / 3.0f, kCountTime = 1.0f, kCompleteDelay = 2.0f;

    engine::Event<> OnLevelUpCompleted;
    engine::Handle<engine::Animator> _levelupAnimator;
    engine::Handle<engine::Image> _piggyImage;
    engine::Handle<engine::Text> _piggyMaxCoin;
    std::vector<engine::Handle<engine::ParticleEmitter>> _piggyBankLevelUp;
    std::vector<engine::SpritePtr> _piggyLevelSprites;
    std::vector<engine::Color> _piggyLevelColor;
    float _startLevelUpAnimationTime = 0.3f;

    // False (logged) for a tier without its row, picture or colour.
    bool Setup(int fromLevel, int toLevel);
    int ToPiggyLevelIndex() const { return _toPiggyLevelIndex; }

private:
    engine::Routine LevelUpRoutine();
    const engine::AnimatorClipInfo* FindClip(const std::string& name) const;

    std::vector<engine::AnimatorClipInfo> _animationClips;
    int _toPiggyLevelIndex = 0;
    int _currentMaxCoin = 0;
    int _levelUpMaxCoin = 0;
};

class PiggyBankPayoutUI : public UIController {
    GF_COMPONENT(PiggyBankPayoutUI, "Quillet.PiggyBankPayoutUI")
public:
    PiggyBankPayoutUI() = default;
    PiggyBankPayoutUI(const PiggyBankPayoutUI& o)
        : UIController(o), PiggyBank(o.PiggyBank), BreakBtn(o.BreakBtn), PiggyCoin(o.PiggyCoin),
          _payoutCoinDirectorUI(o._payoutCoinDirectorUI), _piggyBankBreakAnimator(o._piggyBankBreakAnimator),
          _piggyBankGroup(o._piggyBankGroup), _piggySprites(o._piggySprites) {}

    static constexpr float kBreakWait = 0.9167f, kBreakDoneWait = 0.1f;
    static constexpr float kOutOfSight = 1000.0f;

    engine::Event<> OnBreakClicked, OnFlyCompleted;
    engine::Event<int> OnEachCoinReachTarget;  // the running total of arrived coins
    engine::Handle<engine::Image> PiggyBank;
    engine::Handle<engine::Button> BreakBtn;
    engine::Handle<engine::Text> PiggyCoin;
    engine::Handle<PayoutItemDirectorUI> _payoutCoinDirectorUI;
    engine::Handle<engine::Animator> _piggyBankBreakAnimator;
    engine::Handle<engine::CanvasGroup> _piggyBankGroup;
    std::vector<engine::SpritePtr> _piggySprites;

    // Aims the coins at the target, shows the tier's pig and takes the coins the pig holds.
    void Setup(engine::RectTransform* coinTarget, const PiggyBankLevelData& levelData);
    // A plain payout: the pig goes out of sight and the coins fly at once.
    void SetupPayoutNormal(int coin);
    // Breaks the pig once: later presses do nothing.
    void ClickButtonBreak();
    int PiggyCoinToPay() const { return _piggyCoin; }
    int ArrivedCoin() const { return _coin; }

    void OnUIStart() override;
    void OnUIRemoved() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BreakRoutine();
    void StartPayout(int coin);

    int _coin = 0;
    int _piggyCoin = 0;
    bool _broken = false;
    engine::Subscription flyCompleted_, eachCoin_;
    ButtonWiring wiring_;
};

}  // namespace Quillet
