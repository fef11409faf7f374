#pragma once
// What the game runs before its first scene: the kit's start hook, and the
// application root built as soon as the first scene has woken.
void InstallGameStartHooks();
