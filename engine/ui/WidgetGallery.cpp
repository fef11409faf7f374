/*
 * Fills a scene with sample world sprites and a canvas of sample widgets, all made in code. Build
 * makes the camera and sprites first, then the canvas parts: the header, the two columns and the
 * nested scroll views. Two listeners tie widgets together: the button updates its click label, and
 * the slider in the left column drives three fills in the right column and its own label. Both
 * listeners keep handles instead of raw pointers, because they can outlast the objects they write
 * to. Register only hands Build to the scene manager, which decides when it runs.
 */
#include "engine/ui/WidgetGallery.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {

// Puts the camera at z -10, looking on sprites that sit at z 0. Each sprite's object is named
// after its sprite, so objects can be found by the sprite name.
void BuildWorld() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color{0.2f, 0.3f, 0.42f, 1};

    GameObject* world = GameObject::Create("World");
    struct Item { const char* sprite; float x, y; int order; };
    // World units: the screen is 10.8 x 19.2 units; the lower band shows the world.
    const Item items[] = {
        {"gear_power", -4.3f, -6.45f, 1}, {"gear_num_2", -2.6f, -6.45f, 1}, {"gear_rate_3", -0.9f, -6.45f, 1},
        {"gear_solider_1", 0.8f, -6.45f, 1}, {"gear_weapon_axe", 2.5f, -6.45f, 1}, {"gear_idle", 4.2f, -6.45f, 1},
        {"solider_archer_1", -4.4f, -7.7f, 2}, {"solider_gunner_2", -3.2f, -7.7f, 2}, {"solider_shield_3", -2.0f, -7.7f, 2},
        {"enemy_melee_1", 2.0f, -7.7f, 2}, {"enemy_archer_2", 3.2f, -7.7f, 2}, {"enemy_boss_1", 4.4f, -7.7f, 2},
        {"base_player", -3.9f, -9.0f, 0}, {"enemy_base_1", 3.9f, -9.0f, 0}, {"arrow", -1.9f, -8.9f, 3},
        {"bullet", -0.9f, -8.9f, 3}, {"coin", 0.0f, -8.9f, 3}, {"diamond", 0.9f, -8.9f, 3}, {"mystery_thing", 0.0f, -7.7f, 3},
    };
    // The sorting orders layer the band: bases at 0 lie behind the gears at 1, the troops at 2 and
    // the small items at 3. World itself is never moved, so the positions in the table can be read
    // as world units.
    for (const Item& it : items) {
        GameObject* o = GameObject::Create(it.sprite, world);
        o->transform()->SetPosition({it.x, it.y, 0});
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(it.sprite);
        sr->SetSortingOrder(it.order);
        o->transform()->SetLocalScale({0.8f, 0.8f, 1});
    }
    // A sorting group keeps a label and its gear together above the row.
    GameObject* grouped = GameObject::Create("GroupedGear", world);
    // Same spot as gear_power in the table above, so the glow lies over that gear; order 5 beats
    // the highest order in the table, which is 3.
    grouped->transform()->SetPosition({-4.3f, -6.45f, 0});
    grouped->AddComponent<SortingGroup>()->sortingOrder = 5;
    GameObject* glow = GameObject::Create("Glow", grouped);
    auto* gsr = glow->AddComponent<SpriteRenderer>();
    gsr->SetSprite("gear_power");
    gsr->SetColor({1.4f, 1.4f, 1.4f, 0.35f});
    // Larger than the 0.8 of the gear beneath, so a faint rim of the glow shows around it.
    glow->transform()->SetLocalScale({0.95f, 0.95f, 1});
}

}  // namespace

void WidgetGallery::Build() {
    BuildWorld();
    Canvas* canvas = UiFactory::CreateCanvas("GalleryCanvas", 0, 0.5f);
    GameObject* root = canvas->gameObject();

    Image* header = UiFactory::CreateImage("Header", root, "panel_blue", {0, -90}, {1040, 150});
    // Anchored to the middle of the top edge, so the header keeps its distance from that edge when
    // the canvas height changes. The title and hint are its children and move with it.
    header->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Text* title = UiFactory::CreateText("Title", header->gameObject(), "Widget Gallery", 60, {0, 18}, {1000, 80});
    UiFactory::CreateText("Hint", header->gameObject(), "Drag the list, the strip and the slider", 30, {0, -42}, {1000, 44},
                          TextAnchor::MiddleCenter, Color{1, 1, 1, 0.85f});
    title->gameObject()->AddComponent<Shadow>();

    // Left column: buttons, toggles, slider, input.
    RectTransform* column = UiFactory::CreateRect("Controls", root, {-265, 250}, {510, 1000});
    // The group places the column's children in the order they are created, so the {0, 0}
    // positions passed below are only fillers. Moving a Create call moves the widget on screen.
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->padding = {10, 10, 10, 10};
    layout->childAlignment = TextAnchor::UpperCenter;

    Button* button = UiFactory::CreateButton("PressButton", column->gameObject(), "Press me", {0, 0}, {460, 120});
    Text* counter = UiFactory::CreateText("ClickCount", column->gameObject(), "Clicks: 0", 40, {0, 0}, {460, 60});
    // The count must live on after Build returns, so the listener shares ownership of it;
    // capturing a local int by reference would dangle. Each Build starts a new count at 0.
    auto clicks = std::make_shared<int>(0);
    Handle<Text> counterHandle(counter);
    button->onClick.AddListener([clicks, counterHandle] {
        ++*clicks;
        // The count goes up even when the label is gone; only the write to the label is skipped.
        if (Text* t = counterHandle.get()) t->SetText("Clicks: " + std::to_string(*clicks));
    });
    Button* disabled = UiFactory::CreateButton("DisabledButton", column->gameObject(), "Disabled", {0, 0}, {460, 100},
                                               "button_grey");
    disabled->SetInteractable(false);

    // Created with a RectTransform from the start, which is what makes the static_cast on the next
    // line valid. This object has no layout group of its own, so its two toggles carry real
    // offsets, 50 up and 50 down.
    GameObject* groupObj = GameObject::CreateWith<RectTransform>("ToggleGroup", column->gameObject());
    static_cast<RectTransform*>(groupObj->transform())->SetSizeDelta({460, 200});
    auto* tgroup = groupObj->AddComponent<ToggleGroup>();
    Toggle* a = UiFactory::CreateToggle("ToggleA", groupObj, "Option A", {0, 50}, true);
    Toggle* b = UiFactory::CreateToggle("ToggleB", groupObj, "Option B", {0, -50}, false);
    // One toggle is created on and the other off before they join, so the group starts with a
    // single choice. SoundToggle below joins no group and switches on its own.
    a->SetGroup(tgroup);
    b->SetGroup(tgroup);
    UiFactory::CreateToggle("SoundToggle", column->gameObject(), "Sound", {0, 0}, true);

    Slider* slider = UiFactory::CreateSlider("FillSlider", column->gameObject(), {0, 0}, {460, 48});
    // Set before any listener is attached, so this change does not reach the fills; applyFill is
    // called by hand further down to bring them into line.
    slider->SetValue(0.6f);
    Text* sliderLabel = UiFactory::CreateText("SliderValue", column->gameObject(), "Fill 60%", 36, {0, 0}, {460, 50});
    UiFactory::CreateInputField("NameInput", column->gameObject(), "Type a name", {0, 0}, {460, 100});
    InputField* pass = UiFactory::CreateInputField("PasswordInput", column->gameObject(), "Password", {0, 0}, {460, 100});
    pass->SetContentType(InputField::ContentType::Password);

    // Right column: fills, texts.
    RectTransform* right = UiFactory::CreateRect("Showcase", root, {265, 250}, {510, 1000});
    // The two columns mirror each other: centred on -265 and 265 and 510 wide, they cover -520 to
    // -10 and 10 to 520, with a gap of 20 between them. This column has no layout group, so every
    // child here needs its own position.
    Image* hfill = UiFactory::CreateImage("FillHorizontal", right->gameObject(), "bar_fill_green", {0, 440}, {460, 50});
    // The three fill images are switched to Filled because the slider drives them through their
    // fill amount. This one keeps the default fill method, while the next two choose theirs.
    hfill->type = Image::Type::Filled;
    Image* vfill = UiFactory::CreateImage("FillVertical", right->gameObject(), "bar_fill_blue", {-170, 250}, {80, 260});
    vfill->type = Image::Type::Filled;
    vfill->fillMethod = Image::FillMethod::Vertical;
    Image* rfill = UiFactory::CreateImage("FillRadial", right->gameObject(), "coin", {60, 250}, {220, 220});
    rfill->type = Image::Type::Filled;
    rfill->fillMethod = Image::FillMethod::Radial360;
    rfill->fillOrigin = 2;
    // This part has to come after both columns are built, since it joins the slider and its label
    // on the left to the images on the right.
    Handle<Image> hh(hfill), vh(vfill), rh(rfill);
    Handle<Text> lh(sliderLabel);
    auto applyFill = [hh, vh, rh, lh](float v) {
        // Each target is checked on its own, so a destroyed image or label does not stop the
        // others from updating.
        for (Image* i : {hh.get(), vh.get(), rh.get()})
            if (i) i->SetFillAmount(v);
        // Adding 0.5 before the cast rounds to the nearest whole percent for values from 0 up: 0.6
        // gives 60.5 and shows 60, 0.996 gives 100.1 and shows 100.
        if (Text* t = lh.get()) t->SetText("Fill " + std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%");
    };
    slider->onValueChanged.AddListener(applyFill);
    // Brings the fills and the label to the slider's starting value, as the listener itself only
    // runs on later changes.
    applyFill(slider->value());

    Text* rich = UiFactory::CreateText("RichText", right->gameObject(),
                                       "<color=#FFD54F>Gold</color> <u>under</u> <size=54>big</size> <sprite=0> 120", 40,
                                       {0, 60}, {480, 80});
    rich->SetSupportRichText(true);
    UiFactory::CreateText("CjkText", right->gameObject(), "中文 日本語 한국어", 44, {0, -30}, {480, 70});
    Text* fit = UiFactory::CreateText("BestFitText", right->gameObject(),
                                      "Best fit shrinks this long sentence until it fits inside its box", 60, {0, -130},
                                      {480, 110});
    // The size may range from 14 to 60, and the upper limit equals the size the text is created
    // with, so fitting can only shrink it.
    fit->SetResizeTextForBestFit(true);
    fit->SetResizeTextMinSize(14);
    fit->SetResizeTextMaxSize(60);
    Image* fadePanel = UiFactory::CreateImage("FadedPanel", right->gameObject(), "panel_green", {0, -260}, {460, 110});
    // The group sits on the panel, and the label is made as the panel's child, so one alpha fades
    // both.
    fadePanel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    UiFactory::CreateText("FadedLabel", fadePanel->gameObject(), "Canvas group 50%", 36, {0, 0}, {440, 90});
    Image* grey = UiFactory::CreateImage("GreyIcon", right->gameObject(), "gem", {-150, -400}, {120, 120});
    // Set on this image only; GemIcon beside it uses the same sprite with no material set, so the
    // two can be compared.
    grey->SetMaterial(Material::Grey());
    UiFactory::CreateImage("GemIcon", right->gameObject(), "gem", {0, -400}, {120, 120});
    UiFactory::CreateImage("StarIcon", right->gameObject(), "star", {150, -400}, {120, 120});

    // Scroll views: a vertical list holding a horizontal strip (nested drags).
    ScrollRect* list = UiFactory::CreateScrollView("ListScroll", root, {0, -420}, {1040, 300}, true);
    RectTransform* content = list->content();
    auto* vl = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    vl->spacing = 10;
    vl->padding = {10, 10, 10, 10};
    vl->childControlWidth = true;
    vl->childForceExpandWidth = true;
    // The content has to grow with its children, or there would be nothing to scroll. With the
    // heights passed in below it needs 20 of padding, 150 for the strip, 12 x 90 for the rows and
    // 12 x 10 for the gaps, 1370 in all, against a view 300 high.
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Created before the rows, so it is the first item in the list. It is a scroll view inside the
    // content of another one, which is what puts nested drags to the test.
    ScrollRect* strip = UiFactory::CreateScrollView("StripScroll", content->gameObject(), {0, 0}, {1000, 150}, false);
    auto* hl = strip->content()->gameObject()->AddComponent<HorizontalLayoutGroup>();
    hl->spacing = 12;
    hl->padding = {10, 10, 10, 10};
    hl->childAlignment = TextAnchor::MiddleLeft;
    // The same idea sideways: ten icons of 120, nine gaps of 12 and 20 of padding make 1328, wider
    // than the 1000 of the strip, so it can scroll.
    auto* hfit = strip->content()->gameObject()->AddComponent<ContentSizeFitter>();
    hfit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    const char* icons[] = {"coin", "diamond", "chest", "star", "heart", "gear_power", "solider_1", "enemy_1", "lock", "arrow_right"};
    // The bound must match the number of names in icons; a larger one would read past the end of
    // the array.
    for (int i = 0; i < 10; ++i)
        UiFactory::CreateImage(std::string("StripItem") + std::to_string(i), strip->content()->gameObject(), icons[i], {0, 0},
                               {120, 120});
    // Counts from 1 so that object names and labels agree: Row1 shows "List row 1" and Row12 shows
    // "List row 12".
    for (int i = 1; i <= 12; ++i) {
        Image* row = UiFactory::CreateImage("Row" + std::to_string(i), content->gameObject(), "panel_white", {0, 0}, {1000, 90});
        UiFactory::CreateText("Label", row->gameObject(), "List row " + std::to_string(i), 38, {0, 0}, {900, 80},
                              TextAnchor::MiddleLeft, Color{0.15f, 0.15f, 0.2f, 1});
    }

}

// Registering creates no objects; the lambda runs Build when the scene manager calls it.
void WidgetGallery::Register() { SceneManager::Register(kSceneName, [] { Build(); }); }

}  // namespace engine
