#pragma once
// Counting a text from one number to another in fixed 0.05 s steps over a
// duration (TextNumberAnimHelper), the counter built on it (CurrencyDisplayer) and
// a try-out panel for an IntNumberDisplayer (NumberDisplayerTest).
#include <functional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}
class IntNumberDisplayer;

class TextNumberAnimHelper {
public:
    static constexpr float StepWait = 0.05f;

    // Start the routine on a component; it writes the text until it ends.
    static engine::Routine PlayNumberChangeAnim(engine::Handle<engine::Text> target, int current, int endValue,
                                                float duration, std::function<void()> onCompleted);
    static engine::Routine PlayNumberChangeAnim(engine::Handle<engine::Text> target, float current, float endValue,
                                                float duration, std::function<void()> onCompleted);
    // A float in general form with up to seven significant digits (whole numbers
    // below 10,000,000 as plain digits).
    static std::string GeneralFormat(float value);
};

class CurrencyDisplayer : public engine::Component {
    GF_COMPONENT(CurrencyDisplayer, "CurrencyDisplayer")

public:
    float _animDuration = 0.5f;
    engine::Handle<engine::Text> _text;

    void InitData(int current, int target);
    void InitData(float current, float target);
    // Stops the count in progress and counts the pair set last.
    void PlayChangeAnim(std::function<void()> onCompleted);
    void ResetToData(int value);
    void ResetToData(float value);

private:
    int _current = 0, _target = 0;
    float _currentFloat = 0.0f, _targetFloat = 0.0f;
    bool _initInt = true;
    engine::RoutineHandle _anim;
};

class NumberDisplayerTest : public engine::Component {
    GF_COMPONENT(NumberDisplayerTest, "NumberDisplayerTest")

public:
    int _setValue = 10;
    engine::Handle<IntNumberDisplayer> _displayer2;

    void Add();
    void Set();
    void Recover();
};
