/*
 * Turns the JSON text of an animator into a checked AnimatorController, and answers name and hash
 * lookups on the result. Load is the way in from disk: it tries the cache, checks the name, reads
 * the file and hands the JSON to FromJson. FromJson runs Parse, whose helpers throw ParseError at
 * the first bad value; FromJson turns that into an error text and an empty result, so a half-built
 * controller never gets out. Parse works in a fixed order (parameters, clips, states, then
 * transitions), because later parts refer to earlier ones by name and are stored as indices.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Carries the message from any depth of parsing up to FromJson, the one place that catches it. It
// is not a std::exception, so a parsing helper called from outside FromJson would need its own
// handler.
struct ParseError {
    std::string message;
};

// Built on first use. The transparent comparator std::less<> lets Load search with a string_view
// without making a string. A null pointer is a valid entry and stands for a load that failed.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

// A missing key and an explicit null both give the default, but a value of the wrong type throws
// instead of being ignored. Looking up a key in something that is not an object finds nothing and
// would quietly yield defaults, which is why callers test is_object() first.
float NumberOr(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) throw ParseError{std::string("\"") + key + "\" is not a number"};
    return it->get<float>();
}

bool BoolOr(const Json& j, const char* key, bool def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_boolean()) throw ParseError{std::string("\"") + key + "\" is not true/false"};
    return it->get<bool>();
}

std::string StringOr(const Json& j, const char* key, std::string def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) throw ParseError{std::string("\"") + key + "\" is not a text"};
    return it->get<std::string>();
}

// Returns a reference into `j`, so `j` must outlive its use. The empty list is static so that the
// reference stays valid when the key is absent.
const Json& ArrayOrEmpty(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw ParseError{std::string("\"") + key + "\" is not a list"};
    return *it;
}

// The number of curves a property needs. Sprite has none, since its keys are names kept in
// spriteKeys.
int ChannelCount(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::Scale:
        case AnimatedProperty::Position: return 3;
        case AnimatedProperty::Color: return 4;
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Rotation: return 1;
        case AnimatedProperty::Sprite: return 0;
    }
    return 0;
}

// Returns exactly ChannelCount(p) floats or throws; ParseTrack indexes the result by channel and
// relies on that. Sprite keys don't come through here, because ParseTrack handles them before.
std::vector<float> ReadValue(const Json& v, AnimatedProperty p) {
    const int n = ChannelCount(p);
    std::vector<float> out;
    if (p == AnimatedProperty::Color && v.is_string()) {
        auto c = Color::Parse(v.get<std::string>());
        if (!c) throw ParseError{"bad colour \"" + v.get<std::string>() + "\""};
        return {c->r, c->g, c->b, c->a};
    }
    if (v.is_number()) {
        if (n != 1) {
            // One number for a vector property means a uniform value (scale 1.2 -> 1.2, 1.2, 1.2).
            if (p == AnimatedProperty::Color) throw ParseError{"a colour needs [r, g, b, a]"};
            return std::vector<float>(n, v.get<float>());
        }
        return {v.get<float>()};
    }
    // Single-channel properties take a bare number only: alpha 0.5 is accepted, alpha [0.5] is
    // refused.
    if (!v.is_array() || n == 1) throw ParseError{"bad key value"};
    for (const auto& e : v) {
        if (!e.is_number()) throw ParseError{"bad key value"};
        out.push_back(e.get<float>());
    }
    // Short lists are filled with the value that changes nothing: color [1, 0, 0] gets alpha 1,
    // scale [2, 2] becomes 2, 2, 1 and position [5, 2] becomes 5, 2, 0. Any other length mismatch
    // fails the count check below.
    if (p == AnimatedProperty::Color && out.size() == 3) out.push_back(1.0f);
    if ((p == AnimatedProperty::Scale || p == AnimatedProperty::Position) && out.size() == 2)
        out.push_back(p == AnimatedProperty::Scale ? 1.0f : 0.0f);
    if (static_cast<int>(out.size()) != n) throw ParseError{"key value has the wrong number of channels"};
    return out;
}

// Names are matched exactly, case included. ParseTrack passes an empty text when "property" is
// absent, which ends in the throw, so a track has to name its property.
AnimatedProperty ParseProperty(const std::string& s) {
    if (s == "scale") return AnimatedProperty::Scale;
    if (s == "color" || s == "colour" || s == "tint") return AnimatedProperty::Color;
    if (s == "alpha") return AnimatedProperty::Alpha;
    if (s == "sprite") return AnimatedProperty::Sprite;
    if (s == "position") return AnimatedProperty::Position;
    if (s == "rotation") return AnimatedProperty::Rotation;
    throw ParseError{"unknown property \"" + s + "\""};
}

// Fills either spriteKeys or channels, never both, depending on the property. At least one key is
// required, so a finished track always has something to sample.
AnimationTrack ParseTrack(const Json& j) {
    if (!j.is_object()) throw ParseError{"a track is not an object"};
    AnimationTrack track;
    track.path = StringOr(j, "path", "");
    track.property = ParseProperty(StringOr(j, "property", ""));
    track.relative = BoolOr(j, "relative", false);
    const std::string interp = StringOr(j, "interpolation", "linear");
    TrackInterpolation mode = TrackInterpolation::Linear;
    if (interp == "smooth") mode = TrackInterpolation::Smooth;
    else if (interp == "step") mode = TrackInterpolation::Step;
    else if (interp != "linear") throw ParseError{"unknown interpolation \"" + interp + "\""};

    const Json& keys = ArrayOrEmpty(j, "keys");
    if (keys.empty()) throw ParseError{"a track has no keys"};
    if (track.property == AnimatedProperty::Sprite) {
        for (const auto& k : keys) {
            if (!k.is_object()) throw ParseError{"a key is not an object"};
            auto v = k.find("v");
            if (v == k.end() || !v->is_string()) throw ParseError{"a sprite key needs a sprite name"};
            track.spriteKeys.emplace_back(NumberOr(k, "t", 0.0f), v->get<std::string>());
        }
        // Keys may be written in any order, but SpriteAt stops at the first later key and so needs
        // them sorted. The stable sort keeps file order for equal times, which makes the last one
        // written win.
        std::stable_sort(track.spriteKeys.begin(), track.spriteKeys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return track;
    }
    const int n = ChannelCount(track.property);
    // Regroups the keys by channel, since each curve animates one number. Scale keys [1, 1, 1] at
    // 0 and [1, 1.05, 1] at 0.2 give channel 1 the points (0, 1) and (0.2, 1.05).
    std::vector<std::vector<std::pair<float, float>>> points(n);
    for (const auto& k : keys) {
        if (!k.is_object()) throw ParseError{"a key is not an object"};
        auto v = k.find("v");
        if (v == k.end()) throw ParseError{"a key has no value"};
        const float t = NumberOr(k, "t", 0.0f);
        const auto value = ReadValue(*v, track.property);
        for (int c = 0; c < n; ++c) points[c].emplace_back(t, value[c]);
    }
    for (int c = 0; c < n; ++c) {
        Curve curve;
        switch (mode) {
            case TrackInterpolation::Linear: curve = Curve::Linear(points[c]); break;
            case TrackInterpolation::Step: curve = Curve::Stepped(points[c]); break;
            case TrackInterpolation::Smooth:
                for (const auto& [t, v] : points[c]) curve.AddKey(t, v);  // flat tangents: ease in/out per key
                break;
        }
        track.channels.push_back(std::move(curve));
    }
    return track;
}

AnimatorConditionMode ParseMode(const std::string& s) {
    if (s == "if") return AnimatorConditionMode::If;
    if (s == "ifNot") return AnimatorConditionMode::IfNot;
    if (s == "greater") return AnimatorConditionMode::Greater;
    if (s == "less") return AnimatorConditionMode::Less;
    if (s == "equals") return AnimatorConditionMode::Equals;
    if (s == "notEquals") return AnimatorConditionMode::NotEquals;
    throw ParseError{"unknown condition mode \"" + s + "\""};
}

// Resolves names to indices, so `c.parameters` and `stateIndex` must be complete before the call.
// A missing "to" is refused like an unknown state, because Parse lets no state have an empty name.
AnimatorTransition ParseTransition(const Json& j, const AnimatorController& c,
                                   const std::map<std::string, int>& stateIndex) {
    if (!j.is_object()) throw ParseError{"a transition is not an object"};
    AnimatorTransition t;
    const std::string to = StringOr(j, "to", "");
    auto it = stateIndex.find(to);
    if (it == stateIndex.end()) throw ParseError{"transition to unknown state \"" + to + "\""};
    t.toState = it->second;
    t.hasExitTime = BoolOr(j, "hasExitTime", false);
    t.exitTime = NumberOr(j, "exitTime", 1.0f);
    t.canTransitionToSelf = BoolOr(j, "canTransitionToSelf", false);
    for (const auto& cj : ArrayOrEmpty(j, "conditions")) {
        if (!cj.is_object()) throw ParseError{"a condition is not an object"};
        AnimatorCondition cond;
        const std::string param = StringOr(cj, "parameter", "");
        cond.parameter = c.FindParameter(param);
        if (cond.parameter < 0) throw ParseError{"condition on unknown parameter \"" + param + "\""};
        const auto type = c.parameters[cond.parameter].type;
        const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // The default mode follows the parameter type: "if" for bool and trigger, "equals"
        // otherwise. A float condition must therefore spell out "greater" or "less", as the
        // default is rejected below.
        cond.mode = ParseMode(StringOr(cj, "mode", flag ? "if" : "equals"));
        const bool flagMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
        // Catches both mismatches: "greater" on a bool and "if" on an int.
        if (flag != flagMode) throw ParseError{"condition mode does not suit parameter \"" + param + "\""};
        if (type == AnimatorParameterType::Trigger && cond.mode == AnimatorConditionMode::IfNot)
            throw ParseError{"a trigger condition can only be \"if\""};
        if (type == AnimatorParameterType::Float &&
            (cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEquals))
            throw ParseError{"float parameter \"" + param + "\" needs greater or less"};
        cond.threshold = NumberOr(cj, "threshold", 0.0f);
        t.conditions.push_back(cond);
    }
    // Only the hasExitTime flag counts here; giving an "exitTime" number without it does not
    // satisfy the check.
    if (!t.hasExitTime && t.conditions.empty())
        throw ParseError{"a transition to \"" + to + "\" has neither conditions nor an exit time"};
    return t;
}

AnimatorController Parse(const Json& j, std::string name) {
    if (!j.is_object()) throw ParseError{"the controller is not a JSON object"};
    AnimatorController c;
    c.name = std::move(name);
    for (const auto& pj : ArrayOrEmpty(j, "parameters")) {
        if (!pj.is_object()) throw ParseError{"a parameter is not an object"};
        AnimatorParameter p;
        p.name = StringOr(pj, "name", "");
        if (p.name.empty()) throw ParseError{"a parameter has no name"};
        // Searches the parameters read so far. A duplicate could never be reached by name, since
        // FindParameter returns the first match.
        if (c.FindParameter(p.name) >= 0) throw ParseError{"parameter \"" + p.name + "\" appears twice"};
        p.nameHash = AnimatorController::StringToHash(p.name);
        const std::string type = StringOr(pj, "type", "");
        if (type == "float") {
            p.type = AnimatorParameterType::Float;
            p.defaultFloat = NumberOr(pj, "default", 0.0f);
        } else if (type == "int") {
            p.type = AnimatorParameterType::Int;
            // Read as a float and cut toward zero, so a default of 2.7 becomes 2.
            p.defaultInt = static_cast<int>(NumberOr(pj, "default", 0.0f));
        } else if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = BoolOr(pj, "default", false);
        } else if (type == "trigger") {
            p.type = AnimatorParameterType::Trigger;
        } else {
            throw ParseError{"parameter \"" + p.name + "\" has unknown type \"" + type + "\""};
        }
        c.parameters.push_back(std::move(p));
    }
    std::map<std::string, int> clipIndex;
    for (const auto& cj : ArrayOrEmpty(j, "clips")) {
        if (!cj.is_object()) throw ParseError{"a clip is not an object"};
        AnimationClip clip;
        clip.name = StringOr(cj, "name", "");
        if (clip.name.empty()) throw ParseError{"a clip has no name"};
        clip.loop = BoolOr(cj, "loop", false);
        for (const auto& tj : ArrayOrEmpty(cj, "tracks")) clip.tracks.push_back(ParseTrack(tj));
        // Without an explicit "length" the clip lasts until its latest key: tracks ending at 0.2
        // and 0.4 give 0.4, and a clip with no tracks gets 0.
        float last = 0.0f;
        for (const auto& tr : clip.tracks) {
            for (const auto& ch : tr.channels) last = std::max(last, ch.EndTime());
            for (const auto& sk : tr.spriteKeys) last = std::max(last, sk.first);
        }
        clip.length = NumberOr(cj, "length", last);
        if (clip.length < 0.0f) throw ParseError{"clip \"" + clip.name + "\" has a negative length"};
        // The size before push_back is the index the clip is about to take, so this must run
        // before the push. emplace refuses a name already present, which exposes duplicates.
        if (!clipIndex.emplace(clip.name, static_cast<int>(c.clips.size())).second)
            throw ParseError{"clip \"" + clip.name + "\" appears twice"};
        c.clips.push_back(std::move(clip));
    }
    const Json& states = ArrayOrEmpty(j, "states");
    if (states.empty()) throw ParseError{"the controller has no states"};
    std::map<std::string, int> stateIndex;
    for (const auto& sj : states) {
        if (!sj.is_object()) throw ParseError{"a state is not an object"};
        AnimatorState s;
        s.name = StringOr(sj, "name", "");
        if (s.name.empty()) throw ParseError{"a state has no name"};
        s.nameHash = AnimatorController::StringToHash(s.name);
        s.speed = NumberOr(sj, "speed", 1.0f);
        const std::string clip = StringOr(sj, "clip", "");
        // A state without a clip keeps index -1, meaning no motion.
        if (!clip.empty()) {
            auto it = clipIndex.find(clip);
            if (it == clipIndex.end()) throw ParseError{"state \"" + s.name + "\" uses unknown clip \"" + clip + "\""};
            s.clip = it->second;
        }
        if (!stateIndex.emplace(s.name, static_cast<int>(c.states.size())).second)
            throw ParseError{"state \"" + s.name + "\" appears twice"};
        c.states.push_back(std::move(s));
    }
    // A second pass, because a transition may name a state listed further down. Index i fits both
    // lists, as the loop above added exactly one state per JSON entry or threw.
    for (size_t i = 0; i < states.size(); ++i)
        for (const auto& tj : ArrayOrEmpty(states[i], "transitions"))
            c.states[i].transitions.push_back(ParseTransition(tj, c, stateIndex));
    for (const auto& tj : ArrayOrEmpty(j, "anyState")) c.anyStateTransitions.push_back(ParseTransition(tj, c, stateIndex));
    c.unscaledTime = BoolOr(j, "unscaledTime", false);
    // When absent, defaultState stays 0, which is valid because an empty state list was refused
    // above.
    const std::string def = StringOr(j, "defaultState", "");
    if (!def.empty()) {
        auto it = stateIndex.find(def);
        if (it == stateIndex.end()) throw ParseError{"unknown default state \"" + def + "\""};
        c.defaultState = it->second;
    }
    return c;
}

// The name becomes part of a file path. "ui/Dialog" passes, while "a b" and anything containing
// ".." are refused. Spelled-out ranges keep the test independent of the locale.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
               ch == '-' || ch == '/' || ch == '.';
    });
}

}  // namespace

const std::string* AnimationTrack::SpriteAt(float t) const {
    if (spriteKeys.empty()) return nullptr;
    const std::string* found = &spriteKeys.front().second;
    for (const auto& [time, sprite] : spriteKeys) {
        if (time > t) break;
        found = &sprite;
    }
    return found;
}

// Relies on unsigned wrap-around, and on unsigned bytes so that non-ASCII characters aren't
// sign-extended. The result may be negative, so a negative hash is no sign of failure.
int AnimatorController::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Besides ParseError this catches the JSON library's own exceptions. `error` may be null and is
// left untouched on success.
std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& json, std::string name,
                                                               std::string* error) {
    try {
        return Parse(json, std::move(name));
    } catch (const ParseError& e) {
        if (error) *error = e.message;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    auto& cache = Cache();
    // A hit returns without touching the disk, even for a remembered failure; a changed file is
    // picked up only after ClearCache.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> result;
    if (!IsSafeName(name)) {
        Log::Error("[Animator] Bad controller name \"" + std::string(name) + "\"");
    } else {
        const auto path = Paths::ResourcesDir() / "animators" / (std::string(name) + ".json");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Log::Error("[Animator] Controller \"" + std::string(name) + "\" not found at " + path.string());
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            // Exceptions are switched off here, so malformed text yields a discarded value to test
            // for; this call lies outside FromJson's try block.
            Json json = Json::parse(ss.str(), nullptr, false);
            std::string error;
            if (json.is_discarded()) {
                error = "not valid JSON";
            } else if (auto c = FromJson(json, std::string(name), &error)) {
                result = std::make_shared<const AnimatorController>(std::move(*c));
            }
            if (!result) Log::Error("[Animator] Controller \"" + std::string(name) + "\" is broken: " + error);
        }
    }
    // A failed load is remembered too, so a broken asset logs once.
    cache.emplace(std::string(name), result);
    return result;
}

// Controllers still held through a shared_ptr stay alive; the next Load of the same name builds a
// separate object. Remembered failures are forgotten as well, so they are tried again.
void AnimatorController::ClearCache() { Cache().clear(); }

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Compares with the hashes stored by Parse, so `hash` must come from StringToHash. The first match
// wins; -1 when there is none.
int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// The returned index is what AnimatorCondition::parameter holds, so reordering `parameters` after
// parsing would break the conditions.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
