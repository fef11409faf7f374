#pragma once
// The home screen's talent tab: the six buff totals at the top and the talent
// tree below as a scrolling column of row views, the last row at the top and
// row 1 at the bottom. The rows are cloned from the row template at the first
// enable and only refreshed afterwards. While the guide is at its talent step
// the tab points the step at the claim button of row 1's first cell.
#include <optional>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class TalentNode;
class TalentSmallNode;

class HomeTalentPanel final : public MonoSingleton<HomeTalentPanel> {
    GF_COMPONENT(HomeTalentPanel, "HomeTalentPanel")

public:
    static constexpr float ScrollDuration = 0.3f;
    // Seconds (scaled) between the rows being ready and the talent step showing.
    static constexpr float GuideDelay = 0.5f;

    engine::Handle<engine::Text> DamageText;
    engine::Handle<engine::Text> IncomeText;
    engine::Handle<engine::Text> HealthText;
    engine::Handle<engine::Text> DefenseText;
    engine::Handle<engine::Text> DodgeText;
    engine::Handle<engine::Text> LuckText;
    engine::Handle<TalentNode> nodeTemplate;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::ScrollRect> scrollRect;
    // The row views once built: the first is the last row, the last is row 1.
    std::optional<std::vector<engine::Handle<TalentNode>>> nodes;

    // The six totals as integers.
    void RefreshTop();
    // Builds the rows once, then registers the talent step when it is due,
    // scrolls to the bottom and refreshes.
    void InitNodes();
    // The tree's states again, then every row view.
    void Refresh();
    void OnNodeClaimed(int nodeId);
    void RegisterTalentGuideIfNeeded();
    // Two frames, then to the bottom of the column in 0.3 s.
    engine::Routine ScrollToBottomWhenReady();
    // Two frames and 0.5 s, then the talent step over row 1's first cell with its
    // mask; its close (or a step that could not show) lets the column scroll again.
    engine::Routine DelayShowTalentGuide();
    void SetScroll(bool enabled);

    // Cell 1 of row 1, the talent step's target, or nullptr.
    TalentSmallNode* GuideCell() const;

protected:
    void HandleAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndTalentGuide();

    std::vector<engine::Subscription> nodeSubs_;
    engine::Tween scrollTween_;
    bool guideHeld_ = false;  // the step's mask is up and the column held still
};
