#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

namespace {

// Works byte by byte. The cast to unsigned char is needed because std::tolower has undefined
// behaviour for negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string o;
    for (char c : s) o += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

// Matches anywhere in the string, not on whole words: "bar" is found in "weapon_bar" and also in
// "barrel". The words are written in lower case, so s must be lowered first. A short new word can
// therefore catch names meant for a later test.
bool Has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// Last path element ("Sprites/Gear/gear_power" -> "gear_power").
std::string BaseName(std::string_view name) {
    // Only '/' separates elements. A name without one is returned whole, and a name ending in '/'
    // gives an empty string.
    const size_t slash = name.find_last_of('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// Returns only the first run of digits: "hero_12_v3" gives "12". The result is empty when there
// are no digits, and callers use that to choose a label without a number.
std::string Digits(const std::string& s) {
    std::string d;
    for (char c : s) {
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
        else if (!d.empty()) break;
    }
    return d;
}

// Hue, saturation and value to RGB, with the hue as a fraction of a full turn and not negative.
// The hue is scaled to six sectors: i picks the sector and f is the position within it. For h =
// 0.5 the scaled hue is 3 and f is 0, so q equals v and the result is {p, v, v}, a cyan.
Color Hsv(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(h);
    const float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

// k is the brightness that is kept, so a smaller k gives a darker colour; alpha is left alone.
Color Darker(Color c, float k = 0.6f) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighter(Color c, float k = 0.35f) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

// The sprite covers the whole texture. The border matters for pictures that are stretched with
// fixed corners; the others leave it at the default.
std::shared_ptr<Sprite> NewSprite(const std::string& name, std::shared_ptr<Texture> tex, SpriteBorder border = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    // The size must be read before the next line moves tex away, since the pointer is null
    // afterwards.
    s->rect = {0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
    s->texture = std::move(tex);
    s->border = border;
    s->placeholder = true;
    return s;
}

// Outline of a gear as one closed ring, four points per tooth. With 10 teeth a step is 36 degrees,
// so the first tooth has points at 0, 7.2, 18 and 25.2 degrees, and the edge from there to the
// next tooth at 36 forms the gap at the root radius.
std::vector<Vector2> GearPolygon(float cx, float cy, float rOuter, float rRoot, int teeth) {
    std::vector<Vector2> pts;
    const float pi = 3.14159265f;
    const float step = 2 * pi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const float a = i * step;
        // Root, rise, top, fall: a trapezoid tooth.
        const float angles[4] = {a, a + step * 0.2f, a + step * 0.5f, a + step * 0.7f};
        const float radii[4] = {rRoot, rOuter, rOuter, rRoot};
        for (int k = 0; k < 4; ++k) pts.push_back({cx + std::cos(angles[k]) * radii[k], cy + std::sin(angles[k]) * radii[k]});
    }
    return pts;
}

// The first matching group wins, so a state word beats a function word: "gear_power_lock" is grey,
// not orange.
Color GearColor(const std::string& n) {
    if (Has(n, {"idle", "grey", "gray", "off", "lock"})) return {0.55f, 0.55f, 0.58f};
    if (Has(n, {"power", "motor", "engine"})) return {0.96f, 0.62f, 0.12f};
    if (Has(n, {"rate", "speed", "fast"})) return {0.25f, 0.75f, 0.35f};
    if (Has(n, {"num", "count", "multi"})) return {0.25f, 0.52f, 0.92f};
    if (Has(n, {"solider", "soldier", "troop"})) return {0.2f, 0.7f, 0.75f};
    if (Has(n, {"weapon", "axe", "wheel", "bar", "coin", "spear", "fish"})) return {0.62f, 0.38f, 0.85f};
    return {0.7f, 0.68f, 0.6f};
}

// The callback captures by copy, and although name and n are reference parameters, [=] copies the
// strings themselves. The callback thus stays valid after this function has returned; the other
// makers rely on the same thing, so do not change the capture to [&].
SpritePtr MakeGear(const std::string& name, const std::string& n) {
    auto tex = Texture::Deferred(160, 160, name, [=](Texture& target) {
        Painter p(target);
        const Color c = GearColor(n);
        const int teeth = Has(n, {"power"}) ? 12 : 10;
        // The dark gear is 4 units larger in both radii than the coloured one drawn over it, which
        // leaves a dark rim. Both must use the same tooth count or the rim would not follow the
        // teeth.
        p.FillPolygon(GearPolygon(80, 80, 76, 62, teeth), Darker(c, 0.7f));
        p.FillPolygon(GearPolygon(80, 80, 72, 58, teeth), c);
        p.FillCircle(80, 80, 44, Lighter(c, 0.55f));
        p.StrokeCircle(80, 80, 44, 3, Darker(c, 0.6f));
        // Only some gears get text. Label would give a text for the others as well, so this test
        // is what keeps their centre empty.
        if (PlaceholderArt::GearCarriesLabel(name))
            p.Text(PlaceholderArt::Label(name, PlaceholderKind::Gear), 80, 80, 30, Darker(c, 0.35f), 80);
    });
    return NewSprite(name, tex);
}

// Soldier pictures are named by troop ("solider_arrow_card", "hero_archer_1", "solider_spear").
bool IsArcher(const std::string& n) { return Has(n, {"archer", "bow", "remote", "range", "arrow"}); }
// Used for the colour and the weapon of soldiers only; an enemy with one of these words is drawn
// without a lance.
bool IsLancer(const std::string& n) { return Has(n, {"spear", "lance", "picador", "pike"}); }

// Enemies stay in the red range and soldiers mostly in blues, greens and violet, so the sides can
// be told apart at a glance. The boss test comes first so that a "boss_archer" keeps the boss
// colour.
Color TroopColor(const std::string& n, bool enemy) {
    if (enemy) {
        if (Has(n, {"boss"})) return {0.55f, 0.08f, 0.12f};
        if (Has(n, {"archer", "bow", "remote", "range"})) return {0.85f, 0.35f, 0.2f};
        if (Has(n, {"gun", "shoot"})) return {0.8f, 0.25f, 0.4f};
        return {0.86f, 0.2f, 0.18f};
    }
    if (IsArcher(n)) return {0.2f, 0.62f, 0.35f};
    if (IsLancer(n)) return {0.58f, 0.36f, 0.78f};
    if (Has(n, {"gun", "shoot"})) return {0.3f, 0.4f, 0.8f};
    if (Has(n, {"shield", "tank"})) return {0.45f, 0.5f, 0.7f};
    return {0.2f, 0.45f, 0.9f};
}

// One body for both sides; enemy changes the colours, the eyes and the headgear. Coordinates have
// y growing downward, with the head centred at y = 36 and the legs ending at 154. Shapes drawn
// later cover earlier ones, so the order runs from outline to fill to details.
SpritePtr MakeFigure(const std::string& name, const std::string& n, bool enemy) {
    const bool boss = Has(n, {"boss"});
    auto tex = Texture::Deferred(128, 160, name, [=](Texture& target) {
        Painter p(target);
        const Color body = TroopColor(n, enemy);
        const Color skin = enemy ? Color{0.6f, 0.78f, 0.45f} : Color{0.98f, 0.82f, 0.66f};
        const Color outline = Darker(body, 0.45f);
        // Legs, body, arms, head.
        p.FillRoundRect(44, 112, 16, 42, 6, outline);
        p.FillRoundRect(68, 112, 16, 42, 6, outline);
        p.FillRoundRect(34, 58, 60, 62, 16, outline);
        p.FillRoundRect(37, 61, 54, 56, 14, body);
        p.FillRoundRect(20, 64, 16, 40, 7, Darker(body, 0.8f));
        p.FillRoundRect(92, 64, 16, 40, 7, Darker(body, 0.8f));
        p.FillCircle(64, 36, 25, outline);
        p.FillCircle(64, 36, 22, skin);
        // Eyes look toward the side's foe: soldiers face up the lane (right), enemies left.
        const float eye = enemy ? -7.0f : 7.0f;
        // The shift moves both eyes together: a soldier's are at x = 64 and 78, an enemy's at 50
        // and 64, while the head is centred on 64.
        p.FillCircle(57 + eye, 33, 3.5f, Color::Black());
        p.FillCircle(71 + eye, 33, 3.5f, Color::Black());
        if (enemy) {
            p.FillPolygon({{44, 18}, {50, 2}, {56, 16}}, outline);   // horns
            p.FillPolygon({{72, 16}, {78, 2}, {84, 18}}, outline);
        } else {
            p.FillRoundRect(40, 10, 48, 14, 6, Darker(body, 0.7f));  // helmet
        }
        // Troop mark.
        if (IsArcher(n)) {
            p.StrokeCircle(112, 84, 20, 4, {0.5f, 0.32f, 0.15f});
            p.FillRoundRect(96, 82, 26, 4, 2, Color::White());
        } else if (!enemy && IsLancer(n)) {
            p.Line(104, 150, 116, 14, 5, {0.5f, 0.32f, 0.15f});  // a lance, point up
            p.FillPolygon({{110, 22}, {117, 0}, {124, 22}}, {0.85f, 0.85f, 0.9f});
        } else if (Has(n, {"gun", "shoot"})) {
            p.FillRoundRect(96, 76, 30, 10, 3, {0.2f, 0.2f, 0.22f});
        } else if (Has(n, {"shield", "tank"})) {
            p.FillRoundRect(4, 64, 34, 46, 10, {0.75f, 0.75f, 0.8f});
            p.StrokeRoundRect(4, 64, 34, 46, 10, 3, outline);
        } else {
            // The sword is the fallback when no other troop word matches. Enemies skip the lance
            // branch, so an enemy named after a spear ends up here too unless it also has a gun or
            // shield word.
            p.Line(100, 100, 122, 52, 6, {0.85f, 0.85f, 0.9f});   // sword
            p.Line(94, 88, 110, 96, 5, {0.5f, 0.32f, 0.15f});
        }
        // n is the lowered name with its folders, so the number on the chest is the first run of
        // digits anywhere in the path.
        const std::string digits = Digits(n);
        if (!digits.empty()) p.Text(digits, 64, 90, 24, Color::White(), 48);
        // The crown is drawn last so that it sits on top of the horns or helmet.
        if (boss) p.FillPolygon({{46, 12}, {52, 0}, {58, 10}, {64, 0}, {70, 10}, {76, 0}, {82, 12}}, {1, 0.85f, 0.1f});
    });
    return NewSprite(name, tex);
}

// The side is settled before the callback is made, and the captured flag then drives the flag
// colour and the caption as well as the wall colour.
SpritePtr MakeBase(const std::string& name, const std::string& n) {
    const bool enemy = Has(n, {"enemy", "foe", "red"});
    const Color c = enemy ? Color{0.62f, 0.24f, 0.22f} : Color{0.3f, 0.42f, 0.7f};
    auto tex = Texture::Deferred(192, 192, name, [=](Texture& target) {
        Painter p(target);
        p.FillRoundRect(24, 64, 144, 124, 8, Darker(c, 0.6f));
        p.FillRoundRect(30, 70, 132, 112, 6, c);
        // Five battlements, 22 wide at a step of 30: they start at x = 24 and the last one ends at
        // 166, just inside the wall's right edge at 168.
        for (int i = 0; i < 5; ++i) p.FillRoundRect(24.0f + i * 30, 44, 22, 26, 3, Darker(c, 0.6f));
        p.FillRoundRect(78, 128, 36, 56, 16, Darker(c, 0.4f));
        p.Line(96, 44, 96, 6, 4, {0.3f, 0.25f, 0.2f});
        p.FillPolygon({{98, 6}, {134, 16}, {98, 26}}, enemy ? Color{0.9f, 0.15f, 0.1f} : Color{0.2f, 0.5f, 1.0f});
        p.Text(enemy ? "ENEMY" : "BASE", 96, 100, 22, Color::White(), 120);
    });
    return NewSprite(name, tex);
}

// Each weapon has its own canvas size, so the sprite's proportions differ by kind. Arrow and spear
// lie flat with the tip to the right. The tests run in order, and a name with none of the words
// gets the plain ball at the end.
SpritePtr MakeProjectile(const std::string& name, const std::string& n) {
    if (Has(n, {"arrow"})) {
        auto tex = Texture::Deferred(96, 24, name, [=](Texture& target) {
            Painter p(target);
            p.Line(6, 12, 74, 12, 4, {0.55f, 0.36f, 0.16f});
            p.FillPolygon({{70, 3}, {94, 12}, {70, 21}}, {0.75f, 0.75f, 0.8f});
            p.FillPolygon({{2, 4}, {16, 12}, {2, 20}, {8, 12}}, {0.9f, 0.9f, 0.9f});
        });
        return NewSprite(name, tex);
    }
    if (Has(n, {"axe"})) {
        auto tex = Texture::Deferred(64, 64, name, [=](Texture& target) {
            Painter p(target);
            p.Line(14, 56, 46, 12, 6, {0.5f, 0.32f, 0.15f});
            p.FillPolygon({{36, 4}, {62, 14}, {52, 36}, {40, 20}}, {0.78f, 0.8f, 0.85f});
        });
        return NewSprite(name, tex);
    }
    if (Has(n, {"spear"})) {
        auto tex = Texture::Deferred(112, 24, name, [=](Texture& target) {
            Painter p(target);
            p.Line(4, 12, 84, 12, 5, {0.5f, 0.32f, 0.15f});
            p.FillPolygon({{80, 2}, {110, 12}, {80, 22}}, {0.78f, 0.8f, 0.85f});
        });
        return NewSprite(name, tex);
    }
    if (Has(n, {"fish"})) {
        auto tex = Texture::Deferred(80, 48, name, [=](Texture& target) {
            Painter p(target);
            // The body is an ellipse with radii 28 and 15 around (34, 24). The function is
            // negative inside, zero on the edge and positive outside; multiplying by the smaller
            // radius brings it close to a distance in pixels. It is exact straight up and down,
            // and too small toward the nose and tail.
            p.FillSdf([](float x, float y) { return std::hypot((x - 34) / 28, (y - 24) / 15) * 15 - 15; }, {0.35f, 0.65f, 0.9f}, 0, 0, 80, 48);
            p.FillPolygon({{58, 24}, {78, 8}, {78, 40}}, {0.25f, 0.5f, 0.8f});
            p.FillCircle(18, 20, 3, Color::Black());
        });
        return NewSprite(name, tex);
    }
    if (Has(n, {"bar", "club", "mace"})) {
        // A studded iron bar, drawn on the diagonal.
        auto tex = Texture::Deferred(80, 80, name, [=](Texture& target) {
            Painter p(target);
            p.Line(12, 68, 66, 14, 11, {0.32f, 0.32f, 0.36f});
            p.Line(14, 66, 64, 16, 6, {0.62f, 0.62f, 0.68f});
            // The studs go to (38, 42), (48, 32) and (58, 22), which all lie on the bar's centre
            // line, where x + y = 80.
            for (int i = 0; i < 3; ++i) p.FillCircle(38.0f + i * 10, 42.0f - i * 10, 5, {0.85f, 0.75f, 0.3f});
        });
        return NewSprite(name, tex);
    }
    if (Has(n, {"wheel"})) {
        auto tex = Texture::Deferred(80, 80, name, [=](Texture& target) {
            Painter p(target);
            p.FillCircle(40, 40, 36, {0.25f, 0.25f, 0.27f});
            p.FillCircle(40, 40, 24, {0.65f, 0.6f, 0.5f});
            for (int i = 0; i < 6; ++i) {
                // Six spokes, 60 degrees apart, ending at the rim of the inner disc.
                const float a = i * 3.14159265f / 3;
                p.Line(40, 40, 40 + std::cos(a) * 24, 40 + std::sin(a) * 24, 4, {0.35f, 0.3f, 0.25f});
            }
        });
        return NewSprite(name, tex);
    }
    auto tex = Texture::Deferred(32, 32, name, [=](Texture& target) {
        Painter p(target);
        // n includes the folders, so "Enemy/bullet" gives the orange-red ball although its last
        // element has no side word.
        const bool enemy = Has(n, {"enemy"});
        p.FillCircle(16, 16, 14, enemy ? Color{0.9f, 0.3f, 0.1f} : Color{1.0f, 0.85f, 0.2f});
        p.FillCircle(12, 12, 5, {1, 1, 0.85f});
    });
    return NewSprite(name, tex);
}

// Also used for weapon names with a coin word. Gold is the default; silver is tested before green,
// and the mark changes together with the colour.
SpritePtr MakeCoin(const std::string& name, const std::string& n) {
    Color c{1.0f, 0.78f, 0.12f};
    std::string mark = "$";
    if (Has(n, {"silver"})) { c = {0.78f, 0.8f, 0.84f}; mark = "S"; }
    else if (Has(n, {"green"})) { c = {0.3f, 0.8f, 0.4f}; mark = "G"; }
    auto tex = Texture::Deferred(96, 96, name, [=](Texture& target) {
        Painter p(target);
        p.FillCircle(48, 48, 44, Darker(c, 0.65f));
        p.FillCircle(48, 48, 38, c);
        p.StrokeCircle(48, 48, 30, 3, Darker(c, 0.8f));
        p.Text(mark, 48, 48, 40, Darker(c, 0.5f));
    });
    return NewSprite(name, tex);
}

SpritePtr MakeGem(const std::string& name) {
    auto tex = Texture::Deferred(96, 96, name, [=](Texture& target) {
        Painter p(target);
        const Color c{0.3f, 0.85f, 0.95f};
        p.FillPolygon({{20, 34}, {34, 14}, {62, 14}, {76, 34}, {48, 86}}, Darker(c, 0.6f));
        p.FillPolygon({{24, 35}, {36, 18}, {60, 18}, {72, 35}, {48, 80}}, c);
        p.FillPolygon({{24, 35}, {72, 35}, {48, 80}}, Darker(c, 0.85f));
        p.FillPolygon({{36, 18}, {48, 35}, {60, 18}}, Lighter(c, 0.5f));
    });
    return NewSprite(name, tex);
}

// Shared by panels, buttons, bars and circles. Alpha 0 is the signal for "no colour word found":
// each caller tests for it and puts in its own default, so a real colour added here must not have
// zero alpha.
Color PanelColor(const std::string& n) {
    if (Has(n, {"red", "close", "cancel"})) return {0.85f, 0.3f, 0.28f};
    if (Has(n, {"green", "ok", "confirm", "claim", "buy", "start", "play"})) return {0.3f, 0.72f, 0.36f};
    if (Has(n, {"blue"})) return {0.28f, 0.5f, 0.9f};
    if (Has(n, {"yellow", "gold", "orange"})) return {0.96f, 0.7f, 0.2f};
    if (Has(n, {"grey", "gray", "disable", "lock"})) return {0.55f, 0.55f, 0.58f};
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

SpritePtr MakePanel(const std::string& name, const std::string& n) {
    Color c = PanelColor(n);
    // Only reached when no colour word matched, so "panel_red_dark" stays red.
    if (c.a == 0) c = Has(n, {"dark", "mask", "shadow"}) ? Color{0.1f, 0.1f, 0.12f} : Color{0.93f, 0.9f, 0.84f};
    auto tex = Texture::Deferred(96, 96, name, [=](Texture& target) {
        Painter p(target);
        p.FillRoundRect(1, 1, 94, 94, 22, Darker(c, 0.55f));
        p.FillRoundRect(5, 5, 86, 86, 18, c);
    });
    // The rounded corners end 23 pixels in from the edge, within the 32 pixel border, so
    // stretching the middle leaves them undistorted. A larger corner radius needs a larger border.
    return NewSprite(name, tex, {32, 32, 32, 32});
}

SpritePtr MakeButton(const std::string& name, const std::string& n) {
    Color c = PanelColor(n);
    if (c.a == 0) c = {0.28f, 0.55f, 0.92f};
    auto tex = Texture::Deferred(120, 96, name, [=](Texture& target) {
        Painter p(target);
        // Three layers give the raised look: the bottom one reaches y = 95, the next y = 87 and
        // the face y = 83, so a dark lip shows along the lower edge.
        p.FillRoundRect(1, 4, 118, 91, 26, Darker(c, 0.5f));
        p.FillRoundRect(1, 1, 118, 86, 26, Darker(c, 0.75f));
        p.FillRoundRect(5, 5, 110, 78, 22, c);
        p.FillRoundRect(14, 10, 92, 24, 12, Lighter(c, 0.3f));
    });
    // The border of 40 holds the corners, which end at 27, and the full height of the gloss strip,
    // which runs from y = 10 to 34.
    return NewSprite(name, tex, {40, 40, 40, 40});
}

SpritePtr MakeBar(const std::string& name, const std::string& n) {
    Color c = PanelColor(n);
    // A colour word wins over the part played in the bar: "bar_green_bg" is green. Without one,
    // background words are tested before health words, so "hp_bg" becomes the dark track and not
    // the red fill.
    if (c.a == 0) c = Has(n, {"bg", "back", "frame"}) ? Color{0.2f, 0.2f, 0.24f}
                      : Has(n, {"blood", "hp", "health"}) ? Color{0.9f, 0.2f, 0.2f} : Color{0.3f, 0.8f, 0.35f};
    auto tex = Texture::Deferred(128, 32, name, [=](Texture& target) {
        Painter p(target);
        p.FillRoundRect(0, 0, 128, 32, 16, Darker(c, 0.6f));
        p.FillRoundRect(3, 3, 122, 26, 13, c);
        p.FillRoundRect(10, 6, 108, 8, 4, Lighter(c, 0.35f));
    });
    // The 16 matches the radius of the round ends, which take up the full height of the 32 pixel
    // picture.
    return NewSprite(name, tex, {16, 0, 16, 0});
}

SpritePtr MakeStar(const std::string& name, const std::string& n) {
    auto tex = Texture::Deferred(96, 96, name, [=](Texture& target) {
        Painter p(target);
        std::vector<Vector2> pts;
        for (int i = 0; i < 10; ++i) {
            // Starts at minus 90 degrees, which is straight up because y grows downward, then goes
            // on in steps of 36 degrees. Even points are tips at radius 46 and odd ones are
            // notches at 20, so the first point is (48, 4).
            const float a = -3.14159265f / 2 + i * 3.14159265f / 5;
            const float r = i % 2 == 0 ? 46.0f : 20.0f;
            pts.push_back({48 + std::cos(a) * r, 50 + std::sin(a) * r});
        }
        const bool off = Has(n, {"grey", "gray", "empty", "off"});
        const Color c = off ? Color{0.5f, 0.5f, 0.52f} : Color{1.0f, 0.82f, 0.15f};
        p.FillPolygon(pts, Darker(c, 0.7f));
        // Shrinks the same points toward the star's centre (48, 50) and reuses them for the face;
        // the dark star must be drawn before this. The top tip moves from y = 4 to about 12.
        for (auto& q : pts) q = {48 + (q.x - 48) * 0.82f, 50 + (q.y - 50) * 0.82f};
        p.FillPolygon(pts, c);
    });
    return NewSprite(name, tex);
}

SpritePtr MakeChest(const std::string& name) {
    auto tex = Texture::Deferred(128, 112, name, [=](Texture& target) {
        Painter p(target);
        const Color wood{0.62f, 0.38f, 0.16f}, band{0.95f, 0.75f, 0.2f};
        p.FillRoundRect(8, 40, 112, 68, 8, Darker(wood, 0.6f));
        p.FillRoundRect(12, 44, 104, 60, 6, wood);
        p.FillRoundRect(8, 10, 112, 36, 16, Darker(wood, 0.75f));
        // The band covers the seam between lid and box, so it is drawn after both, with the clasp
        // on top of it.
        p.FillRoundRect(8, 38, 112, 8, 2, band);
        p.FillRoundRect(54, 34, 20, 26, 4, band);
    });
    return NewSprite(name, tex);
}

SpritePtr MakeHeart(const std::string& name) {
    auto tex = Texture::Deferred(96, 96, name, [=](Texture& target) {
        Painter p(target);
        const Color c{0.92f, 0.2f, 0.3f};
        p.FillCircle(32, 36, 22, c);
        p.FillCircle(64, 36, 22, c);
        // The triangle has the same colour as the two circles and overlaps them, so the three
        // shapes read as one.
        p.FillPolygon({{12, 44}, {84, 44}, {48, 86}}, c);
    });
    return NewSprite(name, tex);
}

SpritePtr MakeCircle(const std::string& name, const std::string& n) {
    // Marker words are tested before colour words, so "green_dot" is red. Other names take their
    // colour from PanelColor, or a near-white when it finds none.
    Color c = Has(n, {"red", "point", "dot", "notice"}) ? Color{0.92f, 0.2f, 0.2f} : PanelColor(n);
    if (c.a == 0) c = {0.95f, 0.95f, 0.95f};
    auto tex = Texture::Deferred(64, 64, name, [=](Texture& target) {
        Painter p(target);
        p.FillCircle(32, 32, 30, Darker(c, 0.7f));
        p.FillCircle(32, 32, 26, c);
    });
    return NewSprite(name, tex);
}

// A pointing hand: the index finger points up and to the left, its tip at
// PlaceholderArt::HandTipX/Y of the picture, the fist below and to its right.
SpritePtr MakeHand(const std::string& name) {
    // The fingertip's place is tied to PlaceholderArt::HandTipX/Y, so moving the finger here means
    // changing those constants too. Each part is a wide outline stroke with a narrower skin stroke
    // over it: 21 against 15 for the finger leaves 3 pixels of outline on each side. The finger
    // comes after the fist so that it covers the fist's outline where they join.
    auto tex = Texture::Deferred(128, 128, name, [=](Texture& target) {
        Painter p(target);
        const Color skin{1.0f, 0.86f, 0.7f}, outline{0.45f, 0.28f, 0.18f}, cuff{0.25f, 0.5f, 0.9f};
        // Sleeve, fist with three folded fingers, thumb, then the index finger.
        p.Line(104, 116, 122, 98, 26, Darker(cuff, 0.7f));
        p.Line(105, 114, 120, 99, 20, cuff);
        p.FillRoundRect(46, 50, 60, 58, 20, outline);
        p.FillRoundRect(50, 54, 52, 50, 17, skin);
        for (int i = 0; i < 3; ++i) p.Line(60.0f + i * 12, 70, 60.0f + i * 12, 92, 2, Darker(skin, 0.75f));
        p.Line(50, 78, 36, 66, 17, outline);
        p.Line(50, 78, 37, 67, 11, skin);
        p.Line(58, 58, 18, 18, 21, outline);
        p.Line(58, 58, 19, 19, 15, skin);
        p.FillCircle(18, 18, 7, skin);
        p.FillRoundRect(13, 13, 9, 9, 3, {1.0f, 0.95f, 0.9f});  // the nail
    });
    return NewSprite(name, tex);
}

SpritePtr MakeCheck(const std::string& name) {
    auto tex = Texture::Deferred(64, 64, name, [=](Texture& target) {
        Painter p(target);
        p.Line(12, 34, 26, 50, 9, {0.2f, 0.75f, 0.3f});
        p.Line(26, 50, 54, 14, 9, {0.2f, 0.75f, 0.3f});
    });
    return NewSprite(name, tex);
}

SpritePtr MakeCross(const std::string& name) {
    auto tex = Texture::Deferred(64, 64, name, [=](Texture& target) {
        Painter p(target);
        p.FillCircle(32, 32, 30, {0.85f, 0.3f, 0.28f});
        p.Line(20, 20, 44, 44, 7, Color::White());
        p.Line(44, 20, 20, 44, 7, Color::White());
    });
    return NewSprite(name, tex);
}

// The base shape points right, and direction words turn it inside the 64 by 64 square. The tip at
// (58, 32) goes to (6, 32) for left, (32, 6) for up and (32, 58) for down. A name without a
// direction word keeps pointing right.
SpritePtr MakeArrow(const std::string& name, const std::string& n) {
    auto tex = Texture::Deferred(64, 64, name, [=](Texture& target) {
        Painter p(target);
        std::vector<Vector2> pts = {{8, 24}, {36, 24}, {36, 10}, {58, 32}, {36, 54}, {36, 40}, {8, 40}};
        const bool left = Has(n, {"left", "back", "prev"});
        if (left) for (auto& q : pts) q.x = 64 - q.x;
        if (Has(n, {"up"})) for (auto& q : pts) q = {q.y, 64 - q.x};
        if (Has(n, {"down"})) for (auto& q : pts) q = {64 - q.y, q.x};
        p.FillPolygon(pts, {0.96f, 0.86f, 0.3f});
        p.StrokePolygon(pts, 3, {0.5f, 0.4f, 0.1f});
    });
    return NewSprite(name, tex);
}

SpritePtr MakeLock(const std::string& name) {
    auto tex = Texture::Deferred(64, 80, name, [=](Texture& target) {
        Painter p(target);
        // The shackle goes down to y = 50 and the body starts at 34, so the body must be drawn
        // second to hide the shackle's lower end.
        p.StrokeRoundRect(16, 6, 32, 44, 16, 7, {0.5f, 0.5f, 0.55f});
        p.FillRoundRect(6, 34, 52, 42, 8, {0.85f, 0.65f, 0.2f});
        p.FillCircle(32, 52, 6, {0.3f, 0.2f, 0.1f});
    });
    return NewSprite(name, tex);
}

SpritePtr MakeBackground(const std::string& name, const std::string& n) {
    Color top{0.45f, 0.7f, 0.95f}, bottom{0.45f, 0.72f, 0.35f};
    if (Has(n, {"home", "menu"})) { top = {0.3f, 0.35f, 0.6f}; bottom = {0.2f, 0.22f, 0.4f}; }
    const Color hue = PlaceholderArt::NameColor(n);
    // A quarter of the name's own hue is mixed into the ground, so backgrounds with different
    // names can be told apart while still reading as ground. It must come after the home and menu
    // colours, which would otherwise overwrite it.
    bottom = Color::Lerp(bottom, hue, 0.25f);
    auto tex = Texture::Deferred(108, 192, name, [=](Texture& target) {
        for (int y = 0; y < 192; ++y) {
            const float t = y / 191.0f;
            // The horizon is at 0.45 of the height: rows 0 to 85 are sky, getting lighter
            // downward, and rows 86 to 191 are ground, getting darker. Dividing by 0.45 and 0.55
            // makes each half run through its whole blend.
            const Color c = t < 0.45f ? Color::Lerp(top, Lighter(top, 0.5f), t / 0.45f) : Color::Lerp(bottom, Darker(bottom, 0.7f), (t - 0.45f) / 0.55f);
            for (int x = 0; x < 108; ++x) target.SetPixel(x, y, c.ToColor32());
        }
    });
    return NewSprite(name, tex);
}

SpritePtr MakeUnknown(const std::string& name) {
    auto tex = Texture::Deferred(128, 128, name, [=](Texture& target) {
        Painter p(target);
        // The hash uses the name as written, so a change of case or folder can change the colour.
        const Color c = PlaceholderArt::NameColor(name);
        p.FillRoundRect(2, 2, 124, 124, 18, Darker(c, 0.5f));
        p.FillRoundRect(6, 6, 116, 116, 15, c);
        p.Line(14, 114, 114, 14, 2, Lighter(c, 0.3f));
        const std::string label = PlaceholderArt::Label(name, PlaceholderKind::Unknown);
        // Two lines when long: the name stays readable on a small icon.
        if (label.size() > 9) {
            // Label returns at most 18 characters, so a half has 9 at most. The cut is by length
            // and not at a word: "inventory_item" becomes "invento" and "ry_item".
            const size_t cut = label.size() / 2;
            p.Text(label.substr(0, cut), 64, 50, 22, Color::White(), 112);
            p.Text(label.substr(cut), 64, 78, 22, Color::White(), 112);
        } else {
            p.Text(label, 64, 64, 26, Color::White(), 112);
        }
    });
    return NewSprite(name, tex);
}

}  // namespace

// An FNV-1a hash picks the hue at a fixed saturation and value, so a name has the same colour on
// every run, which std::hash does not promise. The cast to uint8_t keeps the result the same
// whether char is signed or not, and the unsigned multiplication wraps by design.
Color PlaceholderArt::NameColor(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return Hsv((h % 360) / 360.0f, 0.55f, 0.72f);
}

// Many names fit several kinds, and the first test that matches decides. Moving a line or adding a
// short word can change the kind of existing names. Tests look at the last path element, except
// for the backgrounds folder near the end.
PlaceholderKind PlaceholderArt::Classify(std::string_view fullName) {
    const std::string n = Lower(BaseName(fullName));
    const std::string full = Lower(fullName);
    if (n == "white" || n == "uisprite" || n == "square" || n == "pixel") return PlaceholderKind::White;
    // Comes before the other word tests so that "btn_close" is a button and not a cross;
    // MakeButton then makes it red because of "close".
    if (Has(n, {"btn", "button"})) return PlaceholderKind::Button;
    // rfind with position 0 is a test for "starts with". Taking the prefix this early keeps
    // "gear_weapon_axe" a gear in spite of the weapon word.
    if (n.rfind("gear", 0) == 0) return PlaceholderKind::Gear;
    // A weapon's picture is the weapon itself ("weapon_bar" is no progress bar).
    if (n.rfind("weapon", 0) == 0)
        return Has(n, {"coin", "gold", "money"}) ? PlaceholderKind::Coin : PlaceholderKind::Projectile;
    // "handle" contains "hand", so it is ruled out here; "scroll_handle" goes on to become a
    // circle.
    if (Has(n, {"hand", "finger"}) && !Has(n, {"handle"})) return PlaceholderKind::Hand;
    if (Has(n, {"progress", "slider", "blood", "hpbar", "_bar", "bar_", "fill"})) return PlaceholderKind::Bar;
    // Must stay ahead of the enemy test, or "enemy_base" would be drawn as a figure.
    if (Has(n, {"enemybase", "enemy_base", "base", "castle", "tower"})) return PlaceholderKind::Base;
    // Tested before the soldier words, so "enemy_archer" lands on the enemy side.
    if (Has(n, {"enemy", "monster", "boss", "zombie", "orc"})) return PlaceholderKind::Enemy;
    if (Has(n, {"solider", "soldier", "troop", "hero", "warrior", "archer", "gunner", "knight"}))
        return PlaceholderKind::Soldier;
    // An underscore or a side next to "arrow" means a direction sign: "arrow_left" is an Arrow,
    // while plain "arrow" falls to the next test as a projectile. "projectile_arrow" is kept out
    // by the second condition.
    if (Has(n, {"arrow_", "_arrow", "arrowleft", "arrowright"}) && !Has(n, {"projectile"})) return PlaceholderKind::Arrow;
    if (Has(n, {"arrow", "bullet", "projectile", "axe", "spear", "fish", "wheel", "missile", "ball"}))
        return PlaceholderKind::Projectile;
    if (Has(n, {"coin", "gold", "money", "cash"})) return PlaceholderKind::Coin;
    // A picture named after what a gear carries ("solider_melee_gear") was taken by
    // the kinds above; what is left with "gear" in its name is a gear.
    if (Has(n, {"gear"})) return PlaceholderKind::Gear;
    if (Has(n, {"gem", "diamond", "crystal"})) return PlaceholderKind::Gem;
    if (Has(n, {"chest", "box", "gift"})) return PlaceholderKind::Chest;
    if (Has(n, {"star"})) return PlaceholderKind::Star;
    if (Has(n, {"heart", "life"})) return PlaceholderKind::Heart;
    if (Has(n, {"check", "tick", "mark"})) return PlaceholderKind::Check;
    if (Has(n, {"close", "cross"})) return PlaceholderKind::Cross;
    if (Has(n, {"lock"})) return PlaceholderKind::Lock;
    // The only test on the full path: "Backgrounds/day" is a background because of its folder. A
    // word matched earlier in the last element still wins over the folder.
    if (Has(n, {"scenebg", "scene_bg", "background", "chapter", "map"}) || Has(full, {"backgrounds/"}))
        return PlaceholderKind::Background;
    if (Has(n, {"panel", "bg", "frame", "popup", "dialog", "board", "window", "mask", "tab", "cell", "slot"}))
        return PlaceholderKind::Panel;
    if (Has(n, {"point", "dot", "circle", "knob", "handle", "round"})) return PlaceholderKind::Circle;
    return PlaceholderKind::Unknown;
}

// Power words are tested first, so "gear_power_num" still has its label although "num" is in the
// list below. Names with none of the words, such as "gear_idle", carry a label too.
bool PlaceholderArt::GearCarriesLabel(std::string_view fullName) {
    const std::string n = Lower(BaseName(fullName));
    if (Has(n, {"power", "motor"})) return true;
    return !Has(n, {"rate", "speed", "num", "count", "solider", "soldier", "troop", "weapon", "axe", "wheel", "bar",
                    "coin", "spear", "fish"});
}

// For gears the result is a short code: "gear_rate2" gives "x2", "gear_num_3" gives "+3" and
// "gear_5" gives "5". Digits come from the last path element, so numbers in folders do not count.
// Other kinds get the element itself in its original case.
std::string PlaceholderArt::Label(std::string_view fullName, PlaceholderKind kind) {
    const std::string base = BaseName(fullName);
    const std::string n = Lower(base);
    if (kind == PlaceholderKind::Gear) {
        const std::string d = Digits(n);
        if (Has(n, {"power", "motor"})) return "PWR";
        if (Has(n, {"rate", "speed"})) return d.empty() ? "x" : "x" + d;
        if (Has(n, {"num", "count"})) return d.empty() ? "+" : "+" + d;
        if (Has(n, {"solider", "soldier", "troop"})) return d.empty() ? "SOL" : "S" + d;
        // Specific weapon words come before the general one, so "gear_weapon_axe_2" is "AXE" and
        // not "W2". With several words present, the order of this list decides.
        for (const char* w : {"axe", "wheel", "bar", "coin", "spear", "fish"})
            if (n.find(w) != std::string::npos) {
                std::string up = w;
                for (auto& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                return up;
            }
        if (Has(n, {"weapon"})) return d.empty() ? "W" : "W" + d;
        return d.empty() ? "G" : d;
    }
    std::string label = base;
    if (label.size() > 18) label = label.substr(0, 18);
    return label;
}

// Gives a sprite for any name, since unrecognised ones end in MakeUnknown.
SpritePtr PlaceholderArt::Make(const std::string& name) {
    // Keeps the folders, unlike the string Classify works on. The kind thus comes from the last
    // element, while colour and detail words are also found in folder names.
    const std::string n = Lower(name);
    // There is no default label, so compilers that check enum switches can warn when a new kind is
    // not handled.
    switch (Classify(name)) {
        case PlaceholderKind::Gear: return MakeGear(name, n);
        case PlaceholderKind::Soldier: return MakeFigure(name, n, false);
        case PlaceholderKind::Enemy: return MakeFigure(name, n, true);
        case PlaceholderKind::Base: return MakeBase(name, n);
        case PlaceholderKind::Projectile: return MakeProjectile(name, n);
        case PlaceholderKind::Coin: return MakeCoin(name, n);
        case PlaceholderKind::Gem: return MakeGem(name);
        case PlaceholderKind::Panel: return MakePanel(name, n);
        case PlaceholderKind::Button: return MakeButton(name, n);
        case PlaceholderKind::Bar: return MakeBar(name, n);
        case PlaceholderKind::Star: return MakeStar(name, n);
        case PlaceholderKind::Chest: return MakeChest(name);
        case PlaceholderKind::Heart: return MakeHeart(name);
        case PlaceholderKind::Circle: return MakeCircle(name, n);
        case PlaceholderKind::Hand: return MakeHand(name);
        case PlaceholderKind::Check: return MakeCheck(name);
        case PlaceholderKind::Cross: return MakeCross(name);
        case PlaceholderKind::Arrow: return MakeArrow(name, n);
        case PlaceholderKind::Lock: return MakeLock(name);
        case PlaceholderKind::Background: return MakeBackground(name, n);
        case PlaceholderKind::White: {
            // Filled at once and not through a callback, as it is only 4 by 4 pixels of one
            // colour. Pure white leaves a tint unchanged when colours are multiplied.
            auto tex = std::make_shared<Texture>(4, 4, name);
            tex->Fill({255, 255, 255, 255});
            return NewSprite(name, tex);
        }
        case PlaceholderKind::Unknown: break;
    }
    return MakeUnknown(name);
}

}  // namespace engine
