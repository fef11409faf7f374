/*
 * Keeps a text's font, wording and size in step with the current language. Enabling applies the
 * language and subscribes to changes, and each change runs SetLocalizedText again. Text set here
 * passes through the SetText override, which is where best fit is triggered.
 */
#include "ui/SmartLocalizedText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"
#include "ui/LocalizedText.h"

namespace {
// Counts code points, not bytes, so that multi-byte characters do not make the text seem wider in
// FitFontSize.
size_t CodepointCount(const std::string& s) {
    size_t n = 0, i = 0;
    while (i < s.size()) {
        engine::Fonts::NextCodepoint(s, i);
        ++n;
    }
    return n;
}
}  // namespace

void SmartLocalizedText::SetText(std::string value) {
    engine::Text::SetText(std::move(value));
    if (UseBestFit) FitBestSize();
}

void SmartLocalizedText::OnEnable() {
    engine::Text::OnEnable();
    // Applied on each enable because a disabled text has no subscription and may have missed a
    // language change.
    SetLocalizedText();
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add(
        [this](const std::string& code) { OnLanguageChangedEvent(code); });
}

void SmartLocalizedText::OnDisable() {
    engine::Text::OnDisable();
    languageSub_.Reset();
}

void SmartLocalizedText::SetLocalizedText() {
    // The font is set before the text, so a fit started by SetText runs with the new font in
    // place. Without a tag the wording stays and only the font changes.
    if (const LanguageFontData* font = CurrentLanguageFontData()) SetFont(FontFaceFromName(font->Font));
    if (!Tag_Localized.empty()) SetText(LocalizationManager::Instance().GetTextByTag(Tag_Localized));
}

void SmartLocalizedText::FitBestSize() {
    if (const LanguageFontData* font = CurrentLanguageFontData()) FitFontSize(*font);
}

void SmartLocalizedText::FitFontSize(const LanguageFontData& fontData) {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    const double w = rt->width(), h = rt->height();
    const double n = static_cast<double>(CodepointCount(text()));
    const double uw = fontData.FontTextUnitWidth, uh = fontData.FontTextUnitHeight;
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    // A 200 x 40 rectangle, 10 characters and units of 0.5 x 1.25 give 200 / 5 = 40 by width and
    // 40 / 1.25 = 32 by height, so the size is 32.
    const double byWidth = (n > 0 && uw > 0) ? w / (uw * n) : kNoLimit;
    const double byHeight = uh > 0 ? h / uh : kNoLimit;
    const double fitted = std::floor(std::min(byWidth, byHeight));
    int size;
    // The limits are checked before the cast to int, since an unlimited fit is infinite and must
    // end as MaxSize without being converted.
    if (fitted < MinSize)
        size = MinSize;
    else if (fitted > MaxSize)
        size = MaxSize;
    else
        size = static_cast<int>(fitted);
    SetFontSize(size);
    Rebuild();
}

void SmartLocalizedText::OnLanguageChangedEvent(const std::string&) { SetLocalizedText(); }
