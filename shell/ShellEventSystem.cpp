/*
 * Switches pointer input with the component, and back on at destruction so that a disabled state
 * cannot outlive it.
 */
#include "shell/ShellEventSystem.h"

#include "engine/ui/Pointers.h"

namespace Quillet {

void ShellEventSystem::OnEnable() { engine::Pointers::SetEnabled(true); }
void ShellEventSystem::OnDisable() { engine::Pointers::SetEnabled(false); }
void ShellEventSystem::OnDestroy() { engine::Pointers::SetEnabled(true); }

}  // namespace Quillet
