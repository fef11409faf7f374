/*
 * Routes clicks into Press, which drops them unless the object is active and IsInteractable()
 * holds.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
