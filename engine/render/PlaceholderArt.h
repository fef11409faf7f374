#pragma once
// Placeholder pictures drawn in code for sprite names that have no file. The
// name picks the kind (case-insensitive keywords): gears as toothed wheels tinted
// by gear kind (a label in the middle only on power gears and gears of no known
// kind: the game writes its own number, multiplier or icon on the others), a
// pointing hand, soldiers (blue) and enemies (red) as figures with a
// mark of their troop type, bases, projectiles, coins, gems, panels and buttons
// with rounded corners (nine-slice borders), bars, stars, chests, icons; anything
// else is a framed shape with its name written on it. A picture is painted the
// first time its pixels are read (Texture::Deferred): only what is drawn costs.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

enum class PlaceholderKind {
    Gear, Soldier, Enemy, Base, Projectile, Coin, Gem, Panel, Button, Bar, Star, Chest,
    Heart, Circle, Hand, Check, Cross, Arrow, Lock, Background, White, Unknown
};

class PlaceholderArt {
public:
    static PlaceholderKind Classify(std::string_view name);
    // Never null.
    static SpritePtr Make(const std::string& name);
    // Short label drawn on a gear or unknown shape ("PWR", "+2", "x3", the name ...).
    static std::string Label(std::string_view name, PlaceholderKind kind);
    // Whether a gear picture writes its label: power gears and gears of no known kind.
    static bool GearCarriesLabel(std::string_view name);
    // Where the fingertip of the hand picture is, as a fraction of its size from
    // the bottom-left corner (a UI pivot).
    static constexpr float HandTipX = 0.14f, HandTipY = 0.86f;
    // Stable colour for a name (hue from a hash).
    static Color NameColor(std::string_view name);
};

}  // namespace engine
