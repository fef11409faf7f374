#pragma once
// Builders for UI objects in code (templates, the widget gallery, tests): each
// creates a named object with a rect transform under `parent` and the usual
// components, wired the standard way (button label, toggle check mark, slider
// fill and handle, input field label and placeholder, scroll view viewport
// with a mask and a content rect).
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

class UiFactory {
public:
    // Root canvas (overlay unless a camera is given) with a 1080 x 1920 scaler.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f,
                                GameObject* parent = nullptr);
    // A rect: anchored at `anchor` (both min and max), pivot centre.
    static RectTransform* CreateRect(const std::string& name, GameObject* parent, Vector2 anchoredPosition, Vector2 size,
                                     Vector2 anchor = {0.5f, 0.5f});
    // Stretches over the parent with the given insets (left, bottom, right, top).
    static RectTransform* CreateStretched(const std::string& name, GameObject* parent, float left = 0, float bottom = 0,
                                          float right = 0, float top = 0);
    static Image* CreateImage(const std::string& name, GameObject* parent, const std::string& sprite, Vector2 position,
                              Vector2 size, Color color = Color::White());
    static Text* CreateText(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                            Vector2 position, Vector2 size, TextAnchor alignment = TextAnchor::MiddleCenter,
                            Color color = Color::White());
    static Button* CreateButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 position,
                                Vector2 size = {360, 120}, const std::string& sprite = "button_blue");
    static Toggle* CreateToggle(const std::string& name, GameObject* parent, const std::string& label, Vector2 position,
                                bool isOn = false);
    static Slider* CreateSlider(const std::string& name, GameObject* parent, Vector2 position, Vector2 size = {600, 48});
    static InputField* CreateInputField(const std::string& name, GameObject* parent, const std::string& placeholder,
                                        Vector2 position, Vector2 size = {600, 100});
    // Scroll view with viewport (masked) and content (anchored to the top, or left when horizontal).
    static ScrollRect* CreateScrollView(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                        bool vertical = true);
};

}  // namespace engine
