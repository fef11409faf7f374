#pragma once
// Engine side of 2D physics (components and Physics2D talk to it): owns the
// Box2D world, the registered bodies and colliders, the touching pairs and the
// queue of contact callbacks of a step.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Handle.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    static PhysicsWorld* Existing();  // null until first used
    ~PhysicsWorld();

    // ---- registration (components) ----
    void AddBody(Rigidbody2D* rb);
    // notify = false (teardown): partners hear no exit.
    void RemoveBody(Rigidbody2D* rb, bool notify = true);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c, bool notify = true);
    // Trigger flag changed: the collider leaves its pairs (exit) and rejoins.
    void RebuildCollider(Collider2D* c);
    // Settings of a body changed: push them to Box2D.
    void ApplyBodySettings(Rigidbody2D* rb);
    void ApplyColliderMaterial(Collider2D* c);
    // Layer matrix changed: every fixture re-filters.
    void RefilterAll();

    // ---- stepping ----
    void Simulate(float dt);
    void SyncTransforms();
    void EnsureHook();

    // ---- queries ----
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    bool IsTouchingAny(const Collider2D* c, unsigned layerMask, bool includeTriggers) const;
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask, bool triggers);
    b2World* world() const { return world_.get(); }
    uint64_t placementVersion() const { return placementVersion_; }

    // Contact listener entry points (Box2D calls, inside or outside a step).
    void OnBegin(b2Contact* contact);
    void OnEnd(b2Contact* contact);

private:
    PhysicsWorld();
    struct PairKey {
        uint64_t a, b;  // instance ids, a < b
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    };
    // Two colliders touching (a has the lower instance id).
    struct Pair {
        Handle<Collider2D> a, b;
        const Collider2D* rawA = nullptr;  // identity only
        const Collider2D* rawB = nullptr;
        bool trigger = false;
        bool enteredA = false, enteredB = false;  // that side heard enter
        bool lost = false;           // fixture rebuilt: kept if it touches again this step
        bool overlapSource = false;  // found by our overlap test, not by Box2D
        bool exitQueued = false;
        int64_t createdStep = 0;
        uint64_t seq = 0;
        std::string tagA, tagB;      // kept for exits after a destroy
        int layerA = 0, layerB = 0;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Pending {
        EventKind kind;
        PairKey key;
    };
    struct Touch {
        PairKey key;
        Collider2D* x;
        Collider2D* y;
    };

    static PairKey KeyOf(const Collider2D* x, const Collider2D* y);
    void BuildFixture(Collider2D* c);
    void DestroyFixture(Collider2D* c, bool keepPairs, bool notify = true);
    // Removes every pair of `c`; partners that heard enter hear exit in FlushExits.
    void DropPairs(const Collider2D* c, bool notify);
    void FlushExits();
    void ReattachColliders();
    void PushTransforms();
    void PullTransforms();
    void FindKinematicTriggers();
    void CollectStepEvents();
    void Dispatch();
    Pair* NewPair(Collider2D* x, Collider2D* y);
    // Calls one side's handlers; false once the pair was dropped meanwhile.
    bool Deliver(const PairKey& key, EventKind kind, bool toA);
    void DeliverExit(const Pair& pair, bool toA, bool toB);
    Collision2D MakeCollision(const Pair& pair, bool forA, bool withContacts) const;
    void UpdateMass(Rigidbody2D* rb);
    Rigidbody2D* ResolveBody(const Collider2D* c) const;
    bool ShapeChanged(Collider2D* c) const;
    void ComputeShape(const Collider2D* c, const Rigidbody2D* rb, float out[5]) const;
    b2Contact* FindContact(const Collider2D* a, const Collider2D* b) const;

    std::unique_ptr<b2World> world_;
    struct Listener;
    struct Filter;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::map<PairKey, std::unique_ptr<Pair>> pairs_;
    std::vector<Touch> begun_, ended_;
    std::vector<Pending> queue_;
    struct ExitNote {
        std::unique_ptr<Pair> pair;
        bool toA, toB;
    };
    std::vector<ExitNote> exits_;
    // Scratch lists of a step, kept so that a step allocates nothing once warm.
    std::vector<Touch> foundScratch_;
    std::vector<b2Fixture*> hitScratch_;
    std::vector<Pending> exitScratch_, dispatchScratch_;
    std::vector<std::pair<uint64_t, PairKey>> stayScratch_;
    uint64_t pairSeq_ = 0;
    uint64_t bodiesVersion_ = 1;  // changes whenever a body is added or removed
    uint64_t placementVersion_ = 1;  // see Physics2D::BodyPlacementVersion
    bool stepping_ = false;
    bool dispatching_ = false;
    int64_t stepIndex_ = 0;
    bool suppress_ = false;
    bool reattach_ = false;
    int hookId_ = -1;
    std::shared_ptr<int> hookToken_;
};

}  // namespace engine
