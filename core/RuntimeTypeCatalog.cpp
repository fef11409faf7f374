// The core module as the runtime type scan lists it; every other subsystem
// registers its own module when the game starts.
#include "core/ElementBehavior.h"
#include "core/RecycleScrollRect.h"
#include "core/RuntimeReflectionUtility.h"
#include "core/SceneElement.h"
#include "core/SceneElementConfig.h"
#include "core/TimeManager.h"

// Builds a one-entry list holding core's types. Add records a closed type together with a thrower
// that IsAssignableTo catches by base pointer, so the base test needs no instance. The two entries
// marked Interface fail IsClass, which keeps them out of the deriving-from listings.
std::vector<RuntimeAssembly> BuiltInRuntimeAssemblies() {
    using Kind = RuntimeTypeInfo::Kind;
    std::vector<RuntimeAssembly> modules;

    RuntimeAssembly core{"Gearfront.Core, Version=1.0.0", {}};
    core.Add<Zorvik::SceneElement>()
        .Add<Zorvik::MonitorSceneElement>()
        .Add<Zorvik::SceneElementConfig>()
        .Add<Zorvik::ElementSharedBehavior>()
        .Add<Zorvik::IElementComponent>(Kind::Interface)
        .Add<Zorvik::IElementComponents>(Kind::Interface)
        .Add<Zorvik::ElementModel>()
        .Add<Pellam::Time::TimeManager>()
        .Add<Pellam::RecycleScroll::RecycleCell>()
        .Add<Pellam::RecycleScroll::RecycleScrollRect>()
        .Add<Pellam::RecycleScroll::RecycleCellData>();
    // An open template is not a C++ type whose pointer could be thrown, so it is entered by name
    // alone; with ThrowPointer empty, IsAssignableTo returns false for every base.
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementBehavior`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementUI`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementSubUI`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementComponent`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementComponents`1"));
    modules.push_back(std::move(core));

    return modules;
}
