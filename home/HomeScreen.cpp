#include "home/HomeScreen.h"

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "core/DialogManager.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/SettingDialog.h"
#include "ui/AudioComponents.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"
#include "ui/LocalizedText.h"

using namespace engine;

namespace {

// The icon, then the number a gap of 20 to its right.
Text* Balance(GameObject* parent, const std::string& name, const std::string& icon, float x) {
    UiFactory::CreateImage(name + "Icon", parent, icon, {x - 90, 820}, {80, 80});
    return UiFactory::CreateText(name, parent, "0", 56, {x + 70, 820}, {200, 90}, TextAnchor::MiddleLeft);
}

void Localize(Text* text, const char* tag) { text->gameObject()->AddComponent<LocalizedText>()->SetTag(tag); }

}  // namespace

void HomeScreen::Register() {
    if (engine::SceneManager::HasScene(SceneName)) return;
    engine::SceneManager::Register(SceneName, [] {
        Canvas* canvas = UiFactory::CreateCanvas("HomeCanvas", 0, 0.5f);
        GameObject* root = canvas->gameObject();
        RectTransform* back = UiFactory::CreateStretched("Background", root);
        back->gameObject()->AddComponent<Image>()->SetColor(Color{0.16f, 0.36f, 0.3f, 1.0f});

        auto* screen = root->AddComponent<HomeScreen>();
        screen->silverText = Balance(root, "SilverCoin", "coin_silver", -330);
        screen->greenText = Balance(root, "GreenCoin", "coin_green", 0);
        screen->diamondText = Balance(root, "Diamond", "gem", 330);

        Text* title = UiFactory::CreateText("Title", root, "GEARFRONT", 120, {0, 520}, {1000, 180});
        title->SetColor(Color{1.0f, 0.78f, 0.3f, 1.0f});
        UiFactory::CreateImage("Emblem", root, "gear_power", {0, 150}, {420, 420});
        screen->levelText = UiFactory::CreateText("LevelText", root, "", 72, {0, -220}, {900, 120});

        Button* play = UiFactory::CreateButton("BtnPlay", root, "Play", {0, -480}, {520, 170}, "button_green");
        if (Text* label = play->GetComponentInChildren<Text>(true)) Localize(label, "tag_play");
        play->gameObject()->AddComponent<ButtonTapAuido>();
        play->onClick.AddListener([h = Handle<HomeScreen>(screen)] {
            if (auto* s = h.get()) s->OnClickPlay();
        });

        Button* setting = UiFactory::CreateButton("BtnSetting", root, "Settings", {0, -700}, {420, 130});
        if (Text* label = setting->GetComponentInChildren<Text>(true)) Localize(label, "tag_setting");
        setting->gameObject()->AddComponent<ButtonTapAuido>();
        setting->onClick.AddListener([h = Handle<HomeScreen>(screen)] {
            if (auto* s = h.get()) s->OnClickSetting();
        });
    });
}

void HomeScreen::OnEnable() {
    AppCurrencyModel& money = App::Instance().CurrencyModel();
    auto refresh = [this](int, int) { Refresh(); };
    silverSub_ = money.SilverCoin.OnValueChange.Add(refresh);
    greenSub_ = money.GreenCoin.OnValueChange.Add(refresh);
    diamondSub_ = money.Diamond.OnValueChange.Add(refresh);
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { Refresh(); });
    Refresh();
}

void HomeScreen::OnDisable() {
    silverSub_.Reset();
    greenSub_.Reset();
    diamondSub_.Reset();
    languageSub_.Reset();
}

void HomeScreen::Refresh() {
    auto& game = App::Instance().GetSystem<InGameSystem>();
    const AppCurrencyModel& money = App::Instance().CurrencyModel();
    if (auto* t = levelText.get()) {
        t->SetText(LocalizationManager::Instance().GetTextByTag("tag_home_next_level", game.UnlockChapter.Value(),
                                                                game.GetNowUnlockLevelValue()));
    }
    if (auto* t = silverText.get()) t->SetText(std::to_string(money.SilverCoin.Value()));
    if (auto* t = greenText.get()) t->SetText(std::to_string(money.GreenCoin.Value()));
    if (auto* t = diamondText.get()) t->SetText(std::to_string(money.Diamond.Value()));
}

void HomeScreen::OnClickPlay() { App::Instance().EnterGame(); }

void HomeScreen::OnClickSetting() {
    auto* dialogs = Pellam::Dialog::DialogManager::Instance();
    if (!dialogs) return;
    if (auto* dialog = dialogs->GetDialog<SettingDialog>()) dialog->Show(false, nullptr);
}
