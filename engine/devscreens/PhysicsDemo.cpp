/*
 * Builds a physics playground in code: a ground, two side walls, one box the pointer can drag, and
 * a spawner. DemoSpawner adds boxes from its Update and removes those that drop out of the world,
 * while DemoDragBox reacts to pointer events and switches its body between kinematic and dynamic.
 * BuildScene installs the pointer support that dragging relies on, then creates the objects that
 * carry these components.
 */
#include "engine/devscreens/PhysicsDemo.h"

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Pointers.h"

namespace engine {

namespace {

// Name and colour share an index, so both tables must keep the same length and order; Spawn uses
// one pick for the two.
const char* const kLayers[] = {"Solider1", "Solider2", "Solider3", "Solider4"};
const Color kLayerColours[] = {{0.35f, 0.65f, 1.0f}, {0.45f, 0.85f, 0.4f}, {0.95f, 0.8f, 0.25f}, {0.85f, 0.4f, 0.9f}};

// Finds the layer by name, or gives the fallback slot that name. If "Solider3" is unknown, its
// first box names layer 10 (8 + 2), and later lookups find it. The fallbacks in use, 8 to 11 for
// boxes and 12 for the ground, do not overlap.
int LayerOrDefault(const char* name, int fallback) {
    const int l = Layers::NameToLayer(name);
    if (l >= 0) return l;
    Layers::SetName(fallback, name);
    return fallback;
}

// A solid rectangle of `size` world units under `parent` (the white sprite is 4 px = 0.04 units).
SpriteRenderer* Visual(GameObject* parent, Vector2 size, Color colour, int order) {
    GameObject* v = GameObject::Create("Visual", parent);
    // A width of 0.9 gives a scale of 22.5. It is set on a child object so that the parent's
    // collider keeps its own size.
    v->transform()->SetLocalScale({size.x / 0.04f, size.y / 0.04f, 1});
    auto* sr = v->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprites::White());
    sr->SetColor(colour);
    sr->SetSortingOrder(order);
    return sr;
}

// Picked up by the pointer: follows it while dragged, thrown with its last speed.
class DemoDragBox final : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler,
                          public IEndDragHandler {
    GF_COMPONENT(DemoDragBox, "Engine.PhysicsDemoDragBox")
public:
    void OnPointerDown(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& e) override {
        if (auto* rb = GetComponent<Rigidbody2D>()) {
            // Kinematic while held, so gravity does not pull the box away from the pointer.
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            rb->SetVelocity({0, 0});
        }
        last_ = WorldPointer::ScreenToWorld(e.position);
        speed_ = {};
    }
    void OnDrag(PointerEventData& e) override {
        const Vector2 w = WorldPointer::ScreenToWorld(e.position);
        // The 1 ms floor avoids a division by zero. Moving 0.2 units in 0.02 s gives 10 units per
        // second.
        const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
        speed_ = (w - last_) / dt;
        last_ = w;
        lastDragTime_ = Time::unscaledTime();
        if (auto* rb = GetComponent<Rigidbody2D>())
            rb->MovePosition(w);
        else
            transform()->SetPosition({w.x, w.y, 0});
    }
    void OnEndDrag(PointerEventData& e) override {
        auto* rb = GetComponent<Rigidbody2D>();
        if (!rb) return;
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        // Held still before letting go: dropped, not thrown.
        if (Time::unscaledTime() - lastDragTime_ > 0.1f) speed_ = {};
        // Caps the throw at 12 units per second and keeps its direction: (9, 12) has length 15, is
        // scaled by 0.8 and becomes (7.2, 9.6). The zero test avoids 0 / 0, and a cancelled drag
        // just drops the box.
        const float m = speed_.magnitude();
        rb->SetVelocity(e.cancelled || m == 0 ? Vector2{} : speed_ * (std::min(m, 12.0f) / m));
    }

private:
    Vector2 last_{};
    Vector2 speed_{};
    float lastDragTime_ = 0;
};

// Drops a box every 0.5 s on a random "Solider" layer; removes boxes that fell off.
class DemoSpawner final : public Component {
    GF_COMPONENT(DemoSpawner, "Engine.PhysicsDemoSpawner")
protected:
    void Update() override {
        timer_ -= Time::deltaTime();
        // With 40 live boxes the timer keeps falling below zero, so a freed place is filled on the
        // next update. It is then set to 0.5, not increased by it, so a long wait causes no burst.
        if (timer_ <= 0 && live_ < 40) {
            timer_ = 0.5f;
            Spawn();
        }
        // The tag marks spawned boxes, and each removal lowers live_. The drag box lacks the tag
        // and is left alone.
        for (GameObject* box : GameObject::FindGameObjectsWithTag("Respawn"))
            if (box->transform()->position().y < -14) {
                Object::Destroy(box);
                --live_;
            }
    }

private:
    void Spawn() {
        const int pick = Random::Range(0, 4);
        GameObject* box = GameObject::Create("Box" + std::to_string(++count_));
        box->SetTag("Respawn");
        box->SetLayer(LayerOrDefault(kLayers[pick], 8 + pick));
        // Starts above the wall tops (1.5 + 8.5 = 10) and between their inner faces at 4.95 on
        // either side, even when tilted.
        box->transform()->SetPosition({Random::Range(-4.0f, 4.0f), 10.5f, 0});
        box->transform()->SetEulerZ(Random::Range(-20.0f, 20.0f));
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
        Visual(box, {0.9f, 0.9f}, kLayerColours[pick], 1);
        ++live_;
    }
    float timer_ = 0;
    int live_ = 0;
    int count_ = 0;
};

void BuildScene() {
    Pointers::Install();
    WorldPointer::Install();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = {0.12f, 0.14f, 0.2f, 1};

    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->SetLayer(LayerOrDefault("Ground", 12));
    ground->transform()->SetPosition({0, -7.5f, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10.2f, 0.8f});
    Visual(ground, {10.2f, 0.8f}, {0.45f, 0.35f, 0.28f}, 0);

    // Side walls keep thrown boxes in view.
    for (float x : {-5.1f, 5.1f}) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({x, 1.5f, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({0.3f, 17});
        Visual(wall, {0.3f, 17}, {0.3f, 0.32f, 0.4f}, 0);
    }

    GameObject* drag = GameObject::Create("DragBox");
    drag->transform()->SetPosition({0, -3, 0});
    drag->AddComponent<Rigidbody2D>()->SetMass(3);
    drag->AddComponent<BoxCollider2D>()->SetSize({1.4f, 1.4f});
    drag->AddComponent<DemoDragBox>();
    Visual(drag, {1.4f, 1.4f}, {1.0f, 0.55f, 0.15f}, 2);

    GameObject::Create("Spawner")->AddComponent<DemoSpawner>();
}

}  // namespace

void RegisterPhysicsDemoScene() {
    if (!SceneManager::HasScene("PhysicsDemo")) SceneManager::Register("PhysicsDemo", BuildScene);
}

}  // namespace engine
