/*
 * Finds the canvas that governs a nested one, maps points between world, screen and draw-list
 * space, fits root rects to the screen and walks the UI tree. Most queries go through the root
 * canvas, whose render mode and camera decide the mapping. Render and CollectGraphics share one
 * recursive walk, so both meet graphics in the same order with the same clip. Root and drawing
 * canvas are kept per canvas and checked against two version counters.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnEnable() {
    // Can change the root of every canvas below, so all kept roots must be looked up again.
    CanvasesChanged();
    Renderer::OnEnable();
    UiSystem::Install();
}

void Canvas::OnDisable() {
    CanvasesChanged();
    Renderer::OnDisable();
}

bool Canvas::isRootCanvas() const {
    if (const RootCache* cache = KeptRoots()) return cache->root == this;
    for (const GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Keeps climbing past the first match, so the outermost enabled canvas wins; disabled ones are
// stepped over.
Canvas* Canvas::FindRoot() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

// With a root A, an overriding B below it and a plain C below B, C is drawn by B, the nearest
// canvas that overrides or is root.
const Canvas* Canvas::FindDrawing() const {
    if (overrideSorting_) return this;
    for (const GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled())
            if (c->overrideSorting_ || c->isRootCanvas()) return c;
    return this;
}

namespace {
// Starts at 1 because a fresh RootCache holds 0 and must not match.
uint64_t g_canvasVersion = 1;
}

void Canvas::CanvasesChanged() { ++g_canvasVersion; }

const Canvas::RootCache* Canvas::KeptRoots() const {
    // Enabled on an active object: every change above it comes through a
    // canvas' enable or disable, a new parent or a destroyed component.
    if (!registered()) return nullptr;
    const uint64_t hierarchy = SceneGraph::HierarchyVersion();
    if (roots_.hierarchy != hierarchy || roots_.canvases != g_canvasVersion) {
        // Both searches only climb; the isRootCanvas calls inside may refresh the caches of
        // canvases above, never this one.
        roots_.root = FindRoot();
        roots_.drawing = FindDrawing();
        roots_.hierarchy = hierarchy;
        roots_.canvases = g_canvasVersion;
    }
    return &roots_;
}

Canvas* Canvas::rootCanvas() const {
    const RootCache* cache = KeptRoots();
    return cache ? cache->root : FindRoot();
}

const Canvas* Canvas::DrawingCanvas() const {
    const RootCache* cache = KeptRoots();
    return cache ? cache->drawing : FindDrawing();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::WorldSpace) return 1.0f;
    if (CanvasScaler* s = root->GetComponent<CanvasScaler>(); s && s->enabled())
        return s->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return 1.0f;
}

RectTransform* Canvas::rectTransform() const { return detail::CachedCast<RectTransform>(transform()); }

Vector2 Canvas::size() const {
    if (RectTransform* rt = rectTransform()) return rt->rect().size();
    return {};
}

const Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
        case RenderMode::WorldSpace: return root->worldCamera_.get() ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Camera* cam = EventCamera();
    const Canvas* root = rootCanvas();
    // A null camera has two meanings: on a world canvas none was found and the fallback projects,
    // otherwise world space already is screen space.
    if (!cam) {
        if (root->renderMode_ == RenderMode::WorldSpace) cam = &Camera::Fallback();
        else return {world.x, world.y};
    }
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector2 Canvas::WorldToDraw(Vector3 world) const {
    const Vector2 s = WorldToScreen(world);
    // Draw-list y runs down from the top: on a 1920 high screen, screen y 1900 becomes 20.
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Camera* cam = EventCamera();
    const Canvas* root = rootCanvas();
    if (!cam) {
        if (root->renderMode_ != RenderMode::WorldSpace) return {screen.x, screen.y, 0};
        cam = &Camera::Fallback();
    }
    const float z = root->transform() ? root->transform()->position().z : 0;
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The root's depth replaces the one from the camera, which puts the point on the canvas plane.
    w.z = z;
    return w;
}

Rect Canvas::pixelRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    const auto c = rt->GetWorldCorners();
    const Vector2 a = WorldToScreen(c[0]), b = WorldToScreen(c[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Worked case, a 540 x 960 screen with a 1080 x 1920 reference and no camera: s is 0.5, the size
// 1080 x 1920, the position (270, 480) and the scale 0.5. Nested and world canvases keep their own
// placement.
void Canvas::UpdateRoot() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (renderMode_ == RenderMode::WorldSpace) return;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const float s = scaleFactor();
    const Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    if (rt->anchorMin() != Vector2{0.5f, 0.5f} || rt->anchorMax() != Vector2{0.5f, 0.5f})
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({sw / s, sh / s});
    if (rt->localRotation() != Quaternion::identity()) rt->SetLocalRotation(Quaternion::identity());
    if (!cam) {
        const Vector3 pos{sw * 0.5f, sh * 0.5f, 0};
        if (rt->position() != pos) rt->SetPosition(pos);
        if (rt->localScale() != Vector3{s, s, 1}) rt->SetLocalScale({s, s, 1});
    } else {
        const Vector3 cp = cam->transform() ? cam->transform()->position() : Vector3{};
        const Vector3 c = cam->ViewportToWorldPoint({0.5f, 0.5f, 0});
        const Vector3 pos{c.x, c.y, cp.z + planeDistance};
        // World units per canvas unit: with 0.01 units per pixel and s = 0.5, k is 0.005, so 1080
        // canvas units span 5.4 world units, or 540 pixels.
        const float k = cam->UnitsPerPixel() * s;
        if (rt->position() != pos) rt->SetPosition(pos);
        if (rt->localScale() != Vector3{k, k, k}) rt->SetLocalScale({k, k, k});
    }
}

void Canvas::UpdateAllRoots() {
    for (Renderer* r : Renderer::All())
        if (auto* c = detail::CachedCast<Canvas>(r)) c->UpdateRoot();
}

RenderSpace Canvas::Space() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return RenderSpace::Overlay;
        // Without its camera such a canvas is drawn as an overlay, in step with UpdateRoot and
        // WorldToScreen, which then use screen pixels.
        case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get() ? RenderSpace::CameraCanvas : RenderSpace::Overlay;
        case RenderMode::WorldSpace: return RenderSpace::World;
    }
    return RenderSpace::Overlay;
}

Camera* Canvas::SpaceCamera() const { return rootCanvas()->worldCamera_.get(); }

namespace {

// Inherited state, passed down by value so that a change for one child's subtree does not reach
// its siblings.
struct WalkState {
    float alpha = 1;
    ClipRect clip;
    bool blocks = true;
};

// Bounding box of the four projected corners in whole draw-list pixels; a rotated mask thus clips
// to its box, not its outline.
ClipRect ClipOf(const Canvas& canvas, const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& p : c) {
        const Vector2 d = canvas.WorldToDraw(p);
        x0 = std::min(x0, d.x); y0 = std::min(y0, d.y); x1 = std::max(x1, d.x); y1 = std::max(y1, d.y);
    }
    // NaN becomes 0 and huge values are clamped first, since converting an out-of-range float to
    // int is undefined. Halves round up: 2.5 gives 3, -0.5 gives 0.
    auto px = [](float v) { return v == v ? static_cast<int>(std::floor(std::clamp(v, -1.0e8f, 1.0e8f) + 0.5f)) : 0; };
    const int ix0 = px(x0), iy0 = px(y0), ix1 = px(x1), iy1 = px(y1);
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// Depth first, an object before its children and siblings in list order, so later graphics lie on
// top. An inactive or destroyed object ends its whole branch.
template <class F>
void Walk(const Canvas& canvas, const GameObject* o, WalkState st, bool isStart, F& visit) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return;
    // An overriding canvas draws its own tree; the start is exempt because it may be such a canvas
    // itself.
    if (!isStart)
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    o->ForEachComponent<CanvasGroup>([&st](CanvasGroup* g) {
        if (!g->enabled()) return;
        // Below a combined 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents.
        st.alpha = g->ignoreParentGroups ? g->alpha() : st.alpha * g->alpha();
        st.blocks = g->ignoreParentGroups ? g->blocksRaycasts : st.blocks && g->blocksRaycasts;
    });
    bool hideOwnGraphic = false;
    Mask* mask = o->GetComponent<Mask>();
    RectMask2D* rectMask = o->GetComponent<RectMask2D>();
    if ((mask && mask->enabled()) || (rectMask && rectMask->enabled())) {
        // Set before the visit, so the clip holds for the object's own graphics as well as its
        // children.
        if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) st.clip = st.clip.Intersect(ClipOf(canvas, *rt));
        hideOwnGraphic = mask && mask->enabled() && !mask->showMaskGraphic;
    }
    o->ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->enabled()) visit(g, st, hideOwnGraphic);
    });
    for (const auto& child : o->children()) Walk(canvas, child.get(), st, false, visit);
}

// The walk applies the canvas' own groups, so this starts at the parent; starting at the canvas
// would count them twice.
WalkState StartState(const Canvas& canvas) {
    WalkState st;
    if (const GameObject* parent = canvas.gameObject()->parent()) {
        st.alpha = CanvasGroup::AlphaAt(parent);
        st.blocks = CanvasGroup::BlocksRaycastsAt(parent);
    }
    return st;
}

}  // namespace

void Canvas::Render(DrawList& list, const Camera*) {
    if (DrawingCanvas() != this || !gameObject()) return;
    UpdateRoot();
    auto visit = [&](Graphic* g, const WalkState& st, bool hidden) {
        if (hidden || st.alpha <= 0.001f) return;
        if (st.clip.Enabled() && (st.clip.width <= 0 || st.clip.height <= 0)) return;
        auto d = g->ComputeDraw(*this);
        if (!d) return;
        d->tint = Color{1, 1, 1, st.alpha};
        d->clip = st.clip;
        g->DrawGraphic(list, *d);
    };
    Walk(*this, gameObject(), StartState(*this), true, visit);
}

std::vector<Canvas::GraphicEntry> Canvas::CollectGraphics() const {
    std::vector<GraphicEntry> out;
    if (!gameObject()) return out;
    // The draw-time tests do not apply here: graphics hidden by their mask, fully transparent or
    // clipped away stay in the list.
    auto visit = [&](Graphic* g, const WalkState& st, bool) { out.push_back({g, st.clip, st.blocks}); };
    Walk(*this, gameObject(), StartState(*this), true, visit);
    return out;
}

std::vector<Canvas*> Canvas::TopmostFirst() {
    // Rank: overlays above camera canvases; cameras by depth; then layer, order.
    using Rank = std::tuple<int, float, int, int, uint64_t>;
    std::vector<std::pair<Rank, Canvas*>> items;
    for (Renderer* r : Renderer::All()) {
        auto* c = detail::CachedCast<Canvas>(r);
        if (!c || c->IsDestroyed() || !c->gameObject() || !c->gameObject()->activeInHierarchy()) continue;
        if (c->DrawingCanvas() != c) continue;
        const RenderSpace space = c->Space();
        const Camera* cam = c->EventCamera();
        const int tier = space == RenderSpace::Overlay ? 1 : 0;
        // Compared left to right, highest first. The layer counts as 0 for overlays, so sorting
        // order ranks them; the instance id settles ties, the larger going first.
        items.push_back({{tier, cam ? cam->depth : 0.0f, tier ? 0 : c->sortingLayerID(), c->sortingOrder(), c->instanceId()}, c});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Canvas*> out;
    for (auto& [rank, c] : items) out.push_back(c);
    return out;
}

}  // namespace engine
