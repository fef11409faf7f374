/*
 * Steps animators by hand, 0.1 s a frame, and checks the state they are in and what they write to
 * sprites, tints and canvas groups. Parameters set by a test take effect in a later step, when a
 * transition reads them, whereas Play switches the state at once. Some tests load the controllers
 * "Unit" and "Dialog" by name; others build a small one from JSON, whose key times and lengths are
 * visible here. The time scale is global, so the test that stops it also sets it back.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

class AnimatorTest : public render_test::SteppedTest {
protected:
    // A blinking sprite: "Blink" trigger plays two frames, then back to Idle.
    static std::shared_ptr<const AnimatorController> Blinker() {
        std::string error;
        // The "Glow" path names a child of the animator's object; the sprite track has no path and
        // acts on the object itself. Blink leaves by exit time 1, one full clip length of 0.4 s,
        // and needs no condition.
        auto c = AnimatorController::FromJson(Json::parse(R"({
          "parameters": [ {"name": "Blink", "type": "trigger"}, {"name": "Level", "type": "int"} ],
          "clips": [ {"name": "Blink", "length": 0.4, "tracks": [
                {"property": "sprite", "keys": [ {"t": 0, "v": "eye_closed"}, {"t": 0.2, "v": "eye_half"} ]},
                {"path": "Glow", "property": "color", "keys": [ {"t": 0, "v": [1, 0, 0, 1]}, {"t": 0.4, "v": [0, 0, 1, 1]} ]}
              ]} ],
          "states": [
            {"name": "Idle", "transitions": [ {"to": "Blink", "conditions": [ {"parameter": "Blink"} ]} ]},
            {"name": "Blink", "clip": "Blink", "transitions": [ {"to": "Idle", "hasExitTime": true, "exitTime": 1} ]}
          ] })"),
                                                  "Blinker", &error);
        EXPECT_TRUE(c) << error;
        // Shared and const: the controller is only a description, while the current state and
        // parameter values belong to each Animator.
        return std::make_shared<const AnimatorController>(std::move(*c));
    }
};

TEST_F(AnimatorTest, UnitFollowsItsIntStateAndScalesRelativeToItsOwnScale) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->SetLocalScale({-1, 1, 1});  // facing left
    auto* sprite = unit->AddComponent<SpriteRenderer>();
    auto* anim = unit->AddComponent<Animator>("Unit");
    ASSERT_TRUE(anim->HasController());
    EXPECT_TRUE(anim->IsName("Idle"));
    // The tests show the unit's state numbers: 1 is Move, 2 Attack, 3 Win and 4 Die.
    anim->SetInteger("State", 1);
    Step();
    EXPECT_TRUE(anim->IsName("Move"));
    EXPECT_LT(unit->transform()->localScale().x, 0.0f);  // the flip survives the walk cycle
    anim->SetInteger("State", 4);
    Step();
    EXPECT_TRUE(anim->IsName("Die"));
    // Six steps are 0.6 s, past the 0.5 s clip. Die does not loop, so the last key is held and
    // normalizedTime reaches at least 1 instead of starting over.
    Step(6);
    EXPECT_NEAR(sprite->color().a, 0.0f, 1e-4f);  // faded out, and held at the end
    const auto info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Die"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    EXPECT_GE(info.normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, TriggerSwitchesSpriteAndChildTintOnceThenExitTimeReturns) {
    GameObject* eye = GameObject::Create("Eye");
    auto* sprite = eye->AddComponent<SpriteRenderer>();
    sprite->SetSprite("eye_open");
    GameObject* glow = GameObject::Create("Glow", eye);
    auto* glowSprite = glow->AddComponent<SpriteRenderer>();
    glowSprite->SetColor(Color::Green());
    auto* anim = eye->AddComponent<Animator>();
    anim->SetController(Blinker());
    anim->SetTrigger("Blink");
    // This step takes the transition and shows the clip at time 0; the clip only starts to advance
    // with the next step.
    Step();
    EXPECT_TRUE(anim->IsName("Blink"));
    EXPECT_EQ(sprite->sprite()->name, "eye_closed");
    EXPECT_FLOAT_EQ(glowSprite->color().r, 1.0f);  // the state begins at its first key
    Step();
    // 0.1 s into a 0.4 s fade from red 1 to 0 gives 1 - 0.1 / 0.4 = 0.75. Colours blend between
    // keys.
    EXPECT_NEAR(glowSprite->color().r, 0.75f, 1e-3f);
    // Now at 0.3 s, past the sprite key at 0.2. Sprite keys do not blend: the picture changes when
    // a key's time is reached.
    Step(2);
    EXPECT_EQ(sprite->sprite()->name, "eye_half");
    // The clip would be at 0.5 s, beyond its 0.4 s, so the exit-time transition has fired.
    Step(2);
    EXPECT_TRUE(anim->IsName("Idle"));
    // Idle animates nothing: sprite and tint are back to what they were.
    EXPECT_EQ(sprite->sprite()->name, "eye_open");
    EXPECT_EQ(glowSprite->color(), Color::Green());
    Step(5);
    EXPECT_TRUE(anim->IsName("Idle"));  // the trigger was used up
}

TEST_F(AnimatorTest, PlaySpeedAndClips) {
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<SpriteRenderer>();
    auto* anim = eye->AddComponent<Animator>();
    anim->SetController(Blinker());
    anim->Play("Blink");
    EXPECT_TRUE(anim->IsName("Blink"));
    anim->speed = 2.0f;
    Step(2);  // 0.4 s of clip time: exit time reached
    // One more frame leaves room for the transition to be taken once the exit time is reached.
    Step();
    EXPECT_TRUE(anim->IsName("Idle"));
    // States are looked up by layer and name hash. The controller has Blink on layer 0 only, so
    // asking for layer 1 gives false rather than an error.
    EXPECT_TRUE(anim->HasState(0, Animator::StringToHash("Blink")));
    EXPECT_FALSE(anim->HasState(0, Animator::StringToHash("Wink")));
    EXPECT_FALSE(anim->HasState(1, Animator::StringToHash("Blink")));
    const auto clips = anim->clips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].name, "Blink");
    EXPECT_FLOAT_EQ(clips[0].length, 0.4f);
    // ASSERT, because the next line indexes the second entry. Parameters keep their order from the
    // JSON.
    ASSERT_EQ(anim->parameterCount(), 2);
    EXPECT_EQ(anim->parameters()[1].name, "Level");
}

TEST_F(AnimatorTest, ScaledAnimatorsFreezeAtTimeScaleZeroDialogsDoNot) {
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<SpriteRenderer>();
    auto* unitAnim = unit->AddComponent<Animator>("Unit");
    GameObject* dialog = GameObject::Create("Dialog");
    auto* group = dialog->AddComponent<CanvasGroup>();
    auto* dialogAnim = dialog->AddComponent<Animator>("Dialog");
    // The test never sets this mode; it comes with the "Dialog" controller, so dialogs can open
    // while the game is paused.
    EXPECT_EQ(dialogAnim->updateMode, AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    unitAnim->SetInteger("State", 1);
    dialogAnim->SetTrigger("Show");
    // Half a second of real time: the dialog finishes showing, while the unit's scaled delta is 0
    // and its State of 1 stays unread.
    Step(5);
    EXPECT_TRUE(unitAnim->IsName("Idle"));
    EXPECT_FALSE(dialogAnim->IsName("Idle"));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    dialogAnim->SetTrigger("Hide");
    Step(3);
    EXPECT_TRUE(dialogAnim->IsName("Hide"));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Time::SetTimeScale(1.0f);
    Step();
    // The value set during the pause was kept, so the first step with running time takes the
    // transition to Move.
    EXPECT_TRUE(unitAnim->IsName("Move"));
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultState) {
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<SpriteRenderer>();
    auto* anim = unit->AddComponent<Animator>("Unit");
    anim->SetInteger("State", 2);
    Step();
    EXPECT_TRUE(anim->IsName("Attack"));
    unit->SetActive(false);
    Step(3);  // an inactive animator is not stepped
    unit->SetActive(true);
    // Checked before any step: activation itself puts the animator back in its default state.
    // State is cleared to 0 as well, or the next step would go straight to Attack again.
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_EQ(anim->GetInteger("State"), 0);
    Step();
    EXPECT_TRUE(anim->IsName("Idle"));
    anim->SetEnabled(false);
    anim->SetInteger("State", 1);
    Step();
    EXPECT_TRUE(anim->IsName("Idle"));  // disabled: not stepped
}

TEST_F(AnimatorTest, ClonesAnimateThemselvesAndDestroyedAnimatorsAreDropped) {
    GameObject* tpl = GameObject::Create("Tpl");
    // The template is inactive before it gets its animator, so it never runs; each clone starts
    // animating when it is activated.
    tpl->SetActive(false);
    tpl->AddComponent<SpriteRenderer>();
    tpl->AddComponent<Animator>("Unit");
    GameObject* a = Object::Instantiate(tpl);
    GameObject* b = Object::Instantiate(tpl);
    a->SetActive(true);
    b->SetActive(true);
    a->GetComponent<Animator>()->SetInteger("State", 3);
    Step();
    EXPECT_TRUE(a->GetComponent<Animator>()->IsName("Win"));
    // Parameters belong to the instance: setting State on one clone leaves the other in Idle.
    EXPECT_TRUE(b->GetComponent<Animator>()->IsName("Idle"));
    Object::Destroy(a);
    Step(3);
    // Only the second clone is left: the destroyed one has been dropped and the inactive template
    // does not count.
    EXPECT_EQ(Animator::ActiveCount(), 1);
}

TEST_F(AnimatorTest, PartsAddedAfterTheAnimatorAreStillAnimated) {
    GameObject* unit = GameObject::Create("Unit");
    auto* anim = unit->AddComponent<Animator>("Unit");  // before its sprite renderer
    auto* sprite = unit->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color{1, 1, 1, 0.8f});
    anim->SetInteger("State", 4);
    // The first step enters Die, the next six run 0.6 s past its 0.5 s. Alpha going from 0.8 to 0
    // shows that the renderer added later was found.
    Step();
    Step(6);
    EXPECT_NEAR(sprite->color().a, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, MissingControllerIsHarmless) {
    GameObject* go = GameObject::Create("X");
    // Cleared just before the animator is added, so the error counted below comes from the unknown
    // controller name.
    Log::ResetCounts();
    auto* anim = go->AddComponent<Animator>("DoesNotExist");
    EXPECT_FALSE(anim->HasController());
    EXPECT_GE(Log::ErrorCount(), 1);
    // Without a controller, triggers and Play do nothing, queries return false, 0 or an empty
    // list, and stepping must not crash.
    anim->SetTrigger("Show");
    anim->Play("Idle");
    EXPECT_FALSE(anim->IsName("Idle"));
    EXPECT_EQ(anim->GetInteger("State"), 0);
    EXPECT_TRUE(anim->clips().empty());
    Step(2);
}

}  // namespace
