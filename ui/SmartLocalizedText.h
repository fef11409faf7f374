#pragma once
// A UI text that follows the current language by itself: the language's font,
// the text of its tag (when it has one) and, with UseBestFit, a font size that
// fits the rectangle whenever the text is set.
#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/Text.h"

struct LanguageFontData;

class SmartLocalizedText : public engine::Text {
    GF_COMPONENT(SmartLocalizedText, "SmartLocalizedText")
public:
    // Empty for a text that code sets.
    std::string Tag_Localized;
    bool UseBestFit = false;
    int MinSize = 10;
    int MaxSize = 60;

    // Stores the text, then fits the size when UseBestFit is set.
    void SetText(std::string value) override;
    void SetLocalizedText();
    void FitBestSize();
    // size = floor(min(W / (unit width * characters), H / unit height)) within
    // MinSize .. MaxSize; an empty text fits by height alone, and a zero unit
    // size does not limit its dimension.
    void FitFontSize(const LanguageFontData& fontData);
    void OnLanguageChangedEvent(const std::string& langCode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription languageSub_;
};
