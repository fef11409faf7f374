/*
 * Derives the target graphic's tint from the interactable and pressed state. Changes go through
 * ApplyState, which recomputes the tint from scratch, and LateUpdate repeats it each frame to pick
 * up canvas group, color or transition changes made without a call here.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // Dropping the press keeps the widget from looking pressed when it is made interactable again.
    if (!v) pressed_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && enabled() && gameObject() && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic must be reset before target_ changes, or it would keep its last tint.
    if (Graphic* old = targetGraphic()) old->SetStateTint(Color::White());
    target_ = g;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    pressed_ = false;
    // A disabled component leaves its graphic untinted rather than in disabledColor.
    if (Graphic* g = targetGraphic()) g->SetStateTint(Color::White());
}

void Selectable::LateUpdate() { ApplyState(); }

void Selectable::ApplyState() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        g->SetStateTint(Color::White());
        return;
    }
    const Color c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    g->SetStateTint(c);
}

}  // namespace engine
