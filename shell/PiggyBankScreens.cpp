/*
 * Fills the piggy bank screens from the logic and its tier rows, runs their animations as routines
 * and reports presses and endings through events; closing the screens and paying the coins is left
 * to the listeners. Tier and coins come from the manager's instance through Logic(), and the popup
 * and the star reward fall back to tier 1 and 0 coins without it. Setup has to precede an
 * animation, since the routines work on the members it stores. Code that runs after a delay
 * reaches its screen through a handle, because the screen may have gone by then.
 */
#include "shell/PiggyBankScreens.h"

#include <algorithm>

#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "shell/AudioManager.h"
#include "shell/UIManager.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

namespace {

// A missing manager and a manager without logic look the same to callers: null. The pointer is
// fetched anew for each use and not stored.
const PiggyBankLogic* Logic() {
    const PiggyBankManager* manager = PiggyBankManager::Instance();
    return manager ? manager->PiggyBankLogic.get() : nullptr;
}

int PigCoins() {
    const PiggyBankLogic* logic = Logic();
    return logic ? logic->PiggyCoin() : 0;
}

}  // namespace

// With 3 pictures, level 2 gives index 1, level 5 gives 2 and level 0 gives 0. The empty list is
// answered first because std::clamp needs a lower bound that is not above the upper one.
int TierPictureIndex(int level, int count) {
    if (count <= 0) return -1;
    return std::clamp(std::min(level, count), 1, count) - 1;
}

// ---- bar and content ----

void ProcessBarUI::Setup(int maxValue, int currentValue, int purchasableValue) {
    if (engine::Slider* slider = _slider.get()) {
        slider->SetMaxValue(static_cast<float>(maxValue));
        // Set without notification, so that filling the bar does not pass for a change made by the
        // player.
        slider->SetValueWithoutNotify(static_cast<float>(currentValue));
    }
    SetText(_itemTexts[0], "0");
    SetText(_itemTexts[1], std::to_string(purchasableValue));
    SetText(_itemTexts[2], std::to_string(maxValue));
}

void PiggyBankContentUI::Setup(const PiggyBankLevelData& levelData, const std::vector<PiggyBankSprite>& sprites,
                               int purchasableCoin) {
    const int coins = PigCoins();
    SetText(Coin, std::to_string(coins));
    // Without sprites the index is -1 and the picture stays as it is.
    const int index = TierPictureIndex(levelData.Level, static_cast<int>(sprites.size()));
    if (engine::Image* image = PiggyImage.get(); image && index >= 0)
        image->SetSprite(sprites[static_cast<size_t>(index)].PiggySprites[coins == levelData.MaxCoin ? 1 : 0]);
    if (ProcessBarUI* bar = OptProcessBar.get()) bar->Setup(levelData.MaxCoin, coins, purchasableCoin);
}

// ---- popup ----

void PiggyBankUI::OnEnable() {
    // Wired on enable and cleared on disable, so a popup that is switched off and on again does
    // not answer one press twice.
    wiring_.Add(BuyBtn, this, &PiggyBankUI::ClickButtonBuy);
    wiring_.Add(OkBtn, this, &PiggyBankUI::ClickButtonOK);
    wiring_.Add(CloseBtn, this, &PiggyBankUI::ClickButtonClose);
}

void PiggyBankUI::OnDisable() { wiring_.Clear(); }

// Picks one of three stages. With a threshold of 500 and a capacity of 1000, 300 coins show text 0
// and OK; 700 show text 1, the buy button and the badge; 1000 show text 2, the full content and
// the buy button without the badge.
bool PiggyBankUI::Setup(const PiggyBankConfig& config) {
    const PiggyBankLogic* logic = Logic();
    const int tier = logic ? logic->PiggyLevel() : 1;
    const int coin = logic ? logic->PiggyCoin() : 0;
    // Tiers count from 1 and rows from 0, so tier 3 needs three rows and reads row 2. Both checks
    // stand before the first write, which keeps a refused Setup from leaving a half-filled popup.
    if (static_cast<int>(config.Levels.size()) < tier) {
        engine::Log::Error("level have invalid value");
        return false;
    }
    const PiggyBankLevelData& row = config.Levels[static_cast<size_t>(tier - 1)];
    if (config.StageDescriptions.size() < 3) {
        engine::Log::Error("Data is null or empty!");
        return false;
    }
    // Kept for ClickButtonBuy, which looks up the product id long after this call.
    _data = config;
    _purchasableCoin = row.PurchasableCoin();
    SetText(Title, row.Name);

    PiggyBankContentUI* notFull = _piggyBankNotFullContent.get();
    PiggyBankContentUI* full = _piggyBankFullContent.get();
    if (notFull) notFull->Setup(row, _piggyLevelSprites, _purchasableCoin);
    const bool isFull = coin >= row.MaxCoin;
    const bool buyable = !isFull && coin >= _purchasableCoin;
    if (isFull) {
        SetText(Description, config.StageDescriptions[2]);
        if (full) full->Setup(row, _piggyLevelSprites, _purchasableCoin);
    } else if (!buyable) {
        SetText(Description, engine::StringFormat(config.StageDescriptions[0], _purchasableCoin));
    } else {
        SetText(Description, config.StageDescriptions[1]);
    }
    if (full) isFull ? full->Show() : full->Hide();
    if (notFull) isFull ? notFull->Hide() : notFull->Show();
    SetActive(OkBtn, !isFull && !buyable);
    SetActive(BuyBtn, isFull || buyable);
    SetActive(_activableIcon, buyable);
    setupPrice(row);
    return true;
}

void PiggyBankUI::ClickButtonBuy() {
    AudioManager::TapButton();
    // The tier is read again at the press, so it is checked against the stored rows once more; a
    // tier beyond them raises no event.
    const PiggyBankLogic* logic = Logic();
    const size_t tier = static_cast<size_t>(logic ? logic->PiggyLevel() : 1);
    if (tier > _data.Levels.size()) return;
    OnBuyClicked.Invoke(_data.Levels[tier - 1].ProductId);
}

void PiggyBankUI::ClickButtonOK() {
    AudioManager::TapButton();
    OnCloseClicked.Invoke();
}

void PiggyBankUI::ClickButtonClose() {
    AudioManager::TapButton();
    OnCloseClicked.Invoke();
}

void PiggyBankUI::OnBack() {
    if (TakesBackKey(this)) ClickButtonClose();
}

void PiggyBankUI::onBuyClicked(const std::string& productId) {
    if (PigCoins() >= _purchasableCoin) OnBuyClicked.Invoke(productId);
}

void PiggyBankUI::onCloseClicked() { OnCloseClicked.Invoke(); }

// ---- star reward ----

void PiggyBankRewardUI::OnEnable() { wiring_.Add(TapToSkip, this, &PiggyBankRewardUI::onTapToSkip); }
void PiggyBankRewardUI::OnDisable() { wiring_.Clear(); }

void PiggyBankRewardUI::Setup(const std::vector<int>& coinRewardPerStar, int piggyCoin) {
    _coinRewardPerStar = coinRewardPerStar;
    _coin = piggyCoin;
    const PiggyBankLogic* logic = Logic();
    const int tier = logic ? logic->PiggyLevel() : 1;
    // Tiers 0 and 1 both use the first picture and tier 3 uses index 2; a tier past the list
    // leaves the picture unchanged.
    const size_t index = tier < 2 ? 0 : static_cast<size_t>(tier - 1);
    if (engine::Image* image = Image.get(); image && index < piggyCoinSpriteLevels.size())
        image->SetSprite(piggyCoinSpriteLevels[index]);
    SetText(PiggyCoin, std::to_string(piggyCoin));
}

void PiggyBankRewardUI::OnUIStart() {
    const PiggyBankLogic* logic = Logic();
    const PiggyBankLevelData* row = logic ? logic->CurrentLevelData() : nullptr;
    // A copy, so the capacity stays that of this tier for the whole animation, even if the level
    // moves on. StarRoutine first needs it after its pop wait.
    _currentLevelData = row ? *row : PiggyBankLevelData{};
}

// Stops StarRoutine, which would otherwise go on to raise its completion event for a removed
// screen.
void PiggyBankRewardUI::OnUIRemoved() { StopAllRoutines(); }

void PiggyBankRewardUI::StartStarAnimation(int starFrom, int starTo) { StartRoutine(StarRoutine(starFrom, starTo)); }

// Plays the new stars one by one but shows their bonus as one sum. From star 1 to 3 with rewards
// 10, 20, 30, a count of 50 and a capacity of 80, the bonus is 20 + 30 = 50; 30 of it fits, so the
// texts become 80 and +30.
engine::Routine PiggyBankRewardUI::StarRoutine(int starFrom, int starTo) {
    const int stars = static_cast<int>(_stars.size());
    if (starTo > stars) {
        engine::Log::Error(engine::StringFormat("Invalid starTo is > {0}", stars));
        co_return;
    }
    // A result below the last one counts as no new star: from 3 to 2 becomes from 2 to 2, which
    // skips the pop and the loop.
    starFrom = std::clamp(starFrom, 0, starTo);
    for (int i = 0; i < starTo; ++i) SetActive(_stars[static_cast<size_t>(i)], true);
    engine::Animator* animator = _starAnimation.get();
    if (starTo > starFrom) {
        if (animator) animator->Play(engine::StringFormat("{0}Stars_Pop", starTo - starFrom));
        co_await Yielders::Get(kPopWait);
    }
    int bonus = 0;
    for (int i = starFrom; i < starTo; ++i) {
        if (static_cast<size_t>(i) < _coinRewardPerStar.size()) bonus += _coinRewardPerStar[static_cast<size_t>(i)];
        const int k = i + 1;
        // _coin keeps the count given to Setup throughout the loop, so the new stars of one run
        // all take the same branch.
        if (_coin < MaxCoin()) {
            // The animator is fetched again after a wait, since it may have gone in the meantime.
            if ((animator = _starAnimation.get())) animator->Play(engine::StringFormat("Star{0}_Coin", k));
            co_await Yielders::Get(kCoinWait);
        } else {
            if ((animator = _starAnimation.get())) animator->Play(engine::StringFormat("Star{0}_CoinFull", k));
            co_await Yielders::Get(kCoinFullWait);
        }
        if (k == starTo && _coin < MaxCoin()) {
            const int added = std::min(MaxCoin() - _coin, bonus);
            SetText(PiggyCoin, engine::StringFormat("{0}", _coin + added));
            if (Quillet::FloatingTextUI* floating = FloatingTextUI.get()) {
                floating->SetValue(engine::StringFormat("+{0}", added));
                floating->DoFxFloating();
            }
        }
        co_await Yielders::Get(kStarGap);
    }
    // Two new stars on a pig with room take 0.4 + 2 * (0.4 + 0.1) + 1.0 = 2.4 seconds up to the
    // event; no new star takes 1.0.
    co_await Yielders::Get(kEndWait);
    OnCoinAnimationCompleted.Invoke();
}

void PiggyBankRewardUI::onTapToSkip() {
    AudioManager::TapButton();
    OnTapToSkip.Invoke();
}

// ---- tier-up ----

bool PiggyBankLevelUpUI::Setup(int fromLevel, int toLevel) {
    const PiggyBankLogic* logic = Logic();
    const std::vector<PiggyBankLevelData> noRows;
    const auto& rows = logic ? logic->Config().Levels : noRows;
    // Level 1 is the lowest that fits; testing that first keeps a negative level from turning into
    // a huge size_t.
    const auto fits = [](int level, size_t count) { return level >= 1 && static_cast<size_t>(level) <= count; };
    // Everything is checked up front because the delayed callbacks index the picture and colour
    // lists without a test. The colour matters for the new tier alone.
    if (!fits(fromLevel, rows.size()) || !fits(toLevel, rows.size()) || !fits(fromLevel, _piggyLevelSprites.size()) ||
        !fits(toLevel, _piggyLevelSprites.size()) || !fits(toLevel, _piggyLevelColor.size())) {
        engine::Log::Error(engine::StringFormat("[Quillet.PiggyBankLevelUpUI] no tier {0} -> {1} to show", fromLevel, toLevel));
        return false;
    }
    if (engine::Image* image = _piggyImage.get()) image->SetSprite(_piggyLevelSprites[static_cast<size_t>(fromLevel - 1)]);
    _toPiggyLevelIndex = toLevel - 1;
    _currentMaxCoin = rows[static_cast<size_t>(fromLevel - 1)].MaxCoin;
    _levelUpMaxCoin = rows[static_cast<size_t>(toLevel - 1)].MaxCoin;
    SetText(_piggyMaxCoin, engine::StringFormat("Max:{0}", _currentMaxCoin));
    _animationClips = _levelupAnimator ? _levelupAnimator->clips() : std::vector<engine::AnimatorClipInfo>{};
    StartRoutine(LevelUpRoutine());
    return true;
}

// The result points into _animationClips, so it holds until Setup fills that list again.
const engine::AnimatorClipInfo* PiggyBankLevelUpUI::FindClip(const std::string& name) const {
    for (const engine::AnimatorClipInfo& clip : _animationClips)
        if (clip.name == name) return &clip;
    engine::Log::Error("animation not exist in array _animationClips");
    return nullptr;
}

// With the default start time, LevelUp begins at 0.3 s, and the picture, colour and count change
// from about 0.63 s, the count running for one more second. The closing state follows when the
// LevelUp clip is over, and the event comes 2 s after that.
engine::Routine PiggyBankLevelUpUI::LevelUpRoutine() {
    co_await Yielders::Get(_startLevelUpAnimationTime);
    const engine::AnimatorClipInfo* levelUp = FindClip("LevelUp");
    if (!levelUp) co_return;
    // Copied out at once, so no pointer into the clip list is held across the wait.
    const float levelUpLength = levelUp->length;
    engine::Handle<PiggyBankLevelUpUI> self(this);
    Invoke("LevelUpColour", kChangeDelay, [self] {
        PiggyBankLevelUpUI* screen = self.get();
        if (!screen) return;
        const size_t to = static_cast<size_t>(screen->_toPiggyLevelIndex);
        for (const auto& handle : screen->_piggyBankLevelUp)
            if (engine::ParticleEmitter* particles = handle.get()) particles->SetStartColor(screen->_piggyLevelColor[to]);
        if (engine::Image* image = screen->_piggyImage.get()) image->SetSprite(screen->_piggyLevelSprites[to]);
    });
    Invoke("LevelUpCount", kChangeDelay, [self] {
        PiggyBankLevelUpUI* screen = self.get();
        if (!screen) return;
        // Counts the label up in whole numbers: halfway from 500 to 1000 it reads Max:750. The
        // tween is linked to the game object, and its callback still checks the handle.
        engine::Tweens::Float(static_cast<float>(screen->_currentMaxCoin), static_cast<float>(screen->_levelUpMaxCoin),
                              kCountTime,
                              [self](float value) {
                                  if (PiggyBankLevelUpUI* s = self.get())
                                      SetText(s->_piggyMaxCoin, engine::StringFormat("Max:{0}", static_cast<int>(value)));
                              })
            .SetEase(engine::Ease::Linear)
            .SetLink(screen->gameObject());
    });
    if (engine::Animator* animator = _levelupAnimator.get()) animator->Play("LevelUp");
    co_await Yielders::Get(levelUpLength);
    // Asked just for the clip's existence; the wait below is a fixed time and not its length.
    if (!FindClip("PiggyBankLevelUpDone")) co_return;
    if (engine::Animator* animator = _levelupAnimator.get()) animator->Play("PiggyBankLevelUpDone");
    co_await Yielders::Get(kCompleteDelay);
    OnLevelUpCompleted.Invoke();
}

// ---- break and payout ----

void PiggyBankPayoutUI::OnEnable() { wiring_.Add(BreakBtn, this, &PiggyBankPayoutUI::ClickButtonBreak); }
void PiggyBankPayoutUI::OnDisable() { wiring_.Clear(); }

void PiggyBankPayoutUI::Setup(engine::RectTransform* coinTarget, const PiggyBankLevelData& levelData) {
    if (PayoutItemDirectorUI* director = _payoutCoinDirectorUI.get()) director->Setup(coinTarget);
    const int index = TierPictureIndex(levelData.Level, static_cast<int>(_piggySprites.size()));
    if (engine::Image* pig = PiggyBank.get(); pig && index >= 0) pig->SetSprite(_piggySprites[static_cast<size_t>(index)]);
    _piggyCoin = PigCoins();  // the break pays what the pig holds
    _broken = false;
}

void PiggyBankPayoutUI::OnUIStart() {
    PayoutItemDirectorUI* director = _payoutCoinDirectorUI.get();
    if (!director) return;
    engine::Handle<PiggyBankPayoutUI> self(this);
    // Passes the director's events on as the screen's own. The subscriptions are kept in members
    // so that OnUIRemoved can end them. Coins arriving as 10, 10 and 5 are reported as 10, 20 and
    // 25.
    flyCompleted_ = director->OnFlyCompleted.Add([self] {
        if (PiggyBankPayoutUI* screen = self.get()) screen->OnFlyCompleted.Invoke();
    });
    eachCoin_ = director->OnFlyCompletedInEachCoinItem.Add([self](int coin) {
        if (PiggyBankPayoutUI* screen = self.get()) {
            screen->_coin += coin;
            screen->OnEachCoinReachTarget.Invoke(screen->_coin);
        }
    });
}

void PiggyBankPayoutUI::OnUIRemoved() {
    flyCompleted_.Reset();
    eachCoin_.Reset();
}

void PiggyBankPayoutUI::ClickButtonBreak() {
    if (_broken) return;
    // Set before the event goes out, so a second call, even from inside a listener, cannot make
    // the pig pay again.
    _broken = true;
    AudioManager::TapButton();
    SetActive(BreakBtn, false);
    StartRoutine(BreakRoutine());
    OnBreakClicked.Invoke();
}

engine::Routine PiggyBankPayoutUI::BreakRoutine() {
    if (engine::Animator* animator = _piggyBankBreakAnimator.get()) animator->Play("PiggyBankBreak");
    co_await Yielders::Get(kBreakWait);
    // Uses the amount stored by Setup; the listeners of the press have already run, so the pig's
    // live count may have changed.
    StartPayout(_piggyCoin);
    if (engine::Animator* animator = _piggyBankBreakAnimator.get()) animator->Play("PiggyBankBreakDone");
    co_await Yielders::Get(kBreakDoneWait);
}

void PiggyBankPayoutUI::StartPayout(int coin) {
    if (coin > 0) {
        if (PayoutItemDirectorUI* director = _payoutCoinDirectorUI.get()) director->StartPayoutAnimation(coin);
        return;
    }
    // No coin flies: the payout is over in the next frame, so the host can close the screen.
    engine::Handle<PiggyBankPayoutUI> self(this);
    // The delay also lets a host that calls SetupPayoutNormal attach its listener before the event
    // comes.
    Invoke("NothingToPay", 0, [self] {
        if (PiggyBankPayoutUI* screen = self.get()) screen->OnFlyCompleted.Invoke();
    });
}

// Does not aim the coins, as the target is passed on in Setup. A host that needs both calls Setup
// first, because Setup would overwrite the amount and clear _broken. The pig and button are moved
// away, not switched off.
void PiggyBankPayoutUI::SetupPayoutNormal(int coin) {
    _piggyCoin = coin;
    _broken = true;  // nothing to break
    if (engine::Image* pig = PiggyBank.get()) pig->transform()->SetLocalPosition({kOutOfSight, 0, 0});
    if (engine::Button* button = BreakBtn.get()) button->transform()->SetLocalPosition({kOutOfSight, 0, 0});
    StartPayout(coin);
}

}  // namespace Quillet
