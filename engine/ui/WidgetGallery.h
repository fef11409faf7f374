#pragma once
// A test screen holding every widget and placeholder kind: world sprites
// (gears, troops, bases, projectiles, coins, gems) under the main camera, and
// an overlay canvas with buttons, toggles, a slider driving image fills,
// an input field, vertical and nested horizontal scroll views, layout groups,
// rich, CJK, best-fit and shadowed texts and a canvas-group fade.
namespace engine {

class WidgetGallery {
public:
    static constexpr const char* kSceneName = "WidgetGallery";
    // Registers the scene builder under kSceneName.
    static void Register();
    // Builds the objects into the scene under construction.
    static void Build();
};

}  // namespace engine
