/*
 * Shows a background picture on every tile of the strip, scrolls the strip by one tile, and fits
 * camera and background to the play area's shape. A name whose sprite is only a placeholder gets a
 * landscape derived from the name, and the texture is painted later, so its edge colours are
 * computed from the same row formula instead of being read from pixels. The fit runs from the
 * screen ratio to the first matching config row, then to the camera size and background scale. The
 * player's base takes its x from the camera's left edge, so the fit has to come first.
 */
#include "battle/InGameBGManager.h"

#include "battle/BattleScreenArea.h"
#include "battle/InGameSystem.h"
#include "core/App.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

using engine::Color;

namespace {
// Alpha is forced to 255, so the fill bands stay opaque even where the picture's edge pixel is
// transparent.
Color FromPixel(engine::Color32 p) { return Color::FromBytes(p.r, p.g, p.b, 255); }

// The generated landscape of a background name: its colours and its ground row.
// 512 x 512 pixels over 20.48 x 20.48 units; the lane's ground line sits at
// 71.5 % of the height (world y -3.9 with the strip centred at y 0.5).
struct Landscape {
    static constexpr int kSize = 512;
    float hue = 0;
    Color skyTop, skyLow, hillFar, hillNear, grass, dirt, dirtDeep;
    // 512 * 0.715 truncates to row 366. At 25 pixels per unit that is 14.64 units below the
    // strip's top at y 10.74, which gives -3.9.
    int ground = static_cast<int>(kSize * 0.715f);

    explicit Landscape(const std::string& name) {
        uint32_t h = 2166136261u;
        // The hash depends on nothing but the name's bytes, so a name gets the same landscape on
        // every run. The cast keeps bytes above 127 from sign-extending where char is signed, and
        // the unsigned product wraps by definition. The remainder gives a hue from 0 to 0.999.
        for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
        hue = static_cast<float>(h % 1000) / 1000.0f;
        skyTop = {0.36f + 0.1f * hue, 0.62f, 0.93f, 1.0f};
        skyLow = {0.78f, 0.9f, 0.98f, 1.0f};
        hillFar = {0.47f, 0.68f + 0.1f * hue, 0.5f, 1.0f};
        hillNear = {0.33f, 0.58f, 0.3f + 0.1f * hue, 1.0f};
        grass = {0.36f, 0.66f, 0.25f, 1.0f};
        dirt = {0.55f, 0.4f, 0.25f, 1.0f};
        dirtDeep = {0.38f, 0.27f, 0.17f, 1.0f};
    }

    // A row's colour under the hills and the decorations: sky, a grass band, dirt.
    Color Row(int y) const {
        // The sky factor stays below 1 because y stops at row 365. The int operands are cast
        // first, as an integer division would give 0 for the whole sky.
        if (y < ground) return Color::Lerp(skyTop, skyLow, static_cast<float>(y) / ground);
        if (y < ground + 6) return grass;
        return Color::Lerp(dirt, dirtDeep, static_cast<float>(y - ground) / (kSize - ground));
    }

    // Works from back to front: plain rows, far hills, near hills, then clouds, pebbles and tufts,
    // each drawn over what is there. RefreshBG relies on rows 0 and 511 still equalling Row()
    // afterwards, so new decorations must keep clear of both.
    void Paint(engine::Texture& tex) const {
        for (int y = 0; y < kSize; ++y) {
            const engine::Color32 c = Row(y).ToColor32();
            for (int x = 0; x < kSize; ++x) tex.SetPixel(x, y, c);
        }
        engine::Painter p(tex);
        // Hills that meet at the tile's edges, so tiles join without a seam.
        const float pi = 3.14159265f;
        for (int layer = 0; layer < 2; ++layer) {
            std::vector<engine::Vector2> pts;
            const float base = static_cast<float>(ground) - (layer == 0 ? 70.0f : 30.0f);
            const float amp = layer == 0 ? 40.0f : 22.0f;
            pts.push_back({0.0f, static_cast<float>(ground)});
            for (int x = 0; x <= kSize; x += 8) {
                const float t = static_cast<float>(x) / kSize;
                // Both sines run through whole cycles across the tile (2 and 3 for the far layer,
                // 3 and 5 for the near one), so t = 0 and t = 1 give the same height. The weights
                // 0.6 and 0.4 add up to 1, which bounds the swing by amp: far hills stay within
                // rows 256 to 336, near ones within 314 to 358, both above the ground row.
                const float y = base - amp * (0.6f * std::sin(2 * pi * (t * (layer + 2) + hue)) +
                                              0.4f * std::sin(2 * pi * (t * (2 * layer + 3) + 0.3f)));
                pts.push_back({static_cast<float>(x), y});
            }
            pts.push_back({static_cast<float>(kSize), static_cast<float>(ground)});
            p.FillPolygon(pts, layer == 0 ? hillFar : hillNear);
        }
        // Clouds (rows 24 and below), pebbles and grass tufts (above row 500):
        // the top and bottom rows keep their plain colours.
        for (int i = 0; i < 5; ++i) {
            const float cx = std::fmod(97.0f * i + 400.0f * hue, static_cast<float>(kSize));
            const float cy = 40.0f + 37.0f * i;
            p.FillCircle(cx, cy, 16, {1, 1, 1, 0.85f});
            p.FillCircle(cx + 16, cy + 4, 13, {1, 1, 1, 0.85f});
            p.FillCircle(cx - 15, cy + 5, 11, {1, 1, 1, 0.85f});
        }
        for (int i = 0; i < 24; ++i) {
            const float x = std::fmod(53.0f * i + 17.0f, static_cast<float>(kSize));
            p.FillCircle(x, ground + 18.0f + (i * 29) % 110, 3 + i % 3, {0.45f, 0.33f, 0.22f, 1});
            p.FillPolygon({{x, static_cast<float>(ground)}, {x + 3, ground - 7.0f}, {x + 6, static_cast<float>(ground)}},
                          {0.28f, 0.55f, 0.2f, 1});
        }
    }
};

// The landscapes made so far by name, to know their edge colours without painting them.
std::map<std::string, std::weak_ptr<const engine::Sprite>>& Generated() {
    // Weak pointers keep this map from holding a landscape alive. An expired entry stays in place
    // until MakeLandscape overwrites it for the same name.
    static std::map<std::string, std::weak_ptr<const engine::Sprite>> made;
    return made;
}
}  // namespace

void InGameBGManager::RefreshBG(const std::string& spriteName) {
    engine::SpritePtr sprite = engine::Sprites::Get(spriteName);
    if (sprite->placeholder) {
        sprite = MakeLandscape(spriteName);
        engine::Sprites::Register(spriteName, sprite);
    }
    for (auto& handle : bgSpriteRenderers)
        if (engine::SpriteRenderer* r = handle.get()) r->SetSprite(sprite);
    // Above and below the strip the picture's edge colours go on. A generated
    // landscape's edge rows are plain, so its picture waits until it is drawn.
    if (auto it = Generated().find(spriteName); it != Generated().end() && it->second.lock() == sprite) {
        const Landscape land(spriteName);
        if (engine::SpriteRenderer* r = skyFill.get()) r->SetColor(FromPixel(land.Row(0).ToColor32()));
        if (engine::SpriteRenderer* r = groundFill.get()) r->SetColor(FromPixel(land.Row(Landscape::kSize - 1).ToColor32()));
        return;
    }
    const engine::Texture* tex = sprite->texture.get();
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return;
    // The rect may cover just part of the texture, so the samples come from its own first and last
    // rows in its middle column. yMax is one past the end: a rect from 0 with height 512 gives
    // rows 0 and 511.
    const int top = static_cast<int>(sprite->rect.y), bottom = static_cast<int>(sprite->rect.yMax()) - 1;
    const int mid = static_cast<int>(sprite->rect.x + sprite->rect.width * 0.5f);
    if (engine::SpriteRenderer* r = skyFill.get()) r->SetColor(FromPixel(tex->GetPixel(mid, top)));
    if (engine::SpriteRenderer* r = groundFill.get()) r->SetColor(FromPixel(tex->GetPixel(mid, bottom)));
}

// Moves every live tile at once and then wraps one round. With tiles at 0 and 20.48, the move
// leaves them at -20.48 and 0, and the leftmost goes back to 20.48, ready for the next scroll.
void InGameBGManager::HandleBGAnim(std::function<void()> onCompleted) {
    engine::Sequence seq = engine::Tweens::NewSequence();
    bool any = false;
    for (auto& handle : bgSpriteRenderers)
        if (engine::SpriteRenderer* r = handle.get()) {
            engine::Transform* t = r->transform();
            seq.Join(engine::Tweens::LocalMoveX(t, t->localPosition().x - ScrollDistance, 1.0f));
            any = true;
        }
    scrolling_ = true;
    // The callback holds a handle because the manager may be gone when the second is over; in that
    // case onCompleted is not called either.
    engine::Handle<InGameBGManager> self(this);
    auto finish = [self, onCompleted = std::move(onCompleted)] {
        InGameBGManager* bg = self.get();
        if (!bg) return;
        // The flag and the wrapped tile are settled before onCompleted runs, so a callback that
        // checks IsScrolling or starts another scroll finds the strip at rest.
        bg->scrolling_ = false;
        engine::Transform* leftmost = nullptr;
        for (auto& handle : bg->bgSpriteRenderers)
            if (engine::SpriteRenderer* r = handle.get())
                if (!leftmost || r->transform()->localPosition().x < leftmost->localPosition().x)
                    leftmost = r->transform();
        if (leftmost) leftmost->SetLocalPositionX(ScrollDistance);
        if (onCompleted) onCompleted();
    };
    if (!any) {
        // Nothing to move: the scroll still takes its second.
        seq.AppendInterval(1.0f);
    }
    seq.SetTarget(this).OnComplete(std::move(finish));
}

void InGameBGManager::HandleBGScale(float scale) {
    if (engine::Transform* parent = bgParent.get()) parent->SetLocalScale({scale, scale, scale});
}

engine::SpritePtr InGameBGManager::MakeLandscape(const std::string& name) {
    constexpr int kSize = Landscape::kSize;
    // The lambda carries its own copy of the Landscape, so painting later needs neither this
    // call's locals nor the name again.
    auto tex = engine::Texture::Deferred(kSize, kSize, name, [land = Landscape(name)](engine::Texture& t) { land.Paint(t); });
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = tex;
    sprite->rect = {0, 0, static_cast<float>(kSize), static_cast<float>(kSize)};
    // 512 / 20.48 = 25 pixels per unit, which makes a tile exactly one scroll step wide; changing
    // either number alone would open gaps or overlaps.
    sprite->pixelsPerUnit = kSize / InGameBGManager::ScrollDistance;
    Generated()[name] = sprite;
    return sprite;
}

bool GameScreenFitData::IsFit(float width, float height) const {
    // Guards the division. Both bounds below are inclusive, so a ratio shared by two rows goes to
    // the one listed first.
    if (width <= 0.0f) return false;
    const float ratio = height / width;
    return minRatio <= ratio && ratio <= maxRatio;
}

void from_json(const nlohmann::json& j, GameScreenFitConfig& config) {
    // Clearing first means a missing or non-array key leaves an empty list, with which CheckFit
    // keeps the camera's size.
    config.gameScreenFitDatas.clear();
    if (j.contains("gameScreenFitDatas") && j.at("gameScreenFitDatas").is_array())
        config.gameScreenFitDatas = j.at("gameScreenFitDatas").get<std::vector<GameScreenFitData>>();
}

void GameScreenFit::CheckFit() {
    // The battle's screen is its play area: the safe area above the banner.
    const engine::Rect area = BattleScreenArea::PlayArea();
    const float width = area.width, height = area.height;
    const float ratio = width > 0.0f ? height / width : 0.0f;
    engine::Log::Info(engine::StringFormat("width:{0},height:{1},Ratio:{2}", static_cast<int>(width),
                                           static_cast<int>(height), ratio));
    engine::Camera* cam = gameCamera.get();
    // Taken on the first call that has a camera and never again, so later calls fit around the
    // scene's own centre and not around wherever an earlier fit left the camera.
    if (cam && !authoredCentre_) authoredCentre_ = cam->transform()->position();
    for (const GameScreenFitData& row : GameScreenFitConfig::Instance().gameScreenFitDatas)
        if (row.IsFit(width, height)) {
            HandleFit(row);
            break;
        }
    // What the camera now frames goes into the play area; the rest of the screen
    // shows more of the scene around it.
    if (cam) BattleScreenArea::FitCamera(*cam, cam->orthographicSize, *authoredCentre_);
}

void GameScreenFit::HandleFit(const GameScreenFitData& row) {
    if (engine::Camera* cam = gameCamera.get()) cam->orthographicSize = row.cameraSize;
    if (InGameBGManager* bg = bGManager.get()) bg->HandleBGScale(row.bgScale);
}

// Only x is taken from the view's left edge; y and z stay as the scene placed them. The camera
// must already be fitted, which GameScreenFit does in Awake, or the edge of the unfitted view
// would be used. The position is published even without a camera.
void PlayerBaseItem::Start() {
    if (engine::Camera* cam = gameCamera.get()) {
        const engine::Vector3 at = transform()->position();
        transform()->SetPosition({cam->ViewportToWorldPoint({0.0f, 0.5f, 10.0f}).x, at.y, at.z});
    }
    if (App::IsCreated()) App::Instance().GetSystem<InGameSystem>().NowLevelModel().playerBasePos = transform()->position();
}
