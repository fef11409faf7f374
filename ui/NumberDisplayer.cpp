#include "ui/NumberDisplayer.h"

#include <stdexcept>

#include "core/DataFormater.h"
#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/NumberScaleAnim.h"

namespace {

// One counting stage: steps from a towards b at the row's pace, each step shown,
// then lands on b. A step of 0 or less would never arrive: such a row jumps to the end.
template <class Displayer, class V, class Speed>
engine::Routine CountStage(Displayer* d, V a, V b, Speed speed) {
    V c = a;
    float t = 0.0f;
    while (speed.Step > 0 && t < speed.Duration && c + speed.Step <= b) {
        c += speed.Step;
        d->ChangeDirect(c);
        t += speed.StepDuration;
        co_await Yielders::Get(speed.StepDuration);
        if (NumberScaleAnim* anim = d->_anim.get()) anim->FuncScale();
    }
    d->ChangeDirect(b);
}

template <class Displayer, class V, class Speed>
engine::Routine CountStages(Displayer* d, V from, V split, V to, Speed first, Speed last, bool twoStages) {
    if (twoStages) {
        co_await CountStage(d, from, split, first);
        co_await CountStage(d, split, to, last);
    } else {
        co_await CountStage(d, from, to, first);
    }
}

// The count of a rise from `old` to `now`: within `near` of it at the slow pace
// alone; else at the first medium pace (the second past `far`) to `near` below it,
// then slowly. Throws std::out_of_range when the table lacks a pace.
template <class Displayer, class V, class SpeedOf>
engine::Routine CountRise(Displayer* d, V old, V now, V near, V far, SpeedOf speedOf) {
    const auto slow = speedOf(DisplaySpeedType::Slow);
    if (now - old <= near) return CountStages(d, old, now, now, slow, slow, false);
    const auto first = speedOf(now - old <= far ? DisplaySpeedType::Medium1 : DisplaySpeedType::Medium2);
    return CountStages(d, old, now - near, now, first, slow, true);
}

}  // namespace

// ---- NumberDisplayerBase ----

template <class Display, class V>
NumberDisplayerConfig& NumberDisplayerBase<Display, V>::Config() const {
    return _config ? *_config : NumberDisplayerConfig::Instance();
}

template <class Display, class V>
void NumberDisplayerBase<Display, V>::OnEnable() {
    ChangeDirect(_number);
}

template <class Display, class V>
void NumberDisplayerBase<Display, V>::SetNumber(V value) {
    if (value == _number) return;
    const V old = _number;
    _number = value;
    ShowChange(old, value);
}

template <class Display, class V>
void NumberDisplayerBase<Display, V>::ResetNumber(V value) {
    _number = value;
    self().HandleOldAnim();
    ChangeDirect(value);
}

template <class Display, class V>
void NumberDisplayerBase<Display, V>::ChangeDirect(V value) {
    if (engine::Text* text = _text.Get(gameObject())) text->SetText(self().FormatValue(value));
}

template <class Display, class V>
void NumberDisplayerBase<Display, V>::StopCount() {
    if (_count.IsRunning()) _count.Stop();
    _count = {};
}

template <class Display, class V>
void NumberDisplayerBase<Display, V>::ShowChange(V oldValue, V newValue) {
    StopCount();
    if (newValue < oldValue || !self().CountsNow()) {
        ChangeDirect(newValue);
        return;
    }
    try {
        _count = StartRoutine(CountRise(&self(), oldValue, newValue, Display::kNear, Display::kFar,
                                        [this](DisplaySpeedType type) { return self().SpeedOf(type); }));
    } catch (const std::out_of_range& e) {
        // The number is stored; the text keeps what it showed.
        engine::Log::Error(Display::StaticType().fullName + ": " + e.what());
    }
}

template class NumberDisplayerBase<IntNumberDisplayer, int>;
template class NumberDisplayerBase<FloatNumberDisplayer, float>;

// ---- IntNumberDisplayer ----

std::string IntNumberDisplayer::FormatValue(int value) const { return DataFormater::GetFormatNum(value, _useFormat); }

bool IntNumberDisplayer::CountsNow() const {
    return enabled() && gameObject()->activeSelf() && gameObject()->activeInHierarchy();
}

void IntNumberDisplayer::HandleOldAnim() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCount();
}

// ---- FloatNumberDisplayer ----

std::string FloatNumberDisplayer::FormatValue(float value) { return engine::StringFormat("{0:0.00}", value); }
