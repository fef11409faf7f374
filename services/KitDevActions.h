#pragma once
// The kit operations that nothing in the game calls, as buttons of the developer
// services screen (--scene DevServices): "Register user" runs the registration
// client, "Post feedback" sends a sample feedback message. Results are written to
// the screen's event log.
namespace Orvane::GameOps {

// Adds the buttons; call before the first scene loads.
void RegisterKitDevActions();

}  // namespace Orvane::GameOps
