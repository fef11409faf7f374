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

constexpr float kFullTolerance = 0.1f;

float Width(const engine::RectTransform* rect) { return rect ? rect->rect().width : 0.0f; }
float Height(const engine::RectTransform* rect) { return rect ? rect->rect().height : 0.0f; }

}  // namespace

// ---- ProgressBar ----

float ProgressBar::CurrentPercentage() const {
    return (Width(_rectBar.get()) - _emptyWidthValue) / (_fullWidthValue - _emptyWidthValue);
}

void ProgressBar::Reset(float percentage) {
    _currentTargetWidth = _emptyWidthValue + (_fullWidthValue - _emptyWidthValue) * percentage;
    if (auto* rect = _rectBar.get()) rect->SetWidth(_currentTargetWidth);
}

void ProgressBar::UpdateProgress(float percentage) {
    _currentTargetWidth = _emptyWidthValue + (_fullWidthValue - _emptyWidthValue) * percentage;
}

void ProgressBar::Update() {
    engine::RectTransform* rect = _rectBar.get();
    if (!rect) return;
    const float shown =
        ProgressGlide::Step(Width(rect), _currentTargetWidth, _barMoveSpeed * engine::Time::deltaTime());
    rect->SetWidth(shown);
    if (std::fabs(_fullWidthValue - shown) <= kFullTolerance) {
        OnProgressOver.Invoke();
        SetEnabled(false);
    }
}

// ---- ProgressBarVertical ----

float ProgressBarVertical::CurrentPercentage() const {
    return (Height(_rectBar.get()) - _emptyHeightValue) / (_fullHeightValue - _emptyHeightValue);
}

void ProgressBarVertical::Reset(float percentage) {
    _currentTargetHeight = _emptyHeightValue + (_fullHeightValue - _emptyHeightValue) * percentage;
    if (auto* rect = _rectBar.get()) rect->SetHeight(_currentTargetHeight);
}

void ProgressBarVertical::UpdateProgress(float percentage) {
    _currentTargetHeight = _emptyHeightValue + (_fullHeightValue - _emptyHeightValue) * percentage;
}

void ProgressBarVertical::Update() {
    engine::RectTransform* rect = _rectBar.get();
    if (!rect) return;
    const float shown =
        ProgressGlide::Step(Height(rect), _currentTargetHeight, _barMoveSpeed * engine::Time::deltaTime());
    rect->SetHeight(shown);
    if (std::fabs(_fullHeightValue - shown) <= kFullTolerance) {
        OnProgressOver.Invoke();
        SetEnabled(false);
    }
}
