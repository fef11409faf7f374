/*
 * Fills one dialog with a message, up to two callbacks and optional texts, then opens it. The
 * longer Show forms set their texts and end in the shortest one, which stores the callbacks, lays
 * out the buttons and activates. Clicks are listened to while the dialog is enabled and reach
 * ClickOk or ClickCancel, which run the stored callback and deactivate.
 */
#include "ui/YesNoDialog.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LocalizedText.h"

namespace {
constexpr float kButtonOffset = 200.0f;

// A text the caller gives replaces the label's localised default: the label
// stops following the language so that neither a switch nor the next enabling
// writes the default over it.
void SetOwnText(const engine::Handle<engine::Text>& label, const std::string& value) {
    engine::Text* t = label.get();
    if (!t) return;
    if (auto* localized = t->gameObject()->GetComponent<LocalizedText>()) localized->SetTag("");
    t->SetText(value);
}
}  // namespace

void YesNoDialog::Show(const std::string& info, Callback onOk, Callback onCancel) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    // Read from the member, since `onCancel` has been moved from.
    const bool withCancel = static_cast<bool>(_onCancel);
    if (engine::Button* no = _btnNo.get()) no->gameObject()->SetActive(withCancel);
    PlaceButtons(withCancel);
    if (engine::Text* text = _text.get()) text->SetText(info);
    // Last, so the dialog opens with its texts, callbacks and buttons already in place.
    Activate();
}

void YesNoDialog::Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText) {
    SetOwnText(_titleText, title);
    SetOwnText(_okText, okText);
    Show(info, std::move(onOk), nullptr);
}

void YesNoDialog::Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText,
                       Callback onNo, const std::string& noText) {
    SetOwnText(_titleText, title);
    SetOwnText(_okText, okText);
    SetOwnText(_noText, noText);
    Show(info, std::move(onOk), std::move(onNo));
}

// Sets x outright and keeps y, so repeated showings don't drift. With cancel, confirm sits at 200
// and cancel at -200; alone, confirm sits at 0 while the hidden cancel button still gets -200.
void YesNoDialog::PlaceButtons(bool withCancel) {
    engine::Button* ok = _btnOk.get();
    if (!ok) return;
    auto* rect = static_cast<engine::RectTransform*>(ok->transform());
    const engine::Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({withCancel ? kButtonOffset : 0.0f, at.y});
    if (engine::Button* no = _btnNo.get()) {
        auto* noRect = static_cast<engine::RectTransform*>(no->transform());
        noRect->SetAnchoredPosition({-kButtonOffset, noRect->anchoredPosition().y});
    }
}

void YesNoDialog::OnEnable() {
    engine::Handle<YesNoDialog> self(this);
    if (engine::Button* ok = _btnOk.get())
        okListener_ = ok->onClick.AddListener([self] {
            if (YesNoDialog* d = self.get()) d->ClickOk();
        });
    if (engine::Button* no = _btnNo.get())
        noListener_ = no->onClick.AddListener([self] {
            if (YesNoDialog* d = self.get()) d->ClickCancel();
        });
}

void YesNoDialog::OnDisable() {
    if (engine::Button* ok = _btnOk.get()) ok->onClick.RemoveListener(okListener_);
    if (engine::Button* no = _btnNo.get()) no->onClick.RemoveListener(noListener_);
    okListener_ = noListener_ = 0;
}

void YesNoDialog::ClickOk() {
    // A second click during the hide animation, or one on a dialog that isn't listed, stops before
    // the callback.
    if (IsClosing() || !IsListed()) return;
    if (_onOk) {
        Callback onOk = _onOk;  // the callback may show this dialog again with new callbacks
        onOk();
    }
    Deactivate();
}

void YesNoDialog::ClickCancel() {
    if (IsClosing() || !IsListed()) return;
    if (_onCancel) {
        // Called through a copy, so assigning `_onCancel` during the call can't destroy the
        // running function.
        Callback onCancel = _onCancel;
        onCancel();
    }
    Deactivate();
}
