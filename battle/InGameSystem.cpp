#include "battle/InGameSystem.h"

InGameSystem::InGameSystem() { gearDragEventPointerId = -1; }

void InGameSystem::Init() {}
