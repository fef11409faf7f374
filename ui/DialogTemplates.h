#pragma once
// Dialog templates built in code. A dialog template is a root with its own
// overlay canvas (1080 x 1920 reference, sorting set by the dialog manager)
// and the dialog component, a full-screen dimmer that takes every pointer, and
// a centred panel that carries the "Dialog" animator ("Show" / "Hide") and a
// canvas group for its fade.
//
//   Templates::Register(DialogTemplates::PathOf<WinDialog>(), [] {
//       DialogFrame f = DialogTemplates::BuildFrame<WinDialog>({880, 900}, "Victory!");
//       ... add texts and buttons under f.panel, set the dialog's fields ...
//       return f.root;
//   });
#include <string>

#include "core/Dialog.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Animator.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct DialogFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* title = nullptr;
    Pellam::Dialog::Dialog* dialog = nullptr;
};

class DialogTemplates {
public:
    static constexpr engine::Color PanelTextColor{0.2f, 0.16f, 0.12f, 1.0f};

    // "Dialogs/" + the type's full name: the path a dialog type is registered under.
    template <class T>
    static std::string PathOf() {
        return std::string("Dialogs/") + engine::TypeOf<T>().fullName;
    }

    // The root (canvas + T), the dimmer and the panel with a title strip; the
    // dialog's _animator is the panel's animator. Call inside a template builder.
    template <class T>
    static DialogFrame BuildFrame(engine::Vector2 panelSize, const std::string& title) {
        DialogFrame frame = BuildRoot(engine::TypeOf<T>().shortName, panelSize, title);
        T* dialog = frame.root->template AddComponent<T>();
        dialog->_animator = frame.animator;
        frame.dialog = dialog;
        return frame;
    }

    // A panel button with a label; `sprite` picks its colour ("button_green", "button_red").
    static engine::Button* AddButton(engine::GameObject* panel, const std::string& name, const std::string& label,
                                     engine::Vector2 position, const std::string& sprite,
                                     engine::Vector2 size = {320, 120});
    // A wrapped text on the panel.
    static engine::Text* AddText(engine::GameObject* panel, const std::string& name, const std::string& text,
                                 int fontSize, engine::Vector2 position, engine::Vector2 size);

    // The tag's text in the current language, or the fallback while the string
    // table lacks the tag.
    static std::string LabelText(const std::string& tag, const std::string& fallback);
    // Shows the tag's text on a label and keeps it in the current language
    // through a LocalizedText; while the table lacks the tag the label shows the
    // fallback and follows nothing. Only for labels whose whole content is the
    // tag's text: code that writes its own text there takes the label over
    // (see YesNoDialog). Returns its argument.
    static engine::Text* Localize(engine::Text* label, const std::string& tag, const std::string& fallback);
    // The same for a button's label.
    static engine::Button* Localize(engine::Button* button, const std::string& tag, const std::string& fallback);

    // Registers the common dialogs (YesNoDialog, WaitingDialog) unless a
    // template is already registered under their paths.
    static void RegisterCommonDialogs();

private:
    static DialogFrame BuildRoot(const std::string& name, engine::Vector2 panelSize, const std::string& title);
};
