/*
 * Plays a short scale pulse, there and back, once enough counting steps have come in. FuncScale
 * counts and PlayScaleAnim runs the tween, with _isPlaying keeping pulses from overlapping.
 */
#include "ui/NumberScaleAnim.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void NumberScaleAnim::OnEnable() {
    _funcTimer = 0;
    // A pulse that never completed leaves the flag set, which would block every later one.
    _isPlaying = false;
}

void NumberScaleAnim::FuncScale() {
    ++_funcTimer;
    if (NeedScale()) PlayScaleAnim();
}

void NumberScaleAnim::PlayScaleAnim() {
    if (_isPlaying) return;
    engine::Transform* t = _rectTransform.Get(gameObject());
    if (!t) return;
    _isPlaying = true;
    t->SetLocalScale(engine::Vector3{1, 1, 1});
    _sequence.Kill(false);
    // The callback holds a handle, not this, and checks it before touching the flag.
    engine::Handle<NumberScaleAnim> self(this);
    _sequence = engine::Tweens::NewSequence();
    _sequence.Append(engine::Tweens::Scale(t, _scaleValue, _scaleTime))
        .Append(engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, _scaleTime))
        .SetTarget(t)
        .OnComplete([self] {
            if (NumberScaleAnim* anim = self.get()) anim->_isPlaying = false;
        });
}
