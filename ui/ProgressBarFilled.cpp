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

// A changed target starts the bar; the same target as now leaves it as it is.
template <class Bar>
void Retarget(Bar& bar, float percentage) {
    if (percentage == bar._currentTargetPercentage) return;
    bar.SetEnabled(true);
    bar._currentTargetPercentage = percentage;
}

// One frame's move of the shown value towards the target, shown through `show`.
template <class Bar, class Show>
void Glide(Bar& bar, Show&& show) {
    const float start = bar.CurrentPercentage();
    show(ProgressGlide::Arrive(start, bar._currentTargetPercentage, bar._barMoveSpeed * engine::Time::deltaTime()));
    AfterMove(bar, start, bar._currentTargetPercentage);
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
    Retarget(*this, percentage);
    SetShown(percentage);
}

void ProgressBarFilled::UpdateProgress(float percentage) { Retarget(*this, percentage); }

void ProgressBarFilled::Update() {
    if (!_rectBar.get()) return;
    Glide(*this, [this](float value) { SetShown(value); });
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
    Retarget(*this, percentage);
    SetShown(percentage);
}

void ProgressSliderBarFilled::UpdateProgress(float percentage) { Retarget(*this, percentage); }

void ProgressSliderBarFilled::Update() {
    if (!_sliderBar.get()) return;
    Glide(*this, [this](float value) { SetShown(value); });
}
