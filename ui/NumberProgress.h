#pragma once
// Writes the value of a ProgressBarFilled as text every frame: a count out of
// `_max` ("3/10") or a whole percentage without the sign ("38").
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}
class ProgressBarFilled;

class NumberProgress : public engine::Component {
    GF_COMPONENT(NumberProgress, "NumberProgress")

public:
    enum class DisplayType { NumToNum = 0, Percentage = 1 };

    engine::Handle<ProgressBarFilled> _progresss;
    engine::Handle<engine::Text> _textDisplay;
    DisplayType _type = DisplayType::NumToNum;
    int _max = 10;

    // Stores the maximum and writes the text at once.
    void Reset(int max);
    // The text for a fill value (rounded half to even).
    static std::string Format(float percentage, DisplayType type, int max);

protected:
    void Update() override;

private:
    void Refresh();
};
