#pragma once
// Fill bars that glide towards a target in scaled game time: ProgressBarFilled
// drives an image's fill amount (0 to 1), ProgressSliderBarFilled a slider's
// value. A bar runs (is enabled) while it has somewhere to go: Reset and
// UpdateProgress start it when they change the target; it stops itself on
// OnProgressOver (the value reached 1) or OnProgressStop (it arrived).
//
//   bar->Reset(0);               // when a screen opens
//   bar->UpdateProgress(0.4f);   // whenever the source value changes
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

// What both fill bars share: the events, the speed, the target and the glide.
// `Bar` supplies CurrentPercentage(), SetShown(value) and HasBar() (whether its
// image or slider is set).
template <class Bar>
class FilledBarBase : public engine::Component {
public:
    engine::Event<> OnProgressOver;
    engine::Event<> OnProgressStop;
    float _barMoveSpeed = 1.0f;  // fill per second: 1 = empty to full in one second
    float _currentTargetPercentage = 0.0f;

    // Shows `percentage` at once; a changed target also starts the bar.
    void Reset(float percentage);
    // A new target; the same target as now does nothing.
    void UpdateProgress(float percentage);

protected:
    void Update() override;

private:
    Bar& self() { return static_cast<Bar&>(*this); }
};

class ProgressBarFilled : public FilledBarBase<ProgressBarFilled> {
    GF_COMPONENT(ProgressBarFilled, "ProgressBarFilled")

public:
    engine::Handle<engine::Image> _rectBar;

    float CurrentPercentage() const;

private:
    friend class FilledBarBase<ProgressBarFilled>;
    void SetShown(float value);
    bool HasBar() const;
};

class ProgressSliderBarFilled : public FilledBarBase<ProgressSliderBarFilled> {
    GF_COMPONENT(ProgressSliderBarFilled, "ProgressSliderBarFilled")

public:
    engine::Handle<engine::Slider> _sliderBar;

    float CurrentPercentage() const;

private:
    friend class FilledBarBase<ProgressSliderBarFilled>;
    void SetShown(float value);
    bool HasBar() const;
};

// Both are instantiated once, in ProgressBarFilled.cpp.
extern template class FilledBarBase<ProgressBarFilled>;
extern template class FilledBarBase<ProgressSliderBarFilled>;
