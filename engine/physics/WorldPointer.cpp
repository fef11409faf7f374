/*
 * Finds the world object under a screen point and offers that search to WorldPicking as its
 * handler. A pick converts the point through the main camera, tests the physics world's colliders
 * one by one and keeps the hit with the greatest sorting key. Keys are tuples compared from left
 * to right, so a field counts when those before it are equal.
 */
#include "engine/physics/WorldPointer.h"

#include <tuple>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldPicking.h"

namespace engine {

namespace {

bool g_installed = false;

const Camera& MainCamera() {
    if (Camera* c = Camera::main()) return *c;
    return Camera::Fallback();
}

// Sorting key of one renderer, as the render pass orders it.
using Key = std::tuple<int, int, int, int, int, uint64_t>;

// The nearest enabled sorting group decides, starting at the renderer's own object; groups further
// up play no part. Its layer and order come before the renderer's, so a group at order 5 beats a
// lone renderer at order 4 on the same layer, whatever the orders inside it.
Key KeyOf(const Renderer* r) {
    for (GameObject* o = r->gameObject(); o; o = o->parent())
        if (SortingGroup* g = o->GetComponent<SortingGroup>(); g && g->enabled())
            return {1, SortingLayers::IndexOf(g->sortingLayerName), g->sortingOrder,
                    SortingLayers::IndexOf(r->sortingLayerName()), r->sortingOrder(), r->instanceId()};
    const int layer = SortingLayers::IndexOf(r->sortingLayerName());
    return {1, layer, r->sortingOrder(), 0, 0, r->instanceId()};
}

Key KeyOf(const Collider2D* c) {
    const GameObject* o = c->gameObject();
    std::vector<Renderer*> rs;
    for (Renderer* r : o->GetComponentsInChildren<Renderer>())
        if (r->enabled()) rs.push_back(r);
    if (rs.empty())
        if (Renderer* r = o->GetComponentInParent<Renderer>(); r && r->enabled()) rs.push_back(r);
    // The leading 0 ranks below the 1 in a renderer's key, so a collider with nothing drawn loses
    // to a drawn one.
    Key best{0, 0, 0, 0, 0, c->instanceId()};
    for (Renderer* r : rs) best = std::max(best, KeyOf(r));
    // Ties between objects: the later collider is drawn later.
    std::get<5>(best) = std::max(std::get<5>(best), c->instanceId());
    return best;
}

}  // namespace

void WorldPointer::Install() {
    WorldPicking::SetHandler([](Vector2 p) { return WorldPointer::Hit(p); });
    g_installed = true;
}

// Leaves a handler set by someone else in place, and installs again if ours has been cleared
// since.
void WorldPointer::EnsureInstalled() {
    if (g_installed && WorldPicking::HasHandler()) return;
    if (!WorldPicking::HasHandler()) Install();
}

Vector2 WorldPointer::ScreenToWorld(Vector2 screen) {
    const Vector3 w = MainCamera().ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

Collider2D* WorldPointer::HitCollider(Vector2 screen) {
    const Camera& cam = MainCamera();
    const Vector2 world = ScreenToWorld(screen);
    Collider2D* best = nullptr;
    Key bestKey{};
    for (Collider2D* c : PhysicsWorld::Instance().colliders()) {
        if (c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        // Layer 3 passes when bit 3 (value 8) of the mask is set.
        if (!((cam.cullingMask >> c->gameObject()->layer()) & 1u)) continue;
        if (!c->OverlapPoint(world)) continue;
        const Key k = KeyOf(c);
        // The first hit is taken whatever its key; on equal keys the collider listed earlier
        // stays.
        if (!best || k > bestKey) {
            best = c;
            bestKey = k;
        }
    }
    return best;
}

GameObject* WorldPointer::Hit(Vector2 screen) {
    Collider2D* c = HitCollider(screen);
    return c ? c->gameObject() : nullptr;
}

}  // namespace engine
