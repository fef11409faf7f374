#include "ui/ProgressBarFilled.h"

#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/ProgressBar.h"

namespace {

// The shared arrival rule, right after a move from `start`: OnProgressOver when
// the value reached 1, then OnProgressStop when it has just arrived at the target.
template <class Bar>
void AfterMove(Bar& bar, float start, float target) {
    const float now = bar.CurrentPercentage();
    if (now >= 1.0f) {
        bar.OnProgressOver.Invoke();
        bar.SetEnabled(false);
    }
    if (ProgressGlide::Approximately(now, target) && !ProgressGlide::Approximately(start, target)) {
        bar.OnProgressStop.Invoke();
        bar.SetEnabled(false);
    }
}

}  // namespace

// ---- ProgressBarFilled ----

float ProgressBarFilled::CurrentPercentage() const {
    const engine::Image* image = _rectBar.get();
    return image ? image->fillAmount() : 0.0f;
}

void ProgressBarFilled::SetShown(float value) {
    if (engine::Image* image = _rectBar.get()) image->SetFillAmount(value);
}

void ProgressBarFilled::Reset(float percentage) {
    if (percentage != _currentTargetPercentage) {
        SetEnabled(true);
        _currentTargetPercentage = percentage;
    }
    SetShown(percentage);
}

void ProgressBarFilled::UpdateProgress(float percentage) {
    if (percentage == _currentTargetPercentage) return;
    SetEnabled(true);
    _currentTargetPercentage = percentage;
}

void ProgressBarFilled::Update() {
    if (!_rectBar.get()) return;
    const float start = CurrentPercentage();
    SetShown(ProgressGlide::Arrive(start, _currentTargetPercentage, _barMoveSpeed * engine::Time::deltaTime()));
    AfterMove(*this, start, _currentTargetPercentage);
}

// ---- ProgressSliderBarFilled ----

float ProgressSliderBarFilled::CurrentPercentage() const {
    const engine::Slider* slider = _sliderBar.get();
    return slider ? slider->value() : 0.0f;
}

void ProgressSliderBarFilled::SetShown(float value) {
    if (engine::Slider* slider = _sliderBar.get()) slider->SetValue(value);
}

void ProgressSliderBarFilled::Reset(float percentage) {
    if (percentage != _currentTargetPercentage) {
        SetEnabled(true);
        _currentTargetPercentage = percentage;
    }
    SetShown(percentage);
}

void ProgressSliderBarFilled::UpdateProgress(float percentage) {
    if (percentage == _currentTargetPercentage) return;
    SetEnabled(true);
    _currentTargetPercentage = percentage;
}

void ProgressSliderBarFilled::Update() {
    if (!_sliderBar.get()) return;
    const float start = CurrentPercentage();
    SetShown(ProgressGlide::Arrive(start, _currentTargetPercentage, _barMoveSpeed * engine::Time::deltaTime()));
    AfterMove(*this, start, _currentTargetPercentage);
}
