#pragma once
// Queries for the script driver and dumps. Reference pixels: the screen
// divided by Pointers::ReferenceScale(), origin top-left (1080 x 1920 on the
// reference phone), the coordinates scripts use.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

class GameObject;

struct UiElementInfo {
    std::string path;
    bool active = false;
    std::string text;        // shown text (rich-text tags removed), "" when none
    Rect rect;               // reference pixels, origin top-left; empty when the object has no rect
    bool hasRect = false;
    bool interactable = false;
    bool hasSelectable = false;
};

class UiQuery {
public:
    static Vector2 ReferenceToScreen(Vector2 referenceTopLeft);
    static Vector2 ScreenToReference(Vector2 screen);
    static Rect ScreenRectToReference(const Rect& screenRect);

    // Centre of the topmost visible, interactable element showing `text`
    // (exact match after trimming; else the first containing it). Falls back to
    // a visible non-interactable one. nullopt when nothing visible shows it.
    static std::optional<Vector2> FindText(std::string_view text);
    // True when any visible text shows `text` (expect-text).
    static bool IsTextVisible(std::string_view text);
    // Object whose name equals `name` or whose path ends with "/" + name (active only).
    static GameObject* FindObject(std::string_view nameOrPathSuffix);
    static std::optional<Rect> FindNameRect(std::string_view nameOrPathSuffix);
    static std::optional<Vector2> FindName(std::string_view nameOrPathSuffix);
    // Screen rect of any object: rect transform through its canvas, sprite bounds through the camera.
    static std::optional<Rect> ScreenRectOf(const GameObject* object);

    static UiElementInfo Describe(const GameObject* object);
    // The active objects of the active and kept scenes, depth first.
    static std::vector<UiElementInfo> VisibleTree();
    // [{"path","active","text","rect":[x,y,w,h],"interactable"}...]
    static nlohmann::ordered_json DumpTree();
};

}  // namespace engine
