/*
 * Registers UIManager with runtime reflection under the shell's assembly name, moving the finished
 * assembly in.
 */
#include "shell/ShellRuntimeTypes.h"

#include "core/RuntimeReflectionUtility.h"
#include "shell/UIManager.h"

void RegisterShellRuntimeTypes() {
    RuntimeAssembly shell{"Gearfront.Shell, Version=1.0.0", {}};
    shell.Add<Quillet::UIManager>();
    RuntimeReflectionUtility::RegisterAssembly(std::move(shell));
}
