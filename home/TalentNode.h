#pragma once
// The talent tab's row and cell views. A row shows the three cells of one tree
// row; a cell is locked, open (price and amount, the second background and a red
// price while the green coins are short) or claimed, and an open cell is claimed
// with its button. Both come from the row template the talent panel holds; a
// clone copies the template's parts and none of the runtime wiring.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/ButtonBinding.h"
#include "home/TalentConfig.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// What a cell template sets up: the pictures of the six buffs (Damage, Defense,
// HP, Dodge, Luck, Income) and the objects the states switch.
struct TalentSmallNodeParts {
    static constexpr int BuffCount = 6;

    std::array<std::string, BuffCount> sprites;
    std::array<std::string, BuffCount> unlockSprites;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::GameObject> unlockPanel;
    engine::Handle<engine::GameObject> unlockPanelBg1;
    engine::Handle<engine::GameObject> unlockPanelBg2;
    engine::Handle<engine::GameObject> claimedPanel;
    engine::Handle<engine::Image> Icon1;
    engine::Handle<engine::Image> Icon2;
    engine::Handle<engine::Image> Icon3;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> valueText;
    engine::Handle<engine::Button> claimBtn;
    engine::Handle<engine::GameObject> upgradeEffect;
    engine::Handle<engine::GameObject> GuideMask;
};

class TalentSmallNode final : public engine::Component, public TalentSmallNodeParts {
    GF_COMPONENT(TalentSmallNode, "TalentSmallNode")

public:
    TalentSmallNode() = default;
    // A clone keeps the template's parts, not the row it showed or its listeners.
    TalentSmallNode(const TalentSmallNode& other);

    const TalentData* data = nullptr;  // a row of the talent table, which lives for the process
    TalentReward nodeData;
    int nodeNum = 0;
    // The one claim listener, given by the row view.
    std::function<void()> OnClaimed;

    // Shows cell nodeNum of row id as locked, open or claimed; an empty cell hides
    // its panels and claims itself once the cell below it is claimed.
    void RefreshState(int id, int nodeNum, bool isUnlock, bool isClaimed);
    // Types 1 to 6 pick their picture; any other type changes nothing.
    void RefreshIcon(int type);
    // Pays and claims the open cell, then tells the row view, the red point, the
    // sound and the effect. A short balance does nothing.
    void OnClickClaim();
    // The cell again from its row's stored flags (the price follows the balance).
    void RefreshOwn(int oldValue, int newValue);
    void RefreshRedPoint(int oldValue, int newValue);
    engine::GameObject* GetGuideTarget() const;
    void ShowGuideMask(bool show);
    void PlayUpgradeEffect();

    int RowID() const { return data ? data->id : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPanels(bool locked, bool open, bool claimed);

    engine::Subscription ownSub_, redPointSub_;
    ButtonBinding claim_;
};

// What a row template sets up: its three cells, cells 1, 2, 3.
struct TalentNodeParts {
    std::vector<engine::Handle<TalentSmallNode>> smallNodes;
};

class TalentNode final : public engine::Component, public TalentNodeParts {
    GF_COMPONENT(TalentNode, "TalentNode")

public:
    TalentNode() = default;
    TalentNode(const TalentNode& other);

    std::function<void()> onClickItem;
    // A cell of this row was claimed, paid or by itself: (row id).
    engine::Event<int> OnAnySmallNodeClaimed;
    int id = 0;

    // Stores the row and the callback, refreshes the three cells from the row's
    // stored flags, then gives each cell its one claim listener.
    void RefreshSmallNodes(int id, std::function<void()> onClickItem);
    void RefreshByOwnID();
    TalentSmallNode* SmallNode(int nodeNum) const;
};
