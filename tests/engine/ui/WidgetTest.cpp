// Toggles, sliders, input fields, camera canvases and the script queries.
#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiQuery.h"

using namespace engine;

namespace {
// Screen centre of the 1080 x 1920 display, with y pointing up. Widgets placed at an offset from
// the canvas centre are pressed at this point plus the same offset.
constexpr Vector2 kCentre{540, 960};
}

class Widgets : public ui_test::UiTest {};

TEST_F(Widgets, ToggleGroupKeepsOneOnAndNotifiesOnlyOnChange) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    GameObject* g = GameObject::CreateWith<RectTransform>("Group", c->gameObject());
    auto* group = g->AddComponent<ToggleGroup>();
    Toggle* a = UiFactory::CreateToggle("A", g, "A", {0, 0}, true);
    Toggle* b = UiFactory::CreateToggle("B", g, "B", {0, -300}, false);
    // One toggle is on and the other off when they join, so the group starts out with exactly one
    // on.
    a->SetGroup(group);
    b->SetGroup(group);
    int aChanges = 0, bChanges = 0;
    a->onValueChanged.AddListener([&](bool) { ++aChanges; });
    b->onValueChanged.AddListener([&](bool) { ++bChanges; });
    a->SetIsOn(true);  // unchanged: silent
    EXPECT_EQ(aChanges, 0);
    // One tap changes two toggles: b goes on and the group turns a off, so each listener is called
    // once.
    Tap(kCentre + Vector2{0, -300});  // b
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(aChanges, 1);
    EXPECT_EQ(bChanges, 1);
    Tap(kCentre + Vector2{0, -300});  // b again: the group keeps one on
    EXPECT_TRUE(b->isOn());
    b->SetIsOnWithoutNotify(false);
    // Still 1 after two more actions: the repeated tap changed nothing, and the last set was asked
    // not to notify.
    EXPECT_EQ(bChanges, 1);
}

TEST_F(Widgets, SliderFollowsThePointerAndReportsRelease) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Slider* s = UiFactory::CreateSlider("S", c->gameObject(), {0, 0}, {600, 48});
    s->SetMinValue(0);
    s->SetMaxValue(10);
    // Starts outside the 0 to 10 range, so a listener that was not called cannot be taken for a
    // real value.
    float last = -1;
    int ups = 0;
    s->onValueChanged.AddListener([&](float v) { last = v; });
    s->onPointerUp.AddListener([&] { ++ups; });
    // The 600 wide track runs from -300 to 300, so -150 lies 150 from its left end: 150 / 600 x 10
    // = 2.5.
    Down(kCentre + Vector2{-150, 0});  // a quarter of the way
    EXPECT_NEAR(s->value(), 2.5f, 0.05f);
    Move(kCentre + Vector2{300, 0});
    // The pointer has left the slider's rect, but the drag goes on because the press began on it.
    Move(kCentre + Vector2{450, 0});  // beyond the end: clamped
    EXPECT_NEAR(s->value(), 10.0f, 1e-4f);
    Up(kCentre + Vector2{450, 0});
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(last, 10.0f, 1e-4f);
    s->wholeNumbers = true;
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3.0f);
    // The fill follows the rounded value: 3 / 10 = 0.3, where the raw 3.4 would give 0.34.
    EXPECT_NEAR(s->fillRect()->anchorMax().x, 0.3f, 1e-4f);
}

TEST_F(Widgets, InputFieldTakesTypedTextAndEndsOnReturnOrElsewhere) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    InputField* f = UiFactory::CreateInputField("Name", c->gameObject(), "Type", {0, 0}, {600, 100});
    f->characterLimit = 8;
    std::string ended;
    f->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    Tap(kCentre);
    ASSERT_TRUE(f->isFocused());
    Input::QueueText("héllo");
    Frame();
    Input::QueueKeyPress(KeyCode::Backspace);
    // A queued key press goes down in one frame and up in the next, so two frames see it through.
    Frame(2);
    EXPECT_EQ(f->text(), "héll");
    Input::QueueText(" world!");
    Frame();
    // Four characters were left, so four of the typed seven fit. The limit counts characters and
    // not bytes: é takes two bytes in UTF-8, and a byte limit would have stopped at "héll wo".
    EXPECT_EQ(f->text(), "héll wor");  // eight characters
    Input::QueueKeyPress(KeyCode::Return);
    Frame(2);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, "héll wor");

    f->SetContentType(InputField::ContentType::Password);
    // Only the shown text is masked, one star per character. The field keeps the real text, which
    // is why switching back to Standard brings it back below.
    EXPECT_EQ(f->textComponent()->text(), "********");
    f->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(f->textComponent()->text(), "héll wor");

    Tap(kCentre);
    ASSERT_TRUE(f->isFocused());
    // The field is 100 high, so a press 600 above its centre is well outside it.
    Tap(kCentre + Vector2{0, 600});  // pressing elsewhere ends the edit
    EXPECT_FALSE(f->isFocused());
}

TEST_F(Widgets, CameraCanvasCoversTheCameraViewAndHitsThroughIt) {
    GameObject* camObj = GameObject::Create("UICamera");
    // The camera stands away from the origin, so a canvas that ignored the camera's position would
    // fail the checks below.
    camObj->transform()->SetPosition({20, 5, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(cam);
    // Places the canvas in front of the camera at once, since no frame is stepped before its pixel
    // rect is read.
    c->UpdateRoot();
    const Rect px = c->pixelRect();
    EXPECT_NEAR(px.x, 0, 0.5f);
    EXPECT_NEAR(px.width, 1080, 0.5f);
    EXPECT_NEAR(px.height, 1920, 0.5f);
    Button* b = UiFactory::CreateButton("B", c->gameObject(), "Hit", {200, 300}, {200, 100});
    EXPECT_EQ(Pointers::RaycastUI(kCentre + Vector2{200, 300}), b->gameObject());
    // The button covers 100 to 300 across and 250 to 350 up from the centre, so the centre itself
    // hits nothing.
    EXPECT_EQ(Pointers::RaycastUI(kCentre), nullptr);
}

// The script's expect-text: only texts a walk of the loaded scenes meets and
// the screen shows count; prototypes, inactive, disabled, destroyed, faded and
// off-screen texts do not, and rich-text tags are not part of what is shown.
TEST_F(Widgets, TextVisibleCountsOnlyShownTextsOfTheLoadedScenes) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Templates::Register("Test/Label", [] {
        Canvas* tc = UiFactory::CreateCanvas("Proto", 0);
        UiFactory::CreateText("T", tc->gameObject(), "Prototype", 40, {0, 0}, {400, 80});
        return tc->gameObject();
    });
    // Loading builds the prototype, so its text exists during the checks below and has to be left
    // out by the query.
    ASSERT_TRUE(Templates::Load("Test/Label"));
    GameObject* holder = GameObject::CreateWith<RectTransform>("Holder", c->gameObject());
    UiFactory::CreateText("Inactive", holder, "Hidden away", 40, {0, 0}, {400, 80});
    holder->SetActive(false);
    UiFactory::CreateText("Disabled", c->gameObject(), "Switched off", 40, {0, 100}, {400, 80})->SetEnabled(false);
    Text* gone = UiFactory::CreateText("Gone", c->gameObject(), "Destroyed", 40, {0, 200}, {400, 80});
    // No frame is stepped after this, so the query has to leave out a text as soon as it is marked
    // for destruction.
    Object::Destroy(gone->gameObject());
    UiFactory::CreateText("Faded", c->gameObject(), "Faded out", 40, {0, 300}, {400, 80}, TextAnchor::MiddleCenter,
                         Color{1, 1, 1, 0});
    // With an offset of 5000 on a 1080 wide screen, no part of the text can be seen.
    UiFactory::CreateText("Far", c->gameObject(), "Off screen", 40, {5000, 0}, {400, 80});
    Text* rich = UiFactory::CreateText("Rich", c->gameObject(), "  <b>Vic</b>tory!  ", 40, {0, -100}, {400, 80});
    rich->SetSupportRichText(true);
    UiFactory::CreateText("Plain", c->gameObject(), "Wave 2/4", 40, {0, -200}, {400, 80});

    for (const char* absent : {"Prototype", "Hidden away", "Switched off", "Destroyed", "Faded out", "Off screen", "<b>"})
        EXPECT_FALSE(UiQuery::IsTextVisible(absent)) << absent;
    // Part of a text is enough, as "2/4" shows, and "Victory!" is found although a tag splits it
    // in the source string.
    for (const char* shown : {"Victory!", " Victory! ", "Wave 2/4", "2/4"}) EXPECT_TRUE(UiQuery::IsTextVisible(shown)) << shown;

    // The same text object now counts, so the absence above came from the inactive parent and not
    // from the text.
    holder->SetActive(true);
    EXPECT_TRUE(UiQuery::IsTextVisible("Hidden away"));
    GameObject* copy = Templates::Instantiate("Test/Label");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(UiQuery::IsTextVisible("Prototype"));  // the placed copy, not the prototype
    Object::DestroyImmediate(copy);
    EXPECT_FALSE(UiQuery::IsTextVisible("Prototype"));
    // The template registry is static, so the name is taken out again for the tests that follow.
    Templates::Unregister("Test/Label");
}

TEST_F(Widgets, QueriesFindTopmostInteractableTextsAndNamedRects) {
    Canvas* back = UiFactory::CreateCanvas("Back", 0);
    UiFactory::CreateButton("PlayButton", back->gameObject(), "Play", {0, 400}, {400, 120});
    Button* covered = UiFactory::CreateButton("CoveredButton", back->gameObject(), "Shop", {0, 0}, {400, 120});
    Canvas* dialog = UiFactory::CreateCanvas("Dialog", 10);
    // Spans 150 up and down from the centre across the full width, so it covers the first Shop
    // button but not Play, which starts 340 above the centre.
    UiFactory::CreateImage("Blocker", dialog->gameObject(), "", {0, 0}, {1080, 300}, Color{0, 0, 0, 0.5f});
    Button* ok = UiFactory::CreateButton("OkButton", dialog->gameObject(), "Shop", {0, -100}, {300, 100});
    (void)covered;

    // Reference pixels: origin top-left; the screen centre is (540, 960).
    auto play = UiQuery::FindText("Play");
    ASSERT_TRUE(play);
    EXPECT_NEAR(play->x, 540, 0.5f);
    // Queries measure y from the top, so a button 400 above the centre is found at 960 - 400 =
    // 560.
    EXPECT_NEAR(play->y, 960 - 400, 0.5f);
    auto shop = UiQuery::FindText("Shop");  // two match; the dialog's is on top
    ASSERT_TRUE(shop);
    // The dialog's button sits 100 below the centre, at 1060. The covered one would have given
    // 960.
    EXPECT_NEAR(shop->y, 1060, 0.5f);
    ok->gameObject()->SetActive(false);
    auto behind = UiQuery::FindText("Shop");
    ASSERT_TRUE(behind);  // the covered one is still found, ranked below elements on top
    EXPECT_NEAR(behind->y, 960, 0.5f);
    EXPECT_FALSE(UiQuery::FindText("Missing"));

    auto rect = UiQuery::FindNameRect("Back/PlayButton");
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 540 - 200, 0.5f);
    // The rect's y is its top edge: the centre at 560 less half the height of 120 gives 500.
    EXPECT_NEAR(rect->y, 960 - 400 - 60, 0.5f);
    EXPECT_NEAR(rect->width, 400, 0.5f);
    EXPECT_FALSE(UiQuery::FindNameRect("OkButton"));  // inactive objects are not found

    const auto dump = UiQuery::DumpTree();
    bool sawPlay = false;
    for (const auto& e : dump)
        if (e["path"] == "Back/PlayButton") {
            sawPlay = true;
            EXPECT_TRUE(e["interactable"].get<bool>());
            EXPECT_EQ(e["rect"].size(), 4u);
        } else if (e["path"] == "Back/PlayButton/Text") {
            EXPECT_EQ(e["text"], "Play");
        }
    // Without this, a dump that lacks the button would pass through the loop with no check made.
    EXPECT_TRUE(sawPlay);
}

TEST_F(Widgets, NestedCanvasWithOverrideSortingDrawsAndHitsByItsOwnOrder) {
    Canvas* root = UiFactory::CreateCanvas("Root", 0);
    Canvas* top = UiFactory::CreateCanvas("Top", 20);
    Image* onTop = UiFactory::CreateImage("OnTop", top->gameObject(), "", {0, 0}, {300, 300});
    // A nested canvas overriding sorting rises above the other root canvas.
    RectTransform* nestedRt = UiFactory::CreateRect("Nested", root->gameObject(), {0, 0}, {300, 300});
    // Until it overrides sorting, this canvas draws with its root at order 0, so the canvas at
    // order 20 takes the first hit.
    Canvas* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    Image* inNested = UiFactory::CreateImage("InNested", nestedRt->gameObject(), "", {0, 0}, {300, 300});
    EXPECT_EQ(Pointers::RaycastUI(kCentre), onTop->gameObject());
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(30);
    EXPECT_EQ(Pointers::RaycastUI(kCentre), inNested->gameObject());
    // Order 10 is above its own root but below 20, so the other canvas wins again. Each change
    // shows in the next raycast without a frame between.
    nested->SetSortingOrder(10);
    EXPECT_EQ(Pointers::RaycastUI(kCentre), onTop->gameObject());
}

TEST_F(Widgets, InputReportsHeldTouchesAndKeysPerFrame) {
    Input::QueuePointerDown(0, {100, 100});
    Input::QueuePointerDown(2, {500, 500});
    Input::QueueKeyDown(KeyCode::LeftAlt);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Touches are indexed by position in the list and not by finger id, so finger 2 is touch 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftAlt));
    Input::QueuePointerMove(0, {130, 90});
    Frame();
    // The down state lasts for the one frame of the press, while the held state stays on until
    // release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The movement since the last frame: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftAlt));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
    Input::QueuePointerUp(0, {130, 90});
    Input::QueueKeyPress(KeyCode::Escape);  // the back key
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted touch is still listed in the frame it ends, so its end can be seen. The next frame
    // drops it and leaves only finger 2.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(Widgets, WorldCanvasLabelsFollowTheirObjectThroughTheMainCamera) {
    GameObject* camObj = GameObject::Create("Main Camera");
    // The canvas below is given no camera, so this tag is what lets the raycast find one.
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>();
    GameObject* gear = GameObject::Create("Gear");
    gear->transform()->SetPosition({2, 3, 0});
    GameObject* labelRoot = GameObject::CreateWith<RectTransform>("Label", gear);
    auto* rt = static_cast<RectTransform*>(labelRoot->transform());
    rt->SetSizeDelta({100, 50});
    rt->SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units = 1 world unit = 100 screen px
    rt->SetLocalPosition({0, 0, 0});
    Canvas* c = labelRoot->AddComponent<Canvas>();
    c->SetRenderMode(RenderMode::WorldSpace);
    Text* t = UiFactory::CreateText("Num", labelRoot, "x3", 30, {0, 0}, {100, 50});
    // The raycasts below are how the test reads where the label appears, so the text has to take
    // part in them.
    t->raycastTarget = true;
    // World (2, 3) is 200 px right of and 300 px above the screen centre.
    EXPECT_EQ(Pointers::RaycastUI({540 + 200, 960 + 300}), t->gameObject());
    gear->transform()->SetPosition({-1, 0, 0});
    // Only the parent moved and no frame was stepped, so the hit test must work from the current
    // transforms. One world unit left is 100 px left.
    EXPECT_EQ(Pointers::RaycastUI({540 - 100, 960}), t->gameObject());
    const auto r = UiQuery::FindNameRect("Gear/Label/Num");
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->center().x, 440, 0.5f);
    EXPECT_NEAR(r->center().y, 960, 0.5f);
    // 100 units at a scale of 0.01 make 1 world unit, which is 100 px on screen.
    EXPECT_NEAR(r->width, 100, 0.5f);
}
