#pragma once
// Sprites by name. NAME resolves to resources/sprites/NAME.png when that file
// exists (also resources/NAME.png for paths such as "Sprites/x"), else to a
// placeholder drawn in code (PlaceholderArt). Every name resolves to something.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    // Cached; never null. An empty name gives the plain white sprite.
    static SpritePtr Get(std::string_view name);
    // Makes `name` resolve to `sprite` from now on (tests, generated art).
    static void Register(std::string name, SpritePtr sprite);
    // 4 x 4 opaque white (solid fills).
    static SpritePtr White();
    // Names may only use [A-Za-z0-9_./ -] and no ".." to be looked up as files.
    static bool IsSafeName(std::string_view name);
    static void ClearCache();
};

}  // namespace engine
