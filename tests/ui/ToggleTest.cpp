/*
 * Drives toggle buttons, their group, a sliding switch and a custom group, and checks both the
 * resulting state and the exact order of the callbacks. The fixture adds three buttons to an
 * inactive group, subscribes to everything, turns the first button on silently and only then
 * enables the group, which links the members to it. From there a click or SetIsOn passes through a
 * member to the group, which turns the previous member off and reports the new index. Tests that
 * look at a second action clear the record in between.
 */
#include <string>
#include <vector>

#include "UiKitTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "ui/CustomToggle.h"
#include "ui/SwitchToggle.h"
#include "ui/ToggleGroup.h"

using engine::GameObject;

namespace {

// A group of three buttons, each with an on and an off object; every callback
// writes one line into a shared record, in order.
class Toggles : public uikit_test::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        GameObject* groupObj = GameObject::Create("Group");
        // Members are linked when the group is enabled, so the group stays inactive until all
        // three have been added.
        groupObj->SetActive(false);
        group = groupObj->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* b = GameObject::Create("Button" + std::to_string(i), groupObj);
            auto* button = b->AddComponent<engine::Button>();
            auto* t = b->AddComponent<ToggleButton>();
            t->_button = button;
            t->_onObject = GameObject::Create("On", b);
            t->_offObject = GameObject::Create("Off", b);
            members.push_back(t);
            group->AddToggle(t);
            // The index is captured by value because i changes with the loop. Callbacks land in
            // one shared record, which makes the order between members and group visible.
            subs.push_back(t->OnChange.Add([this, i](bool on, ToggleButton*) {
                record.push_back("member" + std::to_string(i) + (on ? ":on" : ":off"));
            }));
        }
        subs.push_back(group->OnToggleChange.Add([this](int index) { record.push_back("group:" + std::to_string(index)); }));
        // Reset raises no callback, so each test starts with member 0 on and an empty record.
        members[0]->Reset(true);
        groupObj->SetActive(true);
    }
    // Checks both objects, so a button that shows On and Off together, or neither, fails for
    // either state.
    static bool Shows(ToggleButton* t, bool on) {
        return t->_onObject->activeSelf() == on && t->_offObject->activeSelf() == !on;
    }
    // Goes through the engine button, as a real click would, and so also covers the member's own
    // subscription to it.
    void Click(int i) { members[i]->_button->Press(); }

    ToggleGroup* group = nullptr;
    std::vector<ToggleButton*> members;
    std::vector<engine::Subscription> subs;
    std::vector<std::string> record;
};

TEST_F(Toggles, ClickingAnotherMemberTurnsTheOnOneOffFirstThenReportsItsIndex) {
    Click(2);
    // The clicked member reports first, then the one that lost its place, and the group comes
    // last, when exactly one member is on.
    EXPECT_EQ(record, (std::vector<std::string>{"member2:on", "member0:off", "group:2"}));
    EXPECT_TRUE(Shows(members[0], false));
    EXPECT_TRUE(Shows(members[2], true));
    record.clear();
    // A member that is already on ignores the click, because _canCancel is not set.
    Click(2);
    EXPECT_TRUE(record.empty());
}

TEST_F(Toggles, InitSelectsSilently) {
    group->Init(1);
    EXPECT_TRUE(record.empty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shows(members[i], i == 1)) << i;
    // An index past the last member is no error here: it turns all three off, again without a
    // callback.
    group->Init(5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(members[i]->IsOn()) << i;
    EXPECT_TRUE(record.empty());
}

TEST_F(Toggles, ACancellableMemberTurnsOffWithoutAGroupReport) {
    members[1]->_canCancel = true;
    Click(1);
    record.clear();
    // With _canCancel a second click turns the member off and leaves the group with none selected.
    // The group reports only a member that comes on.
    Click(1);
    EXPECT_EQ(record, (std::vector<std::string>{"member1:off"}));
    for (ToggleButton* t : members) EXPECT_FALSE(t->IsOn());
}

TEST_F(Toggles, SettingFromCodeBehavesLikeAClick) {
    members[1]->SetIsOn(true);
    EXPECT_EQ(record, (std::vector<std::string>{"member1:on", "member0:off", "group:1"}));
    record.clear();
    // Unlike a click, switching off from code works without _canCancel, and the group still stays
    // silent.
    members[1]->SetIsOn(false);
    EXPECT_EQ(record, (std::vector<std::string>{"member1:off"}));
}

TEST_F(Toggles, ResetShowsTheStateWithoutCallbacks) {
    members[2]->Reset(true);
    EXPECT_TRUE(Shows(members[2], true));
    EXPECT_TRUE(record.empty());
}

TEST_F(Toggles, AMemberAddedWhileEnabledJoinsAtTheNextEnabling) {
    GameObject* b = GameObject::Create("Late", group->gameObject());
    // This member has no button and no on or off object, so SetIsOn must cope with those fields
    // being empty.
    auto* late = b->AddComponent<ToggleButton>();
    group->AddToggle(late);
    late->SetIsOn(true);
    EXPECT_TRUE(members[0]->IsOn());  // not linked yet
    // Turning the group off and on links every member it now holds, and the late one gets index 3.
    group->SetEnabled(false);
    group->SetEnabled(true);
    members[1]->SetIsOn(true);
    EXPECT_FALSE(late->IsOn());
    record.clear();
    late->SetIsOn(true);
    EXPECT_EQ(record.back(), "group:3");
}

TEST_F(Toggles, ADisabledGroupHearsNothing) {
    group->SetEnabled(false);
    Click(1);
    EXPECT_EQ(record, (std::vector<std::string>{"member1:on"}));
    // With the group disabled nobody enforces a single choice, so members 0 and 1 are both on.
    EXPECT_TRUE(members[0]->IsOn());
}

TEST_F(Toggles, SwitchReportsOnlyAfterItsSlide) {
    GameObject* s = GameObject::Create("Switch");
    s->SetActive(false);
    auto* sw = s->AddComponent<SwitchToggle>();
    auto* button = s->AddComponent<engine::Button>();
    GameObject* knobObj = GameObject::CreateWith<engine::RectTransform>("Knob", s);
    auto* knob = static_cast<engine::RectTransform*>(knobObj->transform());
    auto* onImage = engine::UiFactory::CreateImage("OnImage", s, "", {0, 0}, {10, 10});
    auto* offImage = engine::UiFactory::CreateImage("OffImage", s, "", {0, 0}, {10, 10});
    sw->_btnToggle = button;
    sw->_toggleToy = knob;
    sw->_onImage = onImage;
    sw->_offImage = offImage;
    s->SetActive(true);
    std::vector<bool> reports;
    auto sub = sw->OnValueChange.Add([&](bool on) { reports.push_back(on); });

    // Init also slides the knob, to -1 for on, but never reports; only a press does.
    sw->Init(true);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, -1.0f);
    EXPECT_TRUE(onImage->gameObject()->activeSelf());
    EXPECT_FALSE(offImage->gameObject()->activeSelf());
    EXPECT_TRUE(reports.empty());

    button->Press();
    // The state flips with the press, while listeners hear of it after the slide: not yet at 0.25
    // s, but by 0.6 s.
    EXPECT_FALSE(sw->IsOn);
    Seconds(0.25);
    EXPECT_TRUE(reports.empty());
    Seconds(0.35);
    EXPECT_EQ(reports, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 1.0f);
    EXPECT_TRUE(offImage->gameObject()->activeSelf());
}

TEST_F(Toggles, CustomGroupReportsOnNoticesOnly) {
    GameObject* g = GameObject::Create("CustomGroup");
    g->SetActive(false);
    auto* cg = g->AddComponent<CustomToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        engine::Toggle* t = engine::UiFactory::CreateToggle("T" + std::to_string(i), g, "", {0, 0});
        toggles.push_back(t);
        // The buttons are entered while the group is inactive, so that they are in place when it
        // is enabled.
        cg->_buttons.emplace_back(t->gameObject()->AddComponent<CustomToggleButton>());
    }
    g->SetActive(true);
    std::vector<int> reports;
    auto sub = cg->OnToggleChange.Add([&](int i) { reports.push_back(i); });
    cg->SelectToggle(1);
    EXPECT_TRUE(toggles[1]->isOn());
    // Turning a toggle off adds no report, so the record keeps the single entry from the
    // selection.
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(reports, (std::vector<int>{1}));
    // Two toggles make 2 the first invalid index. This group throws, whereas ToggleGroup's Init
    // accepts any such index and selects nothing.
    EXPECT_THROW(cg->SelectToggle(2), std::out_of_range);
}

}  // namespace
