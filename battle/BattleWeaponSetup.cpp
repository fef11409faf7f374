/*
 * Connects the battle scene to its weapons, notices, sounds and tutorial through the function
 * slots of SceneHooks(). Register() registers the templates and then fills the slots with lambdas
 * that capture nothing and look up components, singletons and systems when they are called. A
 * weapon clone arrives through its hook, and the matching component on it is set up there. Sounds
 * go from a scene name through one constant table to a member function of AudioClipHelper.
 */
#include "battle/BattleWeaponSetup.h"

#include <memory>
#include <utility>

#include "battle/ActorWeaponItem.h"
#include "battle/BattleNoticeDialogs.h"
#include "battle/BossInfoDialog.h"
#include "battle/BossWheelWeaponItem.h"
#include "battle/GearWeaponItems.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameGuideView.h"
#include "battle/InGameManager.h"
#include "battle/InGameSceneHooks.h"
#include "core/App.h"
#include "core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/AudioClipHelper.h"

namespace {

struct SoundEntry {
    // Compared by content, so a misspelt name still compiles and shows up only as a false from
    // PlaySound.
    std::string_view name;
    void (AudioClipHelper::*play)();
};

constexpr SoundEntry kSounds[] = {
    {BattleSceneSound::GearDrop, &AudioClipHelper::PlayDropGear},
    {BattleSceneSound::GearBuy, &AudioClipHelper::PlayBuyGear},
    {BattleSceneSound::GearMerge, &AudioClipHelper::PlayGearMerge},
    {BattleSceneSound::GearTurn, &AudioClipHelper::PlayGearTurn},
    {BattleSceneSound::SoldierGround, &AudioClipHelper::PlaySoldierGround},
    {BattleSceneSound::SoldierDie, &AudioClipHelper::PlaySoldierDie},
    {BattleSceneSound::SoldierMeleeATK, &AudioClipHelper::PlaySoldierMeleeATK},
    {BattleSceneSound::SoldierMeleeHit, &AudioClipHelper::PlaySoldierMeleeHit},
    {BattleSceneSound::SoldierArcherATK, &AudioClipHelper::PlaySoldierArcherATK},
    {BattleSceneSound::SoldierGunnerATK, &AudioClipHelper::PlaySoldierGunnerATK},
    {BattleSceneSound::AxeThrow, &AudioClipHelper::PlayWeaponAxeStart},
    {BattleSceneSound::SpearThrow, &AudioClipHelper::PlayWeaponSpearStart},
    {"SoldierBorn", &AudioClipHelper::PlaySoldierBorn},
    {"GetCoin", &AudioClipHelper::PlayGetCoin},
    {"RoundWin", &AudioClipHelper::PlayRoundWin},
    {"GameWin", &AudioClipHelper::PlayGameWin},
    {"GameFail", &AudioClipHelper::PlayGameFail},
};

}  // namespace

// Scans the table in order and stops at the first match. True means that the name is listed, not
// that a clip was heard.
bool BattleWeaponSetup::PlaySound(std::string_view name) {
    for (const SoundEntry& entry : kSounds)
        if (entry.name == name) {
            AudioClipHelper::Try(entry.play);
            return true;
        }
    return false;
}

void BattleWeaponSetup::Register() {
    ActorWeaponItem::RegisterTemplate();
    GearWeaponItem::RegisterTemplate();
    GearWeaponWithRigidbodyItem::RegisterTemplate();
    BossWheelWeaponItem::RegisterTemplate();
    BattleNoticeDialogs::Register();

    InGameSceneHooks& hooks = SceneHooks();
    hooks.launchActorWeapon = [](engine::GameObject& clone, const ActorBaseModel& attacker, ActorBaseItem* target) {
        // Nothing would drive a clone without this component, so it is destroyed here instead of
        // staying in the scene.
        if (auto* weapon = clone.GetComponent<ActorWeaponItem>())
            weapon->HandleAttack(attacker, target);
        else
            engine::Object::Destroy(&clone);
    };
    hooks.initGearWeapon = [](engine::GameObject& clone, int weaponId, ActorBaseItem* target) {
        auto* weapon = clone.GetComponent<GearWeaponBaseItem>();
        if (!weapon) {
            engine::Log::Error("A gear weapon clone carries no GearWeaponBaseItem");
            return;
        }
        // The model goes in before the attack starts, and its ownership passes to the weapon.
        weapon->Init(std::make_unique<GearWeaponModel>(weaponId));
        weapon->HandleAttack(target);
    };
    hooks.initBossWheel = [](engine::GameObject& clone, float atkPower) {
        // The clone comes next to its template, under the scene's inactive template
        // root: it joins the lane's weapons so that it wakes and rolls.
        if (clone.parent() && !clone.parent()->activeInHierarchy() && InGameManager::IsInited())
            if (engine::Transform* lane = InGameManager::Instance()->gearWeaponRoot.get())
                clone.SetParent(lane->gameObject(), true);
        // The power is set whether or not the move above took place.
        if (auto* wheel = clone.GetComponent<BossWheelWeaponItem>()) wheel->Init(atkPower);
    };
    hooks.showBossInfo = [](const EnemyData* boss, std::function<void()> onComplete) {
        BossInfoDialog::ShowNotice(boss, std::move(onComplete));
    };
    hooks.playSound = [](std::string_view name) {
        // An unknown name costs a warning and no sound; the battle goes on.
        if (!PlaySound(name)) engine::Log::Warning("No sound for " + std::string(name));
    };
    // The system is fetched at each call, so it need not exist yet when Register() runs.
    hooks.checkGuideFinish = [] { App::Instance().GetSystem<InGameGuideSystem>().CheckGuideFinish(); };
    hooks.needSkipDragGearInGuide = [](const GearItem& gear) { return InGameGuideRules::NeedSkipDragGear(gear); };
    hooks.checkGuideWhenDragEnd = [](const GearItem& gear, const GearPlaceItem& slot) {
        return InGameGuideRules::CheckWhenDragEnd(gear, slot);
    };
    // The tutorial's hand comes with every battle scene (it hides itself once done).
    engine::SceneManager::sceneLoaded().Listen([](const std::string& name) {
        // The leading colons pick the game's own SceneManager, while the event above belongs to
        // engine::SceneManager. The search keeps a scene that already holds a guide view from
        // getting a second one.
        if (name == ::SceneManager::GameStageScene && !engine::FindObjectOfType<InGameGuideView>(true))
            InGameGuideView::Create();
    });
}
