#pragma once
// The UI module as the runtime type scan lists it.

// Adds the module to the scan's list; the game calls it once at start.
void RegisterUiRuntimeTypes();
