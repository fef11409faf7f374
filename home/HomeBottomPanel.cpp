/*
 * Runs the home screen's tab bar: which tab is open, which tabs are unlocked, the red points and
 * the start of the guide. OnEnable opens the battle tab, subscribes to the systems and schedules
 * CheckGuide; OnDisable drops the subscriptions and pending work. A tab change goes through
 * OnToggleChange, which turns locked tabs away, to SetPanelShown. Changes in coins, troops,
 * talents and weapons come back as events that recompute the red points. CheckGuide reads the
 * stored step and starts the chain it belongs to, after an unlock popup for some of them.
 */
#include "home/HomeBottomPanel.h"

#include <utility>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "core/DialogManager.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "home/GoodsConfig.h"
#include "home/GuideUIItem.h"
#include "home/FunctionUnlockDialog.h"
#include "home/GuideUIDialog.h"
#include "home/GuideUISystem.h"
#include "home/HomePopups.h"
#include "home/HomeShopPanel.h"
#include "home/HomeStrengthenPanel.h"
#include "home/MiddleManger.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"
#include "home/WeaponUnlockSystem.h"
#include "ui/ToggleGroup.h"

namespace {

InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }
TalentSystem& Talents() { return App::Instance().GetSystem<TalentSystem>(); }
SoliderLevelSystem& Troops() { return App::Instance().GetSystem<SoliderLevelSystem>(); }
WeaponUnlockSystem& Weapons() { return App::Instance().GetSystem<WeaponUnlockSystem>(); }

// Chapter and level as one ordered number, which works while levels stay below 100: chapter 2,
// level 1 gives 201.
int Progress() { return Game().UnlockChapter.Value() * 100 + Game().UnlockLevel.Value(); }

}  // namespace

const char* FunctionUnlockTypeName(FunctionUnlockType type) {
    switch (type) {
        case FunctionUnlockType::SKILL: return "SKILL";
        case FunctionUnlockType::MISSION: return "MISSION";
        case FunctionUnlockType::ZONE: return "ZONE";
        case FunctionUnlockType::SHOP: return "SHOP";
    }
    return "";
}

void HomeBottomEntry::RefreshEntry(const std::string& sprite) {
    if (engine::Image* bg = imgBG.get()) {
        bg->SetSprite(sprite);
        // The native size is that of the current sprite, so it is taken after the sprite has
        // changed.
        bg->SetNativeSize();
    }
}

void HomeBottomEntry::RefreshByUnlock(bool isUnlock) {
    // The content is scaled to zero instead of deactivated, so the objects under it stay active in
    // the hierarchy.
    if (engine::GameObject* content = offPanel.get())
        content->transform()->SetLocalScale(isUnlock ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
    if (engine::GameObject* lock = lockPanel.get()) lock->SetActive(!isUnlock);
}

bool HomeBottomPanel::IsEntryUnlocked(int index) {
    switch (index) {
        // Chapter 2, level 1 is 201 and still locked; level 2 opens the shop.
        case ShopIndex: return Progress() > 201;
        case StrengthenIndex:
        case BattleIndex: return true;
        // Opens at chapter 1, level 4 (104); chapter 1, level 3 (103) is not enough.
        case TalentIndex: return Progress() > 103;
        // An index that is no known tab counts as locked, so OnToggleChange does not show it.
        default: return false;
    }
}

void HomeBottomPanel::HandleAwake() {
    GuideUIDialog::Install();
    FunctionUnlockDialog::Install(*this);
    UpdateTalentRedPoint();
    UpdateWeaponRedPoint();
    UpdateSoliderRedPoint();
}

void HomeBottomPanel::OnEnable() {
    InitToggle(BattleIndex);
    RefreshBottomEntries();
    if (ToggleGroup* group = toggleGroup.get())
        toggleSub_ = group->OnToggleChange.Add([this](int index) { OnToggleChange(index); });
    // OnDisable cancels this by name, so the guide does not start on a bar that was hidden during
    // the delay.
    Invoke("GuideCheck", GuideCheckDelay, [this] { CheckGuide(); });
    CheckBackHomeRewards();

    TalentSystem& talents = Talents();
    talents.RefreshRedPoint();
    talentSub_ = talents.onRedPointRefresh.Add([this] { UpdateTalentRedPoint(); });
    AppCurrencyModel& money = App::Instance().CurrencyModel();
    greenSub_ = money.GreenCoin.OnValueChange.Add([this](int o, int n) { UpdateTalentRedPointByCoin(o, n); });
    silverSub_ = money.SilverCoin.OnValueChange.Add([this](int o, int n) { UpdateTalentRedPointByCoin(o, n); });

    WeaponUnlockSystem& weapons = Weapons();
    // Subscribed before the check, so a refresh that the check raises already reaches this bar.
    weaponSub_ = weapons.onRedPointRefresh.Add([this] { UpdateWeaponRedPoint(); });
    weapons.CheckRedPoint();
    chapterSub_ = Game().UnlockChapter.OnValueChange.Add([](int, int) { Weapons().CheckRedPoint(); });
    levelSub_ = Game().UnlockLevel.OnValueChange.Add([](int, int) { Weapons().CheckRedPoint(); });

    SoliderLevelSystem& troops = Troops();
    soliderSub_ = troops.onRedPointRefresh.Add([this] { UpdateSoliderRedPoint(); });
    troops.CheckRedPoint();

    shopLock_.Bind(shopLockBtn.get(), [this] { ShowUnlockShopDescDialog(); });
    skillLock_.Bind(skillLockBtn.get(), [this] { ShowUnlockSkillDescDialog(); });
    currency1_.Bind(CurrencyBtn1.get(), [this] { GuideToShopPanel(); });
    currency2_.Bind(CurrencyBtn2.get(), [this] { GuideToShopPanel(); });
    currency3_.Bind(CurrencyBtn3.get(), [this] { GuideToShopPanel(); });
    currency4_.Bind(CurrencyBtn4.get(), [this] { GuideToShopPanel(); });
}

void HomeBottomPanel::OnDisable() {
    CancelInvoke("GuideCheck");
    // If this stops the routine before its first frame has passed, the reward list is untouched
    // and the next OnEnable starts it again.
    StopRoutine("BackHomeRewards");
    for (engine::Subscription* sub : {&toggleSub_, &talentSub_, &greenSub_, &silverSub_, &weaponSub_, &chapterSub_,
                                      &levelSub_, &soliderSub_})
        sub->Reset();
    for (ButtonBinding* binding : {&shopLock_, &skillLock_, &currency1_, &currency2_, &currency3_, &currency4_})
        binding->Reset();
}

void HomeBottomPanel::InitToggle(int showIndex) {
    if (ToggleGroup* group = toggleGroup.get()) group->Init(showIndex);
    OnToggleChange(showIndex);
}

void HomeBottomPanel::OnToggleChange(int index) {
    // With the battle tab open and a locked talent tab chosen, InitToggle selects battle again and
    // re-enters this method with an unlocked index, which ends the recursion. When the refused
    // index is the last shown one itself, InitToggle would come back here with the same index
    // forever, so only the group is reset.
    if (!IsEntryUnlocked(index)) {
        // The previous tab stays selected.
        if (index != lastShowIndex && IsEntryUnlocked(lastShowIndex))
            InitToggle(lastShowIndex);
        else if (ToggleGroup* group = toggleGroup.get())
            group->Init(lastShowIndex);
        return;
    }
    SetPanelShown(index);
}

void HomeBottomPanel::SetPanelShown(int index) {
    lastShowIndex = index;
    // Panels and tab entries are matched by position, so both lists have to follow the order of
    // the tab indices.
    for (std::size_t i = 0; i < panelObjs.size(); ++i)
        if (engine::GameObject* panel = panelObjs[i].get()) panel->SetActive(static_cast<int>(i) == index);
    for (std::size_t i = 0; i < bottomEntries.size(); ++i)
        if (HomeBottomEntry* entry = bottomEntries[i].get())
            entry->RefreshEntry(static_cast<int>(i) == index ? entryOnSprite : entryOffSprite);
}

void HomeBottomPanel::RefreshBottomEntries() {
    for (std::size_t i = 0; i < bottomEntries.size(); ++i)
        if (HomeBottomEntry* entry = bottomEntries[i].get()) entry->RefreshByUnlock(IsEntryUnlocked(static_cast<int>(i)));
}

void HomeBottomPanel::GuideToShopPanel() {
    if (IsEntryUnlocked(ShopIndex))
        InitToggle(ShopIndex);
    else
        ShowUnlockShopDescDialog();
}

void HomeBottomPanel::ShowUnlockShopDescDialog() { ShowUnlockDescDialog(FunctionUnlockType::SHOP); }
void HomeBottomPanel::ShowUnlockSkillDescDialog() { ShowUnlockDescDialog(FunctionUnlockType::SKILL); }

void HomeBottomPanel::ShowUnlockDescDialog(FunctionUnlockType type) {
    auto* dialogs = Pellam::Dialog::DialogManager::Instance();
    FunctionUnlockDescDialog* dialog = dialogs ? dialogs->GetDialog<FunctionUnlockDescDialog>() : nullptr;
    if (!dialog) return;
    dialog->callBack = nullptr;
    dialog->RefreshText(type);
    dialog->Activate();
}

void HomeBottomPanel::CheckBackHomeRewards() {
    if (Game().BackHomeReleaseRewards.empty()) return;
    StartRoutine("BackHomeRewards", ReleaseBackHomeRewards());
}

engine::Routine HomeBottomPanel::ReleaseBackHomeRewards() {
    co_await engine::NextFrame{};
    const engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    std::vector<RewardData>& rewards = Game().BackHomeReleaseRewards;
    MiddleManger* bar = MiddleManger::Instance();
    // There is no wait between here and the clear, so the list is handled within one frame and
    // disabling the bar cannot leave it half paid.
    for (const RewardData& reward : rewards) {
        const std::optional<GoodsID> goods = MiddleManger::GoodsOf(reward);
        if (bar && goods) bar->HandleAddHomeMoneyByVector3(centre, reward.value, *goods, reward, false);
    }
    rewards.clear();
}

void HomeBottomPanel::UpdateTalentRedPoint() {
    if (!IsEntryUnlocked(TalentIndex)) return;
    if (engine::GameObject* point = Panel4RedPoint.get()) point->SetActive(Talents().HasUpgradableNode());
}

// One point serves troops and weapons, so each refresh asks both; setting it from one alone could
// hide what the other still has to show.
void HomeBottomPanel::RefreshStrengthenRedPoint() {
    if (engine::GameObject* point = Panel2RedPoint.get())
        point->SetActive(Troops().HasUpgradable() || Weapons().HasRedPoint());
}

void HomeBottomPanel::UpdateSoliderRedPoint() { RefreshStrengthenRedPoint(); }
void HomeBottomPanel::UpdateWeaponRedPoint() { RefreshStrengthenRedPoint(); }

// Serves both coin events. The amounts are ignored, and the talent and troop points are worked out
// again whichever coin changed.
void HomeBottomPanel::UpdateTalentRedPointByCoin(int, int) {
    UpdateTalentRedPoint();
    Troops().CheckRedPoint();
    UpdateSoliderRedPoint();
}

void HomeBottomPanel::SetStrengthenScrolling(bool enabled) {
    if (HomeStrengthenPanel* panel = strengthenPanel.get()) panel->SetScroll(enabled);
}

// Without an installed popup, done runs at once, so a guide chain waiting behind the popup still
// starts.
void HomeBottomPanel::ShowUnlockPopup(FunctionUnlockType type, engine::GameObject* icon, engine::Transform* target,
                                      std::function<void()> done) {
    if (showUnlockPopup)
        showUnlockPopup(type, icon, target, std::move(done));
    else if (done)
        done();
}

void HomeBottomPanel::RunGuideChain(std::vector<GuideChainStep> steps, std::function<void(bool)> onStop) {
    Guide().RunGuideChain(std::move(steps), std::move(onStop));
}

// The chains start at the step GuideID names, so a chain cut short by quitting
// resumes where it stopped. Every close action checks that the tab bar is still there.
void HomeBottomPanel::CheckGuide() {
    const int id = Guide().GuideID().Value();
    engine::Handle<HomeBottomPanel> self(this);
    auto scrolling = [self](bool enabled) {
        return [self, enabled] {
            if (HomeBottomPanel* bar = self.get()) bar->SetStrengthenScrolling(enabled);
        };
    };
    // Also runs when a chain stops early, so a step 2 or 6 that could not show does not leave the
    // list locked by its own scrolling(false).
    auto restoreScrolling = [self](bool) {
        if (HomeBottomPanel* bar = self.get()) bar->SetStrengthenScrolling(true);
    };
    // An id of 12 gives 11, so the shop branch also handles steps 12 to 14; a finished guide (15)
    // gives 0 and nothing starts.
    switch (GuideUISystem::GetGuideChainEntry(id)) {
        case 1:
            RunGuideChain({{1, nullptr, nullptr},
                           {2, scrolling(false), scrolling(true)},
                           {3, nullptr, nullptr},
                           {4, nullptr, nullptr}},
                          restoreScrolling);
            break;
        case 5: {
            auto troopsStep = [self] {
                HomeBottomPanel* bar = self.get();
                if (!bar) return;
                // The same marker serves steps 5 and 9. Changing its type registers it under the
                // new step, and since this runs as beforeShow, that happens before the chain looks
                // the marker up.
                if (GuideUIItem* marker = bar->TroopsPanelGuideUIItem.get())
                    marker->ChangeGuideUIType(GuideUIType::ClickStrengthenPanel2);
                PersistenceData<int>& silver = App::Instance().CurrencyModel().SilverCoin;
                // Tops silver up to at least 15: 7 becomes 15, 40 stays.
                if (silver.Value() <= 15) silver.SetValue(15);
                bar->SetStrengthenScrolling(false);
            };
            // Resuming at step 6 skips troopsStep, so step 6 has to turn scrolling off itself.
            RunGuideChain({{5, troopsStep, nullptr}, {6, scrolling(false), scrolling(true)}}, restoreScrolling);
            break;
        }
        case 7:
            // Step 8 shares this entry but starts nothing here, and while the talent tab is locked
            // step 7 waits for a later check.
            if (id != 7 || !IsEntryUnlocked(TalentIndex)) break;
            ShowUnlockPopup(FunctionUnlockType::SKILL, skillIcon.get(), skillTs.get(), [self] {
                if (HomeBottomPanel* bar = self.get()) bar->RunGuideChain({{7, nullptr, nullptr}});
            });
            break;
        case 9:
            // Step 10 starts nothing here; step 9 waits until chapter 2 is reached.
            if (id != 9 || Game().UnlockChapter.Value() <= 1) break;
            // Two popups in a row, then step 9: each callback opens the next, so the order is
            // mission, zone, guide.
            ShowUnlockPopup(FunctionUnlockType::MISSION, missionIcon.get(), missionTs.get(), [self] {
                HomeBottomPanel* bar = self.get();
                if (!bar) return;
                bar->ShowUnlockPopup(FunctionUnlockType::ZONE, nullptr, nullptr, [self] {
                    HomeBottomPanel* bar = self.get();
                    if (!bar) return;
                    auto retype = [self] {
                        if (HomeBottomPanel* b = self.get())
                            if (GuideUIItem* marker = b->TroopsPanelGuideUIItem.get())
                                marker->ChangeGuideUIType(GuideUIType::ClickStrengthenPanel3);
                    };
                    // Passed as afterClose, so the list is scrolled to its end only once the tap
                    // on step 9 has closed the overlay.
                    auto weaponStep = [self] {
                        HomeBottomPanel* b = self.get();
                        if (HomeStrengthenPanel* panel = b ? b->strengthenPanel.get() : nullptr)
                            panel->RefreshScrollViewToBottom();
                    };
                    bar->RunGuideChain({{9, retype, weaponStep}});
                });
            });
            break;
        case 11:
            if (!IsEntryUnlocked(ShopIndex)) break;
            if (id == 11) {
                // Only step 11 is preceded by the shop popup; steps 12 to 14 go straight to the
                // shop tab in the branch below.
                ShowUnlockPopup(FunctionUnlockType::SHOP, shopIcon.get(), shopTs.get(), [self] {
                    HomeBottomPanel* bar = self.get();
                    if (!bar) return;
                    bar->RunGuideChain({{11, nullptr, [self] {
                                             HomeBottomPanel* b = self.get();
                                             if (HomeShopPanel* shop = b ? b->shopPanel.get() : nullptr)
                                                 shop->RefreshScrollViewToBottom();
                                         }}});
                });
            } else if (HomeShopPanel* shop = shopPanel.get()) {
                // The free-goods steps were cut short: back to them in the shop.
                InitToggle(ShopIndex);
                shop->RefreshScrollViewToBottom();
            }
            break;
        default: break;
    }
}
