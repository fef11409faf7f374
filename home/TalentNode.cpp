/*
 * Shows talent rows and their cells and carries a claim from the button to the talent system. The
 * stored flags there are the truth: a view keeps no claimed state of its own and is redrawn from
 * the flags after a claim or a change of the green coins. A successful click goes from the cell to
 * the talent system, back into a redraw, and then through OnClaimed to the row, which calls its
 * callback and raises its event.
 */
#include "home/TalentNode.h"

#include <algorithm>
#include <utility>

#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TalentSystem.h"
#include "ui/AudioClipHelper.h"

namespace {

TalentSystem& Talents() { return App::Instance().GetSystem<TalentSystem>(); }
PersistenceData<int>& GreenCoin() { return App::Instance().CurrencyModel().GreenCoin; }

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

// A negative price is read as 0, as the talent system charges it.
int PriceOf(const TalentReward& cell) { return std::max(cell.z, 0); }

// The cell from the stored flags of its row; a row without a model shows locked.
void RefreshFromModel(TalentSmallNode& cell, int rowId, int nodeNum) {
    const TalentModel* row = Talents().GetTalentNodeModelByID(rowId);
    cell.RefreshState(rowId, nodeNum, row && row->IsUnlocked(nodeNum), row && row->IsClaimed(nodeNum));
}

}  // namespace

// ---- cell ----

TalentSmallNode::TalentSmallNode(const TalentSmallNode& other)
    : engine::Component(other), TalentSmallNodeParts(other) {}

void TalentSmallNode::OnEnable() {
    // Both listeners and the button binding capture this cell, so they last only from enable to
    // disable. While disabled, a cell does not follow the balance.
    PersistenceData<int>& green = GreenCoin();
    ownSub_ = green.OnValueChange.Add([this](int o, int n) { RefreshOwn(o, n); });
    redPointSub_ = green.OnValueChange.Add([this](int o, int n) { RefreshRedPoint(o, n); });
    claim_.Bind(claimBtn.get(), [this] { OnClickClaim(); });
}

void TalentSmallNode::OnDisable() {
    ownSub_.Reset();
    redPointSub_.Reset();
    claim_.Reset();
    // Leaves the effect off, so it does not play again merely because the cell is shown again.
    SetShown(upgradeEffect, false);
}

// Callers pass at most one true; an empty cell passes none.
void TalentSmallNode::SetPanels(bool locked, bool open, bool claimed) {
    SetShown(lockPanel, locked);
    SetShown(unlockPanel, open);
    SetShown(claimedPanel, claimed);
}

void TalentSmallNode::RefreshState(int id, int num, bool isUnlock, bool isClaimed) {
    data = TalentConfig::Instance().GetConfigByID(id);
    const TalentReward* reward = data ? data->GetReward(num) : nullptr;
    // A missing row or cell number gives a default reward with x = 0, so it takes the path of an
    // empty cell.
    nodeData = reward ? *reward : TalentReward{};
    nodeNum = num;

    if (nodeData.x == 0) {
        // An empty cell shows nothing and claims itself once it is open; above the
        // bottom row that opens the cell over it, so the row view is told.
        SetPanels(false, false, false);
        // SelfClaimEmptyNode does the claiming, so it has to stand before the id test: an empty
        // cell in row 1 is still claimed, just not announced.
        if (!isClaimed && Talents().SelfClaimEmptyNode(id, num) && id > 1) {
            // May be unset: on a row's first RefreshSmallNodes the cells are refreshed before they
            // get their listener.
            if (OnClaimed) OnClaimed();
            Talents().RefreshRedPoint();
        }
        return;
    }

    RefreshIcon(nodeData.x);
    const int price = PriceOf(nodeData);
    if (!isUnlock) {
        SetPanels(true, false, false);
    } else if (isClaimed) {
        SetPanels(false, false, true);
    } else {
        SetPanels(false, true, false);
        // A balance equal to the price is enough: at price 30, 29 coins show the red price and 30
        // the white one.
        const bool isShort = GreenCoin().Value() < price;
        SetShown(unlockPanelBg1, !isShort);
        SetShown(unlockPanelBg2, isShort);
        if (engine::Text* t = priceText.get())
            t->SetColor(isShort ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    }
    if (engine::Text* t = priceText.get()) t->SetText(std::to_string(price));
    if (engine::Text* t = valueText.get()) t->SetText(std::to_string(nodeData.y));
}

void TalentSmallNode::RefreshIcon(int type) {
    // The picture arrays start at 0 and the types at 1, so type 6 uses index 5. The check keeps
    // other types from reading outside the arrays.
    if (type < 1 || type > BuffCount) return;
    const auto index = static_cast<std::size_t>(type - 1);
    if (engine::Image* i = Icon1.get()) i->SetSprite(sprites[index]);
    if (engine::Image* i = Icon2.get()) i->SetSprite(sprites[index]);
    if (engine::Image* i = Icon3.get()) i->SetSprite(unlockSprites[index]);
}

void TalentSmallNode::OnClickClaim() {
    if (!data || GreenCoin().Value() < PriceOf(nodeData)) return;
    engine::Button* button = claimBtn.get();
    // Turned off before the claim so that another click cannot start a second one meanwhile; a
    // refusal turns it back on.
    if (button) button->SetInteractable(false);
    const int rowId = RowID();
    if (!Talents().ClaimTalentReward(rowId, nodeNum)) {
        // Refused (the cell is not open any more): nothing was paid.
        if (button) button->SetInteractable(true);
        RefreshFromModel(*this, rowId, nodeNum);
        return;
    }
    RefreshFromModel(*this, rowId, nodeNum);
    // Told only after the claim is stored and this cell redrawn, so a listener that refreshes the
    // rows above reads the new flags.
    if (OnClaimed) OnClaimed();
    Talents().RefreshRedPoint();
    AudioClipHelper::Try(&AudioClipHelper::PlayClickSoliderLevelUp);
    PlayUpgradeEffect();
}

void TalentSmallNode::RefreshOwn(int, int) {
    // The old and new balance are ignored, as the refresh reads the current one. A cell that has
    // no table row yet is skipped.
    if (data) RefreshFromModel(*this, RowID(), nodeNum);
}

void TalentSmallNode::RefreshRedPoint(int, int) { Talents().RefreshRedPoint(); }

engine::GameObject* TalentSmallNode::GetGuideTarget() const {
    engine::Button* button = claimBtn.get();
    return button ? button->gameObject() : nullptr;
}

void TalentSmallNode::ShowGuideMask(bool show) { SetShown(GuideMask, show); }

void TalentSmallNode::PlayUpgradeEffect() {
    engine::GameObject* effect = upgradeEffect.get();
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// ---- row ----

TalentNode::TalentNode(const TalentNode& other) : engine::Component(other), TalentNodeParts(other) {}

void TalentNode::RefreshSmallNodes(int rowId, std::function<void()> onClick) {
    id = rowId;
    onClickItem = std::move(onClick);
    // Needs the id stored above, because the cells are read by it.
    RefreshByOwnID();
    engine::Handle<TalentNode> self(this);
    for (const auto& handle : smallNodes)
        if (TalentSmallNode* cell = handle.get())
            cell->OnClaimed = [self] {
                TalentNode* row = self.get();
                if (!row) return;
                if (row->onClickItem) row->onClickItem();
                row->OnAnySmallNodeClaimed.Invoke(row->id);
            };
}

void TalentNode::RefreshByOwnID() {
    for (int n = 1; n <= static_cast<int>(smallNodes.size()); ++n)
        if (TalentSmallNode* cell = SmallNode(n)) RefreshFromModel(*cell, id, n);
}

TalentSmallNode* TalentNode::SmallNode(int nodeNum) const {
    // Cells count from 1, so cell 3 is element 2. The result is also null when the handle in range
    // is empty, which is why callers test it.
    if (nodeNum < 1 || nodeNum > static_cast<int>(smallNodes.size())) return nullptr;
    return smallNodes[static_cast<std::size_t>(nodeNum - 1)].get();
}
