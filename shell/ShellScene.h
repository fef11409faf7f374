#pragma once
// The developer scene "Shell" (--scene Shell): it hosts the meta-feature shell
// the way an embedding game would: a scene camera, the shell's root (screen
// manager, canvas, layers), its services (sound, application object, game-mode
// container), the feature managers and, as its first screen, the main menu
// that leads to every feature and to the gallery of the shell's screens.
#include <string>

#include "engine/scene/Component.h"

namespace Quillet {

class ShellScene {
public:
    static constexpr const char* Name = "Shell";
    static constexpr const char* ServicesName = "QuilletServices";
    static constexpr const char* MusicId = "MenuMusic";

    // Registers the scene and the shell's templates (a second call keeps the first).
    static void Register();
    // Builds the scene's objects into the scene under construction.
    static void Build();
};

// Starts the shell's services and opens the first screen.
class ShellSceneStart : public engine::Component {
    GF_COMPONENT(ShellSceneStart, "Quillet.ShellSceneStart")
protected:
    void Start() override;
};

}  // namespace Quillet
