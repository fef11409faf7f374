/*
 * Runs the talent tab while it is enabled: totals are read from the talent system's model, rows
 * are cloned once and afterwards refreshed, and delayed routines scroll the column and, when it is
 * due, show the guide step. A claim comes back from a row view through OnNodeClaimed, which
 * settles the tree before rows and totals are redrawn. guideHeld_ is shared by the guide routine,
 * the guide's close callback and OnDisable, so the column is released whichever of them ends the
 * step.
 */
#include "home/TalentPanel.h"

#include <string>

#include "core/App.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/GuideUISystem.h"
#include "home/TalentNode.h"
#include "home/TalentSystem.h"

namespace {

TalentSystem& Talents() { return App::Instance().GetSystem<TalentSystem>(); }
GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }

void ShowTotal(const engine::Handle<engine::Text>& text, const PersistenceData<int>& total) {
    if (engine::Text* t = text.get()) t->SetText(std::to_string(total.Value()));
}

}  // namespace

// InitTalentModel returns at once when the rows exist, so waking after the system's Init adds
// nothing.
void HomeTalentPanel::HandleAwake() { Talents().InitTalentModel(); }

void HomeTalentPanel::OnEnable() {
    RefreshTop();
    InitNodes();
}

void HomeTalentPanel::OnDisable() {
    // The routines end with the tab; what they held is let go.
    scrollTween_.Kill();
    // The flag is set only after the guide routine's waits, so a tab closed earlier has no mask or
    // held column to undo.
    if (guideHeld_) EndTalentGuide();
}

void HomeTalentPanel::RefreshTop() {
    const TalentSystemModel& totals = Talents().Model();
    ShowTotal(DamageText, totals.DamageBuff);
    ShowTotal(IncomeText, totals.IncomeBuff);
    ShowTotal(HealthText, totals.HealthBuff);
    ShowTotal(DefenseText, totals.DefenseBuff);
    ShowTotal(DodgeText, totals.DodgeBuff);
    ShowTotal(LuckText, totals.LuckBuff);
}

void HomeTalentPanel::InitNodes() {
    if (!nodes) {
        nodes.emplace();
        TalentNode* source = nodeTemplate.get();
        if (!source) engine::Log::Error("HomeTalentPanel: no row template; the talent tree is not shown");
        const int rows = source ? TalentConfig::Instance().GetTreeRowCount() : 0;
        // Created from the last row down: the layout stacks them in this order.
        for (int id = rows; id >= 1; --id) {
            // With three rows the ids run 3, 2, 1, so nodes->back() is row 1; GuideCell depends on
            // that order.
            TalentNode* row = engine::Object::Instantiate(source, content.get());
            if (!row) break;
            row->gameObject()->SetName("TalentNode" + std::to_string(id));
            row->gameObject()->SetActive(true);
            row->RefreshSmallNodes(id, nullptr);
            nodeSubs_.push_back(row->OnAnySmallNodeClaimed.Add([this](int rowId) { OnNodeClaimed(rowId); }));
            nodes->emplace_back(row);
        }
    }
    RegisterTalentGuideIfNeeded();
    // Stopping the earlier run first keeps a single scroll routine when InitNodes is called again.
    StopRoutine("ScrollToBottom");
    StartRoutine("ScrollToBottom", ScrollToBottomWhenReady());
    Refresh();
}

void HomeTalentPanel::Refresh() {
    // Comes before the redraw because an empty cell can claim itself here and open the cell above
    // it.
    Talents().CheckNodeState();
    if (!nodes) return;
    for (const auto& node : *nodes)
        if (TalentNode* row = node.get()) row->RefreshByOwnID();
}

void HomeTalentPanel::OnNodeClaimed(int) {
    // The row id is ignored because a claim reaches beyond its row: claiming cell 2 of row 4 opens
    // cell 2 of row 5.
    Refresh();
    RefreshTop();
}

TalentSmallNode* HomeTalentPanel::GuideCell() const {
    if (!nodes || nodes->empty()) return nullptr;
    TalentNode* bottom = nodes->back().get();
    return bottom ? bottom->SmallNode(1) : nullptr;
}

void HomeTalentPanel::RegisterTalentGuideIfNeeded() {
    if (Guide().GuideID().Value() != static_cast<int>(GuideUIType::UpgradeTalent) || !nodes || nodes->empty()) return;
    TalentSmallNode* cell = GuideCell();
    Guide().RegisterDynamicGuideItem(GuideUIType::UpgradeTalent, cell ? cell->GetGuideTarget() : nullptr);
    StopRoutine("TalentGuide");
    StartRoutine("TalentGuide", DelayShowTalentGuide());
}

engine::Routine HomeTalentPanel::ScrollToBottomWhenReady() {
    co_await engine::WaitFrames{2};
    // A tween left from an earlier run would move the same scroll rect against the new one.
    scrollTween_.Kill();
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) co_return;
    scroll->StopMovement();
    scrollTween_ = engine::Tweens::VerticalNormalizedPos(scroll, 0.0f, ScrollDuration)
                       .SetEase(engine::Ease::OutCubic)
                       .SetTarget(scroll);
}

engine::Routine HomeTalentPanel::DelayShowTalentGuide() {
    co_await engine::WaitFrames{2};
    co_await engine::WaitForSeconds{GuideDelay};
    SetScroll(false);
    if (TalentSmallNode* cell = GuideCell()) cell->ShowGuideMask(true);
    // Set before the guide is asked to show, so a close callback that runs during that call is not
    // overwritten afterwards.
    guideHeld_ = true;
    // The callback may run after the panel is gone, so it holds a handle and checks it instead of
    // capturing this.
    engine::Handle<HomeTalentPanel> self(this);
    const bool shown = Guide().CheckAndShowGuide([self] {
        if (HomeTalentPanel* panel = self.get()) panel->EndTalentGuide();
    });
    // A step that could not show stays due for the next visit; the column is not left held.
    if (!shown) EndTalentGuide();
}

void HomeTalentPanel::EndTalentGuide() {
    guideHeld_ = false;
    if (TalentSmallNode* cell = GuideCell()) cell->ShowGuideMask(false);
    SetScroll(true);
}

void HomeTalentPanel::SetScroll(bool enabled) {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->scrollingEnabled = enabled;
}
