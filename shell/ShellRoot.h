#pragma once
// The shell's standing objects, built in code the way the shell's scene holds
// them: the UI camera, the main canvas (camera space, portrait fitter) with its
// game rectangle, the four layers and the safe-area bars, the event system and
// the screen manager on the root; the shell's services join the same root.
#include <string>

#include "engine/scene/GameObject.h"
#include "shell/UIManager.h"

namespace Quillet {

struct ShellRootLayout {
    static constexpr const char* RootName = "QuilletShell";
    static constexpr const char* BaseUIPath = "UIPrefabs";
    static constexpr float UICameraDepth = 10.0f;
    static constexpr float PlaneDistance = 10.0f;
};

class ShellRoot {
public:
    // Builds the root in the scene under construction and wakes it; returns its manager.
    static UIManager* Build();
    // The layer transforms' names, in layer order.
    static const char* LayerName(int layer);
};

}  // namespace Quillet
