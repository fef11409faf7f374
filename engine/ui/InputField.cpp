/*
 * Edits a string from the frame's typed input and mirrors it into a Text label with a blinking
 * caret. Activation takes focus and the global selection; Update then applies typed input until
 * Return or a change of selection leads to EndEdit. Typing and deleting both go through SetText,
 * which keeps the label and onValueChanged in step with the string.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Text.h"

namespace engine {

Text* InputField::textComponent() const { return textComponent_.get(); }
void InputField::SetTextComponent(Text* t) { textComponent_ = t; ForceLabelUpdate(); }
void InputField::SetPlaceholder(Graphic* g) { placeholder_ = g; ForceLabelUpdate(); }

void InputField::SetText(std::string value) {
    // An unchanged value raises no event, which also stops a listener that sets the same text
    // again from looping.
    if (value == text_) return;
    text_ = std::move(value);
    ForceLabelUpdate();
    onValueChanged.Invoke(text_);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    inputType_ = t == ContentType::Password ? InputType::Password : InputType::Standard;
    ForceLabelUpdate();
}

void InputField::ForceLabelUpdate() {
    if (Text* t = textComponent_.get()) {
        std::string shown;
        if (inputType_ == InputType::Password) {
            size_t count = 0;
            // Counts code points, not bytes, so a two-byte letter shows as one asterisk.
            for (size_t i = 0; i < text_.size();) { Fonts::NextCodepoint(text_, i); ++count; }
            shown.assign(count, asteriskChar);
        } else {
            shown = text_;
        }
        // The caret shows during the first half of each second and exists only in the label, never
        // in text_.
        if (focused_ && std::fmod(caretTime_, 1.0f) < 0.5f) shown += "|";
        // Rich text is turned off so that typed tags appear as plain characters.
        t->SetSupportRichText(false);
        t->SetText(shown);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty() && !focused_);
}

bool InputField::Accepts(char32_t cp) const {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber: return (cp >= '0' && cp <= '9') || cp == '-';
        case ContentType::DecimalNumber: return (cp >= '0' && cp <= '9') || cp == '-' || cp == '.';
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        case ContentType::EmailAddress: return cp != ' ';
        default: return true;
    }
}

// Refused characters are skipped, while reaching the limit ends the loop. With a limit of 5,
// "abcd" plus "xyz" gives "abcdx". The limit counts code points and does not apply to direct
// SetText calls.
void InputField::Append(const std::string& utf8) {
    std::string next = text_;
    size_t count = 0;
    for (size_t i = 0; i < next.size();) { Fonts::NextCodepoint(next, i); ++count; }
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const char32_t cp = Fonts::NextCodepoint(utf8, i);
        if (!Accepts(cp)) continue;
        if (characterLimit > 0 && static_cast<int>(count) >= characterLimit) break;
        next.append(utf8, start, i - start);
        ++count;
    }
    SetText(next);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over UTF-8 continuation bytes to remove a whole character: "a" plus a two-byte
    // letter is cut at 1, leaving "a".
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    SetText(text_.substr(0, cut));
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caretTime_ = 0;
    Pointers::SetSelectedGameObject(gameObject());
    Display::StartTextInput();
    ForceLabelUpdate();
}

void InputField::EndEdit() {
    // Focus is cleared first, so the label loses its caret and listeners see the edit as finished.
    focused_ = false;
    Display::StopTextInput();
    ForceLabelUpdate();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    ForceLabelUpdate();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) EndEdit();
}

void InputField::Update() {
    if (!focused_) return;
    if (Pointers::currentSelectedGameObject() != gameObject()) {
        EndEdit();
        return;
    }
    // Text is applied before Return is checked, so characters typed in the same frame are part of
    // what is submitted.
    const std::string& typed = Input::inputString();
    if (!typed.empty()) Append(typed);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) {
        onSubmit.Invoke(text_);
        EndEdit();
        return;
    }
    // The label is rebuilt only when the caret flips, as when the time goes from 0.48 to 0.51.
    const bool before = std::fmod(caretTime_, 1.0f) < 0.5f;
    caretTime_ += Time::unscaledDeltaTime();
    if ((std::fmod(caretTime_, 1.0f) < 0.5f) != before) ForceLabelUpdate();
}

}  // namespace engine
