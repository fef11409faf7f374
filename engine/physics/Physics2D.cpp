/*
 * Holds the physics settings and answers overlap queries. Setters change the shared settings state
 * first and then pass gravity or layer filters on to the world if one exists, so changing a
 * setting does not create a world. JSON settings are parsed into a separate state that replaces
 * the shared one only when the whole document is valid. Overlap queries walk the world's
 * colliders, filter them by trigger flag and layer mask, and test world-space corners, while
 * raycasts and stepping go straight to the world.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
PhysicsSettingsState& PhysicsSettings() {
    return EngineContext::State<PhysicsSettingsState>();
}
void EnsurePhysicsSettings() {
    if (PhysicsSettings().loaded) return;
    // Set before loading, so a missing or malformed file is tried once and not again for each new
    // collider.
    PhysicsSettings().loaded = true;
    Physics2D::LoadSettingsFromResources();
}
}  // namespace detail

namespace {
using detail::PhysicsSettings;

// Layer numbers index the masks array and are used as shift counts, so they must be checked before
// either use.
bool ValidLayer(int l) { return l >= 0 && l < Layers::kCount; }

void ApplyGravity() {
    const Vector2 g = PhysicsSettings().gravity;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->world()->SetGravity(b2Vec2(g.x, g.y));
}

void Refilter() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RefilterAll();
}

// Bit n of the mask stands for layer n: mask 4 accepts layer 2, since (4 >> 2) & 1 is 1, and
// rejects layer 1.
bool InMask(const Collider2D* c, unsigned mask) { return ((mask >> c->gameObject()->layer()) & 1u) != 0; }

bool Usable(const Collider2D* c, unsigned mask) {
    return c && !c->IsDestroyed() && (PhysicsSettings().queriesHitTriggers || !c->isTrigger()) && InMask(c, mask);
}

b2PolygonShape Polygon(const std::vector<Vector2>& corners) {
    b2Vec2 v[4];
    for (int i = 0; i < 4; ++i) v[i].Set(corners[static_cast<size_t>(i)].x, corners[static_cast<size_t>(i)].y);
    b2PolygonShape s;
    s.Set(v, 4);
    return s;
}

// Both boxes must have a real area for Box2D's overlap test.
bool HasArea(const std::vector<Vector2>& c) {
    // Corners 1 and 3 are the neighbours of corner 0, so these two distances are the side lengths.
    // A shape without exactly four corners also counts as having no area, which keeps it away from
    // Polygon, where four are read.
    if (c.size() != 4) return false;
    return (c[1] - c[0]).magnitude() > 1e-4f && (c[3] - c[0]).magnitude() > 1e-4f;
}

// Corners run counter-clockwise from the lower left of the unrotated box, the same order the
// colliders use. A size of (2, 2) at the origin turned by 90 degrees moves the first corner from
// (-1, -1) to (1, -1).
std::vector<Vector2> BoxCorners(Vector2 center, Vector2 size, float angleDegrees) {
    const float a = angleDegrees * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    const Vector2 h = size * 0.5f;
    const Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    std::vector<Vector2> out;
    for (const Vector2& p : local) out.push_back({center.x + p.x * cs - p.y * sn, center.y + p.x * sn + p.y * cs});
    return out;
}

std::vector<Collider2D*> PointQuery(Vector2 point, unsigned mask, bool firstOnly) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : PhysicsWorld::Instance().colliders())
        if (Usable(c, mask) && c->OverlapPoint(point)) {
            out.push_back(c);
            // Colliders are visited in the world's list order, so stopping here returns the first
            // match in that order, not the nearest.
            if (firstOnly) break;
        }
    return out;
}

std::vector<Collider2D*> BoxQuery(Vector2 center, Vector2 size, float angle, unsigned mask, bool firstOnly) {
    std::vector<Collider2D*> out;
    const std::vector<Vector2> q = BoxCorners(center, {std::fabs(size.x), std::fabs(size.y)}, angle);
    const bool qArea = HasArea(q);
    const b2PolygonShape qs = qArea ? Polygon(q) : b2PolygonShape();
    b2Transform id;
    // Both polygons are built from world corners already, so the overlap test gets identity
    // transforms; a body's transform would move them twice.
    id.SetIdentity();
    for (Collider2D* c : PhysicsWorld::Instance().colliders()) {
        if (!Usable(c, mask)) continue;
        const std::vector<Vector2> w = c->WorldCorners();
        bool hit;
        if (qArea && HasArea(w)) {
            const b2PolygonShape cs = Polygon(w);
            hit = b2TestOverlap(&qs, 0, &cs, 0, id, id);
        } else if (!qArea) {
            // A query box with no area becomes a point query at its centre.
            hit = c->OverlapPoint(center);
        } else {
            hit = false;
            // The collider is too thin for a polygon here, so it counts as hit when one of its
            // corners lies in the query box.
            for (const Vector2& p : w) hit = hit || qs.TestPoint(id, b2Vec2(p.x, p.y));
        }
        if (hit) {
            out.push_back(c);
            if (firstOnly) break;
        }
    }
    return out;
}
}  // namespace

void Physics2D::SetGravity(Vector2 g) {
    PhysicsSettings().gravity = g;
    ApplyGravity();
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("[Physics] layer out of range in IgnoreLayerCollision: " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    auto& m = PhysicsSettings().masks;
    if (ignore) {
        // The matrix stays symmetric by changing both rows: ignoring layers 2 and 5 clears bit 5
        // of masks[2] and bit 2 of masks[5].
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !detail::LayersCollide(a, b); }

unsigned Physics2D::GetLayerCollisionMask(int layer) {
    // An out-of-range layer is reported as colliding with everything.
    return ValidLayer(layer) ? PhysicsSettings().masks[layer] : kAllLayers;
}

bool Physics2D::LoadSettings(const nlohmann::ordered_json& j) {
    if (!j.is_object()) {
        Log::Error("[Physics] physics settings must be a JSON object; every layer collides");
        return false;
    }
    detail::PhysicsSettingsState next;
    next.loaded = true;
    // The JSON has no key for these two switches, so their current values are carried over; a
    // fresh state would reset them.
    next.queriesHitTriggers = PhysicsSettings().queriesHitTriggers;
    next.autoSimulation = PhysicsSettings().autoSimulation;
    try {
        if (j.contains("gravity")) {
            const auto& g = j.at("gravity");
            if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number())
                throw std::runtime_error("\"gravity\" must be [x, y]");
            next.gravity = {g[0].get<float>(), g[1].get<float>()};
        }
        if (j.contains("layers")) {
            const auto& names = j.at("layers");
            if (!names.is_array()) throw std::runtime_error("\"layers\" must be a list of names");
            // Names beyond the last layer index are ignored.
            for (size_t i = 0; i < names.size() && i < static_cast<size_t>(Layers::kCount); ++i) {
                if (!names[i].is_string()) throw std::runtime_error("\"layers\" must be a list of names");
                const std::string name = names[i].get<std::string>();
                // Names are registered right away because the lists below look layers up by name
                // and may use ones defined here.
                if (!name.empty()) Layers::SetName(static_cast<int>(i), name);
            }
        }
        auto layerOf = [](const nlohmann::ordered_json& v) -> int {
            if (!v.is_string()) throw std::runtime_error("layer names must be strings");
            const int l = Layers::NameToLayer(v.get<std::string>());
            if (l < 0) Log::Error("[Physics] unknown layer in physics settings: " + v.get<std::string>());
            return l;
        };
        auto ignore = [&next](int a, int b) {
            next.masks[a] &= ~(1u << b);
            next.masks[b] &= ~(1u << a);
        };
        if (j.contains("ignore")) {
            const auto& list = j.at("ignore");
            if (!list.is_array()) throw std::runtime_error("\"ignore\" must be a list of layer pairs");
            for (const auto& p : list) {
                if (!p.is_array() || p.size() != 2) throw std::runtime_error("\"ignore\" entries must be [layer, layer]");
                const int a = layerOf(p[0]), b = layerOf(p[1]);
                // A pair with an unknown name is skipped after logging; a negative layer must not
                // reach the shifts in ignore.
                if (a >= 0 && b >= 0) ignore(a, b);
            }
        }
        if (j.contains("collidesOnlyWith")) {
            const auto& only = j.at("collidesOnlyWith");
            if (!only.is_object()) throw std::runtime_error("\"collidesOnlyWith\" must map a layer to its list");
            for (auto it = only.begin(); it != only.end(); ++it) {
                const int a = Layers::NameToLayer(it.key());
                if (a < 0) {
                    Log::Error("[Physics] unknown layer in physics settings: " + it.key());
                    continue;
                }
                if (!it.value().is_array()) throw std::runtime_error("\"collidesOnlyWith\" values must be lists");
                unsigned keep = 0;
                for (const auto& v : it.value())
                    if (int b = layerOf(v); b >= 0) keep |= 1u << b;
                // Clears what is not listed and never sets a bit, so pairs removed by "ignore"
                // stay removed. For layer 3 with a list of layers 0 and 4, keep is 1 | 16 = 17,
                // and layer 3 stops colliding with the rest, itself included unless listed.
                for (int b = 0; b < Layers::kCount; ++b)
                    if (!((keep >> b) & 1u)) ignore(a, b);
            }
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("[Physics] bad physics settings, every layer collides: ") + e.what());
        return false;
    }
    // Nothing above has touched the shared state, so a throw leaves the settings in force as they
    // were.
    PhysicsSettings() = next;
    ApplyGravity();
    Refilter();
    return true;
}

bool Physics2D::LoadSettingsFromResources() {
    if (!Resources::Exists("physics/Physics2DSettings", {".json"})) return false;
    const auto json = Resources::LoadJson("physics/Physics2DSettings");
    if (!json) return false;  // malformed: Resources logged it
    return LoadSettings(*json);
}

void Physics2D::ResetSettings() {
    detail::PhysicsSettingsState fresh;
    // Marked as loaded so that the next collider does not read the settings file and replace these
    // defaults.
    fresh.loaded = true;
    PhysicsSettings() = fresh;
    ApplyGravity();
    Refilter();
}

void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsSettings().queriesHitTriggers = hit; }

Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned mask) {
    auto all = PointQuery(point, mask, true);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned mask) {
    return PointQuery(point, mask, false);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, unsigned mask) {
    auto all = BoxQuery(center, size, angle, mask, true);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, unsigned mask) {
    return BoxQuery(center, size, angle, mask, false);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask) {
    return PhysicsWorld::Instance().Raycast(origin, direction, distance, mask, PhysicsSettings().queriesHitTriggers);
}

void Physics2D::SetAutoSimulation(bool on) { PhysicsSettings().autoSimulation = on; }
void Physics2D::Simulate(float step) { PhysicsWorld::Instance().Simulate(step); }
void Physics2D::SyncTransforms() { PhysicsWorld::Instance().SyncTransforms(); }

uint64_t Physics2D::BodyPlacementVersion() {
    const PhysicsWorld* world = PhysicsWorld::Existing();
    // Asking for the version does not create a world; without one the answer is 0.
    return world ? world->placementVersion() : 0;
}

}  // namespace engine
