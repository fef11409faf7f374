#pragma once
// Components that keep a UI text in the current language: LocalizedText sets
// the text of its tag, LocalizedFontText the language's font. Both follow every
// language switch while enabled and show their value 0.01 s (real time, so also
// while the game is paused) after enabling.
//
//     auto* label = engine::UiFactory::CreateText("Title", parent, "", 60, {0, 0}, {600, 100});
//     label->gameObject()->AddComponent<LocalizedText>()->SetTag("tag_win");
#include <string>

#include "engine/render/Fonts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

struct LanguageFontData;

// The engine face a language's font name stands for ("Latin", "LatinBold", "SC",
// "TC", "JP", "KR"); Auto for anything else.
engine::FontFace FontFaceFromName(const std::string& name);
// The current language's font data; nullptr when the language list has no row for it.
const LanguageFontData* CurrentLanguageFontData();

class LocalizedText : public engine::Component {
    GF_COMPONENT(LocalizedText, "LocalizedText")
public:
    // Stores the tag and shows its text now.
    void SetTag(const std::string& tag);
    // Shows the stored tag's text; a blank tag leaves the text alone.
    void SetLocalizedText();
    void OnLanguageChangedEvent(const std::string& langCode);

    std::string _txtTag;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* text();
    engine::Handle<engine::Text> _thisText;
    engine::Subscription languageSub_;
};

class LocalizedFontText : public engine::Component {
    GF_COMPONENT(LocalizedFontText, "LocalizedFontText")
public:
    // Sets the current language's font on the text.
    void SetLocalizedText();
    void OnLanguageChangedEvent(const std::string& langCode);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> _thisText;
    engine::Subscription languageSub_;
};
