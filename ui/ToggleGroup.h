#pragma once
// Keeps one ToggleButton of a list on: when a member turns on, every other
// member is turned off and OnToggleChange reports the member's index.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "ui/ToggleButton.h"

class ToggleGroup : public engine::Component {
    GF_COMPONENT(ToggleGroup, "ToggleGroup")
public:
    ToggleGroup() { OnToggleChange.Listen([](int) {}); }
    ToggleGroup(const ToggleGroup& other);

    // The list index of the member that was turned on.
    engine::Event<int> OnToggleChange;

    std::vector<engine::Handle<ToggleButton>> _buttons;

    // Exactly the member at index on (objects refreshed), raising nothing; an
    // index outside the list turns every member off.
    void Init(int index);
    // Appends a member; it takes part from the group's next enabling on.
    void AddToggle(ToggleButton* button);
    void SwithOtherOff(const ToggleButton* onTarget);
    void ToggleChange(bool isOn, ToggleButton* button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> memberSubs_;
};
