#pragma once
// The home screen's strengthen tab: one strip per troop type, where troop levels
// are bought with silver coins, and one strip per weapon row, which shows when
// the weapon becomes available, opens its description and claims it. The tab
// also runs the guide step that points at the first weapon strip.
//
// The strips keep nothing of their own: the panel gives them their model or row
// each time it is enabled, and every refresh reads the systems again.
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "home/ButtonBinding.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class SoliderLevelModel;
class WeaponData;

class TroopStrip final : public engine::Component {
    GF_COMPONENT(TroopStrip, "TroopStrip")

public:
    // The cost text grows by this much per character past two.
    static constexpr float CostCharWidth = 13.0f;
    static constexpr float CostMinWidth = 50.0f;

    engine::Handle<engine::Image> SoliderImg;
    engine::Handle<engine::Image> SoliderImg2;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::GameObject> unlockPanel;
    engine::Handle<engine::Text> level;
    engine::Handle<engine::Text> Attack;
    engine::Handle<engine::Text> HP;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Cost;
    engine::Handle<engine::Text> Progress;
    engine::Handle<engine::Image> ProgressFillImg;
    engine::Handle<engine::Button> LevelUpBtn;
    engine::Handle<engine::GameObject> SilverBtnCover;
    engine::Handle<engine::GameObject> MaxText;
    engine::Handle<engine::GameObject> CoinIcon;
    engine::Handle<engine::GameObject> FillObj;
    engine::Handle<engine::Text> GradeText;
    engine::Handle<engine::GameObject> upgradeEffect;
    engine::Handle<engine::GameObject> buttonEffect;
    // A model of the troop-level system, which lives for the process.
    SoliderLevelModel* levelModel = nullptr;

    void Init(SoliderLevelModel* model);
    void RefrehByCoin(int, int) { RefreshUI(); }
    void RefreshUI();
    void RefreshCost();
    void CheckUnlock();
    // Shrinks the grade text, writes it, and pops it back.
    void AnimateGradeText(const std::string& text);
    void PlayUpgradeEffect();
    // Pays for the next level (with the grade-up popup when the grade rises from 1
    // or 2), refreshes, rechecks the red point, plays the sound and the effect.
    void ClickLevelUpBtn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription silverSub_;
    ButtonBinding levelUp_;
};

class WeaponStrip final : public engine::Component {
    GF_COMPONENT(WeaponStrip, "WeaponStrip")

public:
    engine::Handle<engine::Image> WeaponIcon;
    engine::Handle<engine::Image> WeaponBg;
    engine::Handle<engine::Button> InfoBtn;
    engine::Handle<engine::Button> InfoBtn2;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::GameObject> unlockPanel;
    engine::Handle<engine::GameObject> canClaimPanel;
    engine::Handle<engine::GameObject> questionPanel;
    engine::Handle<engine::Button> unlockBtn;
    engine::Handle<engine::Text> UnlockLevelText;
    engine::Handle<engine::GameObject> GuideMask;
    // A row of the weapon table, which is loaded once and cached; none hides the strip.
    const WeaponData* data = nullptr;
    int id = 0;

    void Init(const WeaponData* row);
    void ShowGuideMask(bool show);
    // Locked (with its unlock point "chapter-level"), claimable or owned.
    void RefreshUI();
    void ClickInfoBtn();
    // Stores the claim, rechecks the red point, refreshes, plays the sound and the popup.
    void ClickUnlockBtn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding info_, info2_, unlock_;
};

class HomeStrengthenPanel final : public MonoSingleton<HomeStrengthenPanel> {
    GF_COMPONENT(HomeStrengthenPanel, "HomeStrengthenPanel")

public:
    static constexpr float ScrollDuration = 0.3f;
    // Seconds (scaled) between an enable and the panel's own guide check.
    static constexpr float GuideCheckDelay = 0.5f;

    std::vector<engine::Handle<TroopStrip>> soliders;  // Melee, Arrow, Spear
    std::vector<engine::Handle<WeaponStrip>> weapons;  // strip i shows weapon row i + 1
    engine::Handle<engine::ScrollRect> scrollRect;

    void RefreshTroops();
    void RefreshWeapons();
    // Scrolls to the bottom in 0.3 s, then runs the first weapon's guide step.
    void RefreshScrollViewToBottom();
    // True lets the scroll view move, false holds it still.
    void SetScroll(bool enabled);
    bool IsWeaponGuideRunning() const { return weaponGuide_.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Two frames and half a second, then step 10 over the first weapon strip's mask.
    engine::Routine DelayShowTalentGuide();
    // Resumes a troop or weapon step that a restart cut short.
    void CheckOwnGuide();

    engine::Tween scrollTween_;
    engine::RoutineHandle weaponGuide_;
};
