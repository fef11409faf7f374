#pragma once
// Clickable widget: onClick runs its template-bound listeners first, then the
// runtime ones in insertion order; RemoveAllListeners drops runtime ones only.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    GF_COMPONENT(Button, "Engine.Button")
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code (tests, keyboard): same checks as a pointer click.
    void Press();
};

}  // namespace engine
