#pragma once
// The first-level tutorial on screen and in the rules of the board:
//
// - InGameGuideRules: what a gear drag may do while the tutorial runs (the
//   battle scene asks through InGameSceneHooks::needSkipDragGearInGuide and
//   checkGuideWhenDragEnd); a drop on the guided cell finishes the step.
// - InGameGuideView: the pointing hand over everything, and the round shop as the
//   current step wants it (only the guided slot, the fight or reroll button only
//   at their steps). It finishes the fight step when the round begins and the
//   reroll step when the reroll is paid.
#include <cstdint>

#include "battle/InGameGuideSystem.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

class GearItem;
class GearPlaceItem;
class InGameGearStoreDialog;

namespace engine {
class RectTransform;
}

class InGameGuideRules {
public:
    // The step when the tutorial runs, else nullptr.
    static const InGameGuideData* RunningStep();
    // Whether the tutorial forbids dragging this gear now.
    static bool NeedSkipDragGear(const GearItem& gear);
    // A drop of `gear` on `slot`: false sends it back; true lets it go on and
    // finishes the step when it was the guided drop.
    static bool CheckWhenDragEnd(const GearItem& gear, const GearPlaceItem& slot);
};

class InGameGuideView final : public engine::Component {
    GF_COMPONENT(InGameGuideView, "InGameGuideView")

public:
    // Seconds of one hand stroke from its start to its end.
    static constexpr float StrokeSeconds = 1.2f;

    engine::Handle<engine::RectTransform> hand;
    engine::Handle<engine::RectTransform> canvasRect;

    // Builds the view (own overlay canvas above the dialogs) in the active scene.
    static InGameGuideView* Create();

    bool HandShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowHand(bool show);
    void PlaceHand(engine::Vector2 fromScreen, engine::Vector2 toScreen);
    void ShapeShop(InGameGearStoreDialog& shop, const InGameGuideData& step);

    engine::Subscription roundSub_;
    engine::Subscription moneySub_;
    engine::Subscription guideSub_;
    int lastMoney_ = 0;
    int64_t stepFrame_ = 0;  // frame in which the current step began
    bool shaped_ = false;
    float strokeTime_ = 0.0f;
};
