#pragma once
// Value between minValue and maxValue set by pressing or dragging along the
// slider's rect; the fill rect's right anchor and the handle follow the value.
// onPointerUp fires when the pointer that moved it is released.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    GF_COMPONENT(Slider, "Engine.Slider")
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    UiEvent<float> onValueChanged;
    UiEvent<> onPointerUp;

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& e);

    float min_ = 0, max_ = 1, value_ = 0;
    Handle<RectTransform> fill_, handle_;
};

}  // namespace engine
