/*
 * Builds ready-wired widgets out of game objects. CreateRect and CreateStretched make the bare
 * rects, CreateImage and CreateText add a graphic to one, and the widget builders combine these
 * and hand the parts to the controlling component. Each builder returns the main component, or the
 * rect for the two bare ones, and the children stay reachable through fixed names such as "Text"
 * or "Viewport". Sizes of inner parts are mostly derived from the size passed in.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, float match, GameObject* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    CanvasScaler* s = go->AddComponent<CanvasScaler>();
    s->SetMatchWidthOrHeight(match);
    go->AddComponent<GraphicRaycaster>();
    c->UpdateRoot();
    return c;
}

RectTransform* UiFactory::CreateRect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Vector2 anchor) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Both anchors sit on one point, so the size delta set next is the size itself.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

RectTransform* UiFactory::CreateStretched(const std::string& name, GameObject* parent, float l, float b, float r, float t) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    // The anchors span the parent, so the offsets are insets from its edges; right and top are
    // negated because they point inward. Insets of 8 in a 600 x 48 parent leave 584 x 32.
    rt->SetOffsetMin({l, b});
    rt->SetOffsetMax({-r, -t});
    return rt;
}

Image* UiFactory::CreateImage(const std::string& name, GameObject* parent, const std::string& sprite, Vector2 pos, Vector2 size,
                              Color color) {
    RectTransform* rt = CreateRect(name, parent, pos, size);
    Image* img = rt->gameObject()->AddComponent<Image>();
    // With an empty name SetSprite is not called, and the image keeps the sprite state it was
    // constructed with.
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetColor(color);
    return img;
}

Text* UiFactory::CreateText(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Vector2 pos,
                            Vector2 size, TextAnchor alignment, Color color) {
    RectTransform* rt = CreateRect(name, parent, pos, size);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(alignment);
    t->SetColor(color);
    // Texts take no raycasts, so a press on a button's label lands on the background behind it.
    t->raycastTarget = false;
    return t;
}

Button* UiFactory::CreateButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 pos, Vector2 size,
                                const std::string& sprite) {
    Image* bg = CreateImage(name, parent, sprite, pos, size);
    Button* b = bg->gameObject()->AddComponent<Button>();
    b->SetTargetGraphic(bg);
    // The font size follows the height: the default 120 gives 48, and best fit below may choose
    // between 12 and 54.
    Text* t = CreateText("Text", bg->gameObject(), label, static_cast<int>(size.y * 0.4f), {0, 0}, size,
                         TextAnchor::MiddleCenter, Color::White());
    auto* trt = t->rectTransform();
    // Replaces the fixed rect from CreateText, so the label follows the button when that is
    // resized later.
    trt->SetAnchors({0, 0}, {1, 1});
    trt->SetSizeDelta({0, 0});
    trt->SetAnchoredPosition({0, 0});
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(12);
    t->SetResizeTextMaxSize(static_cast<int>(size.y * 0.45f));
    return b;
}

Toggle* UiFactory::CreateToggle(const std::string& name, GameObject* parent, const std::string& label, Vector2 pos, bool isOn) {
    RectTransform* root = CreateRect(name, parent, pos, {420, 90});
    Image* hit = root->gameObject()->AddComponent<Image>();
    // A clear image over the whole 420 x 90 root gives the area beside the box, label included,
    // something for the pointer to hit.
    hit->SetColor(Color::Clear());
    Toggle* tg = root->gameObject()->AddComponent<Toggle>();
    // Positions are centres relative to the root's centre: the box covers x -205 to -125 and the
    // label below -110 to 210, which is the root's right edge.
    Image* box = CreateImage("Background", root->gameObject(), "panel_white", {-165, 0}, {80, 80});
    Image* check = CreateImage("Checkmark", box->gameObject(), "check", {0, 0}, {64, 64});
    check->raycastTarget = false;
    tg->SetTargetGraphic(box);
    // Applies the current off state to the check mark at once. That matters when isOn is false,
    // because the SetIsOnWithoutNotify call below then finds no change and returns early.
    tg->SetGraphic(check);
    Text* t = CreateText("Label", root->gameObject(), label, 40, {50, 0}, {320, 80}, TextAnchor::MiddleLeft);
    (void)t;
    tg->SetIsOnWithoutNotify(isOn);
    return tg;
}

Slider* UiFactory::CreateSlider(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    RectTransform* root = CreateRect(name, parent, pos, size);
    Slider* s = root->gameObject()->AddComponent<Slider>();
    Image* bg = root->gameObject()->AddComponent<Image>();
    bg->SetSprite("bar_bg");
    // The fill lives in an inset area, so a full bar still leaves an 8 unit border of the
    // background.
    RectTransform* fillArea = CreateStretched("Fill Area", root->gameObject(), 8, 8, 8, 8);
    Image* fill = CreateImage("Fill", fillArea->gameObject(), "bar_fill_green", {0, 0}, {0, 0});
    fill->raycastTarget = false;
    // With a zero delta the fill's extent comes from its anchors alone, which the slider moves
    // with the value.
    fill->rectTransform()->SetSizeDelta({0, 0});
    RectTransform* handleArea = CreateStretched("Handle Slide Area", root->gameObject(), 0, 0, 0, 0);
    Image* handle = CreateImage("Handle", handleArea->gameObject(), "knob", {0, 0}, {size.y * 1.6f, 0});
    // Replaces the zero height passed above; a slider 48 high gets a delta of about 76.8 x 28.8.
    handle->rectTransform()->SetSizeDelta({size.y * 1.6f, size.y * 0.6f});
    s->SetFillRect(fill->rectTransform());
    s->SetHandleRect(handle->rectTransform());
    s->SetTargetGraphic(handle);
    return s;
}

InputField* UiFactory::CreateInputField(const std::string& name, GameObject* parent, const std::string& placeholder, Vector2 pos,
                                        Vector2 size) {
    Image* bg = CreateImage(name, parent, "panel_white", pos, size);
    InputField* f = bg->gameObject()->AddComponent<InputField>();
    f->SetTargetGraphic(bg);
    // Hint and label get the same rect, font size and alignment, so typed text appears exactly
    // where the hint was. For 600 x 100 that is 560 wide, 20 in from each side, at size 40.
    Text* hint = CreateText("Placeholder", bg->gameObject(), placeholder, static_cast<int>(size.y * 0.4f), {0, 0},
                            {size.x - 40, size.y}, TextAnchor::MiddleLeft, Color{0.45f, 0.45f, 0.5f, 1});
    Text* label = CreateText("Text", bg->gameObject(), "", static_cast<int>(size.y * 0.4f), {0, 0}, {size.x - 40, size.y},
                             TextAnchor::MiddleLeft, Color{0.1f, 0.1f, 0.12f, 1});
    // Without wrapping, a long entry runs on in one line instead of breaking into a second one.
    label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    f->SetTextComponent(label);
    f->SetPlaceholder(hint);
    return f;
}

ScrollRect* UiFactory::CreateScrollView(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, bool vertical) {
    Image* bg = CreateImage(name, parent, "panel_dark", pos, size, Color{1, 1, 1, 0.85f});
    ScrollRect* sr = bg->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateStretched("Viewport", bg->gameObject(), 10, 10, 10, 10);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The clear image gives the gaps between content items a graphic that can receive drags.
    Image* vpHit = viewport->gameObject()->AddComponent<Image>();
    vpHit->SetColor(Color::Clear());
    RectTransform* content = CreateRect("Content", viewport->gameObject(), {0, 0}, size);
    if (vertical) {
        // Anchored along the viewport's top edge: a width delta of 0 means as wide as the
        // viewport, while the height delta is the height itself. With the pivot on top, content
        // that gets taller grows downward and its first row stays put.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, size.y});
    } else {
        // The same turned sideways: full viewport height, fixed to the left edge, growing to the
        // right.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({size.x, 0});
    }
    // Set after anchors and pivot because the position is measured between them; 0 puts the start
    // of the content at the start of the viewport.
    content->SetAnchoredPosition({0, 0});
    sr->SetViewport(viewport);
    sr->SetContent(content);
    sr->horizontal = !vertical;
    sr->vertical = vertical;
    return sr;
}

}  // namespace engine
