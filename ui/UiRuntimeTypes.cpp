/*
 * Builds one list of UI types by hand and passes it to the runtime type registry in a single call.
 */
#include "ui/UiRuntimeTypes.h"

#include "core/RuntimeReflectionUtility.h"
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

void RegisterUiRuntimeTypes() {
    // Nothing is gathered automatically: a type left out of the chain below is missing from the
    // assembly that gets registered.
    RuntimeAssembly ui{"Gearfront.UI, Version=1.0.0", {}};
    // Add fills `ui` in place, and the chain's own result is dropped. ToggleButton has no include
    // of its own here; it comes in through ToggleGroup.h.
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
    // Comes after the last Add, because the move gives the list away and `ui` is a local that ends
    // with this function.
    RuntimeReflectionUtility::RegisterAssembly(std::move(ui));
}
