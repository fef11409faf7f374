/*
 * Hooks the UI refresh into the renderer's pre-build step; the function-local static registers it
 * once, however often Install runs.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

void UiSystem::Install() {
    static const int hook = RenderSystem::AddPreBuildHook(Refresh);
    (void)hook;
}

void UiSystem::Refresh() {
    Canvas::UpdateAllRoots();
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine
