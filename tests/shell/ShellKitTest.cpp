// The shell's UI kit: animation helpers, the confirmation popup, button
// feedback, floating texts, item icons and the screen base's sorting control.
#include "ShellTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiFactory.h"
#include "shell/ConfirmUI.h"
#include "shell/FlexibleUIController.h"
#include "shell/ShellTemplates.h"
#include "shell/ShellWidgets.h"
#include "shell/UIAnimUtils.h"

using namespace shell_test;
using Quillet::UIAnimUtils;

namespace {

class ShellKit : public ShellTest {};

TEST_F(ShellKit, TimeSpansAndEasesFollowTheirFormulas) {
    struct Case { int64_t seconds; const char* text; };
    // Each span is split into whole units with no zero padding, so 307 s gives 5 minutes and 7
    // seconds, "5:7". Once there is a full day only days and hours are shown, which drops the 3
    // minutes of the first case. A zero in the middle stays, as in "1:0:9", and a negative span
    // reads as zero.
    const Case cases[] = {
        {86400 + 5 * 3600 + 3 * 60, "1d5h"}, {5 * 60 + 7, "5:7"}, {3600 + 9, "1:0:9"},
        {2 * 86400 + 5 * 3600, "2d5h"},      {0, "0:0"},          {-5, "0:0"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIAnimUtils::TimeSpanToString(c.seconds), c.text) << c.seconds;
    // This curve goes out and comes back: it is at its peak halfway and at zero again at the end.
    EXPECT_FLOAT_EQ(UIAnimUtils::EaseReverseQuad(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(UIAnimUtils::EaseReverseQuad(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(UIAnimUtils::EaseInExpo(0, 1, 1), 1.0f);
    // At time 0 the exponential ease is already 2^-10, about 0.001, above its start value; only
    // the end is hit exactly.
    EXPECT_FLOAT_EQ(UIAnimUtils::EaseInExpo(0, 1, 0), std::pow(2.0f, -10.0f));
    // The second argument is the end value, not the distance: 2 + (4 - 2) * 0.5^3 = 2.25. Read as
    // a distance it would give 2.5.
    EXPECT_FLOAT_EQ(UIAnimUtils::EaseInCubic(2, 4, 0.5f), 2.25f);
}

TEST_F(ShellKit, PopupAnimationsFinishWhenTheySay) {
    engine::GameObject* popup = engine::GameObject::CreateWith<engine::RectTransform>("Popup");
    auto* group = popup->AddComponent<engine::CanvasGroup>();
    int hidden = 0, eased = 0, shown = 0;
    // The plain variant is finished when the call returns: no frame is stepped before the callback
    // count and the alpha are checked.
    UIAnimUtils::PlayHidePopUpAnim(popup->transform(), [&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(group->alpha(), 0.0f);

    // The first animation left the alpha at 0, so it is raised again to give the eased one
    // something to fade.
    group->SetAlpha(1);
    UIAnimUtils::PlayHidePopUpAnimEase(popup->transform(), [&] { ++eased; });
    // 12 frames are too few and 18 are enough, so the eased variant must call back between 0.2 and
    // 0.3 seconds.
    Seconds(0.2);
    EXPECT_EQ(eased, 0);
    Seconds(0.1);
    EXPECT_EQ(eased, 1);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);

    // A scale other than 1 shows that the animation works relative to the popup's own scale: it
    // starts at 0.8 * 2 = 1.6 and has to settle at 2, not at 1.
    popup->transform()->SetLocalScale({2, 2, 1});
    UIAnimUtils::PlayShowPopUpAnim(popup->transform(), [&] { ++shown; });
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(popup->transform()->localScale().x, 1.6f, 1e-4f);
    Seconds(0.15);
    EXPECT_GT(popup->transform()->localScale().x, 1.9f);  // on its way over 1.02
    Seconds(0.2);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(popup->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(ShellKit, TheConfirmPopupCancelsOnTheBackKeyOnlyWhenItIsOnTop) {
    Quillet::ShellTemplates::Register();
    RegisterScreen("Cover");
    BuildShell();
    Frame();
    auto* popup = manager_->ShowUIOnTop<Quillet::ConfirmUI>(Quillet::C::Layer::ConfirmUI, 2);
    ASSERT_NE(popup, nullptr);
    int cancels = 0, oks = 0;
    popup->onCancelPressed = [&] { ++cancels; };
    popup->onOKPressed = [&] { ++oks; };
    popup->Setup("Title", "Text", "Go");
    EXPECT_EQ(popup->_title->text(), "Title");
    EXPECT_EQ(popup->_buttonText->text(), "Go");
    popup->Setup("", "", "");  // empty texts leave the old ones
    EXPECT_EQ(popup->_title->text(), "Title");

    // Cover goes on the popup's own layer, 2, so the popup is still open but no longer the top
    // screen there.
    Show("Cover", false, 2);
    popup->OnBack();
    EXPECT_EQ(cancels, 0);  // another screen lies above it
    // Takes Cover away again through the top frame of layer 2 and its last controller. With the
    // popup back on top, the next zero can only come from _ignoredBackKey.
    manager_->ReleaseUI(manager_->VisibleUIs()[2]->ActiveControllers.back().Controller.get(), true);
    popup->_ignoredBackKey = true;
    popup->OnBack();
    EXPECT_EQ(cancels, 0);
    popup->_ignoredBackKey = false;
    // The earlier checks call OnBack directly; this one sends the key through the input queue and
    // the manager. Two frames pass and the count is still one, so a single press cancels once.
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    Frame(2);
    EXPECT_EQ(cancels, 1);
    popup->_okButton->Press();
    EXPECT_EQ(oks, 1);
}

TEST_F(ShellKit, ButtonFeedbackIsAddedOncePerButtonAndShrinksThePressedButton) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Popup");
    engine::Button* a = engine::UiFactory::CreateButton("A", canvas->gameObject(), "A", {0, 300});
    // B sits one level deeper than A, so the assignment has to reach buttons below the canvas's
    // direct children.
    engine::RectTransform* nest = engine::UiFactory::CreateRect("Nest", canvas->gameObject(), {0, -300}, {400, 200});
    engine::UiFactory::CreateButton("B", nest->gameObject(), "B", {0, 0});
    UIAnimUtils::AssignAnimForChildButtons(canvas->transform());
    // The second call is deliberate: running the assignment again must find the components already
    // there. A second set would make a button react twice to one press.
    UIAnimUtils::AssignAnimForChildButtons(canvas->transform());
    for (engine::Button* b : canvas->gameObject()->GetComponentsInChildren<engine::Button>()) {
        EXPECT_EQ(b->gameObject()->GetComponents<Quillet::ButtonAnimAssignee>().size(), 1u) << b->name();
        EXPECT_EQ(b->gameObject()->GetComponents<engine::EventTrigger>().size(), 1u) << b->name();
    }
    Frame();
    // The pointer works in screen pixels while A is placed from the canvas centre. With the centre
    // at (540, 960), A's offset of (0, 300) puts it at (540, 1260).
    engine::Input::QueuePointerDown(0, {540, 960 + 300});
    Seconds(0.1);
    // Six frames are enough to reach the pressed scale, and six more after the release bring it
    // back to full size.
    EXPECT_NEAR(a->transform()->localScale().x, 0.9f, 1e-3f);
    engine::Input::QueuePointerUp(0, {540, 960 + 300});
    Seconds(0.1);
    EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(ShellKit, TheNestedSearchStopsAfterTwoHundredExpansions) {
    // The root has no CanvasGroup of its own, so what is found comes from the children and their
    // leaves.
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Root");
    for (int i = 0; i < 250; ++i) {
        engine::GameObject* child = engine::GameObject::Create("C" + std::to_string(i), root);
        child->AddComponent<engine::CanvasGroup>();
        engine::GameObject::Create("Leaf", child)->AddComponent<engine::CanvasGroup>();
    }
    const auto found = UIAnimUtils::GetAllNestedChildComponents<engine::CanvasGroup>(root->transform());
    // The root's 250 children (each listed once from the root), then 199 of them expanded:
    // each adds its leaf and itself again.
    EXPECT_EQ(found.size(), 250u + 199u * 2u);

    engine::GameObject* small = engine::GameObject::Create("Small");
    small->AddComponent<engine::CanvasGroup>();
    engine::GameObject* mid = engine::GameObject::Create("Mid", small);
    mid->AddComponent<engine::CanvasGroup>();
    engine::GameObject::Create("Leaf", mid)->AddComponent<engine::CanvasGroup>();
    // Three components give four entries, so repeats also occur in a tree far below the limit. The
    // size is not a count of distinct components.
    EXPECT_EQ(UIAnimUtils::GetAllNestedChildComponents<engine::CanvasGroup>(small->transform()).size(), 4u);
}

TEST_F(ShellKit, AFloatingTextShowsAndHidesItselfAfterOneAndAHalfFadeDurations) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("C");
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Float", canvas->gameObject(), {0, 100}, {300, 100});
    // The object is switched off before the component is added, so waking waits until _text and
    // _fadeInDuration are set. Added to an active object, the component would wake without its
    // text.
    rect->gameObject()->SetActive(false);
    auto* floating = rect->gameObject()->AddComponent<Quillet::FloatingTextUI>();
    floating->_text = engine::UiFactory::CreateText("Text", rect->gameObject(), "+5", 60, {0, 0}, {300, 100});
    floating->_fadeInDuration = 1.0f;
    rect->gameObject()->SetActive(true);
    EXPECT_FALSE(rect->gameObject()->activeSelf());  // it hides itself when it wakes
    floating->SetValue("+25");
    floating->DoFxFloating();
    EXPECT_TRUE(rect->gameObject()->activeSelf());
    // With a fade duration of 1, the text is fully opaque by 0.6 seconds and has already risen
    // above its starting height of 100.
    Seconds(0.6);
    EXPECT_NEAR(floating->_text->alpha(), 1.0f, 1e-3f);
    EXPECT_GT(rect->anchoredPosition().y, 100.0f);
    // This brings the total to 1.6 seconds, just past 1.5 * 1.0, when the text must be gone.
    Seconds(1.0);
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_EQ(floating->Value(), "+25");
}

TEST_F(ShellKit, AnItemIconCountsWithItsFormatAndFliesIntoItsTarget) {
    Quillet::ShellTemplates::Register();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("C");
    Quillet::ItemUI* item = Quillet::ShellTemplates::BuildItemUI(canvas->gameObject(), "Item", {0, 0});
    engine::RectTransform* target = engine::UiFactory::CreateRect("Target", canvas->gameObject(), {300, 500}, {50, 50});
    // The format is a composite one: the x is literal and N0 groups the thousands without
    // decimals, so 12345 becomes "x12,345".
    item->Setup({Quillet::ItemId::Coin, Quillet::ItemCategory::Currency, 12345}, "x{0:N0}");
    EXPECT_EQ(item->_amountText->text(), "x12,345");
    // The z of 7 is there to be dropped: the icon must end up at z 0, whatever depth it is given.
    item->AppearAt({200, 300, 7});
    Seconds(0.3);
    EXPECT_TRUE(item->_glowObject->activeSelf());
    EXPECT_NEAR(item->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(item->transform()->position().z, 0.0f);

    // The item is destroyed when it arrives, so the raw pointer must not be used after the flight.
    // The handle can still be asked and then gives null.
    engine::Handle<Quillet::ItemUI> handle(item);
    int reached = 0;
    item->StartRoutine(item->FlyToTarget(engine::Handle<engine::Transform>(target), {0.5f, 0.5f, 1},
                                         [&](const Quillet::Item& i) { reached += i.Quantity; }));
    // No frame has been stepped yet, so the glow goes out as the flight starts, not on the way.
    EXPECT_FALSE(item->_glowObject->activeSelf());
    Seconds(0.6);
    // Quantities are added up, so the exact total also shows that the callback ran once; a second
    // call would give 24690.
    EXPECT_EQ(reached, 12345);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(ShellKit, TheScreenBaseChangesItsCanvasSorting) {
    engine::GameObject* go = Quillet::ShellTemplates::ScreenRoot("Screen");
    auto* screen = go->AddComponent<Quillet::FlexibleUIController>();
    engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
    canvas->SetSortingOrder(7);
    // An order of -1 means keep the current one, which is why 7 survives the change of layer. The
    // call also turns on the sorting override.
    screen->ChangeLayer("DialogFront", -1);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "DialogFront");
    EXPECT_EQ(canvas->sortingOrder(), 7);
    screen->ChangeSortingOrder(40);
    EXPECT_EQ(canvas->sortingOrder(), 40);
    int shows = 0;
    screen->onShowStarted() = [&] { ++shows; };
    screen->DoShow();  // the base's Show is empty
    EXPECT_EQ(shows, 0);
    // Raising the event by hand shows that the handler was attached, so the zero before it comes
    // from DoShow and not from a lost callback.
    Quillet::Raise(screen->onShowStarted());
    EXPECT_EQ(shows, 1);
}

}  // namespace
