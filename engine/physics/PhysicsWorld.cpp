/*
 * Keeps a Box2D world in step with the scene: rigidbodies become Box2D bodies, colliders become
 * box fixtures, and a collider with no live rigidbody on its object or above gets a static body of
 * its own. A step pushes moved transforms into Box2D, advances it, writes the results back to the
 * transforms and only then dispatches the collected contact events. Both directions share a
 * remembered placement and transform stamp, so unmoved objects are skipped and a result just
 * written back is not pushed in again. Fixtures are rebuilt when their shape or owning body
 * changes, and version counters tell when a cached owner has to be looked up again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldPointer.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Relies on BuildFixture storing the Collider2D pointer in the fixture's user data; a null fixture
// or empty user data gives nullptr.
Collider2D* ColliderOf(b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the three enumerators, which is then treated as dynamic.
    return b2_dynamicBody;
}

// Angle in degrees in [0, 360) of a transform's world z rotation.
float WorldAngle(const Transform* t) { return t->eulerAngles().z; }

// The tolerance grows with the size of a, because float precision drops far from the origin: about
// 0.0001 at a = 0, but 0.01 at a = 99.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f * (1.0f + std::fabs(a)); }
// Compares along the shorter way round the circle, so 359.9995 and 0.0003 differ by 0.0008 and
// count as equal.
bool NearAngle(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    if (d > 180.0f) d = 360.0f - d;
    return d <= 1e-3f;
}

}  // namespace

struct PhysicsWorld::Listener final : b2ContactListener {
    PhysicsWorld& w;
    explicit Listener(PhysicsWorld& world) : w(world) {}
    void BeginContact(b2Contact* c) override { w.OnBegin(c); }
    void EndContact(b2Contact* c) override { w.OnEnd(c); }
};

// Replaces Box2D's own category and mask test with the layer table. LayersCollide reads only the
// row of the first layer, and Box2D decides which fixture comes first, so the rows of two layers
// have to agree.
struct PhysicsWorld::Filter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        if (!a || !b) return false;
        return detail::LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
    }
};

namespace {
PhysicsWorld* g_world = nullptr;  // lives for the process: components may outlive statics
}

PhysicsWorld& PhysicsWorld::Instance() {
    if (!g_world) {
        // The pointer is set before the settings are loaded, so a call back into Instance() from
        // the loading finds this world instead of creating a second one.
        g_world = new PhysicsWorld();
        detail::EnsurePhysicsSettings();  // may already use the world (gravity, filters)
    }
    return *g_world;
}

// Null until the first Instance() call; for callers that must not create the world merely by
// asking.
PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

PhysicsWorld::PhysicsWorld() {
    const Vector2 g = detail::PhysicsSettings().gravity;
    world_ = std::make_unique<b2World>(b2Vec2(g.x, g.y));
    // Box2D keeps only raw pointers to the listener and the filter, so the members have to own
    // them for as long as the world uses them.
    listener_ = std::make_unique<Listener>(*this);
    filter_ = std::make_unique<Filter>();
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

// Defined here because the unique_ptr members need Listener and Filter to be complete types when
// they are destroyed.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::EnsureHook() {
    // The hook's lambda holds a second reference to the token. A use count below 2 therefore means
    // the hook list has let go of the lambda, and the hook must be added again; the old id is
    // removed first so that two hooks never step the world in one frame.
    if (!hookToken_ || hookToken_.use_count() < 2) {
        if (hookId_ >= 0) FrameHooks::Remove(hookId_);
        hookToken_ = std::make_shared<int>(0);
        hookId_ = FrameHooks::Add(FramePhase::Physics, [token = hookToken_] {
            if (detail::PhysicsSettings().autoSimulation) PhysicsWorld::Instance().Simulate(Time::fixedDeltaTime());
        });
    }
    WorldPointer::EnsureInstalled();
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    // Makes a repeated call harmless: a rigidbody has at most one Box2D body.
    if (rb->body_) return;
    EnsureHook();
    Transform* t = rb->transform();
    const Vector3 p = t->position();
    const float angle = WorldAngle(t);
    b2BodyDef def;
    def.type = ToB2(rb->type_);
    def.position.Set(p.x, p.y);
    def.angle = angle * kDeg2Rad;
    def.gravityScale = rb->gravityScale_;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.fixedRotation = rb->freezeRotation();
    def.linearVelocity.Set(rb->pendingVelocity_.x, rb->pendingVelocity_.y);
    def.angularVelocity = rb->pendingAngular_ * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_->CreateBody(&def);
    // Records the placement the body was created with, so the next PushTransforms sees nothing to
    // do unless the transform moves in between.
    rb->syncedPos_ = {p.x, p.y};
    rb->syncedAngle_ = angle;
    rb->syncStamp_ = t->WorldStamp();
    bodies_.push_back(rb);
    // Must come after body_ is set and before the loop below: ResolveBody caches by this version
    // and would otherwise return the old owner.
    ++bodiesVersion_;
    ++placementVersion_;
    // Colliders below this body now move with it.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_))
        if (c->registered_ && ResolveBody(c) != c->rigidbody_) {
            // Keeps the collider's pairs, marked as lost, since it only changes owner and is
            // rebuilt at once.
            DestroyFixture(c, true);
            BuildFixture(c);
        }
    UpdateMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb, bool notify) {
    auto it = std::find(bodies_.begin(), bodies_.end(), rb);
    if (it != bodies_.end()) bodies_.erase(it);
    b2Body* body = rb->body_;
    if (!body) return;
    // Velocity survives a disable / enable.
    const b2Vec2 v = body->GetLinearVelocity();
    rb->pendingVelocity_ = {v.x, v.y};
    rb->pendingAngular_ = body->GetAngularVelocity() * kRad2Deg;
    // Cleared before the fixtures go, so that ResolveBody no longer finds this rigidbody and
    // DestroyFixture does not recompute the mass of a body about to vanish. The local pointer
    // still reaches the Box2D body.
    rb->body_ = nullptr;
    ++bodiesVersion_;
    ++placementVersion_;
    // Collected first and processed afterwards, because DestroyFixture clears the rigidbody_ field
    // this search depends on.
    std::vector<Collider2D*> attached;
    for (Collider2D* c : colliders_)
        if (c->rigidbody_ == rb) attached.push_back(c);
    for (Collider2D* c : attached) {
        c->shapeDirty_ = true;  // rebuilt (as static, or on another body) before the next step
        // Has to happen before DestroyBody, which frees remaining fixtures itself and would leave
        // the colliders with dangling fixture_ and body_ pointers.
        DestroyFixture(c, false, notify);
    }
    reattach_ = reattach_ || !attached.empty();
    // Box2D reports EndContact from inside the destroy call; the flag marks such callbacks as
    // coming from a teardown rather than from a step.
    suppress_ = true;
    world_->DestroyBody(body);
    suppress_ = false;
    FlushExits();
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b) return;
    // Changed only when different, as a type change in Box2D drops the body's contacts and resets
    // its mass; UpdateMass below restores the configured mass.
    if (b->GetType() != ToB2(rb->type_)) b->SetType(ToB2(rb->type_));
    b->SetGravityScale(rb->gravityScale_);
    b->SetLinearDamping(rb->drag_);
    b->SetAngularDamping(rb->angularDrag_);
    if (b->IsFixedRotation() != rb->freezeRotation()) b->SetFixedRotation(rb->freezeRotation());
    UpdateMass(rb);
    // A sleeping body would not respond to the new gravity scale or type until something else woke
    // it.
    b->SetAwake(true);
}

// Gives a dynamic body its configured mass while keeping the distribution its shapes imply.
// Fixtures have density 1, so ResetMassData yields their total area: a 2 x 1 box gives mass 2, and
// a configured mass of 6 makes the ratio 3, which also triples the inertia. The centre of mass
// stays put. A body without fixtures keeps Box2D's default.
void PhysicsWorld::UpdateMass(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    if (md.mass <= 0 || !b->GetFixtureList()) return;
    const float ratio = rb->mass_ / md.mass;
    md.mass = rb->mass_;
    md.I *= ratio;
    b->SetMassData(&md);
}

// ---------------------------------------------------------------- colliders

// Kept until a body is added or removed, an object moves to another parent or
// a component is destroyed (which is all that can change the answer).
Rigidbody2D* PhysicsWorld::ResolveBody(const Collider2D* c) const {
    // On a cache miss, walks from the collider's own object up through its parents and takes the
    // nearest rigidbody that has a Box2D body; those without one are passed over. A null answer is
    // cached too, so static colliders do not repeat the walk.
    const uint64_t hierarchy = SceneGraph::HierarchyVersion();
    if (c->resolvedHierarchy_ == hierarchy && c->resolvedBodies_ == bodiesVersion_) return c->resolvedBody_;
    Rigidbody2D* found = nullptr;
    for (GameObject* o = c->gameObject(); o && !found; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = detail::CachedCast<Rigidbody2D>(comp.get()); rb && rb->body_ && !rb->IsDestroyed()) {
                found = rb;
                break;
            }
    c->resolvedBody_ = found;
    c->resolvedHierarchy_ = hierarchy;
    c->resolvedBodies_ = bodiesVersion_;
    return found;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->registered_) return;
    EnsureHook();
    c->registered_ = true;
    colliders_.push_back(c);
    BuildFixture(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c, bool notify) {
    if (!c->registered_) return;
    c->registered_ = false;
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it != colliders_.end()) colliders_.erase(it);
    DestroyFixture(c, false, notify);
    FlushExits();
}

// Unlike the rebuilds made while pushing transforms, this one drops the collider's pairs instead
// of marking them lost.
void PhysicsWorld::RebuildCollider(Collider2D* c) {
    if (!c->registered_) return;
    DestroyFixture(c, false);
    BuildFixture(c);
    FlushExits();
}

// Body-local box: centre x, y, half width, half height, angle (radians).
void PhysicsWorld::ComputeShape(const Collider2D* c, const Rigidbody2D* rb, float out[5]) const {
    // The corners are in world space, so scale is already part of the measured size. Their order
    // matters: corner 0 to 1 must run along the box's width and 0 to 3 along its height.
    const std::array<Vector2, 4> w = c->BoxCorners();
    Vector2 origin{};
    float angle = 0;
    if (rb) {
        const Vector3 p = rb->transform()->position();
        origin = {p.x, p.y};
        angle = WorldAngle(rb->transform()) * kDeg2Rad;
    } else {
        const Vector3 p = c->transform()->position();
        origin = {p.x, p.y};
        angle = WorldAngle(c->transform()) * kDeg2Rad;
    }
    const float cs = std::cos(-angle), sn = std::sin(-angle);
    Vector2 l[4];
    for (int i = 0; i < 4; ++i) {
        // Moves the corner to the body's origin and turns it back by the body's angle. With the
        // body at (10, 5) turned 90 degrees, the corner (10, 7) gives d = (0, 2) and the local
        // point (2, 0).
        const Vector2 d = w[static_cast<size_t>(i)] - origin;
        l[i] = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
    const Vector2 centre = (l[0] + l[1] + l[2] + l[3]) * 0.25f;
    const Vector2 ex = l[1] - l[0], ey = l[3] - l[0];
    out[0] = centre.x;
    out[1] = centre.y;
    out[2] = ex.magnitude() * 0.5f;
    out[3] = ey.magnitude() * 0.5f;
    out[4] = std::atan2(ex.y, ex.x);
}

// The shape follows the collider's and its body's transforms: while neither
// moved since the shape last matched, it still does.
bool PhysicsWorld::ShapeChanged(Collider2D* c) const {
    if (c->shapeDirty_) return true;
    const uint64_t own = c->transform()->WorldStamp();
    const uint64_t body = c->rigidbody_ ? c->rigidbody_->transform()->WorldStamp() : 0;
    // Differing stamps only mean that something moved. If body and collider moved together the
    // local box is still the same, and the new stamps are then stored to spare the next call the
    // computation. When the box did change they are left alone, because BuildFixture sets them.
    if (own == c->shapeStamp_ && body == c->shapeBodyStamp_) return false;
    float s[5];
    ComputeShape(c, c->rigidbody_, s);
    for (int i = 0; i < 5; ++i)
        if (!Near(s[i], c->shape_[i])) return true;
    c->shapeStamp_ = own;
    c->shapeBodyStamp_ = body;
    return false;
}

void PhysicsWorld::BuildFixture(Collider2D* c) {
    c->shapeDirty_ = false;
    c->layer_ = c->gameObject()->layer();
    Rigidbody2D* rb = ResolveBody(c);
    c->rigidbody_ = rb;
    float s[5];
    ComputeShape(c, rb, s);
    // Stored before the early return for thin boxes, so that ShapeChanged has something to compare
    // with and notices when the box becomes thick enough.
    std::copy(s, s + 5, c->shape_);
    c->shapeStamp_ = c->transform()->WorldStamp();
    c->shapeBodyStamp_ = rb ? rb->transform()->WorldStamp() : 0;
    // A box thinner than Box2D's slop cannot be simulated; queries still see it.
    if (s[2] < b2_linearSlop || s[3] < b2_linearSlop) return;
    b2Body* body = rb ? rb->body_ : nullptr;
    if (!body) {
        const Vector3 p = c->transform()->position();
        const float angle = WorldAngle(c->transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = angle * kDeg2Rad;
        body = world_->CreateBody(&def);
        // Tells DestroyFixture that this body belongs to the collider alone and must be destroyed
        // with it.
        c->ownBody_ = true;
        c->syncedPos_ = {p.x, p.y};
        c->syncedAngle_ = angle;
        c->syncStamp_ = c->transform()->WorldStamp();
    }
    b2PolygonShape box;
    box.SetAsBox(s[2], s[3], b2Vec2(s[0], s[1]), s[4]);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1;
    fd.friction = c->friction_;
    fd.restitution = c->bounciness_;
    fd.isSensor = c->isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->body_ = body;
    c->fixture_ = body->CreateFixture(&fd);
    // Creating a fixture with density makes Box2D recompute the mass from area, so the configured
    // mass has to be applied again.
    if (rb) {
        UpdateMass(rb);
        body->SetAwake(true);
    }
}

// Leaves the collider without fixture, body or owner, ready for BuildFixture. Works for a box that
// was too thin to get a fixture, where there is nothing to destroy but the pairs still need
// handling. The owner is read first, as its mass must be updated once the fixture is gone.
void PhysicsWorld::DestroyFixture(Collider2D* c, bool keepPairs, bool notify) {
    Rigidbody2D* rb = c->rigidbody_;
    if (c->body_) {
        suppress_ = true;
        if (c->fixture_) c->body_->DestroyFixture(c->fixture_);
        if (c->ownBody_) world_->DestroyBody(c->body_);
        suppress_ = false;
    }
    c->fixture_ = nullptr;
    c->body_ = nullptr;
    c->ownBody_ = false;
    c->rigidbody_ = nullptr;
    if (rb && rb->body_) UpdateMass(rb);
    if (keepPairs) {
        for (auto& [key, pair] : pairs_)
            if (pair->rawA == c || pair->rawB == c) pair->lost = true;
    } else {
        DropPairs(c, notify);
    }
}

// Without a fixture nothing is lost, since BuildFixture reads the same two fields. Box2D mixes
// these values when a contact is created, so existing contacts keep their old ones.
void PhysicsWorld::ApplyColliderMaterial(Collider2D* c) {
    if (!c->fixture_) return;
    c->fixture_->SetFriction(c->friction_);
    c->fixture_->SetRestitution(c->bounciness_);
}

// Makes Box2D ask Filter::ShouldCollide again for pairs it has already decided on.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_)
        if (c->fixture_) c->fixture_->Refilter();
}

void PhysicsWorld::ReattachColliders() {
    reattach_ = false;
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) {
        if (!c->registered_) continue;
        // The last test also retries colliders that have neither fixture nor body, such as a box
        // that was too thin.
        if (c->shapeDirty_ || ResolveBody(c) != c->rigidbody_ || (!c->fixture_ && !c->body_)) {
            DestroyFixture(c, true);
            BuildFixture(c);
        }
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::SyncTransforms() {
    // Box2D locks the world during a step, so bodies cannot be moved or fixtures created from a
    // contact callback.
    if (stepping_) return;
    PushTransforms();
}

// A transform whose stamp is the one it had when it last matched its body's
// synced placement still matches it: nothing to read or push.
void PhysicsWorld::PushTransforms() {
    if (reattach_) ReattachColliders();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_) continue;
        Transform* t = rb->transform();
        const uint64_t stamp = t->WorldStamp();
        if (stamp == rb->syncStamp_) continue;
        const Vector3 p = t->position();
        const float angle = WorldAngle(t);
        // Compares with the placement last exchanged. As syncedPos_ changes only when a move is
        // pushed, moves too small to count one by one still add up until they exceed the
        // tolerance.
        if (!Near(p.x, rb->syncedPos_.x) || !Near(p.y, rb->syncedPos_.y) || !NearAngle(angle, rb->syncedAngle_)) {
            rb->body_->SetTransform(b2Vec2(p.x, p.y), angle * kDeg2Rad);
            rb->body_->SetAwake(true);
            ++placementVersion_;
            rb->syncedPos_ = {p.x, p.y};
            rb->syncedAngle_ = angle;
        }
        rb->syncStamp_ = stamp;
    }
    // Rebuilding a fixture adds or removes no collider, so the list stays as it is.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c->registered_) continue;
        const int layer = c->gameObject()->layer();
        if (layer != c->layer_) {
            c->layer_ = layer;
            if (c->fixture_) c->fixture_->Refilter();
        }
        if (ResolveBody(c) != c->rigidbody_ || ShapeChanged(c)) {
            DestroyFixture(c, true);
            BuildFixture(c);
            // A rebuilt collider already has its own body, if any, at the current transform, so
            // the placement check below is not needed.
            continue;
        }
        if (c->ownBody_ && c->body_) {
            Transform* t = c->transform();
            const uint64_t stamp = t->WorldStamp();
            if (stamp == c->syncStamp_) continue;
            const Vector3 p = t->position();
            const float angle = WorldAngle(t);
            if (!Near(p.x, c->syncedPos_.x) || !Near(p.y, c->syncedPos_.y) || !NearAngle(angle, c->syncedAngle_)) {
                c->body_->SetTransform(b2Vec2(p.x, p.y), angle * kDeg2Rad);
                c->syncedPos_ = {p.x, p.y};
                c->syncedAngle_ = angle;
            }
            c->syncStamp_ = stamp;
        }
    }
}

void PhysicsWorld::PullTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // Sleeping and static bodies were not moved by the step, so their transforms are left
        // untouched.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Transform* t = rb->transform();
        const b2Vec2 p = b->GetPosition();
        const float angle = Repeat360(b->GetAngle() * kRad2Deg);
        if (Near(p.x, rb->syncedPos_.x) && Near(p.y, rb->syncedPos_.y) && NearAngle(angle, rb->syncedAngle_)) continue;
        const Vector3 old = t->position();
        // Physics knows only x and y; the depth of the object is kept.
        t->SetPosition({p.x, p.y, old.z});
        if (!NearAngle(angle, rb->syncedAngle_)) t->SetEulerZ(angle);
        // Reads the transform back instead of storing Box2D's values, because a parent's transform
        // can round them. With this placement and the stamp stored, the next PushTransforms does
        // not take this write for a move made by the game.
        const Vector3 now = t->position();
        rb->syncedPos_ = {now.x, now.y};
        rb->syncedAngle_ = WorldAngle(t);
        rb->syncStamp_ = t->WorldStamp();
    }
}

void PhysicsWorld::Simulate(float dt) {
    if (stepping_ || dispatching_) {
        Log::Warning("[Physics] a step was requested from inside a physics callback; ignored");
        return;
    }
    // Also protects the division by dt for move targets below.
    if (dt <= 0) return;
    PushTransforms();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        const bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (rb->hasMoveTarget_) {
            const b2Vec2 p = b->GetPosition();
            // The velocity that covers the distance in exactly one step: from x = 2 to 3 with dt =
            // 0.02 it is 50 units per second. Moving by velocity lets the body push others on its
            // way, which a plain SetTransform would not.
            b->SetLinearVelocity(b2Vec2((rb->moveTarget_.x - p.x) / dt, (rb->moveTarget_.y - p.y) / dt));
            b->SetAwake(true);
        }
        if (fx || fy) {
            const b2Vec2 p = b->GetPosition();
            // Remembered before the step so that the frozen axis can be put back exactly, even if
            // a collision shifts the body.
            rb->frozenPos_ = {p.x, p.y};
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
    begun_.clear();
    ended_.clear();
    // While set, SyncTransforms does nothing and a nested Simulate is refused.
    stepping_ = true;
    world_->Step(dt, 8, 3);
    stepping_ = false;
    ++placementVersion_;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        const bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (rb->hasMoveTarget_) {
            rb->hasMoveTarget_ = false;
            // Contacts or damping may have kept the body from arriving, so it is placed on the
            // target and stopped. The freeze below runs afterwards and therefore wins on a frozen
            // axis.
            b->SetTransform(b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y), b->GetAngle());
            b->SetLinearVelocity(b2Vec2(0, 0));
        }
        if (fx || fy) {
            b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) { p.x = rb->frozenPos_.x; v.x = 0; }
            if (fy) { p.y = rb->frozenPos_.y; v.y = 0; }
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
    }
    // Runs after the corrections above so that transforms receive the final positions, and before
    // Dispatch so that callbacks see them.
    PullTransforms();
    CollectStepEvents();
    ++stepIndex_;
    Dispatch();
}

// ---------------------------------------------------------------- raycast

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                                   bool triggers) {
    RaycastHit2D best;
    const Vector2 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0) return best;
    // Brings in transforms changed since the last step, so the ray meets objects where the scene
    // has them now.
    SyncTransforms();
    // A negative distance stands for a practically unlimited ray of 100000 units; zero returns no
    // hit.
    const float len = distance < 0 ? 1e5f : distance;
    if (len <= 0) return best;
    struct Cb final : b2RayCastCallback {
        unsigned mask;
        bool triggers;
        RaycastHit2D hit;
        // Fractions along the ray lie between 0 and 1, so the first accepted hit always beats this
        // start value.
        float best = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c || (!triggers && f->IsSensor())) return -1;
            // Returning -1 tells Box2D to ignore this fixture and go on with the ray at its
            // present length. A mask of 8 accepts only layer 3, as 8 >> 3 leaves the lowest bit
            // set.
            if (!((mask >> c->gameObject()->layer()) & 1u)) return -1;
            if (fraction < best) {
                best = fraction;
                hit.collider = c;
                hit.point = {p.x, p.y};
                hit.normal = {n.x, n.y};
                hit.fraction = fraction;
            }
            // Shortens the ray to this hit, so fixtures farther away are skipped. Box2D reports
            // fixtures in no particular order, which is why the nearest is tracked as well.
            return fraction;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = triggers;
    const b2Vec2 p1(origin.x, origin.y), p2(origin.x + dir.x * len, origin.y + dir.y * len);
    world_->RayCast(&cb, p1, p2);
    best = cb.hit;
    // dir has length 1, so the fraction times the ray's length is the distance: 0.25 of a 20 unit
    // ray is 5.
    if (best.collider) best.distance = best.fraction * len;
    return best;
}

}  // namespace engine
