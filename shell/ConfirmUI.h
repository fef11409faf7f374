#pragma once
// The shell's confirmation popup: a title, a text, one button text and a
// picture, OK and Cancel with callbacks, the pop animation when shown, and the
// back key acting as Cancel while it is the top screen of its layer.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/FlexibleUIController.h"

namespace Quillet {

class ConfirmUI : public FlexibleUIController {
    GF_COMPONENT(ConfirmUI, "Quillet.ConfirmUI")
public:
    UICallback onOKPressed;
    UICallback onCancelPressed;

    engine::Handle<engine::Text> _title, _text, _buttonText;
    engine::Handle<engine::Image> _image;
    // The popup's buttons (template values).
    engine::Handle<engine::Button> _okButton, _cancelButton;

    // Sets each text that is not empty and gives the popup's buttons their press feedback.
    void Setup(const std::string& title, const std::string& text, const std::string& buttonText);
    void SetTitle(const std::string& text);
    void SetText(const std::string& text);
    void SetButtonText(const std::string& text);
    void SetImage(engine::SpritePtr sprite);
    void SetLayer(const std::string& layer);

    void Show() override;
    void Hide() override;
    void OnBack() override;

    void OnOKPressed();
    void OnCancelPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

}  // namespace Quillet
