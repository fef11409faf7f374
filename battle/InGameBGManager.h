#pragma once
// The battle background: a strip of tiles behind the lane that shows the level's
// picture and scrolls one tile (20.48 units) to the left between rounds, and the
// camera and background fit to the screen's aspect ratio (GameScreenFitConfig).
// GroundItem marks the lane's ground (tag "Ground"), PlayerBaseItem the place
// of the player's base.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class InGameBGManager final : public engine::Component {
    GF_COMPONENT(InGameBGManager, "InGameBGManager")

public:
    static constexpr float ScrollDistance = 20.48f;

    std::vector<engine::Handle<engine::SpriteRenderer>> bgSpriteRenderers;
    engine::Handle<engine::Transform> bgParent;
    // Wide bands above and below the strip, tinted with the picture's top and
    // bottom colours, for screens that show more than the strip's height.
    engine::Handle<engine::SpriteRenderer> skyFill;
    engine::Handle<engine::SpriteRenderer> groundFill;

    // Every tile shows the sprite (a generated landscape when the name has no picture file).
    void RefreshBG(const std::string& spriteName);
    // All tiles move 20.48 to the left in 1 s; the leftmost then goes to 20.48.
    void HandleBGAnim(std::function<void()> onCompleted);
    void HandleBGScale(float scale);
    bool IsScrolling() const { return scrolling_; }

    // The landscape drawn for a background name without a picture file.
    static engine::SpritePtr MakeLandscape(const std::string& name);

private:
    bool scrolling_ = false;
};

struct GameScreenFitData {
    float minRatio = 0.0f;
    float maxRatio = 0.0f;
    float cameraSize = 9.6f;
    float bgScale = 1.0f;

    // minRatio <= height / width <= maxRatio.
    bool IsFit(float width, float height) const;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameScreenFitData, minRatio, maxRatio, cameraSize, bgScale)
};

class GameScreenFitConfig final : public ScriptableSingleton<GameScreenFitConfig> {
public:
    std::vector<GameScreenFitData> gameScreenFitDatas;
};
void from_json(const nlohmann::json& j, GameScreenFitConfig& config);

class GameScreenFit final : public engine::Component {
    GF_COMPONENT(GameScreenFit, "GameScreenFit")

public:
    engine::Handle<engine::Camera> gameCamera;
    engine::Handle<InGameBGManager> bGManager;

    // Applies the first row that fits the battle's play area (none: the size
    // stays), then fits what the camera frames into the play area.
    void CheckFit();
    void HandleFit(const GameScreenFitData& row);

protected:
    void Awake() override { CheckFit(); }

private:
    std::optional<engine::Vector3> authoredCentre_;  // the camera's place as the scene made it
};

// Marks the lane's ground object.
class GroundItem final : public engine::Component {
    GF_COMPONENT(GroundItem, "GroundItem")
};

// Marks where the player's base stands: on the lane just beyond the left edge of
// what the battle camera shows (once the camera is fitted), where enemies leave
// the lane to hit it. The running level measures "nearest to the base" from here.
class PlayerBaseItem final : public engine::Component {
    GF_COMPONENT(PlayerBaseItem, "PlayerBaseItem")

public:
    engine::Handle<engine::Camera> gameCamera;

protected:
    void Start() override;
};
