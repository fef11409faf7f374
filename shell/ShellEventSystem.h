#pragma once
// The shell's event-system object: while it is active the UI takes pointers,
// while it is inactive no pointer reaches any UI (the screen manager's
// SetUIInteractable switches it). Input comes back when it is destroyed.
#include "engine/scene/Component.h"

namespace Quillet {

class ShellEventSystem : public engine::Component {
    GF_COMPONENT(ShellEventSystem, "Quillet.ShellEventSystem")
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Quillet
