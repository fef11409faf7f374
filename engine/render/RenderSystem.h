#pragma once
// Builds the frame's draw list: cameras by depth (each clears its viewport and
// draws the world renderers and camera canvases it sees, sorted by sorting
// layer, order in layer and sorting group), then overlay canvases by sorting
// order, then what the cameras see on the layers drawn above the overlays.
// Back ends present the list; screenshots rasterise it in software.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem {
public:
    // Rebuilds and returns the frame list.
    static const DrawList& BuildFrame();
    // The work a build runs before drawing (layout), without drawing: what a
    // frame that nobody presents still needs.
    static void PrepareFrame();
    // Full-screen software rasterisation of a freshly built frame.
    static std::shared_ptr<Texture> RasteriseFrame();
    // Writes a PNG of the screen (screen pixel size). False with a logged error on failure.
    static bool Screenshot(const std::filesystem::path& path);
    // Rasterises a list at the screen's size into a PNG; logged like Screenshot.
    static bool SavePicture(const DrawList& list, const std::filesystem::path& path);
    // What one camera shows, `scale` times the screen size.
    static std::shared_ptr<Texture> CaptureCamera(const Camera& camera, float scale);
    // Draws what one camera shows over `target`'s pixels, scaled to the target's size.
    static void DrawCameraInto(const Camera& camera, Texture& target);

    // Work run before every build (layout passes: the UI registers its rebuild here).
    static int AddPreBuildHook(std::function<void()> fn);

    // Which renderers a camera draws: those below the overlay canvases, those on
    // the layers drawn above them (SortingLayers::FirstAboveOverlays), or all.
    enum class CameraPass { BelowOverlays, AboveOverlays, All };

    // Nonzero while a draw list is being built, the same number for the whole
    // build: what cannot change while renderers draw (a camera's mapping, a
    // canvas' root) may be kept for the pass under this number.
    static uint64_t DrawPass();

    // Appends the drawing of one camera (clear + sorted renderers) to a list.
    static void DrawCamera(DrawList& list, const Camera& camera, bool clear, CameraPass pass = CameraPass::All);
    static void DrawOverlays(DrawList& list);
};

}  // namespace engine
