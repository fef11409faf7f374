/*
 * Writes translated texts into UI objects and estimates text sizes at font size 1. The GameObject
 * overloads find the Text component and pass on to the Text overloads, and a missing object or
 * component makes the call do nothing. TextSizeProvider measures either with real glyph advances
 * or with a language's fixed unit sizes.
 */
#include "ui/LocalizationExtention.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationManager.h"
#include "ui/LocalizedText.h"

namespace {
engine::Text* TextOf(engine::GameObject* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; }
}  // namespace

void LocalizationExtention::SetTag(engine::Text* txt, const std::string& localizedTag) {
    if (!txt) return;
    if (auto* localized = txt->GetComponent<LocalizedText>()) localized->SetTag(localizedTag);
}
void LocalizationExtention::SetTag(engine::GameObject* obj, const std::string& localizedTag) {
    if (engine::Text* t = TextOf(obj)) SetTag(t, localizedTag);
}

// Writes the translation once and stores no tag, so this call alone does not make the text follow
// a later language switch; SetTag does that through LocalizedText.
void LocalizationExtention::SetLocalizedTextByTag(engine::Text* txt, const std::string& tag) {
    if (txt) txt->SetText(LocalizationManager::Instance().GetTextByTag(tag));
}
void LocalizationExtention::SetLocalizedTextByTag(engine::GameObject* obj, const std::string& tag) {
    if (engine::Text* t = TextOf(obj)) SetLocalizedTextByTag(t, tag);
}

std::string LocalizationExtention::ReplaceSpecialTags(std::string text, const std::vector<SpecialTagReplacer>& replacers) {
    // Later replacers also see what earlier ones inserted: with X to Y and then Y to Z, "X" ends
    // as "Z". Within one replacer the search goes on behind the inserted value, so a value that
    // contains its own tag cannot loop for ever.
    for (const SpecialTagReplacer& r : replacers) {
        if (r.specialTag.empty()) continue;  // an empty placeholder matches nothing
        for (size_t at = text.find(r.specialTag); at != std::string::npos;
             at = text.find(r.specialTag, at + r.replaceValue.size())) {
            text.replace(at, r.specialTag.size(), r.replaceValue);
        }
    }
    return text;
}

void LocalizationExtention::SetLocalizedTextByTag(engine::Text* txt, const std::string& tag,
                                                  const std::vector<SpecialTagReplacer>& specialTagsToReplace) {
    if (!txt) return;
    txt->SetText(ReplaceSpecialTags(LocalizationManager::Instance().GetTextByTag(tag), specialTagsToReplace));
}
void LocalizationExtention::SetLocalizedTextByTag(engine::GameObject* obj, const std::string& tag,
                                                  const std::vector<SpecialTagReplacer>& specialTagsToReplace) {
    if (engine::Text* t = TextOf(obj)) SetLocalizedTextByTag(t, tag, specialTagsToReplace);
}

void LocalizationExtention::SetText(engine::Text* txt, const std::string& thisText) {
    if (txt) txt->SetText(thisText);
}
void LocalizationExtention::SetText(engine::GameObject* obj, const std::string& thisText) {
    if (engine::Text* t = TextOf(obj)) SetText(t, thisText);
}

// ---- TextSizeProvider ----

engine::Vector2 TextSizeProvider::GetUnitTextSizeDy(const std::string& context, engine::FontFace font) {
    float width = 0.0f, height = 0.0f;
    const float lineHeight = static_cast<float>(engine::Fonts::LineHeight(font, 1));
    // NextCodepoint moves i forward itself, which is why the loop has no increment and why the
    // continue below still makes progress. A character without a glyph adds neither width nor
    // height.
    for (size_t i = 0; i < context.size();) {
        const char32_t c = engine::Fonts::NextCodepoint(context, i);
        const auto advance = engine::Fonts::GlyphAdvance(c, 1, font);
        if (!advance) {
            engine::Log::Error("Get CharacterInfo failed");
            continue;
        }
        width += static_cast<float>(*advance);
        height = std::max(height, lineHeight);
    }
    return {width, height};
}

bool TextSizeProvider::ContainChinese(const std::string& input) {
    for (size_t i = 0; i < input.size();) {
        const char32_t c = engine::Fonts::NextCodepoint(input, i);
        // Both ends count, and one hit decides. Kana such as U+3042 lie outside the range, so a
        // text of kana alone gives false.
        if (c >= 0x4E00 && c <= 0x9FBB) return true;
    }
    return false;
}

engine::Vector2 TextSizeProvider::GetCharSize(char32_t c, const LanguageFontData& data) {
    // A space adds nothing: with units 0.5 and 1.2, "a b" measures 1.0 by 1.2.
    if (c == U' ') return {0.0f, 0.0f};
    return {data.FontTextUnitWidth, data.FontTextUnitHeight};
}

engine::Vector2 TextSizeProvider::GetUnitTextSize(const std::string& context, const LanguageFontData& data) {
    // One ideograph is enough to return the fixed size for the whole text, whatever its length.
    if (ContainChinese(context)) {
        engine::Log::Debug("is chinese ");
        return ChineseSize;
    }
    float width = 0.0f, height = 0.0f;
    for (size_t i = 0; i < context.size();) {
        const char32_t c = engine::Fonts::NextCodepoint(context, i);
        // The ASCII encoding writes every other character as '?'.
        engine::Log::Debug(std::to_string(c < 0x80 ? static_cast<int>(c) : static_cast<int>('?')));
        const engine::Vector2 size = GetCharSize(c, data);
        width += size.x;
        height = std::max(height, size.y);
    }
    return {width, height};
}
