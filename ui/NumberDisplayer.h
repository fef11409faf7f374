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

class IntNumberDisplayer : public engine::Component {
    GF_COMPONENT(IntNumberDisplayer, "IntNumberDisplayer")

public:
    // The speed table; the shipped asset when unset.
    NumberDisplayerConfig* _config = nullptr;
    engine::Handle<NumberScaleAnim> _anim;
    bool _useFormat = false;

    int Number() const { return _number; }
    // A different value is stored and then shown (counting up when it grew).
    void SetNumber(int value);
    // Stores and shows at once.
    void ResetNumber(int value);
    // Shows at once (the stored value is unchanged).
    void ChangeDirect(int value);
    // Stops the count in progress (only while the object is active).
    void HandleOldAnim();
    bool IsCounting() const { return _count.IsRunning(); }

    // The text of a value: plain digits, or abbreviated with _useFormat.
    std::string FormatValue(int value) const;

protected:
    void OnEnable() override;

private:
    NumberDisplayerConfig& Config() const;
    void ShowChange(int oldValue, int newValue);

    DelayGetComponent<engine::Text> _text;
    int _number = 0;
    engine::RoutineHandle _count;
};

class FloatNumberDisplayer : public engine::Component {
    GF_COMPONENT(FloatNumberDisplayer, "FloatNumberDisplayer")

public:
    NumberDisplayerConfig* _config = nullptr;
    engine::Handle<NumberScaleAnim> _anim;

    float Number() const { return _number; }
    void SetNumber(float value);
    void ResetNumber(float value);
    void ChangeDirect(float value);
    void HandleOldAnim();
    bool IsCounting() const { return _count.IsRunning(); }

    static std::string FormatValue(float value);

protected:
    void OnEnable() override;

private:
    NumberDisplayerConfig& Config() const;
    void ShowChange(float oldValue, float newValue);

    DelayGetComponent<engine::Text> _text;
    float _number = 0.0f;
    engine::RoutineHandle _count;
};
