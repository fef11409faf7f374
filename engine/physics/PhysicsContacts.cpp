// Touching pairs and the contact callbacks of a step (PhysicsWorld's second half).
//
// Box2D reports begin / end from inside its step; we only note them there.
// After the step the notes become pairs and a queue of enter / stay / exit
// callbacks, delivered once the world is unlocked. A pair dropped meanwhile
// (a collider disabled or destroyed by an earlier callback) drops its queued
// callbacks with it.
#include <box2d/box2d.h>

#include <algorithm>
#include <exception>
#include <set>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Each fixture's user data holds its collider's address. A null fixture or empty user data gives
// null, which callers check for.
Collider2D* ColliderOf(b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}

// The objects that hear one side of a pair: the collider's, then its body's.
struct Receivers {
    GameObject* objects[2] = {nullptr, nullptr};
    int count = 0;
    // When the body sits on the collider's own object, that object is listed once, so its handlers
    // are not called twice for one event.
    explicit Receivers(const Collider2D* c) {
        if (!c || !c->gameObject()) return;
        objects[count++] = c->gameObject();
        if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
            objects[count++] = rb->gameObject();
    }
};

// The handlers of the receivers, taken before any is called (a few without a
// heap allocation: contact callbacks run for every touching pair every step).
class Handlers {
public:
    // Collects handles, not raw pointers, because a callback may destroy a component that is still
    // waiting for its turn. Components already destroyed, or not implementing the interface, are
    // left out.
    template <class I>
    static Handlers Of(const Receivers& receivers) {
        Handlers out;
        for (int i = 0; i < receivers.count; ++i)
            for (const auto& comp : receivers.objects[i]->components())
                if (!comp->IsDestroyed() && detail::CachedCast<I>(comp.get())) out.Add(comp.get());
        return out;
    }
    // Stops as soon as the function returns false. The spill list is filled only after the inline
    // slots are full, so this order is the order of adding.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < count_; ++i)
            if (!f(inline_[i])) return;
        for (const auto& h : spill_)
            if (!f(h)) return;
    }

private:
    // The first six handlers use the inline slots; the seventh is the first to go to the vector.
    void Add(Component* c) {
        if (count_ < kInline)
            inline_[count_++] = Handle<Component>(c);
        else
            spill_.emplace_back(c);
    }
    static constexpr size_t kInline = 6;
    Handle<Component> inline_[kInline];
    size_t count_ = 0;
    std::vector<Handle<Component>> spill_;
};

// An exception derived from std::exception is logged with the object's path and goes no further,
// so the remaining handlers and queued events still run.
template <class F>
void Guarded(const Component* c, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("[Physics] contact callback threw: ") + e.what(),
                       c && c->gameObject() ? c->gameObject()->path() : std::string());
    }
}

}  // namespace

// The smaller id goes first, so a contact between 7 and 3 gives {3, 7} whichever way round it is
// reported.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider2D* x, const Collider2D* y) {
    const uint64_t a = x->instanceId(), b = y->instanceId();
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

void PhysicsWorld::OnBegin(b2Contact* contact) {
    if (suppress_) return;
    Collider2D* x = ColliderOf(contact->GetFixtureA());
    Collider2D* y = ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    begun_.push_back({KeyOf(x, y), x, y});
}

void PhysicsWorld::OnEnd(b2Contact* contact) {
    if (suppress_) return;
    Collider2D* x = ColliderOf(contact->GetFixtureA());
    Collider2D* y = ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    const PairKey key = KeyOf(x, y);
    if (stepping_) {
        ended_.push_back({key, x, y});
    } else if (auto it = pairs_.find(key); it != pairs_.end()) {
        // Box2D dropped the contact outside a step (a body changed type): the
        // pair survives if the next step finds it touching again.
        it->second->lost = true;
    }
}

PhysicsWorld::Pair* PhysicsWorld::NewPair(Collider2D* x, Collider2D* y) {
    // Side a has the smaller id, as in KeyOf, so which collider is a or b does not depend on the
    // order the contact reported them.
    if (y->instanceId() < x->instanceId()) std::swap(x, y);
    auto pair = std::make_unique<Pair>();
    pair->a = x;
    pair->b = y;
    // The handles can become null when a collider goes away; the raw pointers still identify it
    // for comparison in DropPairs and on exit.
    pair->rawA = x;
    pair->rawB = y;
    pair->trigger = x->isTrigger() || y->isTrigger();
    // Lets CollectStepEvents hold back the stay callback in the step that already delivers the
    // enter.
    pair->createdStep = stepIndex_;
    pair->seq = ++pairSeq_;
    // Tags and layers are saved now so that an exit can still report them when the other object is
    // gone.
    pair->tagA = x->gameObject()->tag();
    pair->tagB = y->gameObject()->tag();
    pair->layerA = x->gameObject()->layer();
    pair->layerB = y->gameObject()->layer();
    Pair* raw = pair.get();
    // Callers look the key up first. Storing over an existing pair would lose its record of which
    // sides have heard the enter.
    pairs_[KeyOf(x, y)] = std::move(pair);
    return raw;
}

// Trigger pairs Box2D never reports: neither body dynamic, at least one a
// kinematic rigid body (two plain static colliders never interact).
void PhysicsWorld::FindKinematicTriggers() {
    // Found pairs in key order, each once (a pair found from both sides makes the
    // same pair either way round). The lists are kept between steps.
    std::vector<Touch>& found = foundScratch_;
    found.clear();
    struct Query final : b2QueryCallback {
        Collider2D* self = nullptr;
        std::vector<b2Fixture*>* hits = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (f != self->fixture()) hits->push_back(f);
            return true;
        }
    } q;
    q.hits = &hitScratch_;
    for (Collider2D* c : colliders_) {
        // The search starts from colliders on kinematic bodies only; a static partner is found
        // from the kinematic side.
        if (!c->fixture_ || !c->rigidbody_ || c->rigidbody_->bodyType() != RigidbodyType2D::Kinematic) continue;
        q.self = c;
        hitScratch_.clear();
        world_->QueryAABB(&q, c->fixture_->GetAABB(0));
        for (b2Fixture* f : hitScratch_) {
            Collider2D* o = ColliderOf(f);
            // Colliders on the same body move together and never form a pair.
            if (!o || f->GetBody() == c->fixture_->GetBody()) continue;
            if (f->GetBody()->GetType() == b2_dynamicBody) continue;  // Box2D reports these
            if (!c->isTrigger() && !o->isTrigger()) continue;
            if (!detail::LayersCollide(c->gameObject()->layer(), o->gameObject()->layer())) continue;
            // The box query compares bounding boxes only, so the real shapes must still be tested:
            // a rotated box can have overlapping bounds without touching.
            if (!b2TestOverlap(c->fixture_->GetShape(), 0, f->GetShape(), 0, c->fixture_->GetBody()->GetTransform(),
                               f->GetBody()->GetTransform()))
                continue;
            found.push_back({KeyOf(c, o), c, o});
        }
    }
    const auto byKey = [](const Touch& l, const Touch& r) { return l.key < r.key; };
    // Two kinematic colliders find each other and add the same key twice. Sorting puts the copies
    // side by side for unique, and the binary search further down relies on the order too.
    std::sort(found.begin(), found.end(), byKey);
    found.erase(std::unique(found.begin(), found.end(), [](const Touch& l, const Touch& r) { return l.key == r.key; }),
                found.end());
    for (const Touch& t : found) {
        auto it = pairs_.find(t.key);
        if (it == pairs_.end()) {
            NewPair(t.x, t.y)->overlapSource = true;
            queue_.push_back({EventKind::Enter, t.key});
        } else {
            // The pair is confirmed for this step, so a contact Box2D dropped between steps does
            // not end it, and from now on this test decides when it ends.
            it->second->lost = false;
            it->second->overlapSource = true;
        }
    }
    // Ends pairs that this test is responsible for and did not find again. They stay in the map,
    // with the exit marked as queued, until Dispatch removes them.
    for (auto& [key, pair] : pairs_)
        if (pair->overlapSource && !pair->exitQueued &&
            !std::binary_search(found.begin(), found.end(), Touch{key, nullptr, nullptr}, byKey)) {
            pair->exitQueued = true;
            queue_.push_back({EventKind::Exit, key});
        }
}

// Turns the notes of one step into a queue in the order enters, stays, exits. Exits are gathered
// apart because they come from three sources: ended contacts, the overlap test, and contacts lost
// outside a step.
void PhysicsWorld::CollectStepEvents() {
    queue_.clear();
    std::vector<Pending>& exits = exitScratch_;
    exits.clear();
    for (const Touch& t : begun_) {
        auto it = pairs_.find(t.key);
        if (it != pairs_.end()) {
            it->second->lost = false;  // touching again after a rebuild: no new enter
            // Box2D reports this pair now. Left set, the flag would make the overlap test queue an
            // exit for a pair it no longer looks for.
            it->second->overlapSource = false;
            continue;
        }
        NewPair(t.x, t.y);
        queue_.push_back({EventKind::Enter, t.key});
    }
    for (const Touch& t : ended_) {
        auto it = pairs_.find(t.key);
        // A pair that began and ended in the same step was created just above, so it is found here
        // and gets both its enter and its exit.
        if (it == pairs_.end() || it->second->exitQueued) continue;
        it->second->exitQueued = true;
        exits.push_back({EventKind::Exit, t.key});
    }
    // Enters found by the overlap test join the Box2D ones; its exits go last.
    const size_t before = queue_.size();
    FindKinematicTriggers();
    // (The overlap test queues its enters first, then its exits.)
    size_t firstExit = before;
    while (firstExit < queue_.size() && queue_[firstExit].kind == EventKind::Enter) ++firstExit;
    // With 3 enters queued before the overlap test and 1 enter and 2 exits added by it, firstExit
    // moves from 3 to 4; the 2 exits move over and the queue is cut to 4.
    exits.insert(exits.end(), queue_.begin() + static_cast<std::ptrdiff_t>(firstExit), queue_.end());
    queue_.resize(firstExit);
    // A pair still marked lost was confirmed neither by a new begin nor by the overlap test. This
    // must run after both, or a rebuilt contact would send a false exit.
    for (auto& [key, pair] : pairs_)
        if (pair->lost && !pair->exitQueued) {
            pair->exitQueued = true;
            exits.push_back({EventKind::Exit, key});
        }
    std::vector<std::pair<uint64_t, PairKey>>& stays = stayScratch_;
    stays.clear();
    for (auto& [key, pair] : pairs_)
        if (pair->createdStep < stepIndex_ && !pair->exitQueued) stays.emplace_back(pair->seq, key);
    // Sorting by sequence number delivers stays in the order the pairs were created, independent
    // of their keys.
    std::sort(stays.begin(), stays.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (auto& [seq, key] : stays) queue_.push_back({EventKind::Stay, key});
    queue_.insert(queue_.end(), exits.begin(), exits.end());
}

void PhysicsWorld::Dispatch() {
    dispatching_ = true;
    std::vector<Pending>& queue = dispatchScratch_;  // nothing queues while this runs
    queue.swap(queue_);
    queue_.clear();
    for (const Pending& p : queue) {
        auto it = pairs_.find(p.key);
        if (it == pairs_.end()) continue;  // dropped by an earlier callback
        if (p.kind == EventKind::Exit) {
            // The pair leaves the map before its handlers run, so a handler that disables one of
            // the colliders cannot cause a second exit for it.
            std::unique_ptr<Pair> pair = std::move(it->second);
            pairs_.erase(it);
            DeliverExit(*pair, pair->enteredA, pair->enteredB);
            continue;
        }
        if (!it->second->a.get() || !it->second->b.get()) continue;
        // Set before the call: if a handler drops the pair while hearing this enter, DropPairs
        // must know that side a is owed an exit.
        if (p.kind == EventKind::Enter) it->second->enteredA = true;
        if (it->second->enteredA && !Deliver(p.key, p.kind, true)) continue;
        // Callbacks may have erased the pair, so the old iterator cannot be used. If it is gone,
        // side b hears neither this enter nor an exit.
        it = pairs_.find(p.key);
        if (it == pairs_.end() || !it->second->b.get()) continue;
        if (p.kind == EventKind::Enter) it->second->enteredB = true;
        if (it->second->enteredB) Deliver(p.key, p.kind, false);
    }
    queue.clear();
    dispatching_ = false;
    // Delivers the exits that DropPairs noted while the queue was running.
    FlushExits();
}

Collision2D PhysicsWorld::MakeCollision(const Pair& pair, bool forA, bool withContacts) const {
    Collision2D c;
    Collider2D* own = forA ? pair.a.get() : pair.b.get();
    Collider2D* other = forA ? pair.b.get() : pair.a.get();
    c.otherCollider = own;
    c.collider = other;
    // Start with the values saved at pair creation; a living other object replaces them with its
    // current ones below.
    c.tag = forA ? pair.tagB : pair.tagA;
    c.layer = forA ? pair.layerB : pair.layerA;
    if (other) {
        c.gameObject = other->gameObject();
        c.rigidbody = other->attachedRigidbody();
        c.tag = other->gameObject()->tag();
        c.layer = other->gameObject()->layer();
    }
    if (own) c.otherRigidbody = own->attachedRigidbody();
    const b2Body* ob = other && other->fixture() ? other->fixture()->GetBody() : nullptr;
    const b2Body* mb = own && own->fixture() ? own->fixture()->GetBody() : nullptr;
    // A missing fixture counts as standing still. If this side falls at (0, -5) onto a resting
    // body, the relative velocity is (0, 5).
    const b2Vec2 vo = ob ? ob->GetLinearVelocity() : b2Vec2(0, 0);
    const b2Vec2 vm = mb ? mb->GetLinearVelocity() : b2Vec2(0, 0);
    c.relativeVelocity = {vo.x - vm.x, vo.y - vm.y};
    if (withContacts && own && other)
        if (b2Contact* contact = FindContact(own, other); contact && contact->IsTouching()) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const int n = contact->GetManifold()->pointCount;
            // Box2D's normal points from fixture A to fixture B.
            const bool ownIsA = ColliderOf(contact->GetFixtureA()) == own;
            // The result must point towards the receiver. If the receiver is fixture A resting on
            // B, Box2D gives (0, -1) and the sign is flipped to (0, 1); as fixture B it keeps the
            // normal unchanged.
            const Vector2 normal = ownIsA ? Vector2{-wm.normal.x, -wm.normal.y} : Vector2{wm.normal.x, wm.normal.y};
            for (int i = 0; i < n; ++i) c.contacts.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
        }
    return c;
}

b2Contact* PhysicsWorld::FindContact(const Collider2D* a, const Collider2D* b) const {
    if (!a->fixture() || !b->fixture()) return nullptr;
    // One body can hold several fixtures, so edges are matched by fixture and not by body, in
    // either order.
    for (b2ContactEdge* e = a->fixture()->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if ((c->GetFixtureA() == a->fixture() && c->GetFixtureB() == b->fixture()) ||
            (c->GetFixtureA() == b->fixture() && c->GetFixtureB() == a->fixture()))
            return c;
    }
    return nullptr;
}

// Calls one side's handlers and returns whether the pair still exists afterwards. The pair is
// looked up again before each handler, since the one before may have disabled or destroyed a
// collider.
bool PhysicsWorld::Deliver(const PairKey& key, EventKind kind, bool toA) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return false;
    Pair& pair = *it->second;
    Collider2D* own = toA ? pair.a.get() : pair.b.get();
    Collider2D* other = toA ? pair.b.get() : pair.a.get();
    if (!own || !other) return false;
    const Receivers objects(own);
    bool dropped = false;
    if (pair.trigger) {
        Handlers::Of<ITriggerHandler2D>(objects).ForEach([&](const Handle<Component>& h) {
            Component* comp = h.get();
            if (!comp) return true;
            auto it2 = pairs_.find(key);
            if (it2 == pairs_.end()) {
                dropped = true;
                return false;
            }
            Collider2D* o = toA ? it2->second->b.get() : it2->second->a.get();
            if (!o) {
                dropped = true;
                return false;
            }
            auto* handler = detail::CachedCast<ITriggerHandler2D>(comp);
            Guarded(comp, [&] {
                if (kind == EventKind::Enter) handler->OnTriggerEnter2D(o);
                else handler->OnTriggerStay2D(o);
            });
            return true;
        });
    } else {
        // Built once before the first call, so all handlers of this side see the same contact data
        // even if one of them changes a velocity.
        const Collision2D collision = MakeCollision(pair, toA, true);
        Handlers::Of<ICollisionHandler2D>(objects).ForEach([&](const Handle<Component>& h) {
            Component* comp = h.get();
            if (!comp) return true;
            if (!pairs_.count(key)) {
                dropped = true;
                return false;
            }
            auto* handler = detail::CachedCast<ICollisionHandler2D>(comp);
            Guarded(comp, [&] {
                if (kind == EventKind::Enter) handler->OnCollisionEnter2D(collision);
                else handler->OnCollisionStay2D(collision);
            });
            return true;
        });
    }
    if (dropped) return false;
    // The last handler may have dropped the pair after the final check inside the loop.
    return pairs_.count(key) > 0;
}

// Works on a pair that its callers have already taken out of the map, so handlers run without
// further lookups. A side is skipped when its flag is off or its own collider is gone.
void PhysicsWorld::DeliverExit(const Pair& pair, bool toA, bool toB) {
    for (int side = 0; side < 2; ++side) {
        const bool forA = side == 0;
        if (forA ? !toA : !toB) continue;
        Collider2D* own = forA ? pair.a.get() : pair.b.get();
        if (!own) continue;  // that side is gone
        const Collider2D* otherRaw = forA ? pair.rawB : pair.rawA;
        const Receivers objects(own);
        if (pair.trigger) {
            // The other collider may be destroy-pending: its memory lives to the end of the frame.
            Collider2D* other = const_cast<Collider2D*>(otherRaw);
            Handlers::Of<ITriggerHandler2D>(objects).ForEach([&](const Handle<Component>& h) {
                if (Component* comp = h.get()) {
                    auto* handler = detail::CachedCast<ITriggerHandler2D>(comp);
                    Guarded(comp, [&] { handler->OnTriggerExit2D(other); });
                }
                return true;
            });
        } else {
            const Collision2D collision = MakeCollision(pair, forA, false);
            Handlers::Of<ICollisionHandler2D>(objects).ForEach([&](const Handle<Component>& h) {
                if (Component* comp = h.get()) {
                    auto* handler = detail::CachedCast<ICollisionHandler2D>(comp);
                    Guarded(comp, [&] { handler->OnCollisionExit2D(collision); });
                }
                return true;
            });
        }
    }
}

void PhysicsWorld::DropPairs(const Collider2D* c, bool notify) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = *it->second;
        // Compares raw pointers because the handle to a collider being destroyed may already be
        // null.
        if (p.rawA != c && p.rawB != c) {
            ++it;
            continue;
        }
        const bool cIsA = p.rawA == c;
        // Only the partner hears the exit, and only once it heard the enter.
        const bool toA = notify && !cIsA && p.enteredA;
        const bool toB = notify && cIsA && p.enteredB;
        // Ownership moves to the exit note, which keeps the pair alive until its callback has run;
        // the map entry left behind is empty and is erased next.
        if (toA || toB) exits_.push_back({std::move(it->second), toA, toB});
        it = pairs_.erase(it);
    }
}

void PhysicsWorld::FlushExits() {
    // Exit handlers can drop more pairs and add new notes. Each round therefore works on a list of
    // its own, and the loop goes on until no notes are left.
    while (!exits_.empty()) {
        std::vector<ExitNote> list = std::move(exits_);
        exits_.clear();
        for (ExitNote& n : list) DeliverExit(*n.pair, n.toA, n.toB);
    }
}

bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    auto it = pairs_.find(KeyOf(a, b));
    // A pair whose exit is queued already counts as parted, even before the callback has run.
    return it != pairs_.end() && !it->second->exitQueued;
}

bool PhysicsWorld::IsTouchingAny(const Collider2D* c, unsigned layerMask, bool includeTriggers) const {
    for (const auto& [key, p] : pairs_) {
        if (p->exitQueued || (p->trigger && !includeTriggers)) continue;
        // Picks the partner of c, or null when c is not in the pair or the partner is gone; both
        // cases are passed over.
        const Collider2D* other = p->rawA == c ? p->b.get() : p->rawB == c ? p->a.get() : nullptr;
        if (other && ((layerMask >> other->gameObject()->layer()) & 1u)) return true;
    }
    return false;
}

}  // namespace engine
