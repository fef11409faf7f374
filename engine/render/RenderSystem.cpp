/*
 * Turns the registered renderers into draw lists and, for pictures, rasterises those lists in
 * software. A build runs the pre-build hooks first, then opens a draw pass, collects and sorts
 * what each camera sees, and lets the renderers append themselves to the list. BuildFrame draws
 * the lower layers of each camera, the overlays, then the upper layers; the single-camera captures
 * use a list of their own and leave the shared frame alone. Hooks, frame list and pass counter
 * live in one static state with no locking, so calls belong on one thread.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// lastPass only grows, so a value cached under an old pass number can't match a later pass. pass
// goes back to 0 between builds, while lastPass keeps the count.
struct RenderState {
    DrawList frame;
    std::map<int, std::function<void()>> preBuild;
    int nextHook = 1;
    uint64_t lastPass = 0;
    uint64_t pass = 0;  // nonzero while drawing
    int passDepth = 0;
};

// Built on the first call, so a hook registered from another file's static initialiser already
// finds it constructed.
RenderState& State() {
    static RenderState s;
    return s;
}

// One draw pass for the outermost scope; nested scopes share it.
struct PassScope {
    // Only the step from depth 0 takes a new number: BuildFrame opens pass 7, say, and the
    // DrawOverlays inside it raises the depth to 2 and still draws under 7.
    PassScope() {
        RenderState& s = State();
        if (s.passDepth++ == 0) s.pass = ++s.lastPass;
    }
    ~PassScope() {
        RenderState& s = State();
        if (--s.passDepth == 0) s.pass = 0;
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

// Hooks run in the order they were added, since ids rise and the map is sorted by id. Iterating a
// copy means a hook added meanwhile first runs at the next build.
void RunPreBuild() {
    auto hooks = State().preBuild;  // a hook may add another
    for (auto& [id, fn] : hooks) fn();
}

using SortKey = std::tuple<int, int, uint64_t, int, int, uint64_t>;

// With a group, the group's layer, order and id come first, so its members stay together and their
// own layer and order count only among themselves. A group at layer 1, order 5 has all its members
// before a lone renderer at layer 1, order 6, even a member whose own order is 9.
SortKey KeyOf(Renderer* r) {
    const int layer = r->sortingLayerID(), order = r->sortingOrder();
    const uint64_t seq = r->instanceId();
    if (SortingGroup* g = r->sortingGroup()) return {g->sortingLayerID(), g->sortingOrder, g->instanceId(), layer, order, seq};
    return {layer, order, seq, 0, 0, seq};
}

// The sorting layer a renderer draws on: its sorting group's, else its own.
int EffectiveLayer(Renderer* r) {
    if (SortingGroup* g = r->sortingGroup()) return g->sortingLayerID();
    return r->sortingLayerID();
}

// Checked at collection time, so a renderer still in the registry but destroyed, disabled or under
// an inactive object is passed over.
bool Usable(Renderer* r) {
    return r && !r->IsDestroyed() && r->gameObject() && r->gameObject()->activeInHierarchy() && r->enabled();
}

}  // namespace

int RenderSystem::AddPreBuildHook(std::function<void()> fn) {
    const int id = State().nextHook++;
    State().preBuild[id] = std::move(fn);
    return id;
}

uint64_t RenderSystem::DrawPass() { return State().pass; }

namespace {

using CameraItems = std::vector<std::pair<SortKey, Renderer*>>;

// The renderers `camera` draws in `pass`, sorted. With `above`, one walk fills
// both halves: the BelowOverlays ones into `items`, the AboveOverlays ones there.
void CollectCamera(const Camera& camera, RenderSystem::CameraPass pass, CameraItems& items, CameraItems* above) {
    using CameraPass = RenderSystem::CameraPass;
    // The fallback camera is recognised by address. It ignores culling masks and also takes the
    // camera canvases that name no camera, which no other camera would draw.
    const bool fallback = &camera == &Camera::Fallback();
    const int firstAbove = SortingLayers::FirstAboveOverlays();
    for (Renderer* r : Renderer::All()) {
        if (!Usable(r)) continue;
        switch (r->Space()) {
            case RenderSpace::Overlay: continue;
            case RenderSpace::CameraCanvas:
                if (r->SpaceCamera() != &camera && !(fallback && !r->SpaceCamera())) continue;
                break;
            case RenderSpace::World: {
                const int layer = r->gameObject()->layer();
                // Masking with 31 keeps the shift within the 32 bits of the mask; layer 5 tests
                // bit 5.
                if (!fallback && !(camera.cullingMask & (1u << (layer & 31)))) continue;
                break;
            }
        }
        // When both halves are wanted, pass is not looked at: each renderer goes to one of the two
        // lists.
        if (above) {
            (EffectiveLayer(r) >= firstAbove ? *above : items).emplace_back(KeyOf(r), r);
            continue;
        }
        if (pass != CameraPass::All) {
            const bool isAbove = EffectiveLayer(r) >= firstAbove;
            if (isAbove != (pass == CameraPass::AboveOverlays)) continue;
        }
        items.emplace_back(KeyOf(r), r);
    }
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(items.begin(), items.end(), byKey);
    if (above) std::stable_sort(above->begin(), above->end(), byKey);
}

// Clears the camera's viewport (when asked and the camera clears) and draws `items` in it.
void DrawCameraItems(DrawList& list, const Camera& camera, bool clear, const CameraItems& items) {
    // Viewports count y from the bottom and the draw list from the top, so the top edge is screen
    // height minus yMax. On a 1920 high screen a viewport at y 960, 960 high, starts at list y 0.
    const Rect pr = camera.pixelRect();
    const float sh = static_cast<float>(Screen::height());
    if (clear && camera.clearFlags == CameraClearFlags::SolidColor) {
        Color bg = camera.backgroundColor;
        // An opaque fill, so a translucent background colour doesn't let earlier cameras show
        // through.
        bg.a = 1;
        list.AddSolidRect(pr.x, sh - pr.yMax(), pr.width, pr.height, bg.ToColor32());
    }
    if (items.empty() && !clear) return;
    const bool fullScreen = pr.x <= 0 && pr.y <= 0 && pr.width >= Screen::width() && pr.height >= Screen::height();
    // The camera's clip narrows whatever clip the list already had, and the old one is put back
    // afterwards so that later cameras and overlays aren't cut to this viewport.
    const ClipRect previous = list.BaseClip();
    if (!fullScreen)
        list.SetBaseClip(previous.Intersect({static_cast<int>(pr.x), static_cast<int>(sh - pr.yMax()),
                                             static_cast<int>(pr.width), static_cast<int>(pr.height)}));
    for (auto& [key, r] : items) r->Render(list, &camera);
    list.SetBaseClip(previous);
}

}  // namespace

void RenderSystem::DrawCamera(DrawList& list, const Camera& camera, bool clear, CameraPass pass) {
    const PassScope drawPass;
    CameraItems items;
    CollectCamera(camera, pass, items, nullptr);
    DrawCameraItems(list, camera, clear, items);
}

// Overlays ignore sorting layers and groups: sorting order decides, then instance id. They get a
// null camera.
void RenderSystem::DrawOverlays(DrawList& list) {
    const PassScope pass;
    std::vector<std::pair<std::tuple<int, uint64_t>, Renderer*>> items;
    for (Renderer* r : Renderer::All())
        if (Usable(r) && r->Space() == RenderSpace::Overlay) items.push_back({{r->sortingOrder(), r->instanceId()}, r});
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, r] : items) r->Render(list, nullptr);
}

// The returned list is the shared one, and the next BuildFrame clears and refills it, so use it
// before then.
const DrawList& RenderSystem::BuildFrame() {
    // Hooks run before the pass opens, because layout may still change what renderers cache for
    // the length of a pass.
    RunPreBuild();
    const PassScope pass;
    DrawList& list = State().frame;
    list.Clear();
    const auto cameras = Camera::allCameras();
    auto active = [](const Camera* c) { return c->gameObject() && c->gameObject()->activeInHierarchy(); };
    // Each camera's renderers are sorted once: the ones below the overlays draw
    // now, the ones on the layers above them after the overlays.
    std::vector<const Camera*> drawn;
    // With no cameras at all, the fallback's background becomes the list's clear colour, so its
    // viewport isn't filled again below. If cameras exist but none is active, the frame is black
    // with just the overlays.
    if (cameras.empty()) {
        list.SetClearColor(Camera::Fallback().backgroundColor);
        drawn.push_back(&Camera::Fallback());
    } else {
        list.SetClearColor(Color::Black());
        for (Camera* c : cameras)
            if (active(c)) drawn.push_back(c);
    }
    std::vector<CameraItems> above(drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        CameraItems below;
        CollectCamera(*drawn[i], CameraPass::All, below, &above[i]);
        DrawCameraItems(list, *drawn[i], !cameras.empty(), below);
    }
    DrawOverlays(list);
    // No clearing in this second round: it would paint over the lower layers and the overlays.
    for (size_t i = 0; i < drawn.size(); ++i) DrawCameraItems(list, *drawn[i], false, above[i]);
    return list;
}

void RenderSystem::PrepareFrame() { RunPreBuild(); }

std::shared_ptr<Texture> RenderSystem::RasteriseFrame() {
    const DrawList& list = BuildFrame();
    return SoftwareRasterizer::Render(list, Screen::width(), Screen::height());
}

bool RenderSystem::Screenshot(const std::filesystem::path& path) { return SavePicture(BuildFrame(), path); }

bool RenderSystem::SavePicture(const DrawList& list, const std::filesystem::path& path) {
    auto image = SoftwareRasterizer::Render(list, Screen::width(), Screen::height());
    if (!image || !image->SavePng(path)) {
        Log::Error("[Render] screenshot failed: " + path.string());
        return false;
    }
    Log::Info("[Render] screenshot " + path.string());
    return true;
}

namespace {
// The scale is held to 0.05..1 and a side never drops below one pixel: 1080x1920 at 0.25 gives
// 270x480. At nearly full scale the same texture is returned, not a copy.
std::shared_ptr<Texture> Downscale(const std::shared_ptr<Texture>& full, float scale) {
    scale = std::clamp(scale, 0.05f, 1.0f);
    if (scale >= 0.999f) return full;
    const int w = std::max(1, static_cast<int>(full->Width() * scale));
    const int h = std::max(1, static_cast<int>(full->Height() * scale));
    return SoftwareRasterizer::Resize(*full, w, h);
}
}  // namespace

// Overlay canvases are left out; the camera's layers above them are drawn in their normal sorted
// place.
std::shared_ptr<Texture> RenderSystem::CaptureCamera(const Camera& camera, float scale) {
    RunPreBuild();
    DrawList list;
    list.SetClearColor(Color::Black());
    DrawCamera(list, camera, true);
    return Downscale(SoftwareRasterizer::Render(list, Screen::width(), Screen::height()), scale);
}

// Works in two steps: the camera is rasterised at screen size, then that picture is stretched over
// the whole target as one rect. The proportions change if the target's aspect differs from the
// screen's.
void RenderSystem::DrawCameraInto(const Camera& camera, Texture& target) {
    RunPreBuild();
    DrawList list;
    list.SetClearColor(Color::Clear());  // a camera that does not clear leaves the target showing through
    DrawCamera(list, camera, true);
    std::shared_ptr<const Texture> full = SoftwareRasterizer::Render(list, Screen::width(), Screen::height());
    DrawList over;
    over.AddRect(full, 0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height()), 0, 0, 1, 1,
                 {255, 255, 255, 255});
    SoftwareRasterizer::Draw(over, target, false);
}

}  // namespace engine
