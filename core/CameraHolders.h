#pragma once
// Holders of the two cameras other code looks up: the battle view's camera and the
// camera that renders dialogs and fly effects. The scene assigns Camera.
#include "core/MonoSingleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"

class GameCamera final : public MonoSingleton<GameCamera> {
    GF_COMPONENT(GameCamera, "GameCamera")

public:
    engine::Handle<engine::Camera> Camera;
};

class UICamera final : public MonoSingleton<UICamera> {
    GF_COMPONENT(UICamera, "UICamera")

public:
    engine::Handle<engine::Camera> Camera;
};
