#pragma once
// Template builders of the shell's popups, store cards and item slots,
// registered under "UIPrefabs/" + their names ("UIPrefabs/Quillet/ConfirmUI").
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Constants.h"
#include "shell/ShellWidgets.h"
#include "shell/UserStorage.h"

namespace Quillet {

// The store's cards and the item slot; the screens are named in C::Layer.
struct ShellTemplateNames {
    static constexpr const char* IAPItemCoinUI = "Quillet/IAPItemCoinUI";
    static constexpr const char* IAPItemBundleUI = "Quillet/IAPItemBundleUI";
    static constexpr const char* IAPItemRotateUI = "Quillet/IAPItemRotateUI";
    static constexpr const char* ItemUI = "Quillet/ItemUI";
};

class ShellTemplates {
public:
    // Registers every builder (a second call keeps the first).
    static void Register();
    // "UIPrefabs/" + name.
    static std::string PathOf(const std::string& name);

    // ---- pieces shared with the shell's other screens ----
    // A screen root: a rect with its own canvas and raycaster.
    static engine::GameObject* ScreenRoot(const std::string& name);
    // The confirmation popup's tree (ConfirmUI), for every popup built on it.
    static engine::GameObject* ConfirmPopup(const std::string& name);
    // A full-screen dimmer that takes every touch below the popup.
    static engine::GameObject* Dimmer(engine::GameObject* parent, float alpha = 0.62f);
    static engine::Button* ShellButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                       engine::Vector2 position, engine::Vector2 size, const std::string& sprite);
    static engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                               engine::Vector2 position, engine::Vector2 box, engine::Color color = engine::Color::White());
    // A picture that takes no touches.
    static engine::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector2 position, engine::Vector2 size,
                                  engine::Color color = engine::Color::White());
    // A labelled on/off switch (SwitchUI) with a button over it; returns the button.
    static engine::Button* SwitchRow(engine::GameObject* parent, const std::string& name, float y, float labelX,
                                     float switchX, engine::Color labelColor, engine::Handle<SwitchUI>& view);
    // An item slot: glow, icon and amount.
    static ItemUI* BuildItemUI(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                               float size = 150);
    // The picture of an item.
    static engine::SpritePtr ItemSprite(ItemId id);
};

}  // namespace Quillet
