#include "ui/NumberDisplayer.h"

#include <stdexcept>

#include "core/DataFormater.h"
#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/NumberScaleAnim.h"

// ---- IntNumberDisplayer ----

NumberDisplayerConfig& IntNumberDisplayer::Config() const {
    return _config ? *_config : NumberDisplayerConfig::Instance();
}

std::string IntNumberDisplayer::FormatValue(int value) const { return DataFormater::GetFormatNum(value, _useFormat); }

void IntNumberDisplayer::OnEnable() { ChangeDirect(_number); }

void IntNumberDisplayer::SetNumber(int value) {
    if (value == _number) return;
    const int old = _number;
    _number = value;
    ShowChange(old, value);
}

void IntNumberDisplayer::ResetNumber(int value) {
    _number = value;
    HandleOldAnim();
    ChangeDirect(value);
}

void IntNumberDisplayer::ChangeDirect(int value) {
    if (engine::Text* text = _text.Get(gameObject())) text->SetText(FormatValue(value));
}

void IntNumberDisplayer::HandleOldAnim() {
    if (!gameObject()->activeInHierarchy()) return;
    if (_count.IsRunning()) StopRoutine(_count);
    _count = {};
}

void IntNumberDisplayer::ShowChange(int oldValue, int newValue) {
    if (newValue < oldValue || !enabled() || !gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) {
        if (_count.IsRunning()) _count.Stop();
        _count = {};
        ChangeDirect(newValue);
        return;
    }
    HandleOldAnim();
    const int diff = newValue - oldValue;
    try {
        const IntDisplaySpeed slow = Config().GetIntSpeedData(DisplaySpeedType::Slow);
        if (diff <= 3) {
            _count = StartRoutine(CountStages(oldValue, newValue, newValue, slow, slow, false));
            return;
        }
        const IntDisplaySpeed first =
            Config().GetIntSpeedData(diff <= 40 ? DisplaySpeedType::Medium1 : DisplaySpeedType::Medium2);
        _count = StartRoutine(CountStages(oldValue, newValue - 3, newValue, first, slow, true));
    } catch (const std::out_of_range& e) {
        // The number is stored; the text keeps what it showed.
        engine::Log::Error(std::string("IntNumberDisplayer: ") + e.what());
    }
}

engine::Routine IntNumberDisplayer::CountStages(int from, int split, int to, IntDisplaySpeed first,
                                                IntDisplaySpeed last, bool twoStages) {
    if (twoStages) {
        co_await CountStage(from, split, first);
        co_await CountStage(split, to, last);
    } else {
        co_await CountStage(from, to, first);
    }
}

engine::Routine IntNumberDisplayer::CountStage(int a, int b, IntDisplaySpeed speed) {
    int c = a;
    float t = 0.0f;
    // A step of 0 or less would never arrive: such a row jumps to the end.
    while (speed.Step > 0 && t < speed.Duration && c + speed.Step <= b) {
        c += speed.Step;
        ChangeDirect(c);
        t += speed.StepDuration;
        co_await Yielders::Get(speed.StepDuration);
        if (NumberScaleAnim* anim = _anim.get()) anim->FuncScale();
    }
    ChangeDirect(b);
}

// ---- FloatNumberDisplayer ----

NumberDisplayerConfig& FloatNumberDisplayer::Config() const {
    return _config ? *_config : NumberDisplayerConfig::Instance();
}

std::string FloatNumberDisplayer::FormatValue(float value) { return engine::StringFormat("{0:0.00}", value); }

void FloatNumberDisplayer::OnEnable() { ChangeDirect(_number); }

void FloatNumberDisplayer::SetNumber(float value) {
    if (value == _number) return;
    const float old = _number;
    _number = value;
    ShowChange(old, value);
}

void FloatNumberDisplayer::ResetNumber(float value) {
    _number = value;
    HandleOldAnim();
    ChangeDirect(value);
}

void FloatNumberDisplayer::ChangeDirect(float value) {
    if (engine::Text* text = _text.Get(gameObject())) text->SetText(FormatValue(value));
}

void FloatNumberDisplayer::HandleOldAnim() {
    if (_count.IsRunning()) _count.Stop();
    _count = {};
}

void FloatNumberDisplayer::ShowChange(float oldValue, float newValue) {
    if (newValue < oldValue || !isActiveAndEnabled()) {
        HandleOldAnim();
        ChangeDirect(newValue);
        return;
    }
    HandleOldAnim();
    const float diff = newValue - oldValue;
    try {
        const FloatDisplaySpeed slow = Config().GetFloatSpeedData(DisplaySpeedType::Slow);
        if (diff <= 0.03f) {
            _count = StartRoutine(CountStages(oldValue, newValue, newValue, slow, slow, false));
            return;
        }
        const FloatDisplaySpeed first =
            Config().GetFloatSpeedData(diff <= 0.4f ? DisplaySpeedType::Medium1 : DisplaySpeedType::Medium2);
        _count = StartRoutine(CountStages(oldValue, newValue - 0.03f, newValue, first, slow, true));
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("FloatNumberDisplayer: ") + e.what());
    }
}

engine::Routine FloatNumberDisplayer::CountStages(float from, float split, float to, FloatDisplaySpeed first,
                                                  FloatDisplaySpeed last, bool twoStages) {
    if (twoStages) {
        co_await CountStage(from, split, first);
        co_await CountStage(split, to, last);
    } else {
        co_await CountStage(from, to, first);
    }
}

engine::Routine FloatNumberDisplayer::CountStage(float a, float b, FloatDisplaySpeed speed) {
    float c = a;
    float t = 0.0f;
    while (speed.Step > 0.0f && t < speed.Duration && c + speed.Step <= b) {
        c += speed.Step;
        ChangeDirect(c);
        t += speed.StepDuration;
        co_await Yielders::Get(speed.StepDuration);
        if (NumberScaleAnim* anim = _anim.get()) anim->FuncScale();
    }
    ChangeDirect(b);
}
