#pragma once
// The boot scene "Loading" and what it brings in: the parts of the persistent
// "BasicComponent" template that belong to the dialog and screen kit (the dialog
// manager, the full-screen fade, the toast, the BasicComponent root component)
// and the common dialog templates.
class BootScene {
public:
    static constexpr const char* Name = "Loading";

    // Registers everything below that is not registered yet.
    static void Register();
    // The "BasicComponent" template (when missing) and its kit parts.
    static void RegisterBasicComponentParts();
    // Builds the boot scene's objects (the scene builder).
    static void Build();
};
