#pragma once
// Placeholder pictures drawn in code for sprite names that have no file. The
// name picks the kind (case-insensitive keywords): gears as toothed wheels tinted
// and labelled by gear kind, soldiers (blue) and enemies (red) as figures with a
// mark of their troop type, bases, projectiles, coins, gems, panels and buttons
// with rounded corners (nine-slice borders), bars, stars, chests, icons; anything
// else is a framed shape with its name written on it.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

enum class PlaceholderKind {
    Gear, Soldier, Enemy, Base, Projectile, Coin, Gem, Panel, Button, Bar, Star, Chest,
    Heart, Circle, Check, Cross, Arrow, Lock, Background, White, Unknown
};

class PlaceholderArt {
public:
    static PlaceholderKind Classify(std::string_view name);
    // Never null.
    static SpritePtr Make(const std::string& name);
    // Short label drawn on a gear or unknown shape ("PWR", "+2", "x3", the name ...).
    static std::string Label(std::string_view name, PlaceholderKind kind);
    // Stable colour for a name (hue from a hash).
    static Color NameColor(std::string_view name);
};

}  // namespace engine
