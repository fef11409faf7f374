#pragma once
// Texts that count up to a new number in visible steps: IntNumberDisplayer (whole
// numbers, plain or abbreviated) and FloatNumberDisplayer ("0.00"). A rise counts in
// one or two stages at the speeds of the NumberDisplayerConfig asset; a fall, or a
// change while the display is not shown, is written at once.
//
//   displayer->ResetNumber(balance);   // when the bar opens
//   displayer->SetNumber(newBalance);  // counts up from the number shown
#include <string>

#include "core/DelayGetComponent.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/NumberDisplayerConfig.h"

namespace engine {
class Text;
}
class NumberScaleAnim;

// What both displays share: the stored number, the text, the count in progress.
// `Display` supplies FormatValue(V), HandleOldAnim(), CountsNow() (whether a rise
// may count rather than be written at once), SpeedOf(type) and the kNear/kFar
// bounds of its two-stage count.
template <class Display, class V>
class NumberDisplayerBase : public engine::Component {
public:
    // The speed table; the shipped asset when unset.
    NumberDisplayerConfig* _config = nullptr;
    engine::Handle<NumberScaleAnim> _anim;

    V Number() const { return _number; }
    // A different value is stored and then shown (counting up when it grew).
    void SetNumber(V value);
    // Stores and shows at once.
    void ResetNumber(V value);
    // Shows at once (the stored value is unchanged).
    void ChangeDirect(V value);
    bool IsCounting() const { return _count.IsRunning(); }

protected:
    void OnEnable() override;

    NumberDisplayerConfig& Config() const;
    // Stops the count in progress, whatever the object's state.
    void StopCount();

    DelayGetComponent<engine::Text> _text;
    V _number{};
    engine::RoutineHandle _count;

private:
    void ShowChange(V oldValue, V newValue);
    Display& self() { return static_cast<Display&>(*this); }
};

class IntNumberDisplayer : public NumberDisplayerBase<IntNumberDisplayer, int> {
    GF_COMPONENT(IntNumberDisplayer, "IntNumberDisplayer")

public:
    bool _useFormat = false;

    // Stops the count in progress (only while the object is active).
    void HandleOldAnim();
    // The text of a value: plain digits, or abbreviated with _useFormat.
    std::string FormatValue(int value) const;

private:
    friend class NumberDisplayerBase<IntNumberDisplayer, int>;
    static constexpr int kNear = 3;
    static constexpr int kFar = 40;
    // Enabled, and the object active itself and in the hierarchy.
    bool CountsNow() const;
    const IntDisplaySpeed& SpeedOf(DisplaySpeedType type) const { return Config().GetIntSpeedData(type); }
};

class FloatNumberDisplayer : public NumberDisplayerBase<FloatNumberDisplayer, float> {
    GF_COMPONENT(FloatNumberDisplayer, "FloatNumberDisplayer")

public:
    void HandleOldAnim() { StopCount(); }
    static std::string FormatValue(float value);

private:
    friend class NumberDisplayerBase<FloatNumberDisplayer, float>;
    static constexpr float kNear = 0.03f;
    static constexpr float kFar = 0.4f;
    bool CountsNow() const { return isActiveAndEnabled(); }
    const FloatDisplaySpeed& SpeedOf(DisplaySpeedType type) const { return Config().GetFloatSpeedData(type); }
};

// Both are instantiated once, in NumberDisplayer.cpp.
extern template class NumberDisplayerBase<IntNumberDisplayer, int>;
extern template class NumberDisplayerBase<FloatNumberDisplayer, float>;
