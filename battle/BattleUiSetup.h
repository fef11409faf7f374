#pragma once
// The battle's shop, HUD and result views: their templates, the hooks through
// which the battle scene opens them, and the views the "Game" scene holds.
//
// Call Register() once at start-up, before the first scene loads. The views of the
// scene (HUD with its sell zone, money flights, fly layer, damage numbers) are
// built by BuildSceneViews(); it runs by itself when the scene "Game" has loaded
// and none is there yet, and the scene may call it earlier.
namespace engine {
class GameObject;
}

class BattleUiSetup {
public:
    static void Register();
    // Builds the views under a new root of the active scene unless an InGameUI is
    // there already. Returns the root (or null when it did nothing).
    static engine::GameObject* BuildSceneViews();

    // Template paths.
    static constexpr const char* HudTemplate = "UIPrefabs/InGameUI";

private:
    static void RegisterDialogTemplates();
    static void RegisterHudTemplate();
};
