/*
 * Builds the game's code-made dialog templates: a shared skeleton of canvas, dimmer, panel and
 * title strip, plus the yes/no and waiting dialogs laid out on it. A dialog builder calls
 * BuildFrame, which runs BuildRoot for the skeleton and then adds the dialog component, and hangs
 * its texts and buttons under the returned panel. Labels go through Localize, which either ties
 * them to a tag or writes a fixed fallback. RegisterCommonDialogs hands the two builders to the
 * template registry under the paths that PathOf derives from the dialog types.
 */
#include "ui/DialogTemplates.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/LocalizationManager.h"
#include "ui/LocalizedText.h"
#include "ui/WaitingDialog.h"
#include "ui/YesNoDialog.h"

using engine::Vector2;

namespace {

constexpr engine::Color kDimmer{0.0f, 0.0f, 0.0f, 0.62f};

// An empty string and the unset marker both count as a missing text, so callers show their
// fallback for either.
bool IsKnownText(const std::string& text) { return !text.empty() && text != LocalizationModel::UnsetTagText; }

}  // namespace

// Gives a one-time copy: nothing is attached to a label, so a caller that shows it must ask again
// after a language change.
std::string DialogTemplates::LabelText(const std::string& tag, const std::string& fallback) {
    std::string text = LocalizationManager::Instance().GetTextByTag(tag);
    return IsKnownText(text) ? text : fallback;
}

// Ends in one of two states: a known tag leaves a LocalizedText holding the tag, which supplies
// the text, while an unknown one leaves the plain fallback. Calling it again on the same label
// reuses the existing component instead of adding a second.
engine::Text* DialogTemplates::Localize(engine::Text* label, const std::string& tag, const std::string& fallback) {
    if (!label) return nullptr;
    const std::string text = LocalizationManager::Instance().GetTextByTag(tag);
    auto* localized = label->gameObject()->GetComponent<LocalizedText>();
    if (!IsKnownText(text)) {
        if (localized) localized->SetTag("");  // a blank tag leaves the fallback alone
        label->SetText(fallback);
        return label;
    }
    if (!localized) localized = label->gameObject()->AddComponent<LocalizedText>();
    localized->SetTag(tag);
    return label;
}

engine::Button* DialogTemplates::Localize(engine::Button* button, const std::string& tag, const std::string& fallback) {
    if (button) Localize(button->gameObject()->GetComponentInChildren<engine::Text>(true), tag, fallback);
    return button;
}

DialogFrame DialogTemplates::BuildRoot(const std::string& name, Vector2 panelSize, const std::string& title) {
    DialogFrame frame;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(name, 0, 0.5f);
    frame.root = canvas->gameObject();

    engine::RectTransform* dimRect = engine::UiFactory::CreateStretched("Mask", frame.root);
    engine::Image* dim = dimRect->gameObject()->AddComponent<engine::Image>();
    dim->SetColor(kDimmer);  // catches every pointer below the panel

    engine::Image* panel = engine::UiFactory::CreateImage("Panel", frame.root, "panel_white", {0, 0}, panelSize);
    frame.panel = panel->gameObject();
    frame.panel->AddComponent<engine::CanvasGroup>();
    frame.animator = frame.panel->AddComponent<engine::Animator>("Dialog");

    // Offsets count from the panel's centre, so half the height is its top edge. For a 640 high
    // panel top is 320, and the 110 high strip centred at 250 spans 195 to 305, 15 short of the
    // edge.
    const float top = panelSize.y * 0.5f;
    engine::Image* strip =
        engine::UiFactory::CreateImage("TitleBar", frame.panel, "panel_orange", {0, top - 70}, {panelSize.x - 40, 110});
    strip->raycastTarget = false;
    frame.title = engine::UiFactory::CreateText("Title", strip->gameObject(), title, 56, {0, 0},
                                                {panelSize.x - 80, 100}, engine::TextAnchor::MiddleCenter,
                                                engine::Color::White());
    frame.title->SetBold(true);
    return frame;
}

engine::Button* DialogTemplates::AddButton(engine::GameObject* panel, const std::string& name, const std::string& label,
                                           Vector2 position, const std::string& sprite, Vector2 size) {
    engine::Button* button = engine::UiFactory::CreateButton(name, panel, label, position, size, sprite);
    if (engine::Text* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) text->SetBold(true);
    return button;
}

engine::Text* DialogTemplates::AddText(engine::GameObject* panel, const std::string& name, const std::string& text,
                                       int fontSize, Vector2 position, Vector2 size) {
    engine::Text* t = engine::UiFactory::CreateText(name, panel, text, fontSize, position, size,
                                                    engine::TextAnchor::MiddleCenter, PanelTextColor);
    t->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    // Best fit makes fontSize the upper limit: a text asked for at 46 shrinks towards 24 when it
    // would not fit its box.
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(24);
    t->SetResizeTextMaxSize(fontSize);
    return t;
}

namespace {

// The title and both button labels show their localised defaults until a Show
// form with texts of its own takes them over.
engine::GameObject* BuildYesNoDialog() {
    const Vector2 size{880, 640};
    DialogFrame f = DialogTemplates::BuildFrame<YesNoDialog>(size, "");
    DialogTemplates::Localize(f.title, "tag_tips", "Notice");
    auto* dialog = static_cast<YesNoDialog*>(f.dialog);
    dialog->_titleText = f.title;
    // Centred at 30 and 300 high, the text spans -120 to 180: below the title strip, which ends at
    // 195, and above the buttons, whose top edge is at -165 (-225 plus half of 120).
    dialog->_text = DialogTemplates::AddText(f.panel, "Text", "", 46, {0, 30}, {size.x - 120, 300});
    engine::Button* no = DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnNo", "", {-200, -225}, "button_red"), "tag_cancel", "Cancel");
    engine::Button* ok = DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnOk", "", {200, -225}, "button_green"), "tag_ok", "OK");
    dialog->_btnOk = ok;
    dialog->_btnNo = no;
    dialog->_okText = ok->gameObject()->GetComponentInChildren<engine::Text>(true);
    dialog->_noText = no->gameObject()->GetComponentInChildren<engine::Text>(true);
    return f.root;
}

engine::GameObject* BuildWaitingDialog() {
    const Vector2 size{640, 360};
    DialogFrame f = DialogTemplates::BuildFrame<WaitingDialog>(size, "");
    DialogTemplates::Localize(f.title, "tag_tips", "Notice");
    // With a panel 360 high the strip ends at 55 (180 - 70 - 55), so the text, centred at -40 and
    // 160 high, starts just below it at 40.
    DialogTemplates::Localize(DialogTemplates::AddText(f.panel, "Text", "", 46, {0, -40}, {size.x - 80, 160}),
                              "tag_waiting", "Please wait...");
    return f.root;
}

}  // namespace

void DialogTemplates::RegisterCommonDialogs() {
    engine::Templates::RegisterIfMissing(PathOf<YesNoDialog>(), BuildYesNoDialog);
    engine::Templates::RegisterIfMissing(PathOf<WaitingDialog>(), BuildWaitingDialog);
}
