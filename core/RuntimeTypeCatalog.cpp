// The game's own code modules as the runtime type scan lists them.
#include "core/ElementBehavior.h"
#include "core/RecycleScrollRect.h"
#include "core/RuntimeReflectionUtility.h"
#include "core/SceneElement.h"
#include "core/SceneElementConfig.h"
#include "core/TimeManager.h"
#include "shell/UIManager.h"
#include "ui/AssitanceScrollRect.h"
#include "ui/ContentSlideRegulator.h"
#include "ui/CustomToggle.h"
#include "ui/LocalizationDialog.h"
#include "ui/LocalizedText.h"
#include "ui/RecycleScrollSample.h"
#include "ui/SafeAreaFitters.h"
#include "ui/SayChildScrollRect.h"
#include "ui/ScreenFitters.h"
#include "ui/ScrollViewEntryMover.h"
#include "ui/SmartLocalizedText.h"
#include "ui/SwitchToggle.h"
#include "ui/ToggleGroup.h"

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
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementBehavior`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementUI`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementSubUI`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementComponent`1"));
    core.Types.push_back(RuntimeTypeInfo::OpenGeneric("Zorvik.ElementComponents`1"));
    modules.push_back(std::move(core));

    RuntimeAssembly ui{"Gearfront.UI, Version=1.0.0", {}};
    ui.Add<ToggleButton>()
        .Add<ToggleGroup>()
        .Add<CustomToggleButton>()
        .Add<CustomToggleGroup>()
        .Add<SwitchToggle>()
        .Add<LocalizedText>()
        .Add<LocalizedFontText>()
        .Add<SmartLocalizedText>()
        .Add<SafeAreaFitSize>()
        .Add<SafeAreaFitStretch>()
        .Add<SafeAreaFitStretchAll>()
        .Add<FullSafeAreaPortrait>()
        .Add<ScreenOrientationChangeFitCanvas>()
        .Add<FixBGFitHeight>()
        .Add<IpadScaler>()
        .Add<ScreenFitPad>()
        .Add<ContentSizeFitterUpdater>()
        .Add<ShadowFitter>()
        .Add<AssitanceScrollRect>()
        .Add<ContentSlideRegulator>()
        .Add<Page>()
        .Add<SayChildScrollRect>()
        .Add<ScrollViewEntryMover>()
        .Add<SampleEntry>()
        .Add<SampleEntryData>()
        .Add<Demo>()
        .Add<LocalizationDialog>()
        .Add<LocalizationLanguageButton>();
    modules.push_back(std::move(ui));

    RuntimeAssembly shell{"Gearfront.Shell, Version=1.0.0", {}};
    shell.Add<UIManager>();
    modules.push_back(std::move(shell));
    return modules;
}
