#pragma once
// The parts the result and chest dialogs share: one reward cell (RewardItem), the
// row of cells (ResultRewardPanel) and the progress bar with its moving figures
// (ResultProgressPanel).
#include <string>
#include <vector>

#include "battle/RewardData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// A localised text, or the fallback while the string table lacks the tag.
std::string BattleLabel(const char* tag, const char* fallback);

class RewardItem : public engine::Component {
    GF_COMPONENT(RewardItem, "RewardItem")

public:
    engine::Handle<engine::Image> imgBG;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> textCount;

    // The goods row's pictures and "x{value}". A reward naming no goods row shows
    // only its amount (logged).
    void Show(const RewardData& data);
};

class ResultRewardPanel : public engine::Component {
    GF_COMPONENT(ResultRewardPanel, "ResultRewardPanel")

public:
    std::vector<engine::Handle<RewardItem>> rewardItems;
    // Distance between the centres of neighbouring cells; the shown cells are
    // centred on the panel with it (0: the cells stay where they are).
    float cellSpacing = 0.0f;

    // Cell i shows reward i; cells past the list are hidden. A list longer than the
    // cells is a content error: logged, the first cells shown.
    void Show(const std::vector<RewardData>& rewardDatas);
};

// Centres the shown cells on their parent, `spacing` apart.
void LayOutShownCells(const std::vector<engine::Handle<RewardItem>>& cells, float spacing);
// Shows one reward per cell, in order, hides the cells left over and, with a
// positive spacing, centres the shown ones.
void ShowRewardCells(const std::vector<engine::Handle<RewardItem>>& cells, const std::vector<RewardData>& rewardDatas,
                     float spacing);

class ResultProgressPanel : public engine::Component {
    GF_COMPONENT(ResultProgressPanel, "ResultProgressPanel")

public:
    engine::Handle<engine::Image> imgProgress;
    engine::Handle<engine::Transform> imgProgressLeftPoint;
    engine::Handle<engine::Transform> imgProgressRightPoint;
    engine::Handle<engine::Text> textProgress;
    engine::Handle<engine::GameObject> winActorObj;
    engine::Handle<engine::GameObject> failActorObj;
    engine::Handle<engine::Text> textWave;

    // A win fills the whole bar; a loss nowWave / maxWave of it (0 with a logged
    // error when the level has no rounds).
    void Show(bool isWin, int nowWave, int maxWave);
    static float Fraction(bool isWin, int nowWave, int maxWave);

protected:
    void OnDestroy() override;

private:
    engine::Sequence sequence_;
};
