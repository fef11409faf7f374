/*
 * Turns the fraction a fill bar shows into a label. Update and Reset both go through Refresh, so
 * the text follows the gliding value, not the bar's target.
 */
#include "ui/NumberProgress.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/formats/StringFormat.h"
#include "engine/ui/Text.h"
#include "ui/ProgressBarFilled.h"

namespace {

// Round half to even in double precision, then to a 32-bit integer.
int32_t RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which is half to even by default.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

std::string NumberProgress::Format(float percentage, DisplayType type, int max) {
    if (type == DisplayType::Percentage) {
        const float scaled = percentage * 100.0f;
        return engine::StringFormat("{0}", RoundHalfEven(scaled));
    }
    // A fill of 0.25 with max 10 gives 2.5 and reads "2/10"; 0.75 gives 7.5 and reads "8/10".
    const float scaled = percentage * static_cast<float>(max);
    return engine::StringFormat("{0}/{1}", RoundHalfEven(scaled), max);
}

void NumberProgress::Reset(int max) {
    _max = max;
    Refresh();
}

void NumberProgress::Update() { Refresh(); }

void NumberProgress::Refresh() {
    const ProgressBarFilled* bar = _progresss.get();
    engine::Text* text = _textDisplay.get();
    if (!bar || !text) return;
    text->SetText(Format(bar->CurrentPercentage(), _type, _max));
}
