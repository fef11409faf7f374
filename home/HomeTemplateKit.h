#pragma once
// Small builders the home screen's templates share: labels, tagged labels that
// follow the language, pictures that take no pointer, red points that pop in.
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/HomePopups.h"
#include "ui/DialogTemplates.h"

namespace home_ui {

constexpr engine::Color kDarkText{0.2f, 0.16f, 0.12f, 1.0f};
constexpr engine::Color kRed{0.9f, 0.16f, 0.14f, 1.0f};

inline engine::RectTransform* RectOf(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform());
}

inline engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                           engine::Vector2 pos, engine::Vector2 box,
                           engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                           engine::Color color = engine::Color::White()) {
    engine::Text* t = engine::UiFactory::CreateText(name, parent, text, size, pos, box, align, color);
    t->raycastTarget = false;
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(18);
    t->SetResizeTextMaxSize(size);
    return t;
}

// A label showing the tag's text in the current language (English until the table has it).
inline engine::Text* Tagged(engine::GameObject* parent, const std::string& name, const std::string& tag,
                            const std::string& english, int size, engine::Vector2 pos, engine::Vector2 box,
                            engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                            engine::Color color = engine::Color::White()) {
    return DialogTemplates::Localize(Label(parent, name, "", size, pos, box, align, color), tag, english);
}

inline engine::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 pos, engine::Vector2 size, engine::Color color = engine::Color::White()) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent, sprite, pos, size, color);
    image->raycastTarget = false;
    return image;
}

// A hidden red dot that pops in each time it is shown.
inline engine::GameObject* RedPoint(engine::GameObject* parent, engine::Vector2 pos) {
    engine::Image* dot = Picture(parent, "RedPoint", "dot_red", pos, {44, 44}, kRed);
    engine::GameObject* go = dot->gameObject();
    go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<engine::Animator>("Dialog");
    go->AddComponent<AutoShowPopup>();
    go->SetActive(false);
    return go;
}

// A page's vertical scroll view over the whole page but for the inset, held
// inside its content.
inline engine::ScrollRect* PageScroll(engine::GameObject* page, float inset) {
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("Scroll", page, {0, 0}, {1000, 1000});
    engine::RectTransform* view = RectOf(scroll);
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({inset, inset});
    view->SetOffsetMax({-inset, -inset});
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroll;
}

}  // namespace home_ui
