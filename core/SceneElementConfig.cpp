#include "core/SceneElementConfig.h"

#include "core/SceneElementManager.h"

namespace Zorvik {

std::vector<SceneElement*> SceneElementConfig::Elements() const {
    std::vector<SceneElement*> out;
    for (const auto& h : _elements)
        if (SceneElement* e = h.get()) out.push_back(e);
    return out;
}

void SceneElementConfig::Awake() { SceneElementManager::Instance().RegisterElements(Elements()); }

void SceneElementConfig::OnDestroy() {
    if (!SceneElementManager::IsCreated()) return;
    // Elements destroyed with this object are already unreadable through their
    // handles; unregister what can still be reached.
    for (const auto& h : _elements)
        if (SceneElement* e = h.get()) SceneElementManager::Instance().UnregisterElement(e);
}

}  // namespace Zorvik
