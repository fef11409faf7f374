// Null-safe animator calls, the ambient movers and the small image and colour helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CoreTestSupport.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/AmbientMovers.h"
#include "ui/AnimatorHelper.h"
#include "ui/ColorExtend.h"
#include "ui/ImageExtension.h"

namespace {

// Checks UI helpers against real engine objects: a test builds a component in an empty scene,
// calls the helper or steps some frames, then reads the component or transform back. The animator
// tests share MakeAnimator, while the mover tests set the component's public fields first and let
// stepped frames drive it. Where a helper could hide a wrong result, the engine object is read
// directly instead of through the helper. The colour test needs no scene and uses a plain TEST.
class AnimatorHelperTest : public core_test::SceneTest {
protected:
    engine::Animator* MakeAnimator(const char* controller) {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        return go->AddComponent<engine::Animator>(controller);
    }
};

TEST_F(AnimatorHelperTest, CallsOnAStoppedAnimatorDoNothingAndAnswerNeutralValues) {
    engine::Animator* disabled = MakeAnimator("Unit");
    disabled->SetEnabled(false);
    AnimatorHelper::SetParameter(disabled, "State", 3);
    // Read from the animator itself: the helper answers 0 for a disabled animator anyway, so only
    // this shows that the write of 3 was dropped.
    EXPECT_EQ(disabled->GetInteger("State"), 0);
    EXPECT_EQ(AnimatorHelper::GetInteger(disabled, "State"), 0);

    engine::Animator* hidden = MakeAnimator("Unit");
    // Stored directly while the object is still active, so the helper's later 0 is the neutral
    // answer and not the real value, 2.
    hidden->SetInteger("State", 2);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(AnimatorHelper::GetInteger(hidden, "State"), 0);
    AnimatorHelper::SetTrigger(hidden, "Show");
    EXPECT_FALSE(AnimatorHelper::IsPlaying(hidden, "Idle"));

    // Null takes the same path as a stopped animator: getters answer zero or false, and the calls
    // without a result simply return.
    EXPECT_EQ(AnimatorHelper::GetFloat(nullptr, "x"), 0.0f);
    EXPECT_FALSE(AnimatorHelper::GetBool(nullptr, "x"));
    AnimatorHelper::SetTrigger(nullptr, "Show");
    AnimatorHelper::Play(nullptr, "Idle");
}

TEST_F(AnimatorHelperTest, PlayNeedsOnlyAnActiveObjectAndPlayIfExitStateChecksTheState) {
    engine::Animator* animator = MakeAnimator("Unit");
    animator->SetEnabled(false);
    AnimatorHelper::Play(animator, "Move");
    // Play reaches a disabled animator, unlike SetParameter, because it asks only for an active
    // object.
    EXPECT_TRUE(animator->IsName("Move"));

    // An unknown state leaves the current one alone, so Move must survive this call.
    AnimatorHelper::PlayIfExitState(animator, "Nowhere");
    EXPECT_TRUE(animator->IsName("Move"));
    AnimatorHelper::PlayIfExitState(animator, "Attack");
    EXPECT_TRUE(animator->IsName("Attack"));

    EXPECT_TRUE(AnimatorHelper::IsParameterExit(animator, "State"));
    // Parameter names are case-sensitive: "State" exists and "state" does not.
    EXPECT_FALSE(AnimatorHelper::IsParameterExit(animator, "state"));
    AnimatorHelper::SetIntegerIfExitParameter(animator, "State", 4);
    EXPECT_EQ(animator->GetInteger("State"), 4);
}

TEST_F(AnimatorHelperTest, TriggersDriveARunningAnimator) {
    engine::Animator* animator = MakeAnimator("Dialog");
    AnimatorHelper::SetTrigger(animator, "Show");
    // SetTrigger does not itself switch the state, so frames must pass before the state is read.
    Step(2);
    EXPECT_TRUE(AnimatorHelper::IsPlaying(animator, "Show"));
    AnimatorHelper::SetTrigger(animator, "Hide");
    Step(2);
    EXPECT_TRUE(AnimatorHelper::IsPlaying(animator, "Hide"));
}

class MoverTest : public core_test::SceneTest {};

TEST_F(MoverTest, ScaleBreathTurnsAtEachBound) {
    engine::GameObject* go = engine::GameObject::Create("Breath");
    auto* breath = go->AddComponent<ObjectScaleBreath>();
    // Starts in the growing direction, which fixes the first expected value at 1.1 rather than
    // 0.9.
    breath->_isToBig = true;
    std::vector<float> seen;
    for (int i = 0; i < 9; ++i) {
        Step();
        seen.push_back(go->transform()->localScale().x);
    }
    // The scale moves 0.1 a frame between 0.9 and 1.3. Nine frames take in both turns, and each
    // bound is seen for exactly one frame: 1.2, 1.3, 1.2 at the top and 1.0, 0.9, 1.0 at the
    // bottom.
    const std::vector<float> expected{1.1f, 1.2f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f, 1.0f, 1.1f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << "frame " << i;
}

TEST_F(MoverTest, ARandomStarterWithAZeroRangeEnablesItsAnimatorOnAFollowingFrame) {
    engine::GameObject* go = engine::GameObject::Create("Starter");
    auto* animator = go->AddComponent<engine::Animator>("Unit");
    auto* starter = go->AddComponent<AnimatorRandomStarter>();
    // Even a wait of zero seconds ends on a later frame, so the animator is still off after the
    // first step.
    starter->_randomRange = {0.0f, 0.0f};
    Step();  // Start disables it and begins the wait
    EXPECT_FALSE(animator->enabled());
    Step();
    EXPECT_TRUE(animator->enabled());
}

TEST_F(MoverTest, TheCircleMoverStaysOnAContinuousCircleAcrossFullTurns) {
    engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
    // The centre lies away from zero, so a mover that ignored its origin would fail the radius
    // check around (100, 50).
    engine::RectTransform* origin = engine::UiFactory::CreateRect("Origin", canvas, {100, 50}, {10, 10});
    engine::RectTransform* dot = engine::UiFactory::CreateRect("Dot", canvas, {0, 0}, {10, 10});
    auto* mover = dot->gameObject()->AddComponent<CircleMover>();
    mover->_origin = origin;
    mover->_rotateSpeed = 3.0f;  // a full turn in about 2.1 s
    Step();
    engine::Vector2 last = dot->anchoredPosition();
    float largestStep = 0.0f;
    // 300 frames are 5 seconds, or 15 radians at this speed: about 2.4 turns, so the angle wraps
    // twice while the steps are being measured.
    for (int i = 0; i < 60 * 5; ++i) {
        Step();
        const engine::Vector2 now = dot->anchoredPosition();
        largestStep = std::max(largestStep, std::hypot(now.x - last.x, now.y - last.y));
        EXPECT_NEAR(std::hypot(now.x - 100.0f, now.y - 50.0f), 200.0f, 0.05f);
        last = now;
    }
    // 3 rad/s at radius 200 moves 10 units a frame; a jump would be far larger.
    EXPECT_LT(largestStep, 10.5f);
    // The angle is kept in [0, FullTurn) instead of growing without end. The step limit above
    // shows that wrapping it does not move the dot.
    EXPECT_GE(mover->_a, 0.0f);
    EXPECT_LT(mover->_a, CircleMover::FullTurn);
}

TEST_F(MoverTest, TheFloaterFollowsItsCurveFromItsRestPosition) {
    engine::GameObject* go = engine::GameObject::Create("Floater");
    go->transform()->SetLocalPosition({5, 5, 0});
    auto* floater = go->AddComponent<ObjectFloater>();
    floater->Speed = {0, 10, 0};
    Step();
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 5.0f);  // no curve: still

    floater->Curve = engine::Curve::Linear(0, 0, 1, 1);
    floater->Curve->postWrapMode = engine::CurveWrap::PingPong;
    Step(30);
    // The floater's own curve value is used, so the check does not depend on exact frame times.
    // The position is the rest position plus Speed times this value: with 0.5, y would be 5 + 10 *
    // 0.5 = 10.
    const float e = floater->_currentEva;
    EXPECT_GT(e, 0.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 5.0f + 10.0f * e);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5.0f);
}

TEST_F(MoverTest, TheFollowerTakesItsTargetsWorldPosition) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({3, 4, 0});
    engine::GameObject* moved = engine::GameObject::Create("Moved");
    engine::GameObject* host = engine::GameObject::Create("Host");
    // Inactive while the two transforms are assigned, so the follower wakes with both set. No
    // frame is stepped before the first check: activation alone must place the moved object.
    host->SetActive(false);
    auto* follower = host->AddComponent<UIFollower>();
    follower->UITran = moved->transform();
    follower->targetTran = target->transform();
    host->SetActive(true);
    EXPECT_FLOAT_EQ(moved->transform()->position().x, 3.0f);
    target->transform()->SetPosition({-1, 2, 0});
    Step();
    EXPECT_FLOAT_EQ(moved->transform()->position().y, 2.0f);
}

TEST_F(MoverTest, NativeProportionKeepsTheChosenSide) {
    struct Case {
        bool fixedWidth;
        engine::Vector2 size;
    };
    // The image starts at 200 x 50 and the sprite is square. Keeping the width of 200 gives a
    // height of 200, and keeping the height of 50 gives a width of 50.
    for (const Case c : {Case{true, {200, 200}}, Case{false, {50, 50}}}) {
        engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
        engine::Image* image = engine::UiFactory::CreateImage("Image", canvas, "", {0, 0}, {200, 50});
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, 100, 100};
        image->SetSprite(sprite);
        ImageExtension::SetNativeProportion(image, c.fixedWidth);
        EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, c.size.x);
        EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, c.size.y);
    }
    // A null image is accepted and ignored; the test passes if this call returns.
    ImageExtension::SetNativeProportion(nullptr, true);
}

TEST(ColorExtendTest, CopiesWithAnotherAlpha) {
    const engine::Color c{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_FLOAT_EQ(ColorExtend::Alpha0(c).a, 0.0f);
    EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(c, 0.5f).a, 0.5f);
    EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(c, 0.5f).g, 0.4f);
    // The source colour keeps its alpha, since both helpers return a changed copy.
    EXPECT_FLOAT_EQ(c.a, 0.8f);
}

}  // namespace
