#pragma once
// A test scene for the physics layer: boxes on the four "Solider" layers rain
// onto a ground (same-layer boxes stack, boxes of different layers pass
// through each other, all land on the ground) and one orange box can be
// dragged with the mouse and thrown.
namespace engine {

// Registers the scene "PhysicsDemo" (idempotent).
void RegisterPhysicsDemoScene();

}  // namespace engine
