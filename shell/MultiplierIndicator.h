#pragma once
// The lucky multiplier meter: a row of cells, one per multiplier, each with a
// picture and "x{0}", and a pointer that sweeps back and forth above the row
// without end. The multiplier of the cell under the pointer is PatrolValue;
// Stop pauses the pointer where it is and ContinuePatrol lets it run on.
// Positions are anchored positions: the pointer and the cells share one parent.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quillet {

struct ValueSpritePair {
    int Value = 0;
    engine::SpritePtr Sprite;
};

struct ListValueSpritePair {
    std::vector<ValueSpritePair> MultiplierViewDefines;
    int Count() const { return static_cast<int>(MultiplierViewDefines.size()); }
    // The picture of the first definition with this multiplier; none without one.
    engine::SpritePtr GetSprite(int multiplier) const;
};

// Gives each cell its size: its own size divided by the cell count.
class ChildHorizontalExtender : public engine::Component {
    GF_COMPONENT(ChildHorizontalExtender, "Quillet.ChildHorizontalExtender")
public:
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Vector2 GetChildScale(int estimateChildCount) const;
};

// One cell of the row.
class IndicatorInfo : public engine::Component {
    GF_COMPONENT(IndicatorInfo, "Quillet.IndicatorInfo")
public:
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> ValueText;

    void Setup(int value, engine::SpritePtr sprite);
    int Value() const { return _value; }
    engine::SpritePtr Sprite() const;
    void SetSprite(engine::SpritePtr sprite);
    engine::Vector2 AnchoredPositon() const;
    void SetAnchoredPositon(engine::Vector2 position);
    engine::Vector2 SizeDelta() const;
    void SetSizeDelta(engine::Vector2 size);
    // The cell's world x and y.
    engine::Vector2 Position() const;
    bool ActiveSelf() const;
    void SetActive(bool active);
    engine::RectTransform* RectTransform() const;

private:
    int _value = 0;
};

// The row: clones one cell per multiplier and lays them out from its left edge.
class IndicatorLayout : public engine::Component {
    GF_COMPONENT(IndicatorLayout, "Quillet.IndicatorLayout")
public:
    IndicatorLayout() = default;
    // A clone starts without cells of its own.
    IndicatorLayout(const IndicatorLayout& o)
        : engine::Component(o), _extender(o._extender), _listMultiplierDefines(o._listMultiplierDefines),
          _multiplierTemplate(o._multiplierTemplate) {}

    engine::Handle<ChildHorizontalExtender> _extender;
    ListValueSpritePair _listMultiplierDefines;
    engine::Handle<IndicatorInfo> _multiplierTemplate;  // an inactive cell to clone

    // Removes the cells of an earlier set-up, then makes one cell per multiplier.
    void Setup(const std::vector<int>& multipliers);
    engine::Vector2 GetMultiplierPositionByIndex(int index) const;
    engine::Vector2 GetMultiplierSizeDeltaByIndex(int index) const;
    // The first cell whose horizontal range (ends included) holds x; none when none does.
    IndicatorInfo* GetIndicatorInfoByPosition(engine::Vector2 position) const;
    int CellCount() const { return static_cast<int>(_listMultiplierObject.size()); }
    IndicatorInfo* Cell(int index) const;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    std::vector<engine::Handle<IndicatorInfo>> _listMultiplierObject;
};

// The pointer: sweeps between two points, bobs when idle, glows.
class IndicatorAnimator : public engine::Component {
    GF_COMPONENT(IndicatorAnimator, "Quillet.IndicatorAnimator")
public:
    IndicatorAnimator() = default;
    IndicatorAnimator(const IndicatorAnimator& o)
        : engine::Component(o), PatrolEaseCurve(o.PatrolEaseCurve), _rectTransform(o._rectTransform),
          _mainRectTransform(o._mainRectTransform), _highLightImage(o._highLightImage), _duration(o._duration),
          _height(o._height), _maxHighLightValue(o._maxHighLightValue) {}

    engine::Event<float> OnIndicatorStartPatrol;          // half the sweep time
    engine::Event<engine::Vector2> OnIndicatorPatrolling;  // the pointer's position, every step

    engine::Curve PatrolEaseCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Handle<engine::RectTransform> _rectTransform;      // the part that sweeps
    engine::Handle<engine::RectTransform> _mainRectTransform;  // the graphic that bobs when idle
    engine::Handle<engine::Image> _highLightImage;
    float _duration = 0.8f;
    float _height = 20.0f;
    float _maxHighLightValue = 0.5f;

    // Sweeps to (max) and back to (min + rest height) in `duration`, without end.
    void DoPatrolAnimation(engine::Vector2 min, engine::Vector2 max, float duration);
    void StopPatrol();
    void ContinuePatrol();
    void DoIdleAnimation();
    void DoGlowAnimation();
    void SetIndicatorPositionX(float x);

    engine::RectTransform* RecTransform() const { return _rectTransform.get(); }
    engine::Vector2 SizeDelta() const;
    void SetSizeDelta(engine::Vector2 size);
    engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(engine::Vector2 position);
    bool IsPatrolling() const { return _sequence.IsPlaying(); }
    float StartY() const { return _startY; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onPatrolling();
    static bool IsZero(engine::Vector2 v);

    engine::Sequence _sequence, _highLightSequence;
    float _startY = 0.0f;
    engine::Vector2 _lastPosition{0, 0};
    engine::Vector2 _moveDirection{0, 0};
};

class MultiplierIndicator : public engine::Component {
    GF_COMPONENT(MultiplierIndicator, "Quillet.MultiplierIndicator")
public:
    MultiplierIndicator() = default;
    MultiplierIndicator(const MultiplierIndicator& o)
        : engine::Component(o), _indicator(o._indicator), _indicatorLayout(o._indicatorLayout),
          _patrolDuration(o._patrolDuration) {}

    engine::Event<> OnPatrollingAtMultiplier;
    engine::Handle<IndicatorAnimator> _indicator;
    engine::Handle<IndicatorLayout> _indicatorLayout;
    float _patrolDuration = 1.0f;  // one sweep there and back

    // Builds the row and starts the sweep. A missing or empty list is logged and ignored.
    void Setup(const std::vector<int>* multipliers);
    void Setup(const std::vector<int>& multipliers) { Setup(&multipliers); }
    void Stop();
    void ContinuePatrol();
    // The multiplier of the cell last found under the pointer; 0 until the first hit.
    int PatrolValue() const { return _patrolValue; }
    const std::vector<int>& Multipliers() const { return _multipliers; }
    // Moves the pointer to the centre of the cell under it.
    void setIndicatorAtMiddlePosition();

protected:
    void OnDestroy() override;

private:
    void updateOnPatrol(engine::Vector2 position);
    float getIndicatorHeight() const;

    int _patrolValue = 0;
    std::vector<int> _multipliers;
    engine::Sequence _sequence;
    engine::Subscription patrolling_;
};

}  // namespace Quillet
