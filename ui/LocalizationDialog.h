#pragma once
// The language dialog: one toggle button per language of the language list;
// choosing a button switches the language at once, the confirm button switches
// to the chosen one and closes. The current language is chosen when the dialog
// opens, so confirming without a choice keeps it.
//
// A settings screen opens it with LocalizationDialog::Open().
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "engine/render/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ToggleGroup.h"

struct Language;

class LocalizationLanguageButton : public engine::Component {
    GF_COMPONENT(LocalizationLanguageButton, "LocalizationLanguageButton")
public:
    std::string LanguageCode = "en";
    engine::Handle<ToggleButton> Toggle;
    engine::Handle<engine::Text> _languageName;
    engine::Color _selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _unselectedColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Shows the row's name, takes its code, colours the name and turns the
    // toggle on when the row is the current language.
    void SetData(const Language& data);
    // Colours the name by whether this is the current language.
    void Refresh();
    void RefreshColor(bool isSelected);
    void ChangeLanguage();
    void OnToggleChange(bool isSelected);
};

class LocalizationDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(LocalizationDialog, "LocalizationDialog")
public:
    engine::Handle<engine::Button> _btnSelected;
    engine::Handle<LocalizationLanguageButton> _languageTemplate;
    engine::Handle<engine::RectTransform> _languageParent;
    engine::Handle<ToggleGroup> _group;
    std::vector<engine::Handle<LocalizationLanguageButton>> _languageButtons;
    // The last chosen button; set to the current language's button at every showing
    // (-1 when the list does not hold the current language).
    int _selectedIndex = 0;

    void OnToggleChange(int index);
    void ClickSelected();

    // Shows the dialog through the dialog manager (registering its template
    // when none is); null when no dialog manager exists.
    static LocalizationDialog* Open();
    // The dialog's template, "Dialogs/LocalizationDialog", unless one is registered.
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateButtons();
    bool buttonsCreated_ = false;
    engine::Subscription groupSub_;
    int confirmListener_ = 0;
    engine::Handle<engine::Button> listenedConfirm_;
};
