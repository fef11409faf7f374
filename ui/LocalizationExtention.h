#pragma once
// Setting UI texts from string-table tags, with optional placeholder
// replacements, and measuring texts in font units.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Fonts.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct LanguageFontData;

struct SpecialTagReplacer {
    SpecialTagReplacer(std::string tag, std::string value) : specialTag(std::move(tag)), replaceValue(std::move(value)) {}
    std::string specialTag;
    std::string replaceValue;
};

class LocalizationExtention {
public:
    // Through the text's LocalizedText (tag stored and shown); nothing without one.
    static void SetTag(engine::Text* txt, const std::string& localizedTag);
    static void SetTag(engine::GameObject* obj, const std::string& localizedTag);
    static void SetLocalizedTextByTag(engine::Text* txt, const std::string& tag);
    static void SetLocalizedTextByTag(engine::GameObject* obj, const std::string& tag);
    // Every occurrence of each replacer's tag is replaced, replacers in list order.
    static void SetLocalizedTextByTag(engine::Text* txt, const std::string& tag,
                                      const std::vector<SpecialTagReplacer>& specialTagsToReplace);
    static void SetLocalizedTextByTag(engine::GameObject* obj, const std::string& tag,
                                      const std::vector<SpecialTagReplacer>& specialTagsToReplace);
    static void SetText(engine::Text* txt, const std::string& thisText);
    static void SetText(engine::GameObject* obj, const std::string& thisText);
    // The text with the replacements applied (what the forms above set).
    static std::string ReplaceSpecialTags(std::string text, const std::vector<SpecialTagReplacer>& replacers);
};

class TextSizeProvider {
public:
    // The unit size of any text holding a CJK ideograph.
    static constexpr engine::Vector2 ChineseSize{1.0f, 1.3f};

    // Width (sum of glyph advances) and height (tallest glyph) at font size 1.
    static engine::Vector2 GetUnitTextSizeDy(const std::string& context, engine::FontFace font);
    // The text's size in the language's unit sizes.
    static engine::Vector2 GetUnitTextSize(const std::string& context, const LanguageFontData& data);
    // A character of U+4E00 .. U+9FBB.
    static bool ContainChinese(const std::string& input);
    static engine::Vector2 GetCharSize(char32_t c, const LanguageFontData& data);
};
