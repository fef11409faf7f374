/*
 * Builds the language dialog in code and runs it. Open registers the template, fetches the dialog
 * from the manager and activates it; the first OnEnable then clones one button per row of the
 * language list. Each showing marks the current language before it starts listening to the toggle
 * group and the confirm button, and OnDisable stops both. A choice travels from the group as an
 * index to OnToggleChange, which has that button switch the language through LocalizationManager.
 * The group and _languageButtons therefore have to keep the same order.
 */
#include "ui/LocalizationDialog.h"

#include "core/DialogManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "ui/DialogTemplates.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationManager.h"
#include "ui/LocalizedText.h"

// ---- LocalizationLanguageButton ----

void LocalizationLanguageButton::SetData(const Language& data) {
    if (engine::Text* name = _languageName.get()) name->SetText(data.LanguageName);
    LanguageCode = data.LangaugeCode;
    Refresh();
    const auto& current = LocalizationManager::Instance().Model().CurrentLanguage;
    // On the first showing this runs before OnEnable subscribes to the group, so turning the
    // toggle on cannot reach the dialog's OnToggleChange.
    if (current && current->LangaugeCode == data.LangaugeCode)
        if (ToggleButton* t = Toggle.get()) t->SetIsOn(true);
}

void LocalizationLanguageButton::Refresh() {
    RefreshColor(LocalizationManager::Instance().Model().CurrentLanguageCode == LanguageCode);
}

void LocalizationLanguageButton::RefreshColor(bool isSelected) {
    if (engine::Text* name = _languageName.get()) name->SetColor(isSelected ? _selectedColor : _unselectedColor);
}

void LocalizationLanguageButton::ChangeLanguage() { LocalizationManager::Instance().SetLanguage(LanguageCode); }

void LocalizationLanguageButton::OnToggleChange(bool isSelected) {
    // Only turning on switches the language. A button that is turned off just changes colour;
    // otherwise it would set its own language again as it loses the choice.
    if (isSelected) ChangeLanguage();
    RefreshColor(isSelected);
}

// ---- LocalizationDialog ----

void LocalizationDialog::CreateButtons() {
    // Set before the check below, so a dialog without its template or parent reports the error
    // once and does not try again at later showings.
    buttonsCreated_ = true;
    LocalizationLanguageButton* tmpl = _languageTemplate.get();
    engine::RectTransform* parent = _languageParent.get();
    if (!tmpl || !parent) {
        engine::Log::Error("LocalizationDialog needs a language button template and a parent");
        return;
    }
    for (const Language& row : LocalizationConfig::Instance().LanguageList) {
        LocalizationLanguageButton* button = engine::Object::Instantiate(tmpl, parent->gameObject(), false);
        if (!button) continue;
        // The template is kept inactive, so its clone has to be switched on.
        button->gameObject()->SetActive(true);
        // The toggle joins the group before SetData may turn it on. Toggles are added in list
        // order because the group's index is later used directly on _languageButtons.
        if (ToggleGroup* group = _group.get()) group->AddToggle(button->Toggle.get());
        button->SetData(row);
        _languageButtons.emplace_back(button);
    }
}

void LocalizationDialog::OnEnable() {
    if (!buttonsCreated_) CreateButtons();
    // Choose the current language's button, silently, so that confirming
    // without a choice keeps the language.
    const std::string& current = LocalizationManager::Instance().Model().CurrentLanguageCode;
    // With codes "en", "fr", "de" and "fr" current, the loop ends with 1. Without a match -1
    // stays, and confirming then closes the dialog without setting a language.
    _selectedIndex = -1;
    for (size_t i = 0; i < _languageButtons.size(); ++i)
        if (LocalizationLanguageButton* b = _languageButtons[i].get(); b && b->LanguageCode == current)
            _selectedIndex = static_cast<int>(i);
    if (ToggleGroup* group = _group.get()) group->Init(_selectedIndex);
    for (const auto& h : _languageButtons)
        if (LocalizationLanguageButton* b = h.get()) b->Refresh();

    // Subscribed only after Init, so nothing that the initial choice raises can come back as a
    // language switch.
    if (ToggleGroup* group = _group.get()) groupSub_ = group->OnToggleChange.Add([this](int i) { OnToggleChange(i); });
    if (engine::Button* confirm = _btnSelected.get()) {
        confirmListener_ = confirm->onClick.AddListener([this] { ClickSelected(); });
        // Remembered so that OnDisable removes the listener from the very button it was added to,
        // even if _btnSelected has changed since. A listener left behind would make one click run
        // ClickSelected again for each earlier showing.
        listenedConfirm_ = confirm;
    }
}

void LocalizationDialog::OnDisable() {
    groupSub_.Reset();
    if (engine::Button* confirm = listenedConfirm_.get()) confirm->onClick.RemoveListener(confirmListener_);
    listenedConfirm_.Reset();
}

void LocalizationDialog::OnToggleChange(int index) {
    _selectedIndex = index;
    // Colours follow the index and not the manager's current language. An index outside the list
    // switches nothing and leaves every name unselected.
    for (size_t i = 0; i < _languageButtons.size(); ++i)
        if (LocalizationLanguageButton* b = _languageButtons[i].get(); b && static_cast<int>(i) == index) b->ChangeLanguage();
    for (size_t i = 0; i < _languageButtons.size(); ++i)
        if (LocalizationLanguageButton* b = _languageButtons[i].get()) b->RefreshColor(static_cast<int>(i) == index);
}

void LocalizationDialog::ClickSelected() {
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(_languageButtons.size()))
        if (LocalizationLanguageButton* b = _languageButtons[static_cast<size_t>(_selectedIndex)].get())
            LocalizationManager::Instance().SetLanguage(b->LanguageCode);
    // Over the paused battle (opened from its settings) frozen time would hold the
    // hide animation and the removal after it for ever, and the dimmer would keep
    // every pointer from the settings below: close at once there.
    if (engine::Time::timeScale() <= 0.0f)
        DeactivateDirectly();
    else
        Deactivate();
}

LocalizationDialog* LocalizationDialog::Open() {
    // Has to come before GetDialog, so that the dialog's path has a template when the manager is
    // asked for it.
    RegisterTemplate();
    auto* manager = Pellam::Dialog::DialogManager::Instance();
    if (!manager) return nullptr;
    LocalizationDialog* dialog = manager->GetDialog<LocalizationDialog>();
    if (dialog) dialog->Activate();
    return dialog;
}

namespace {

constexpr engine::Color kSelected{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kUnselected{0.2f, 0.16f, 0.12f, 1.0f};

// A text that follows the language, by tag.
void Localize(engine::Text* text, const std::string& tag) {
    if (!text) return;
    text->gameObject()->AddComponent<LocalizedText>()->SetTag(tag);
    text->gameObject()->AddComponent<LocalizedFontText>();
}

engine::GameObject* BuildLocalizationDialog() {
    const engine::Vector2 size{880, 1200};
    DialogFrame f = DialogTemplates::BuildFrame<LocalizationDialog>(size, "");
    auto* dialog = static_cast<LocalizationDialog*>(f.dialog);
    Localize(f.title, "setting_language");

    // The list is 880 - 120 = 760 wide and 1200 - 420 = 780 high. Rows of 130 with gaps of 24 fit
    // five times (5 * 130 + 4 * 24 = 746); a sixth would need 900.
    engine::RectTransform* list =
        engine::UiFactory::CreateRect("Languages", f.panel, {0, 40}, {size.x - 120, size.y - 420});
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    dialog->_languageParent = list;
    dialog->_group = list->gameObject()->AddComponent<ToggleGroup>();

    // The button template: a plate, a highlight shown while chosen, the name.
    engine::Button* plate = engine::UiFactory::CreateButton("LanguageButton", f.panel, "", {0, 0}, {size.x - 160, 130},
                                                            "panel_orange");
    engine::GameObject* tmplObj = plate->gameObject();
    // Has to run before the "Name" text is created: until then the search can only find the label
    // that came with the button, afterwards it might hide the language name instead.
    if (engine::Text* stray = tmplObj->GetComponentInChildren<engine::Text>(true)) stray->gameObject()->SetActive(false);
    engine::Image* on = engine::UiFactory::CreateImage("On", tmplObj, "button_green", {0, 0}, {size.x - 160, 130});
    // The highlight and the name lie over the plate; taking them out of raycasts lets the pointer
    // reach the button beneath.
    on->raycastTarget = false;
    engine::Text* name = engine::UiFactory::CreateText("Name", tmplObj, "", 50, {0, 0}, {size.x - 220, 110},
                                                       engine::TextAnchor::MiddleCenter, kUnselected);
    name->raycastTarget = false;
    name->gameObject()->AddComponent<LocalizedFontText>();
    auto* toggle = tmplObj->AddComponent<ToggleButton>();
    toggle->_button = plate;
    toggle->_onObject = on->gameObject();
    auto* langButton = tmplObj->AddComponent<LocalizationLanguageButton>();
    langButton->Toggle = toggle;
    langButton->_languageName = name;
    langButton->_selectedColor = kSelected;
    langButton->_unselectedColor = kUnselected;
    // The template sits in the panel and not in the list, so the layout does not count it as a
    // row; inactive, it stays out of sight.
    tmplObj->SetActive(false);
    dialog->_languageTemplate = langButton;

    // The y position is -600 + 110 = -490 and moves with the panel height.
    engine::Button* confirm = DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnSelected", "", {0, -size.y * 0.5f + 110}, "button_green"), "tag_ok",
        "OK");
    if (engine::Text* label = confirm->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<LocalizedFontText>();
    dialog->_btnSelected = confirm;
    return f.root;
}

}  // namespace

void LocalizationDialog::RegisterTemplate() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<LocalizationDialog>(), BuildLocalizationDialog);
}
