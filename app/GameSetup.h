#pragma once
// What the executable registers before the first scene: the game's scenes and
// the start hooks, in order.
#include <string>

// Registers every scene builder of the game.
void RegisterGameScenes();
// Registers the hooks that run before the first scene loads.
void RegisterBeforeFirstSceneHooks();
// The scene the game starts in.
std::string FirstSceneName();
