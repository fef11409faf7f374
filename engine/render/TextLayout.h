#pragma once
// Text layout with light rich text: <color=#RRGGBB[AA]|name>, <u>, <b>, <i>,
// <size=N|N%>, <voffset=N[px|em]>, <sprite=N> (an inline picture). Unknown or
// broken tags stay as written. Lines break at spaces and between CJK characters;
// "\n" always breaks. Best fit shrinks the size until the text fits its rect.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct TextSettings {
    FontFace face = FontFace::Auto;
    int fontSize = 36;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;          // false: lines only break at "\n" and overflow sideways
    bool richText = true;
    float lineSpacing = 1.0f;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    bool underline = false;    // the whole text
    bool bold = false;
};

struct TextRun {
    std::string text;          // empty for an inline sprite
    FontFace face = FontFace::Latin;
    int size = 0;
    bool bold = false;
    Color color;
    bool underline = false;
    int sprite = -1;           // inline sprite index, or -1
    float x = 0, y = 0;        // top-left in layout space (y down from the rect top)
    float width = 0, height = 0;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    float contentWidth = 0;    // widest line
    float contentHeight = 0;   // all lines
    int usedSize = 0;          // font size after best fit
    int lineCount = 0;
    bool fits = true;          // content inside the rect
};

class TextLayout {
public:
    // Lays out `text` inside a rect of the given size (layout units = pixels of
    // the font size). Rect height <= 0 disables vertical alignment and fitting.
    static TextLayoutResult Build(std::string_view text, const TextSettings& settings, float rectWidth,
                                  float rectHeight);
    // Preferred size: unwrapped width, and height when wrapped at `width` (<= 0: unwrapped).
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
    // The text with recognised rich-text tags removed.
    static std::string StripTags(std::string_view text);

    // Draws a layout: layout space maps through `map` (y down), colours multiply by `tint`.
    static void Emit(DrawList& list, const TextLayoutResult& layout, const Affine2D& map, Color tint,
                     const ClipRect& clip = {}, float renderScale = 1.0f);

    // White glyph image of one run (cached).
    static TexturePtr RunTexture(const std::string& text, FontFace face, int size, bool bold);
    // Drops the older half of the cached runs; done by itself past 4096 runs or 16 MiB of pixels.
    static void TrimCache();
    // The pixels of the cached runs, in bytes.
    static size_t CachedRunBytes();
    // Forgets every cached run (a cold start in benchmarks and tests).
    static void ClearCache();
};

}  // namespace engine
