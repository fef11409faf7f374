#pragma once
// Shared by the physics tests: a clean engine and physics settings per test,
// box builders and a component that records every contact callback.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace physics_test {

inline std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

// Records "<label>:<Callback>:<other object's name>" ("<gone:TAG>" once the other is destroyed).
class ContactRecorder : public engine::Component, public engine::ICollisionHandler2D, public engine::ITriggerHandler2D {
    GF_COMPONENT(ContactRecorder, "Test.ContactRecorder")
    explicit ContactRecorder(std::string l = "") : label(std::move(l)) {}
    std::string label;
    // Runs after recording; may destroy or deactivate things.
    std::function<void(const std::string& kind)> onEvent;
    bool sawLockedWorld = false;

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Rec("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Rec("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Rec("CollisionExit", c); }
    void OnTriggerEnter2D(engine::Collider2D* o) override { RecT("TriggerEnter", o); }
    void OnTriggerStay2D(engine::Collider2D* o) override { RecT("TriggerStay", o); }
    void OnTriggerExit2D(engine::Collider2D* o) override { RecT("TriggerExit", o); }

private:
    void Rec(const char* kind, const engine::Collision2D& c) {
        const engine::GameObject* other = c.gameObject.get();
        Done(kind, other ? other->name() : "<gone:" + c.tag + ">");
    }
    void RecT(const char* kind, engine::Collider2D* o) {
        Done(kind, o && !o->IsDestroyed() ? o->gameObject()->name() : std::string("<gone>"));
    }
    void Done(const char* kind, const std::string& other) {
        if (engine::PhysicsWorld::Instance().world()->IsLocked()) sawLockedWorld = true;
        Lines().push_back(label + ":" + kind + ":" + other);
        if (onEvent) onEvent(kind);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
    }
    void TearDown() override {
        Clean();
        engine::Log::SetConsoleEnabled(true);
    }
    static void Clean() {
        engine::Application::Reset();
        engine::Layers::ResetDefaults();
        engine::Physics2D::ResetSettings();
        engine::Physics2D::SetAutoSimulation(true);
        engine::Physics2D::SetQueriesHitTriggers(true);
        Lines().clear();
    }

    // A box collider at `pos`; with a body unless `type` is null.
    static engine::GameObject* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                   const engine::RigidbodyType2D* type = nullptr, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        if (type) go->AddComponent<engine::Rigidbody2D>()->SetBodyType(*type);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    static engine::GameObject* Ground(const std::string& name = "Ground", bool trigger = false) {
        engine::GameObject* g = Box(name, {0, 0}, {20, 1}, nullptr, trigger);
        g->SetTag("Ground");
        return g;
    }
    static engine::GameObject* Dynamic(const std::string& name, engine::Vector2 pos, engine::Vector2 size = {1, 1}) {
        static const engine::RigidbodyType2D t = engine::RigidbodyType2D::Dynamic;
        return Box(name, pos, size, &t);
    }
    static engine::GameObject* Kinematic(const std::string& name, engine::Vector2 pos, engine::Vector2 size = {1, 1},
                                         bool trigger = false) {
        static const engine::RigidbodyType2D t = engine::RigidbodyType2D::Kinematic;
        return Box(name, pos, size, &t, trigger);
    }
    static ContactRecorder* Record(engine::GameObject* go, const std::string& label) {
        return go->AddComponent<ContactRecorder>(label);
    }
    static void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Physics2D::Simulate(0.02f);
    }
    static std::vector<std::string> Take() {
        auto l = Lines();
        Lines().clear();
        return l;
    }
    static float Y(engine::GameObject* go) { return go->transform()->position().y; }
};

}  // namespace physics_test
