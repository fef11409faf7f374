#pragma once
// Animator controllers: content assets (resources/animators/NAME.json) that
// describe parameters, clips of keyframed properties and a state machine with
// transitions on parameter conditions and exit times.
//
// File format (every field but "states" optional):
// {
//   "parameters": [ {"name": "State", "type": "int|float|bool|trigger", "default": 0} ],
//   "clips": [ {"name": "Move", "length": 0.4, "loop": true, "tracks": [
//       {"path": "", "property": "scale|color|alpha|sprite|position|rotation",
//        "relative": false, "interpolation": "linear|smooth|step",
//        "keys": [ {"t": 0, "v": [1, 1, 1]}, {"t": 0.2, "v": [1, 1.05, 1]} ] } ] } ],
//   "defaultState": "Idle",                      (else the first state)
//   "unscaledTime": false,                       (true: keeps running at time scale 0)
//   "states": [ {"name": "Idle", "clip": "Idle", "speed": 1,
//       "transitions": [ {"to": "Move", "conditions": [
//           {"parameter": "State", "mode": "equals|notEquals|greater|less|if|ifNot", "threshold": 1}],
//         "hasExitTime": false, "exitTime": 1.0 } ] } ],
//   "anyState": [ {"to": "Die", "conditions": [...], "canTransitionToSelf": false} ]
// }
// Track values: scale/position [x, y, z] (or [x, y]); color [r, g, b, a] or "#RRGGBB(AA)";
// alpha and rotation (z degrees) a number; sprite a sprite name. "relative" scales
// multiply, colours multiply, positions and rotations add to the target's values
// at the animator's first activation.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Curve.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int toState = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;              // normalized time of the source state
    bool canTransitionToSelf = false;   // any-state transitions only
};

enum class AnimatedProperty { Scale, Color, Alpha, Sprite, Position, Rotation };
enum class TrackInterpolation { Linear, Smooth, Step };

struct AnimationTrack {
    std::string path;  // child path below the animator's object ("" = the object itself; "Body/Head")
    AnimatedProperty property = AnimatedProperty::Scale;
    bool relative = false;
    std::vector<Curve> channels;                           // numeric properties: x,y,z / r,g,b,a / one value
    std::vector<std::pair<float, std::string>> spriteKeys;  // sprite: (time, name), ordered by time

    // The sprite name at time t (the last key at or before t; the first before it).
    const std::string* SpriteAt(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int clip = -1;  // index into clips, -1 = no motion
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;
    // "unscaledTime": true makes animators of this controller run on unscaled
    // time by default (dialogs that open while the game is paused).
    bool unscaledTime = false;

    // The animator's hash of names (32-bit FNV-1a); state and parameter lookups by hash use it.
    static int StringToHash(std::string_view name);

    // Builds a controller from JSON; returns nullopt and fills `error` when the
    // content is unusable (no states, unknown target state, bad values...).
    static std::optional<AnimatorController> FromJson(const nlohmann::ordered_json& json, std::string name,
                                                      std::string* error = nullptr);
    // resources/animators/NAME.json, parsed once and shared; a missing or broken
    // asset logs an error and returns null.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    static void ClearCache();

    int FindState(std::string_view stateName) const;   // -1 when absent
    int FindStateByHash(int hash) const;
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace engine
