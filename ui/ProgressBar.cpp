#include "ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace ProgressGlide {

float Step(float shown, float target, float step) {
    if (std::fabs(target - shown) <= step) return target;
    return shown + (target - shown >= 0.0f ? step : -step);
}

float Arrive(float shown, float target, float step) {
    const float next = Step(shown, target, step);
    return Approximately(next, target) ? target : next;
}

bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace ProgressGlide

namespace {

using Axis = engine::RectTransform::Axis;

constexpr float kFullTolerance = 0.1f;

// The bar's width (Horizontal) or height (Vertical); 0 without a rect.
float Length(const engine::RectTransform* rect, Axis axis) {
    if (!rect) return 0.0f;
    return axis == Axis::Horizontal ? rect->rect().width : rect->rect().height;
}

// The length shown at `percentage` between the empty and the full length.
float LengthAt(float empty, float full, float percentage) { return empty + (full - empty) * percentage; }

// How full a bar of `length` is, between the empty and the full length.
float Fraction(float length, float empty, float full) { return (length - empty) / (full - empty); }

// One frame's glide of the bar's length towards `target`; a bar within
// kFullTolerance of `full` raises OnProgressOver and stops itself.
template <class Bar>
void Glide(Bar& bar, Axis axis, float target, float full) {
    engine::RectTransform* rect = bar._rectBar.get();
    if (!rect) return;
    const float shown = ProgressGlide::Step(Length(rect, axis), target, bar._barMoveSpeed * engine::Time::deltaTime());
    rect->SetSizeWithCurrentAnchors(axis, shown);
    if (std::fabs(full - shown) <= kFullTolerance) {
        bar.OnProgressOver.Invoke();
        bar.SetEnabled(false);
    }
}

}  // namespace

// ---- ProgressBar ----

float ProgressBar::CurrentPercentage() const {
    return Fraction(Length(_rectBar.get(), Axis::Horizontal), _emptyWidthValue, _fullWidthValue);
}

void ProgressBar::Reset(float percentage) {
    _currentTargetWidth = LengthAt(_emptyWidthValue, _fullWidthValue, percentage);
    if (auto* rect = _rectBar.get()) rect->SetWidth(_currentTargetWidth);
}

void ProgressBar::UpdateProgress(float percentage) {
    _currentTargetWidth = LengthAt(_emptyWidthValue, _fullWidthValue, percentage);
}

void ProgressBar::Update() { Glide(*this, Axis::Horizontal, _currentTargetWidth, _fullWidthValue); }

// ---- ProgressBarVertical ----

float ProgressBarVertical::CurrentPercentage() const {
    return Fraction(Length(_rectBar.get(), Axis::Vertical), _emptyHeightValue, _fullHeightValue);
}

void ProgressBarVertical::Reset(float percentage) {
    _currentTargetHeight = LengthAt(_emptyHeightValue, _fullHeightValue, percentage);
    if (auto* rect = _rectBar.get()) rect->SetHeight(_currentTargetHeight);
}

void ProgressBarVertical::UpdateProgress(float percentage) {
    _currentTargetHeight = LengthAt(_emptyHeightValue, _fullHeightValue, percentage);
}

void ProgressBarVertical::Update() { Glide(*this, Axis::Vertical, _currentTargetHeight, _fullHeightValue); }
