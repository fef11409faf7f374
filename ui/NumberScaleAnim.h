#pragma once
// The pulse a number display plays while it counts: from the step count
// _funcTimeToScale on, every counting step starts a pulse when none runs.
#include "core/DelayGetComponent.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class NumberScaleAnim : public engine::Component {
    GF_COMPONENT(NumberScaleAnim, "NumberScaleAnim")

public:
    int _funcTimeToScale = 2;
    engine::Vector3 _scaleValue{0.9f, 1.1f, 1.0f};
    float _scaleTime = 0.1f;

    // Starts a pulse unless one is running.
    void PlayScaleAnim();
    // Counts one step; from _funcTimeToScale steps on, starts a pulse.
    void FuncScale();
    bool NeedScale() const { return _funcTimer >= _funcTimeToScale; }
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnEnable() override;

private:
    DelayGetComponent<engine::Transform> _rectTransform;
    int _funcTimer = 0;
    engine::Sequence _sequence;
    bool _isPlaying = false;
};
