#pragma once
// A text in a rect, set with SDL2_ttf: DejaVu Sans for Latin, Noto Sans CJK
// when the string holds CJK characters (face by the chosen language). Size,
// colour, alignment, wrap, best fit, line spacing and light rich text (see
// render/TextLayout.h). The layout is rebuilt when text, settings or rect change.
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
    GF_COMPONENT(Text, "Engine.Text")
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();
    Text(const Text& other);
    ~Text() override;
    // Every text alive, in no particular order: those of loaded scenes, of
    // templates and of objects being torn down alike (callers filter).
    static const std::vector<Text*>& All();

    const std::string& text() const { return text_; }
    // Overridable: localised texts hook their refresh here.
    virtual void SetText(std::string value);

    int fontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    FontFace font() const { return settings_.face; }
    void SetFont(FontFace face);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return settings_.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return settings_.bestFitMinSize; }
    int resizeTextMaxSize() const { return settings_.bestFitMaxSize; }
    void SetResizeTextMinSize(int v);
    void SetResizeTextMaxSize(int v);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool v);
    void SetBold(bool v);

    // Extent of the text unwrapped (width) and wrapped at the rect width (height).
    float preferredWidth() const;
    float preferredHeight() const;
    Vector2 PreferredSize() const override { return {preferredWidth(), preferredHeight()}; }
    // Size used after best fit in the current rect.
    int cachedFontSize() const;
    // The string as shown (rich-text tags removed).
    std::string displayedText() const;

    // Forces the layout to be rebuilt on next use.
    void Rebuild() { dirty_ = true; }
    const TextLayoutResult& Layout(float width, float height) const;

    void DrawContent(DrawList& list, const GraphicDraw& draw) override;

private:
    std::string text_;
    TextSettings settings_;
    mutable TextLayoutResult layout_;
    mutable bool dirty_ = true;
    mutable float layoutW_ = -1, layoutH_ = -1;
    size_t allIndex_ = 0;  // place in All(); a member added above goes into the copy constructor too
};

}  // namespace engine
