/*
 * Refreshes a UI text's wording or font from the current language. Both components subscribe to
 * the language event on enabling and drop the subscription on disabling, so switches made in
 * between are missed. The short delayed refresh after enabling makes up for that, reading the
 * language as it is when the wait ends.
 */
#include "ui/LocalizedText.h"

#include "engine/formats/Text.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"

namespace {
constexpr float kRefreshDelay = 0.01f;

// An empty string counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// The refresh after enabling counts real time: a text enabled while the game is
// paused (a dialog opened over the paused battle) still catches up on a switch
// it missed while disabled.
engine::Routine RefreshSoon(std::function<void()> refresh) {
    co_await engine::WaitForRealSeconds{kRefreshDelay};
    refresh();
}
}  // namespace

// Names must match exactly, including case: "latin" gives Auto.
engine::FontFace FontFaceFromName(const std::string& name) {
    using engine::FontFace;
    if (name == "Latin") return FontFace::Latin;
    if (name == "LatinBold") return FontFace::LatinBold;
    if (name == "SC") return FontFace::SC;
    if (name == "TC") return FontFace::TC;
    if (name == "JP") return FontFace::JP;
    if (name == "KR") return FontFace::KR;
    return FontFace::Auto;
}

const LanguageFontData* CurrentLanguageFontData() {
    auto& model = LocalizationManager::Instance().Model();
    // The pointer leads into the model's own row, which the next language switch overwrites or
    // clears, so use it at once and do not keep it.
    return model.CurrentLanguage ? &model.CurrentLanguage->FontData : nullptr;
}

// ---- LocalizedText ----

engine::Text* LocalizedText::text() {
    // Looks the component up again while the handle is empty, so SetTag also works before Awake
    // has run.
    if (!_thisText.get()) _thisText = GetComponent<engine::Text>();
    return _thisText.get();
}

void LocalizedText::Awake() { _thisText = GetComponent<engine::Text>(); }

void LocalizedText::OnEnable() {
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add(
        [this](const std::string& code) { OnLanguageChangedEvent(code); });
    // The tag is read when the wait ends, so one set just after enabling is the one shown.
    StartRoutine("SetLocalizedText", RefreshSoon([this] { SetLocalizedText(); }));
}

void LocalizedText::OnDisable() { languageSub_.Reset(); }

void LocalizedText::SetTag(const std::string& tag) {
    _txtTag = tag;
    SetLocalizedText();
}

void LocalizedText::SetLocalizedText() {
    if (IsBlank(_txtTag)) return;
    if (engine::Text* t = text()) t->SetText(LocalizationManager::Instance().GetTextByTag(_txtTag));
}

// The code is not needed: the model has already loaded the new table when it raises the event.
void LocalizedText::OnLanguageChangedEvent(const std::string&) { SetLocalizedText(); }

// ---- LocalizedFontText ----

void LocalizedFontText::Awake() { _thisText = GetComponent<engine::Text>(); }

void LocalizedFontText::OnEnable() {
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add(
        [this](const std::string& code) { OnLanguageChangedEvent(code); });
    StartRoutine("SetLocalizedText", RefreshSoon([this] { SetLocalizedText(); }));
}

void LocalizedFontText::OnDisable() { languageSub_.Reset(); }

void LocalizedFontText::SetLocalizedText() {
    // Uses only the handle filled in Awake; while that is empty, nothing is changed.
    engine::Text* t = _thisText.get();
    const LanguageFontData* font = CurrentLanguageFontData();
    // Without a row for the current language the text keeps its font.
    if (t && font) t->SetFont(FontFaceFromName(font->Font));
}

void LocalizedFontText::OnLanguageChangedEvent(const std::string&) { SetLocalizedText(); }
