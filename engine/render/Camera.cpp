/*
 * Keeps the list of enabled cameras and converts points between world, viewport, screen and
 * draw-list space. OnEnable and Unregister maintain the list that main and allCameras read. The
 * conversions rest on the camera position, orthographicSize and pixelRect; WorldToScreenPoint and
 * WorldToDraw take them from ViewForDraw, which keeps one view per draw pass, while the others
 * read them at each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

// registered_ and the cached view are left at their defaults: a copied registered_ would make
// OnEnable return early and keep the clone out of the list.
Camera::Camera(const Camera& o)
    : Component(o), CameraSettings(o) {}

// The list holds raw pointers, so a camera must leave it before it is gone.
Camera::~Camera() { Unregister(); }

void Camera::OnEnable() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
    if (!registered_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    registered_ = false;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->gameObject() || c->IsDestroyed()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (!c->IsDestroyed()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

const Camera& Camera::Fallback() {
    // Built once and kept for the process (never placed in a scene).
    return EngineContext::State<Camera, StateLifetime::Process>();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::UnitsPerPixel() const {
    const Rect r = pixelRect();
    // A size of 9.6 on 1920 pixels gives 19.2 / 1920 = 0.01, the same value used when the height
    // is zero.
    return r.height > 0 ? orthographicSize * 2.0f / r.height : 0.01f;
}

static Vector3 CameraPosition(const Camera& c) {
    // The fixed position lets the conversions work for a camera that has no object or transform.
    return c.gameObject() && c.transform() ? c.transform()->position() : Vector3{0, 0, -10};
}

Camera::View Camera::CurrentView() const {
    View v;
    v.position = CameraPosition(*this);
    v.pixels = pixelRect();
    v.halfHeight = orthographicSize;
    v.halfWidth = orthographicSize * (v.pixels.height > 0 ? v.pixels.width / v.pixels.height : 1.0f);
    v.screenHeight = static_cast<float>(Screen::height());
    return v;
}

const Camera::View& Camera::ViewForDraw() const {
    const uint64_t pass = RenderSystem::DrawPass();
    // Pass 0 means the view is read afresh at each call. Within any other pass the first call
    // fixes it, and a camera moved later in that pass keeps its old view.
    if (pass == 0 || drawViewPass_ != pass) {
        drawView_ = CurrentView();
        drawViewPass_ = pass;
    }
    return drawView_;
}

// World -> viewport -> screen.
Vector3 Camera::ToScreen(const View& v, Vector3 world) {
    // With halfWidth 5 and the camera at x 0, world x 2.5 gives (2.5 + 5) / 10 = 0.75, three
    // quarters across the viewport.
    const Vector3 vp{(world.x - v.position.x + v.halfWidth) / (2 * v.halfWidth),
                     (world.y - v.position.y + v.halfHeight) / (2 * v.halfHeight), world.z - v.position.z};
    return {v.pixels.x + vp.x * v.pixels.width, v.pixels.y + vp.y * v.pixels.height, vp.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 cp = CameraPosition(*this);
    const float hh = orthographicSize, hw = orthographicSize * aspect();
    return {(world.x - cp.x + hw) / (2 * hw), (world.y - cp.y + hh) / (2 * hh), world.z - cp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ToScreen(ViewForDraw(), world); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 cp = CameraPosition(*this);
    const float hh = orthographicSize, hw = orthographicSize * aspect();
    // Undoes WorldToViewportPoint: with hw 5 and the camera at x 0, 0.75 gives -5 + 7.5 = 2.5.
    return {cp.x - hw + v.x * 2 * hw, cp.y - hh + v.y * 2 * hh, cp.z + v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector2 Camera::WorldToDraw(Vector3 world) const {
    const View& view = ViewForDraw();
    const Vector3 s = ToScreen(view, world);
    // Draw lists count y downwards: on a 1920-pixel-high screen, s.y 1900 becomes 20.
    return {s.x, view.screenHeight - s.y};
}

std::shared_ptr<Texture> Camera::RenderOnce(float scale) const {
    return RenderSystem::CaptureCamera(*this, scale);
}

void Camera::RenderOnce(RenderTexture& target) const { RenderSystem::DrawCameraInto(*this, target); }

}  // namespace engine
