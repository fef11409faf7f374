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

// ---- FilledBarBase ----

// A changed target starts the bar; the same target as now leaves it as it is.
template <class Bar>
void FilledBarBase<Bar>::UpdateProgress(float percentage) {
    if (percentage == _currentTargetPercentage) return;
    SetEnabled(true);
    _currentTargetPercentage = percentage;
}

template <class Bar>
void FilledBarBase<Bar>::Reset(float percentage) {
    UpdateProgress(percentage);
    self().SetShown(percentage);
}

// One frame's move of the shown value towards the target.
template <class Bar>
void FilledBarBase<Bar>::Update() {
    Bar& bar = self();
    if (!bar.HasBar()) return;
    const float start = bar.CurrentPercentage();
    bar.SetShown(ProgressGlide::Arrive(start, _currentTargetPercentage, _barMoveSpeed * engine::Time::deltaTime()));
    AfterMove(bar, start, _currentTargetPercentage);
}

template class FilledBarBase<ProgressBarFilled>;
template class FilledBarBase<ProgressSliderBarFilled>;

// ---- ProgressBarFilled ----

float ProgressBarFilled::CurrentPercentage() const {
    const engine::Image* image = _rectBar.get();
    return image ? image->fillAmount() : 0.0f;
}

bool ProgressBarFilled::HasBar() const { return _rectBar.get() != nullptr; }

void ProgressBarFilled::SetShown(float value) {
    if (engine::Image* image = _rectBar.get()) image->SetFillAmount(value);
}

// ---- ProgressSliderBarFilled ----

float ProgressSliderBarFilled::CurrentPercentage() const {
    const engine::Slider* slider = _sliderBar.get();
    return slider ? slider->value() : 0.0f;
}

bool ProgressSliderBarFilled::HasBar() const { return _sliderBar.get() != nullptr; }

void ProgressSliderBarFilled::SetShown(float value) {
    if (engine::Slider* slider = _sliderBar.get()) slider->SetValue(value);
}
