#pragma once
// Ties the UI into rendering: before each draw-list build (and before hit tests
// and queries), canvas roots follow the screen and layout groups/fitters run.
// Installed on the first canvas that wakes, or by Display::Open.
namespace engine {

class UiSystem {
public:
    static void Install();
    // Canvas roots, then layout, then roots again (layout may resize a root's children).
    static void Refresh();
};

}  // namespace engine
