#pragma once
// Bars that glide towards a target instead of jumping, in scaled game time.
// ProgressBar stretches a rectangle's width between an empty and a full width,
// ProgressBarVertical its height. Both stop themselves (disable) once within
// 0.1 of full and raise OnProgressOver; only their owner starts them again.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

namespace ProgressGlide {
// One step of a shown value towards its target: lands on the target when within
// `step`, else moves by `step` towards it.
float Step(float shown, float target, float step);
// Step, landing exactly on the target once within float rounding of it, so an
// arrival at 1 is always a full bar.
float Arrive(float shown, float target, float step);
// |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
bool Approximately(float a, float b);
}  // namespace ProgressGlide

class ProgressBar : public engine::Component {
    GF_COMPONENT(ProgressBar, "ProgressBar")

public:
    engine::Event<> OnProgressOver;
    float _emptyWidthValue = 0.0f;
    float _fullWidthValue = 100.0f;
    engine::Handle<engine::RectTransform> _rectBar;
    float _barMoveSpeed = 1.0f;  // width units per second
    float _currentTargetWidth = 0.0f;

    float CurrentPercentage() const;
    // Shows `percentage` at once and makes it the target.
    void Reset(float percentage);
    // A new target the bar then moves to.
    void UpdateProgress(float percentage);

protected:
    void Update() override;
};

class ProgressBarVertical : public engine::Component {
    GF_COMPONENT(ProgressBarVertical, "ProgressBarVertical")

public:
    engine::Event<> OnProgressOver;
    float _emptyHeightValue = 0.0f;
    float _fullHeightValue = 100.0f;
    engine::Handle<engine::RectTransform> _rectBar;
    float _barMoveSpeed = 1.0f;  // height units per second
    float _currentTargetHeight = 0.0f;

    float CurrentPercentage() const;
    void Reset(float percentage);
    void UpdateProgress(float percentage);

protected:
    void Update() override;
};
