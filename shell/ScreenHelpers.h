#pragma once
// Small steps the shell's feature screens share: show or hide what a handle
// names, set a text when it is there, and whether the back key is the screen's.
#include <string>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "shell/UIController.h"
#include "shell/UIManager.h"

namespace Quillet {

// Activates or deactivates the object (or the component's object) when it is there.
template <class T>
void SetActive(const engine::Handle<T>& handle, bool active) {
    if (T* target = handle.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            target->SetActive(active);
        else
            target->gameObject()->SetActive(active);
    }
}

inline void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

// The back key belongs to a screen that does not ignore it and is the top screen of its layer.
inline bool TakesBackKey(const UIController* screen) {
    const UIManager* manager = UIManager::Instance();
    return screen && !screen->IgnoredBackKey() && manager && manager->IsActiveOnTop(screen);
}

}  // namespace Quillet
