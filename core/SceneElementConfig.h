#pragma once
// Registers the scene elements listed on it when it is created, in the
// registry's three passes, and unregisters them when it is destroyed.
#include <vector>

#include "core/SceneElement.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class SceneElementConfig final : public engine::Component {
    GF_COMPONENT(SceneElementConfig, "Zorvik.SceneElementConfig")
public:
    std::vector<engine::Handle<SceneElement>> _elements;
    std::vector<SceneElement*> Elements() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zorvik
