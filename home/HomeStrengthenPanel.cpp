/*
 * Drives the strengthen tab: data flows from the troop and weapon systems into the strips, and
 * clicks flow back as a change to the model or system followed by a redraw. A troop strip also
 * redraws on each change of the silver coins, through a subscription it holds while enabled. The
 * panel matches strips to troop types and weapon rows by their position in its lists. It also runs
 * the weapon guide step as a chain of scrolling down, waiting, holding the scroll view and showing
 * the step, with weaponGuide_ telling whether that chain is under way.
 */
#include "home/HomeStrengthenPanel.h"

#include <algorithm>

#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "core/DialogManager.h"
#include "engine/formats/StringFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/GuideUIDialog.h"
#include "home/GuideUISystem.h"
#include "home/HomeBottomPanel.h"
#include "home/SoliderLevelSystem.h"
#include "home/StrengthenDialogs.h"
#include "home/WeaponUnlockSystem.h"
#include "ui/AudioClipHelper.h"
#include "ui/LocalizationManager.h"

namespace {

SoliderLevelSystem& Troops() { return App::Instance().GetSystem<SoliderLevelSystem>(); }
WeaponUnlockSystem& Weapons() { return App::Instance().GetSystem<WeaponUnlockSystem>(); }
GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }

// Gives null when there is no dialog manager. Callers test the result and just leave the popup
// out, so a level-up or a claim does not depend on it.
template <class T>
T* Popup() {
    auto* dialogs = Pellam::Dialog::DialogManager::Instance();
    return dialogs ? dialogs->GetDialog<T>() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}
// Switches the whole object that carries the component, children included, and not just the
// component.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

}  // namespace

// ---- troop strip ----

void TroopStrip::Init(SoliderLevelModel* model) {
    // A null model is stored too, but RefreshUI then returns at once and the strip keeps what it
    // showed before.
    levelModel = model;
    RefreshUI();
}

void TroopStrip::OnEnable() {
    // The callback captures this, so the subscription must not outlive the strip's enabled time;
    // OnDisable drops it.
    silverSub_ = App::Instance().CurrencyModel().SilverCoin.OnValueChange.Add([this](int o, int n) { RefrehByCoin(o, n); });
    levelUp_.Bind(LevelUpBtn.get(), [this] { ClickLevelUpBtn(); });
}

void TroopStrip::OnDisable() {
    silverSub_.Reset();
    levelUp_.Reset();
    // An effect cut short by leaving the tab would otherwise still be switched on when the strip
    // is enabled again.
    SetShown(upgradeEffect, false);
}

// Shows exactly one of the two panels; a missing model counts as locked.
void TroopStrip::CheckUnlock() {
    const bool unlocked = levelModel && levelModel->isUnlock.Value();
    SetShown(lockPanel, !unlocked);
    SetShown(unlockPanel, unlocked);
}

void TroopStrip::RefreshUI() {
    if (!levelModel) return;
    CheckUnlock();
    if (const SoliderData* row = levelModel->Data) {
        SetText(Name, LocalizationManager::Instance().GetTextByTag(row->nameTag));
        for (engine::Image* image : {SoliderImg.get(), SoliderImg2.get()})
            if (image) image->SetSprite(row->icon2);
        SetText(level, std::to_string(row->level));
        SetText(Attack, engine::StringFormat("{0:F1}/s", row->GetAttackPerSec()));
        SetText(HP, engine::StringFormat("{0}", row->HP));
        if (engine::Text* grade = GradeText.get()) {
            // Grades up to 3 show no number; above that the text counts from 3, so grade 4 gives
            // "+1" and grade 5 gives "+2".
            if (row->grade > 3) {
                grade->gameObject()->SetActive(true);
                const std::string text = engine::StringFormat("+{0}", row->grade - 3);
                // This method runs on each coin change, so the animation starts only when the text
                // differs from the one on screen.
                if (text != grade->text()) AnimateGradeText(text);
            } else {
                grade->gameObject()->SetActive(false);
            }
        }
    }
    RefreshCost();
}

void TroopStrip::RefreshCost() {
    if (!levelModel) return;
    engine::Button* button = LevelUpBtn.get();
    engine::Text* cost = Cost.get();
    // The top level is dealt with first and returns, because there is no next row to take a cost
    // from. Each object hidden here is shown again below, so a strip given another model recovers.
    if (levelModel->HasReachLevelMax()) {
        SetShown(MaxText, true);
        SetShown(SilverBtnCover, true);
        SetShown(buttonEffect, false);
        SetShown(CoinIcon, false);
        SetShown(FillObj, false);
        SetShown(cost, false);
        if (button) button->SetInteractable(false);
        return;
    }
    SetShown(MaxText, false);
    SetShown(CoinIcon, true);
    SetShown(FillObj, true);
    SetShown(cost, true);
    if (cost && levelModel->DataNext) {
        const std::string text = std::to_string(levelModel->DataNext->cost);
        cost->SetText(text);
        auto* rect = static_cast<engine::RectTransform*>(cost->transform());
        // Two characters fit the minimum width: "80" gives 50, "1500" gives 2 * 13 + 50 = 76. The
        // length is cast to int before the subtraction, as an unsigned 1 - 2 would wrap round; max
        // then turns the -1 into 0.
        const float width = static_cast<float>(std::max(static_cast<int>(text.size()) - 2, 0)) * CostCharWidth + CostMinWidth;
        rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
    const SoliderData* row = levelModel->Data;
    SetShown(Progress.get(), row != nullptr);
    SetShown(ProgressFillImg.get(), row != nullptr);
    if (row) {
        const ProgressData& p = row->progressData;
        SetText(Progress, engine::StringFormat("{0}/{1}", p.progress, p.totalProgress));
        // The cast keeps the division from being a whole-number one: 3 of 4 fills 0.75, not 0. A
        // total of zero gives an empty bar.
        if (engine::Image* fill = ProgressFillImg.get())
            fill->SetFillAmount(p.totalProgress > 0 ? static_cast<float>(p.progress) / p.totalProgress : 0.0f);
    }
    // The cover and the glow are opposites, and the button follows the glow. This is also where a
    // button switched off by ClickLevelUpBtn comes back on.
    const bool enough = levelModel->CoinEnoughToLevelUp();
    SetShown(SilverBtnCover, !enough);
    SetShown(buttonEffect, enough);
    if (button) button->SetInteractable(enough);
}

void TroopStrip::AnimateGradeText(const std::string& text) {
    engine::Text* grade = GradeText.get();
    if (!grade) return;
    engine::Transform* t = grade->transform();
    // The text changes only after the shrink of 0.2 s, so a refresh within that time still sees
    // the old text and comes here again. Killing the running sequence, found by the target set
    // below, keeps two of them from scaling the text at once.
    engine::Tweens::Kill(t);
    // The callback runs later, when the text may be gone, so it holds a handle and not the
    // pointer.
    engine::Handle<engine::Text> handle(grade);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, 0.4f, 0.2f).SetEase(engine::Ease::InBack))
        .AppendCallback([handle, text] {
            if (engine::Text* g = handle.get()) g->SetText(text);
        })
        .Append(engine::Tweens::Scale(t, 1.2f, 0.25f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.15f))
        .SetTarget(t);
}

void TroopStrip::PlayUpgradeEffect() {
    engine::GameObject* effect = upgradeEffect.get();
    if (!effect) return;
    // Switching off first restarts an effect that is still playing; a second SetActive(true) alone
    // would change nothing.
    effect->SetActive(false);
    effect->SetActive(true);
}

void TroopStrip::ClickLevelUpBtn() {
    if (!levelModel) return;
    // Stops a second click until RefreshUI has decided from the new level and coins whether the
    // button may be used.
    if (engine::Button* button = LevelUpBtn.get()) button->SetInteractable(false);
    // Must come before LevelUp, while Data and DataNext are still the row being left and the row
    // being bought.
    if (levelModel->NeedLevelUpAnimation())
        if (UpgradeAnimationDialog* popup = Popup<UpgradeAnimationDialog>())
            popup->Show(levelModel->Data->icon, levelModel->DataNext->icon);
    levelModel->LevelUp();
    RefreshUI();
    Troops().CheckRedPoint();
    AudioClipHelper::Try(&AudioClipHelper::PlayClickSoliderLevelUp);
    PlayUpgradeEffect();
}

// ---- weapon strip ----

void WeaponStrip::Init(const WeaponData* row) {
    data = row;
    id = row ? row->id : 0;
    // Set both ways, so a strip hidden for want of a row comes back when a later Init finds one.
    gameObject()->SetActive(row != nullptr);
    if (row) RefreshUI();
}

void WeaponStrip::OnEnable() {
    info_.Bind(InfoBtn.get(), [this] { ClickInfoBtn(); });
    info2_.Bind(InfoBtn2.get(), [this] { ClickInfoBtn(); });
    unlock_.Bind(unlockBtn.get(), [this] { ClickUnlockBtn(); });
}

void WeaponStrip::OnDisable() {
    info_.Reset();
    info2_.Reset();
    unlock_.Reset();
}

void WeaponStrip::ShowGuideMask(bool show) { SetShown(GuideMask, show); }

void WeaponStrip::RefreshUI() {
    if (!data) return;
    if (engine::Image* icon = WeaponIcon.get()) icon->SetSprite(data->Icon);
    if (engine::Image* bg = WeaponBg.get()) bg->SetSprite(WeaponBgSprite(*data));
    // Locked weapons keep the question panel, so their description can be read before they are
    // available.
    if (!data->IsUnlock()) {
        SetShown(unlockPanel, false);
        SetShown(lockPanel, true);
        SetShown(canClaimPanel, false);
        SetShown(questionPanel, true);
        SetText(UnlockLevelText, engine::StringFormat("{0}-{1}", data->UnlockChapter.x, data->UnlockChapter.y));
        return;
    }
    // A weapon that needs no click is owned as soon as it is unlocked. With NeedClick set, a flag
    // that is missing or false makes it claimable, and only a true flag makes it owned.
    const PersistenceData<bool>* flag = Weapons().Model().GetUnlockFlag(id);
    const bool owned = !data->NeedClick || (flag && flag->Value());
    SetShown(unlockPanel, owned);
    SetShown(canClaimPanel, !owned);
    SetShown(questionPanel, owned);
    SetShown(lockPanel, false);
}

void WeaponStrip::ClickInfoBtn() {
    if (!data) return;
    if (WeaponInfoDialog* popup = Popup<WeaponInfoDialog>()) popup->Show(*data);
}

void WeaponStrip::ClickUnlockBtn() {
    if (!data) return;
    // The system stores the flag and rechecks the red point; an unknown id is refused.
    if (!Weapons().ClaimWeapon(id)) return;
    RefreshUI();
    AudioClipHelper::Try(&AudioClipHelper::PlayUnlockWeapon);
    if (WeaponUnlockDialog* popup = Popup<WeaponUnlockDialog>()) popup->Show(*data);
}

// ---- the panel ----

void HomeStrengthenPanel::OnEnable() {
    RefreshTroops();
    RefreshWeapons();
    Invoke("GuideCheck", GuideCheckDelay, [this] { CheckOwnGuide(); });
}

void HomeStrengthenPanel::OnDisable() {
    // The name must match the one given to Invoke in OnEnable, or the check would still fire after
    // the tab is left.
    CancelInvoke("GuideCheck");
    weaponGuide_ = {};
}

void HomeStrengthenPanel::RefreshTroops() {
    SoliderLevelSystem& troops = Troops();
    // SoliderType values count from 1 here, so the order of the list decides which troop a strip
    // shows.
    for (std::size_t i = 0; i < soliders.size(); ++i)
        if (TroopStrip* strip = soliders[i].get())
            strip->Init(troops.GetSoliderLevelModel(static_cast<SoliderType>(i + 1)));
}

void HomeStrengthenPanel::RefreshWeapons() {
    for (std::size_t i = 0; i < weapons.size(); ++i)
        if (WeaponStrip* strip = weapons[i].get())
            strip->Init(WeaponConfig::Instance().GetConfigByID(static_cast<int>(i) + 1));
}

void HomeStrengthenPanel::SetScroll(bool enabled) {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->scrollingEnabled = enabled;
}

void HomeStrengthenPanel::RefreshScrollViewToBottom() {
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        // Ends an earlier scroll tween and the view's own momentum, which would otherwise pull
        // against the new tween. Position 0 is the bottom.
        engine::Tweens::Kill(scroll);
        scroll->StopMovement();
        scrollTween_ = engine::Tweens::VerticalNormalizedPos(scroll, 0.0f, ScrollDuration)
                           .SetEase(engine::Ease::OutQuad)
                           .SetTarget(scroll);
    }
    // On a hidden tab the scroll still starts, but the guide routine does not.
    if (!gameObject()->activeInHierarchy()) return;
    // A second call starts the wait afresh, so two routines do not run side by side.
    StopRoutine(weaponGuide_);
    weaponGuide_ = StartRoutine(DelayShowTalentGuide());
}

engine::Routine HomeStrengthenPanel::DelayShowTalentGuide() {
    // The wait of at least 0.5 s is longer than the 0.3 s scroll, so the view has come to rest
    // before it is held still and the mask appears.
    co_await engine::WaitFrames{2};
    co_await engine::WaitForSeconds{0.5f};
    SetScroll(false);
    WeaponStrip* first = weapons.empty() ? nullptr : weapons.front().get();
    if (first) first->ShowGuideMask(true);
    // The guide may call close long after this routine has ended, so it reaches the panel through
    // a handle and does nothing once the panel is gone.
    engine::Handle<HomeStrengthenPanel> self(this);
    auto close = [self] {
        HomeStrengthenPanel* panel = self.get();
        if (!panel) return;
        if (WeaponStrip* strip = panel->weapons.empty() ? nullptr : panel->weapons.front().get())
            strip->ShowGuideMask(false);
        panel->SetScroll(true);
    };
    // A step that cannot show leaves the tab as it was.
    if (!Guide().CheckAndShowGuide(close)) close();
}

// A troop step (2 or 6) or the weapon step (10) that a restart cut short, once the
// tab is open and no step is on screen.
void HomeStrengthenPanel::CheckOwnGuide() {
    // While the weapon routine waits, no guide dialog is on screen yet. Without the second test,
    // this check would scroll and start the wait over.
    if (GuideUIDialog::IsShowing() || weaponGuide_.IsRunning()) return;
    const int id = Guide().GuideID().Value();
    if (id == static_cast<int>(GuideUIType::UnlockFirstWeapon)) {
        RefreshScrollViewToBottom();
    } else if (id == static_cast<int>(GuideUIType::UpgradeTroops1) || id == static_cast<int>(GuideUIType::UpgradeTroops2)) {
        if (HomeBottomPanel::IsInited()) HomeBottomPanel::Instance()->CheckGuide();
    }
}
