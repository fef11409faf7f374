#pragma once
// The boot scene's persistent objects. BasicCheck brings in, once per process,
// the template "BasicComponent" (job runner, pools, dialog manager, fade and
// toast) and the kept object "IAPManager".
#include "core/MonoSingleton.h"
#include "engine/scene/Component.h"

class BasicCheck : public engine::Component {
    GF_COMPONENT(BasicCheck, "BasicCheck")

public:
    static constexpr const char* BasicComponentPath = "BasicComponent";

protected:
    // When created: instantiates the template unless a copy is loaded already.
    // The root's flag is set here, at once, so two checks created before the
    // copy has started still make one copy.
    void Awake() override;
};

// The root component of the "BasicComponent" template.
class BasicComponent : public engine::Component {
    GF_COMPONENT(BasicComponent, "BasicComponent")

protected:
    // The first frame: the root exists, the object is kept, the flag is set.
    void Start() override;
};

// Marks a scene's start object; no behaviour.
class AppStarter : public engine::Component {
    GF_COMPONENT(AppStarter, "AppStarter")
};

// The kept purchase holder "IAPManager"; no behaviour.
class IAPManager final : public MonoSingleton<IAPManager> {
    GF_COMPONENT(IAPManager, "IAPManager")
};
