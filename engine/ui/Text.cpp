/*
 * Keeps a text's string and settings, builds its layout on demand and draws it. Setters mark the
 * layout dirty; Layout rebuilds it when it is dirty or asked for another size, and both drawing
 * and cachedFontSize go through it. Each instance also sits in one shared list from construction
 * to destruction and remembers its own slot there.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Text*>& Registry() {
    static std::vector<Text*> all;
    return all;
}
}  // namespace

// The index is read before push_back, so it equals the slot this object is about to fill.
Text::Text() : allIndex_(Registry().size()) { Registry().push_back(this); }

// allIndex_ comes from the list and not from other: two texts claiming one slot would break the
// removal in the destructor.
Text::Text(const Text& other)
    : Graphic(other), verticalOverflow(other.verticalOverflow), text_(other.text_), settings_(other.settings_),
      layout_(other.layout_), dirty_(other.dirty_), layoutW_(other.layoutW_), layoutH_(other.layoutH_),
      allIndex_(Registry().size()) {
    Registry().push_back(this);
}

Text::~Text() {
    // Removal without a search: the last text moves into the freed slot and learns its new index.
    // With five texts, destroying index 1 moves index 4 to 1; the last text just overwrites
    // itself.
    auto& all = Registry();
    all[allIndex_] = all.back();
    all[allIndex_]->allIndex_ = allIndex_;
    all.pop_back();
}

const std::vector<Text*>& Text::All() { return Registry(); }

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    dirty_ = true;
}

void Text::SetFontSize(int size) { settings_.fontSize = std::max(1, size); dirty_ = true; }
void Text::SetFont(FontFace face) { settings_.face = face; dirty_ = true; }
void Text::SetAlignment(TextAnchor a) { settings_.alignment = a; dirty_ = true; }
void Text::SetHorizontalOverflow(HorizontalWrapMode m) { settings_.wrap = m == HorizontalWrapMode::Wrap; dirty_ = true; }
void Text::SetResizeTextForBestFit(bool v) { settings_.bestFit = v; dirty_ = true; }
void Text::SetResizeTextMinSize(int v) { settings_.bestFitMinSize = std::max(1, v); dirty_ = true; }
void Text::SetResizeTextMaxSize(int v) { settings_.bestFitMaxSize = std::max(1, v); dirty_ = true; }
void Text::SetSupportRichText(bool v) { settings_.richText = v; dirty_ = true; }
void Text::SetBold(bool v) { settings_.bold = v; dirty_ = true; }

// The reference points at the single cached layout, which a later call with another size
// overwrites.
const TextLayoutResult& Text::Layout(float w, float h) const {
    if (dirty_ || w != layoutW_ || h != layoutH_) {
        TextSettings s = settings_;
        // The colour is handed to Emit at draw time, so a colour change or fade needs no new
        // layout.
        s.color = Color::White();
        layout_ = TextLayout::Build(text_, s, w, verticalOverflow == VerticalWrapMode::Overflow && !s.bestFit ? h : h);
        layoutW_ = w;
        layoutH_ = h;
        dirty_ = false;
    }
    return layout_;
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text_, settings_); }

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    const float w = rt && settings_.wrap ? rt->rect().width : 0;
    return TextLayout::PreferredHeight(text_, settings_, w);
}

int Text::cachedFontSize() const {
    RectTransform* rt = rectTransform();
    if (!rt) return settings_.fontSize;
    const Rect r = rt->rect();
    return Layout(r.width, r.height).usedSize;
}

std::string Text::displayedText() const { return settings_.richText ? TextLayout::StripTags(text_) : text_; }

void Text::DrawContent(DrawList& list, const GraphicDraw& d) {
    if (text_.empty()) return;
    const Color c = FinalColor(d);
    if (c.a <= 0.001f) return;
    const TextLayoutResult& layout = Layout(d.width, d.height);
    ClipRect clip = d.clip;
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Clip to the rect's bounds on screen (axis-aligned rects only).
        const Vector2 a = d.map.Map(0, 0), b = d.map.Map(d.width, d.height);
        // NaN becomes 0 and huge values are limited, since casting either to int is undefined; the
        // differences below then fit an int too.
        auto px = [](float v) { return v == v ? static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)) : 0; };
        // Rounds outward so that partly covered pixels stay: edges at 10.2 and 50.6 give 10 to 51,
        // a width of 41.
        const int x0 = px(std::floor(std::min(a.x, b.x))), y0 = px(std::floor(std::min(a.y, b.y)));
        const int x1 = px(std::ceil(std::max(a.x, b.x))), y1 = px(std::ceil(std::max(a.y, b.y)));
        clip = clip.Intersect({x0, y0, x1 - x0, y1 - y0});
    }
    TextLayout::Emit(list, layout, d.map, c, clip, std::max(0.25f, d.pixelScale));
}

}  // namespace engine
