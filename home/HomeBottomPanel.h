#pragma once
// The home screen's tab bar: four tabs (shop 0, strengthen 1, battle 2 as the start
// tab, talent 3) with the lock gates that open the shop and talent tabs with
// progress, the red points of the strengthen and talent tabs, the currency
// buttons that lead to the shop, the replay of the rewards brought back from the
// last battle and the guide check that runs after every enable.
//
// A tab's panel is deactivated while another tab shows, so each panel's own
// enable and disable handling runs on every visit.
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/ButtonBinding.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
class GuideUIItem;
class HomeShopPanel;
class HomeStrengthenPanel;
class ToggleGroup;
struct GuideChainStep;

// The features the unlock popups announce.
enum class FunctionUnlockType { SKILL = 0, MISSION = 1, ZONE = 2, SHOP = 3 };
// "SKILL", "MISSION", "ZONE", "SHOP".
const char* FunctionUnlockTypeName(FunctionUnlockType type);

// One tab button: its background, its normal content and the lock over a locked tab.
class HomeBottomEntry : public engine::Component {
    GF_COMPONENT(HomeBottomEntry, "HomeBottomEntry")

public:
    engine::Handle<engine::Image> imgBG;
    engine::Handle<engine::GameObject> offPanel;
    engine::Handle<engine::GameObject> lockPanel;

    // The background takes the sprite at its native size.
    void RefreshEntry(const std::string& sprite);
    // The normal content at scale 1 when unlocked, 0 when locked; the lock only while locked.
    void RefreshByUnlock(bool isUnlock);
};

class HomeBottomPanel final : public MonoSingleton<HomeBottomPanel> {
    GF_COMPONENT(HomeBottomPanel, "HomeBottomPanel")

public:
    static constexpr int ShopIndex = 0;
    static constexpr int StrengthenIndex = 1;
    static constexpr int BattleIndex = 2;
    static constexpr int TalentIndex = 3;
    static constexpr int EntryCount = 4;
    // Seconds (scaled) between an enable and its guide check.
    static constexpr float GuideCheckDelay = 0.5f;

    std::string entryOnSprite;
    std::string entryOffSprite;
    engine::Handle<ToggleGroup> toggleGroup;
    std::vector<engine::Handle<engine::GameObject>> panelObjs;
    std::vector<engine::Handle<HomeBottomEntry>> bottomEntries;
    engine::Handle<GuideUIItem> TroopsPanelGuideUIItem;
    engine::Handle<engine::GameObject> skillIcon;
    engine::Handle<engine::Transform> skillTs;
    engine::Handle<engine::GameObject> shopIcon;
    engine::Handle<engine::Transform> shopTs;
    engine::Handle<engine::GameObject> missionIcon;
    engine::Handle<engine::Transform> missionTs;
    engine::Handle<HomeShopPanel> shopPanel;
    // The strengthen tab; its scroll view is held still during the troop steps.
    engine::Handle<HomeStrengthenPanel> strengthenPanel;
    engine::Handle<engine::GameObject> Panel2RedPoint;
    engine::Handle<engine::GameObject> Panel4RedPoint;
    engine::Handle<engine::Button> shopLockBtn;
    engine::Handle<engine::Button> skillLockBtn;
    engine::Handle<engine::Button> CurrencyBtn1;
    engine::Handle<engine::Button> CurrencyBtn2;
    engine::Handle<engine::Button> CurrencyBtn3;
    engine::Handle<engine::Button> CurrencyBtn4;
    int lastShowIndex = -1;

    // Announces an unlocked feature (its icon flying to its target; ZONE has none)
    // and runs `done` when the popup is over. Without a popup the guide goes on at once.
    std::function<void(FunctionUnlockType type, engine::GameObject* icon, engine::Transform* target,
                       std::function<void()> done)>
        showUnlockPopup;

    // Shop: chapter x 100 + level above 201; talent: above 103; the others always.
    // An index outside the four tabs is locked.
    static bool IsEntryUnlocked(int index);
    void InitToggle(int showIndex);
    void OnToggleChange(int index);
    void ShowPanel(int pageType) { InitToggle(pageType); }
    void RefreshBottomEntries();
    // The currency buttons: the shop tab when it is open, else its lock description.
    void GuideToShopPanel();
    void ShowUnlockShopDescDialog();
    void ShowUnlockSkillDescDialog();
    // Replays the rewards the last battle granted as flights from the screen centre.
    void CheckBackHomeRewards();
    void UpdateTalentRedPoint();
    void UpdateSoliderRedPoint();
    void UpdateWeaponRedPoint();
    void UpdateTalentRedPointByCoin(int oldValue, int newValue);
    // The guide steps the tab bar runs: the chains from steps 1, 5, 7, 9 and 11.
    void CheckGuide();
    void SetStrengthenScrolling(bool enabled);

protected:
    void HandleAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ReleaseBackHomeRewards();
    void ShowUnlockDescDialog(FunctionUnlockType type);
    void ShowUnlockPopup(FunctionUnlockType type, engine::GameObject* icon, engine::Transform* target,
                         std::function<void()> done);
    void RunGuideChain(std::vector<GuideChainStep> steps, std::function<void(bool)> onStop = {});
    void RefreshStrengthenRedPoint();
    void SetPanelShown(int index);

    engine::Subscription toggleSub_, talentSub_, greenSub_, silverSub_, weaponSub_, chapterSub_, levelSub_,
        soliderSub_;
    ButtonBinding shopLock_, skillLock_, currency1_, currency2_, currency3_, currency4_;
};
