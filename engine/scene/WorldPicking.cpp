/*
 * Holds one handler for the whole process; setting another replaces it, and an empty one makes
 * Pick answer null.
 */
#include "engine/scene/WorldPicking.h"

namespace engine {

namespace {
WorldPicking::Handler& Slot() {
    static WorldPicking::Handler handler;
    return handler;
}
}  // namespace

void WorldPicking::SetHandler(Handler handler) { Slot() = std::move(handler); }
bool WorldPicking::HasHandler() { return static_cast<bool>(Slot()); }
GameObject* WorldPicking::Pick(Vector2 screenPoint) { return Slot() ? Slot()(screenPoint) : nullptr; }

}  // namespace engine
