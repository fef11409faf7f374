/*
 * Counts a text upward in timed steps inside a coroutine, with an int and a float variant. Both
 * derive the step from the number of 0.05 s waits that fit the duration, write a value, wait, and
 * finish by writing the exact end value and calling onCompleted. CurrencyDisplayer stores a number
 * pair and runs the matching variant, replacing its earlier count.
 */
#include "ui/TextNumberAnimHelper.h"

#include <cmath>
#include <limits>

#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/ui/Text.h"
#include "ui/NumberDisplayer.h"

namespace {

// The handle is resolved on each write, so a text destroyed during a wait is skipped while the
// count still runs to its end.
void Write(const engine::Handle<engine::Text>& target, const std::string& text) {
    if (engine::Text* t = target.get()) t->SetText(text);
}

// duration / 0.05 in single precision, rounded half to even, as a 32-bit count.
int StepCount(float duration) {
    const float n = std::nearbyint(duration / TextNumberAnimHelper::StepWait);
    // The negated comparisons also catch NaN, which would otherwise reach the cast to int; it
    // yields 0 like an out-of-range count.
    if (!(n > static_cast<float>(std::numeric_limits<int>::min())) ||
        !(n < static_cast<float>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<int>(n);
}

}  // namespace

std::string TextNumberAnimHelper::GeneralFormat(float value) {
    // Seven significant digits as the runtime writes a float: "0" for -0, "NaN", "Infinity".
    return engine::FormatValue(value, "G7");
}

engine::Routine TextNumberAnimHelper::PlayNumberChangeAnim(engine::Handle<engine::Text> target, int current,
                                                           int endValue, float duration,
                                                           std::function<void()> onCompleted) {
    const int n = StepCount(duration);
    // From 100 to 250 in 0.5 s: n = 10 and s = 15, so the text shows 100, 115 and so on to 235,
    // then 250. The subtraction is done in 64 bits because the difference of two ints may not fit
    // an int.
    int s = n == 0 ? 1 : static_cast<int>((static_cast<int64_t>(endValue) - current) / n);
    // The division truncates, so a small range would get step 0 and never advance. Truncation can
    // also lengthen a count: 0 to 25 with n = 10 has step 2 and takes 13 waits.
    if (s == 0) s = 1;
    // There is no downward count: a lower end value is shown at once.
    if (endValue < current) {
        Write(target, std::to_string(endValue));
        if (onCompleted) onCompleted();
        co_return;
    }
    float o = 0.0f;
    while (static_cast<float>(current) + o < static_cast<float>(endValue)) {
        Write(target, GeneralFormat(static_cast<float>(current) + o));
        co_await Yielders::Get(StepWait);
        o += static_cast<float>(s);
    }
    // Written from the int itself, so all its digits appear, whereas the steps before it are
    // limited to seven significant digits.
    Write(target, std::to_string(endValue));
    if (onCompleted) onCompleted();
}

engine::Routine TextNumberAnimHelper::PlayNumberChangeAnim(engine::Handle<engine::Text> target, float current,
                                                           float endValue, float duration,
                                                           std::function<void()> onCompleted) {
    const int n = StepCount(duration);
    // With no whole step in the duration, one step covers the full difference: the start shows for
    // one wait, then the end.
    const float s = n == 0 ? endValue - current : (endValue - current) / static_cast<float>(n);
    float o = 0.0f;
    // A step of 0 or less never arrives: the count shows the start once and ends.
    while (current + o < endValue) {
        Write(target, engine::StringFormat("{0:0.00}", current + o));
        co_await Yielders::Get(StepWait);
        if (!(s > 0.0f)) break;
        o += s;
    }
    Write(target, engine::StringFormat("{0:0.00}", endValue));
    if (onCompleted) onCompleted();
}

// ---- CurrencyDisplayer ----

void CurrencyDisplayer::InitData(int current, int target) {
    // Only the last InitData call counts: _initInt records which pair PlayChangeAnim will use.
    _current = current;
    _target = target;
    _initInt = true;
}

void CurrencyDisplayer::InitData(float current, float target) {
    _currentFloat = current;
    _targetFloat = target;
    _initInt = false;
}

void CurrencyDisplayer::PlayChangeAnim(std::function<void()> onCompleted) {
    // The old count is stopped first, since two running routines would write to the same text in
    // turn.
    if (_anim.IsRunning()) _anim.Stop();
    _anim = _initInt ? StartRoutine(TextNumberAnimHelper::PlayNumberChangeAnim(_text, _current, _target, _animDuration,
                                                                               std::move(onCompleted)))
                     : StartRoutine(TextNumberAnimHelper::PlayNumberChangeAnim(
                           _text, _currentFloat, _targetFloat, _animDuration, std::move(onCompleted)));
}

// Changes only the shown text; the stored pair and a running count are left as they are.
void CurrencyDisplayer::ResetToData(int value) {
    if (engine::Text* t = _text.get()) t->SetText(std::to_string(value));
}

void CurrencyDisplayer::ResetToData(float value) {
    if (engine::Text* t = _text.get()) t->SetText(engine::StringFormat("{0:0.00}", value));
}

// ---- NumberDisplayerTest ----

void NumberDisplayerTest::Add() {
    // Adds to the number the displayer reports, so repeated calls accumulate.
    if (IntNumberDisplayer* d = _displayer2.get()) d->SetNumber(d->Number() + 50);
}

void NumberDisplayerTest::Set() {
    if (IntNumberDisplayer* d = _displayer2.get()) d->SetNumber(_setValue);
}

void NumberDisplayerTest::Recover() {
    if (IntNumberDisplayer* d = _displayer2.get()) d->SetNumber(0);
}
