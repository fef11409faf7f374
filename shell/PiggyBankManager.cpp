// The piggy bank manager's entry operations: the screens it opens for the host.
#include "engine/log/Log.h"
#include "shell/AppManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/PiggyBankScreens.h"

namespace Quillet {

namespace {
constexpr const char* kTag = "[Quillet.PiggyBankManager] ";

// Releases a shown screen with destruction, when it is still there.
void Close(const engine::Handle<UIController>& screen) {
    // The handle is asked at the moment of the call, so an event that fires after the screen has
    // gone closes nothing.
    if (UIController* s = screen.get()) AppManager::CloseUI(s);
}
}  // namespace

PiggyBankLevelUpUI* PiggyBankManager::LevelUpUI() const {
    // Casting a null pointer gives null, so an empty handle and a screen of another type both come
    // back as null.
    return dynamic_cast<PiggyBankLevelUpUI*>(_piggyBankLevelUp.get());
}

PiggyBankLevelUpUI* PiggyBankManager::ShowPiggyBankLevelUp(int fromLevel, int toLevel) {
    auto* screen = AppManager::ShowUI<PiggyBankLevelUpUI>(C::Layer::PiggyBankLevelUpUI, false, C::CanvasLayer::Mid);
    _piggyBankLevelUp = screen;
    if (!screen) return nullptr;
    engine::Handle<UIController> handle(screen);
    // Listening comes before Setup, because Setup starts the routine that ends in this event.
    screen->OnLevelUpCompleted.Listen([handle] { Close(handle); });
    if (!screen->Setup(fromLevel, toLevel)) Close(handle);
    // Goes back through the stored handle instead of returning `screen`, which Close may just have
    // released after a failed Setup.
    return LevelUpUI();
}

PiggyBankUI* PiggyBankManager::ShowPiggyBankUI() {
    if (!PiggyBankLogic) {
        engine::Log::Error(std::string(kTag) + "no piggy bank logic is set");
        return nullptr;
    }
    // The member has room for one popup, so an earlier one is closed before its handle is
    // overwritten.
    Close(_piggyBankUI);
    auto* popup = AppManager::ShowSafeTopUI<PiggyBankUI>(FeatureTemplateNames::PiggyBankUI);
    _piggyBankUI = popup;
    if (!popup) return nullptr;
    engine::Handle<UIController> handle(popup);
    popup->OnCloseClicked.Listen([handle] { Close(handle); });
    if (!popup->Setup(PiggyBankLogic->Config())) {
        Close(handle);
        return nullptr;
    }
    return popup;
}

PiggyBankRewardUI* PiggyBankManager::ShowPiggyBankReward(int lastLevelResultStar, const LevelResultData& levelResultData,
                                                        const std::vector<int>& coinRewardDatas) {
    if (!PiggyBankLogic) {
        engine::Log::Error(std::string(kTag) + "no piggy bank logic is set");
        return nullptr;
    }
    Close(_piggyBankRewardUI);
    auto* screen = AppManager::ShowSafeTopUI<PiggyBankRewardUI>(FeatureTemplateNames::PiggyBankRewardUI);
    _piggyBankRewardUI = screen;
    if (!screen) return nullptr;
    engine::Handle<UIController> handle(screen);
    // Either ending closes the screen: the animation running out or the player's tap.
    screen->OnCoinAnimationCompleted.Listen([handle] { Close(handle); });
    screen->OnTapToSkip.Listen([handle] { Close(handle); });
    // StarRoutine adds the bonus on screen itself, so it needs the coin count from before
    // SetupPiggyBankReward.
    screen->Setup(coinRewardDatas, PiggyBankLogic->PiggyCoin());
    // The screen shows the pig before the result; the result is stored at once.
    PiggyBankLogic->SetupPiggyBankReward(lastLevelResultStar, levelResultData, coinRewardDatas);
    screen->StartStarAnimation(lastLevelResultStar, levelResultData.Star);
    return screen;
}

PiggyBankPayoutUI* PiggyBankManager::ShowPiggyBankBreak(engine::RectTransform* coinTarget) {
    if (!PiggyBankLogic) {
        engine::Log::Error(std::string(kTag) + "no piggy bank logic is set");
        return nullptr;
    }
    const PiggyBankLevelData* row = PiggyBankLogic->CurrentLevelData();
    if (!row) return nullptr;
    auto* screen = AppManager::ShowSafeTopUI<PiggyBankPayoutUI>(FeatureTemplateNames::PiggyBankPayoutUI);
    if (!screen) return nullptr;
    // Fixes the amount to pay out while the pig still holds its coins; the press handled below
    // hands them over before they fly.
    screen->Setup(coinTarget, *row);
    engine::Handle<PiggyBankManager> self(this);
    engine::Handle<UIController> handle(screen);
    // The screen breaks once, so the pig pays into the player's coins once.
    screen->OnBreakClicked.Listen([self] {
        if (PiggyBankManager* m = self.get(); m && m->PiggyBankLogic) m->PiggyBankLogic->AddPiggyCoinIntoUser();
    });
    screen->OnFlyCompleted.Listen([self, handle] {
        if (PiggyBankManager* m = self.get()) m->CloseBreak(handle);
    });
    return screen;
}

// Ends the break in a fixed order: screen closed, listeners told, then the level updated. The
// handle is taken by value because the lambda it comes from belongs to an event of the screen
// being closed.
void PiggyBankManager::CloseBreak(engine::Handle<UIController> screen) {
    Close(screen);
    OnPiggyBankPayoutClose.Invoke();
    if (!PiggyBankLogic) return;
    // The level is read on both sides of the update. Going from 1 to 2 opens the tier-up screen
    // with (1, 2); an unchanged level opens nothing.
    const int from = PiggyBankLogic->PiggyLevel();
    PiggyBankLogic->UpdateProfilePiggyLevel();
    const int to = PiggyBankLogic->PiggyLevel();
    if (to > from) ShowPiggyBankLevelUp(from, to);
}

}  // namespace Quillet
