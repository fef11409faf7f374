/*
 * Runs tweens on UI components and a sprite, then compares the values they land on. Tests build
 * their objects, start the tweens, advance time with Step and read the components back, so the
 * steps must cover the longest duration plus any delay. The kill test stops partway instead, while
 * its tweens are still running.
 */
#include "TweenTestSupport.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, UiTargetsReachTheirValues) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* root = canvas->gameObject();
    Image* image = UiFactory::CreateImage("Bar", root, "", {0, 0}, {200, 40});
    auto* rect = static_cast<RectTransform*>(image->transform());
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    Text* text = UiFactory::CreateText("Label", root, "Hi", 40, {0, 0}, {200, 50});
    image->SetFillAmount(0.0f);

    Tweens::AnchorPosY(rect, 300.0f, 0.5f);
    // Runs alongside the Y tween on the same rect; the {-50, 300} check below holds only if
    // neither overwrites the other's axis.
    Tweens::AnchorPosX(rect, -50.0f, 0.5f);
    Tweens::SizeDelta(rect, {400, 80}, 0.5f);
    Tweens::Fade(group, 0.0f, 0.5f);
    Tweens::FillAmount(image, 0.75f, 0.5f);
    Tweens::Color(image, Color{1.5f, 1.5f, 1.5f, 1.5f}, 0.5f);  // HDR tint values pass through unclamped
    Tweens::Fade(text, 0.25f, 0.5f);
    Step(6);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-50, 300}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{400, 80}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(image->color().r, 1.5f);
    EXPECT_FLOAT_EQ(text->color().a, 0.25f);

    Tweens::AnchorPos(rect, {10, 20}, 0.2f);
    Step(3);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
}

TEST_F(TweenTest, KillingOneComponentsTweensLeavesTheOthers) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* rect = static_cast<RectTransform*>(go->transform());
    Tweens::Fade(group, 0.0f, 1.0f);
    Tween move = Tweens::AnchorPosY(rect, 100.0f, 1.0f);
    Step(2);
    // Tweens belong to the component they were started on, not to its GameObject: group and rect
    // share one object, yet only the single fade is killed.
    EXPECT_EQ(Tweens::Kill(group), 1);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_TRUE(Tweens::IsTweening(rect));
}

TEST_F(TweenTest, ScrollPositionAndSpriteTint) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* root = canvas->gameObject();
    ScrollRect* scroll = UiFactory::CreateScrollView("List", root, {0, 0}, {400, 400});
    scroll->content()->SetSizeDelta({400, 2000});
    // Starts at the top (1) so the tween has the whole range to cover down to 0.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Tweens::VerticalNormalizedPos(scroll, 0.0f, 0.3f).SetEase(Ease::OutQuad);
    Step(4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);

    auto* sprite = GameObject::Create("Gear")->AddComponent<SpriteRenderer>();
    Tweens::Color(sprite, Color::Red(), 0.2f);
    // The delay equals the colour tween's length, so the two do not compete for the sprite's
    // colour; 0.2 + 0.2 s must fit in the five steps.
    Tweens::Fade(sprite, 0.5f, 0.2f).SetDelay(0.2f);
    Step(5);
    EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 0.5f}));
}

}  // namespace
