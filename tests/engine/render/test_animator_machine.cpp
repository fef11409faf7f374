/*
 * Builds animator controllers from JSON text and drives machines made from them with explicit time
 * steps. The fixture gives a test its own machine on kUnit: a test sets parameters, calls Step and
 * then reads the state, because a parameter takes effect at the next step and not when it is set.
 * The parse tests check what FromJson refuses and which values it fills in by itself. The last two
 * tests load controllers by name, so they depend on that content being found at run time.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/AnimatorMachine.h"

using engine::AnimatorController;
using engine::AnimatorMachine;
using Json = nlohmann::ordered_json;

namespace {

// A rejected controller is reported through EXPECT_TRUE, which records the failure but lets the
// test go on, and the result is then null. The text itself must be well-formed JSON, since
// Json::parse throws on a syntax error before FromJson is reached.
std::shared_ptr<const AnimatorController> Build(const char* text) {
    std::string error;
    auto c = AnimatorController::FromJson(Json::parse(text), "Test", &error);
    EXPECT_TRUE(c.has_value()) << error;
    return c ? std::make_shared<const AnimatorController>(std::move(*c)) : nullptr;
}

// A unit-like machine: int "State" picks the state from anywhere; "Hit" plays a
// one-shot "Flinch" that returns to Idle on exit time.
constexpr const char* kUnit = R"({
  "parameters": [ {"name": "State", "type": "int"}, {"name": "Hit", "type": "trigger"},
                  {"name": "Speed", "type": "float", "default": 1.5}, {"name": "Jump", "type": "bool"} ],
  "clips": [ {"name": "Idle", "length": 1.0, "loop": true,
              "tracks": [ {"property": "scale", "keys": [ {"t": 0, "v": 1}, {"t": 1, "v": 2} ]} ]},
             {"name": "Flinch", "length": 0.5,
              "tracks": [ {"property": "alpha", "keys": [ {"t": 0, "v": 1}, {"t": 0.5, "v": 0} ]} ]} ],
  "defaultState": "Idle",
  "states": [
    {"name": "Move"},
    {"name": "Idle", "clip": "Idle", "transitions": [ {"to": "Flinch", "conditions": [ {"parameter": "Hit"} ]} ]},
    {"name": "Flinch", "clip": "Flinch", "transitions": [ {"to": "Idle", "hasExitTime": true, "exitTime": 1} ]},
    {"name": "Die"}
  ],
  "anyState": [
    {"to": "Move", "conditions": [ {"parameter": "State", "mode": "equals", "threshold": 1} ]},
    {"to": "Die", "conditions": [ {"parameter": "State", "mode": "equals", "threshold": 4} ]}
  ]
})";

class AnimatorMachineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }
    // The member initializer runs before SetUp, so the machine is built while console logging is
    // still on. googletest makes a new fixture object for each test, so parameters and state do
    // not carry over.
    AnimatorMachine m{Build(kUnit)};
};

// Idle is second in the states list, after Move, so starting there shows that defaultState is
// followed and not the list order.
TEST_F(AnimatorMachineTest, StartsInTheDefaultStateWithDefaults) {
    EXPECT_TRUE(m.IsName("Idle"));
    EXPECT_EQ(m.currentStateHash(), AnimatorController::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(m.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(m.GetInteger("State"), 0);
    ASSERT_EQ(m.parameters().size(), 4u);
    EXPECT_EQ(m.parameters()[1].name, "Hit");
}

TEST_F(AnimatorMachineTest, IntConditionSwitchesStates) {
    m.SetInteger("State", 1);
    EXPECT_TRUE(m.IsName("Idle"));  // nothing changes before the next step
    EXPECT_TRUE(m.Step(0.016f));
    EXPECT_TRUE(m.IsName("Move"));
    // An any-state transition into the current state does not restart it.
    const int serial = m.stateSerial();
    // State is still 1, so the condition for Move still holds. The false result and the unchanged
    // serial tell a state that is kept from one that is entered again.
    EXPECT_FALSE(m.Step(0.016f));
    EXPECT_EQ(m.stateSerial(), serial);
    m.SetInteger("State", 4);
    m.Step(0.016f);
    EXPECT_TRUE(m.IsName("Die"));
    m.SetInteger("State", 3);  // no transition for 3
    m.Step(0.016f);
    EXPECT_TRUE(m.IsName("Die"));
}

TEST_F(AnimatorMachineTest, TriggerIsConsumedOnceAndExitTimeReturns) {
    m.SetTrigger("Hit");
    EXPECT_TRUE(m.GetBool("Hit"));
    m.Step(0.1f);
    EXPECT_TRUE(m.IsName("Flinch"));
    EXPECT_FALSE(m.GetBool("Hit"));  // consumed by the transition
    m.Step(0.3f);
    EXPECT_TRUE(m.IsName("Flinch"));  // 0.3 of 0.5 s: exit time 1 not reached
    // Flinch has now run 0.3 + 0.25 = 0.55 s on a 0.5 s clip, a normalized time of 1.1, so exit
    // time 1 is passed.
    m.Step(0.25f);
    EXPECT_TRUE(m.IsName("Idle"));
    // The trigger does not fire a second time.
    m.Step(0.1f);
    EXPECT_TRUE(m.IsName("Idle"));
}

// A trigger is cleared by the transition that uses it, not by the end of a step, so one set in a
// state without a matching transition stays pending until ResetTrigger.
TEST_F(AnimatorMachineTest, TriggerWaitsUntilAStateUsesIt) {
    m.SetInteger("State", 1);
    m.Step(0.1f);
    m.SetTrigger("Hit");  // Move has no transition on Hit: the trigger stays set
    m.Step(0.1f);
    EXPECT_TRUE(m.IsName("Move"));
    EXPECT_TRUE(m.GetBool("Hit"));
    m.ResetTrigger("Hit");
    EXPECT_FALSE(m.GetBool("Hit"));
}

TEST_F(AnimatorMachineTest, PlayJumpsAndClipTimeWrapsOrClamps) {
    // The second argument is a normalized start time: 0.5 of the 0.5 s clip gives a clip time of
    // 0.25 s.
    m.Play("Flinch", 0.5f);
    EXPECT_TRUE(m.IsName("Flinch"));
    EXPECT_FLOAT_EQ(m.ClipTime(), 0.25f);
    m.Play(AnimatorController::StringToHash("Idle"));
    // Clip time wraps on a looping clip while normalizedTime keeps counting: after 2.5 s on the 1
    // s clip they read 0.5 and 2.5.
    m.Step(2.5f);
    EXPECT_TRUE(m.IsName("Idle"));
    EXPECT_NEAR(m.ClipTime(), 0.5f, 1e-5f);  // looping clip of 1 s
    EXPECT_NEAR(m.normalizedTime(), 2.5f, 1e-5f);
    EXPECT_TRUE(m.HasState("Die"));
    EXPECT_TRUE(m.HasState(AnimatorController::StringToHash("Move")));
    EXPECT_FALSE(m.HasState("Fly"));
    m.Play("Fly");  // unknown: warning, state kept
    EXPECT_TRUE(m.IsName("Idle"));
}

TEST_F(AnimatorMachineTest, UnknownOrMistypedParametersChangeNothing) {
    m.SetInteger("Missing", 3);
    EXPECT_EQ(m.GetInteger("Missing"), 0);
    // A converting setter would leave 2 in State; a setter of the wrong type has to drop the value
    // instead.
    m.SetFloat("State", 2.0f);  // State is an int
    EXPECT_EQ(m.GetInteger("State"), 0);
    EXPECT_FALSE(m.HasParameter("Missing"));
    EXPECT_TRUE(m.HasParameter("Jump"));
}

TEST_F(AnimatorMachineTest, ResetRestoresDefaultStateAndParameters) {
    m.SetInteger("State", 4);
    m.SetFloat("Speed", 9.0f);
    // The step takes the machine to Die, so Reset has a changed state to undo as well as changed
    // parameters. If State stayed at 4, the following step would lead straight back to Die.
    m.Step(0.1f);
    m.Reset();
    EXPECT_TRUE(m.IsName("Idle"));
    EXPECT_FLOAT_EQ(m.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(m.GetInteger("State"), 0);
}

TEST(AnimatorControllerParse, BrokenContentIsRejectedWithAReason) {
    // These texts are valid JSON, so the refusal has to come from FromJson. In order: no states, a
    // transition to an unknown state, an unknown clip, an unknown parameter type, mode "if" on an
    // int, a transition with neither condition nor exit time, a bad track, and a root that is not
    // an object.
    const char* cases[] = {
        R"({"states": []})",
        R"({"states": [ {"name": "A", "transitions": [ {"to": "B", "hasExitTime": true} ]} ]})",
        R"({"states": [ {"name": "A", "clip": "Nope"} ]})",
        R"({"parameters": [ {"name": "P", "type": "vector"} ], "states": [ {"name": "A"} ]})",
        R"({"parameters": [ {"name": "P", "type": "int"} ],
            "states": [ {"name": "A", "transitions": [ {"to": "A", "conditions": [ {"parameter": "P", "mode": "if"} ]} ]} ]})",
        R"({"states": [ {"name": "A", "transitions": [ {"to": "A"} ]} ]})",
        R"({"clips": [ {"name": "C", "tracks": [ {"property": "colour", "keys": [ {"t": 0, "v": [1, 2]} ]} ]} ],
            "states": [ {"name": "A", "clip": "C"} ]})",
        R"([1, 2])",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(Json::parse(text), "Bad", &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AnimatorControllerParse, ClipLengthDefaultsToTheLastKey) {
    auto c = Build(R"({"clips": [ {"name": "C", "tracks": [
        {"property": "sprite", "keys": [ {"t": 0, "v": "a"}, {"t": 0.75, "v": "b"} ]},
        {"property": "color", "keys": [ {"t": 0, "v": "#FF000080"}, {"t": 0.5, "v": [0, 1, 0]} ]} ]} ],
        "states": [ {"name": "A", "clip": "C"} ]})");
    ASSERT_TRUE(c);
    const auto& clip = c->clips[0];
    // The clip gives no length, so the latest key of the two tracks decides: 0.75 from the sprite
    // track, not 0.5 from the color track.
    EXPECT_FLOAT_EQ(clip.length, 0.75f);
    // Sprite keys hold until the next one: at 0.5 the key at 0.75 has not been reached, and past
    // the last key its sprite stays.
    EXPECT_EQ(*clip.tracks[0].SpriteAt(0.5f), "a");
    EXPECT_EQ(*clip.tracks[0].SpriteAt(0.8f), "b");
    ASSERT_EQ(clip.tracks[1].channels.size(), 4u);
    // The hex color ends in 80, which is 128 of 255, so alpha starts near 0.502 and rises to 1 at
    // the second key.
    EXPECT_NEAR(clip.tracks[1].channels[3].Evaluate(0.0f), 128.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(clip.tracks[1].channels[3].Evaluate(0.5f), 1.0f, 1e-5f);  // alpha filled in as 1
}

TEST(AnimatorControllerParse, ShippedControllersLoad) {
    for (const char* name : {"Unit", "Dialog", "Fade", "GiftJump", "TabIcon"}) {
        auto c = AnimatorController::Load(name);
        ASSERT_TRUE(c) << name;
    }
    auto unit = AnimatorController::Load("Unit");
    for (const char* s : {"Idle", "Move", "Attack", "Win", "Die"}) EXPECT_GE(unit->FindState(s), 0) << s;
    EXPECT_GE(unit->FindParameter("State"), 0);
    auto dialog = AnimatorController::Load("Dialog");
    EXPECT_GE(dialog->FindParameter("Show"), 0);
    EXPECT_GE(dialog->FindParameter("Hide"), 0);
    // Logging is off just for the two loads that are meant to fail. The checks in between are
    // EXPECTs, which do not leave the test, so the console is switched on again even when one
    // fails.
    engine::Log::SetConsoleEnabled(false);
    EXPECT_FALSE(AnimatorController::Load("../secrets"));
    EXPECT_FALSE(AnimatorController::Load("NoSuchController"));
    engine::Log::SetConsoleEnabled(true);
}

// Unit: State 0..4 = Idle, Move, Attack, Win, Die; Dialog: Show/Hide triggers.
TEST(AnimatorControllerParse, ShippedUnitAndDialogBehave) {
    AnimatorMachine unit(AnimatorController::Load("Unit"));
    const char* names[] = {"Idle", "Move", "Attack", "Win", "Die"};
    // Move comes up twice and Idle is reached from Move, so the states must be able to follow one
    // another in either direction, not just upwards. The value doubles as the index into names.
    for (int s : {1, 2, 1, 0, 3}) {
        unit.SetInteger("State", s);
        unit.Step(0.02f);
        EXPECT_TRUE(unit.IsName(names[s])) << s;
    }
    AnimatorMachine dialog(AnimatorController::Load("Dialog"));
    dialog.SetTrigger("Show");
    dialog.Step(0.02f);
    EXPECT_TRUE(dialog.IsName("Show"));
    // A full second without a trigger must not close the dialog; leaving Show takes the Hide
    // trigger.
    dialog.Step(1.0f);
    EXPECT_FALSE(dialog.IsName("Hide"));
    dialog.SetTrigger("Hide");
    dialog.Step(0.02f);
    EXPECT_TRUE(dialog.IsName("Hide"));
    dialog.Step(0.3f);
    EXPECT_TRUE(dialog.IsName("Hide"));  // a hidden dialog stays hidden
    EXPECT_FALSE(dialog.GetBool("Show"));
}

}  // namespace
