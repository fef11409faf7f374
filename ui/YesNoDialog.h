#pragma once
// The two-button message dialog. The cancel button shows only when a cancel
// callback is given; each button runs its callback first and then closes the
// dialog. A button pressed again while the dialog is closing does nothing, so a
// callback runs at most once per showing. The title and the button labels follow
// the language until a Show form with texts of its own replaces them.
//
//   if (auto* d = DialogManager::Instance()->GetDialog<YesNoDialog>())
//       d->Show(text, [] { Retry(); }, [] { Quit(); });
#include <functional>
#include <string>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class YesNoDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(YesNoDialog, "YesNoDialog")

public:
    using Callback = std::function<void()>;

    engine::Handle<engine::Button> _btnOk;
    engine::Handle<engine::Button> _btnNo;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _okText;
    engine::Handle<engine::Text> _noText;
    Callback _onOk;
    Callback _onCancel;

    // Message only; the cancel button shows when onCancel is given.
    void Show(const std::string& info, Callback onOk, Callback onCancel = nullptr);
    // With a title and the confirm label; no cancel button.
    void Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText);
    // With a title and both labels; the cancel button shows when onNo is given.
    void Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText,
              Callback onNo, const std::string& noText);

    void ClickOk();
    void ClickCancel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Centres the confirm button when it is alone.
    void PlaceButtons(bool withCancel);

    int okListener_ = 0;
    int noListener_ = 0;
};
