/*
 * Fits the shell's canvases to the screen and supplies small touch, slider and visibility
 * components. The portrait scaler polls from Awake and Update through Step, which caches the last
 * screen size and safe area so that layout work runs when one of them changes. It reaches the game
 * rectangle and the two bars through UIManager and waits while no manager exists. The landscape
 * scaler works once, in Awake, and needs no manager.
 */
#include "shell/CanvasFitting.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "shell/UIManager.h"

namespace Quillet {

namespace {

// Exact float comparison is enough here: _lastSafeArea is a plain copy of an earlier reading, so
// an unchanged area matches without a tolerance.
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Stretches a bar between two anchor points given as fractions of its parent. Zero offsets make
// its edges sit exactly on the anchors. A null bar is accepted, since TopArea and BottomArea
// return null without a manager, and a hidden bar keeps its old anchors.
void ShowBar(engine::RectTransform* bar, bool show, engine::Vector2 min, engine::Vector2 max) {
    if (!bar) return;
    bar->gameObject()->SetActive(show);
    if (!show) return;
    bar->SetAnchors(min, max);
    bar->SetOffsetMin({0, 0});
    bar->SetOffsetMax({0, 0});
}

}  // namespace

float AspectMatch(float screenWidth, float screenHeight, engine::Vector2 designRatio) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // heights before the divisions. For the 1080 x 1920 design (0.5625), a 1536 x 2048 screen is
    // 0.75 and gives 1, while 1080 x 2400 is 0.45 and gives 0.
    if (!(screenHeight > 0) || !(designRatio.y > 0)) return 0.0f;
    return screenWidth / screenHeight > designRatio.x / designRatio.y ? 1.0f : 0.0f;
}

// ---- portrait ----

engine::Rect CanvasScalerPortrait::SafeArea() const { return NoSafeArea ? engine::Rect{} : engine::Screen::safeArea(); }

engine::RectTransform* CanvasScalerPortrait::TopArea() const {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->TopSafeRect() : nullptr;
}

engine::RectTransform* CanvasScalerPortrait::BottomArea() const {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->BottomSafeRect() : nullptr;
}

engine::RectTransform* CanvasScalerPortrait::SafeAreaRect() const {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->GameRect() : nullptr;
}

void CanvasScalerPortrait::UpdateRatio() {
    // The scaler is looked up once and kept; an empty handle triggers a new lookup on the next
    // call.
    if (!_scaler.get()) _scaler = GetComponent<engine::CanvasScaler>();
    if (engine::CanvasScaler* scaler = _scaler.get())
        scaler->SetMatchWidthOrHeight(AspectMatch(static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height()), DesignRatio));
}

void CanvasScalerPortrait::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    Step();
}

void CanvasScalerPortrait::Update() { Step(); }

void CanvasScalerPortrait::Step() {
    // Leaving before the cached size and area are touched means the first step after the manager
    // appears still sees both as changed and does the full fit.
    if (!UIManager::Instance()) return;
    if (engine::Screen::width() != _width || engine::Screen::height() != _height) {
        _width = engine::Screen::width();
        _height = engine::Screen::height();
        UpdateRatio();
    }
    const engine::Rect area = SafeArea();
    // With NoSafeArea the area is the zero rectangle, equal to the initial _lastSafeArea, so the
    // game rectangle keeps its template anchors.
    if (!SameRect(area, _lastSafeArea)) {
        _lastSafeArea = area;
        ApplySafeArea();
    }
}

void CanvasScalerPortrait::ApplySafeArea() {
    engine::RectTransform* game = SafeAreaRect();
    if (!game) return;
    engine::Canvas* canvas = _canvas.get();
    if (canvas) canvas->UpdateRoot();  // the canvas follows the screen before it is measured
    const engine::Rect p = canvas ? canvas->pixelRect() : engine::Rect{};
    // Also taken when there is no canvas. Step has already stored the new area, so without the
    // reset the next frame would compare equal and the fit would be lost.
    if (!(p.width > 0) || !(p.height > 0)) {
        _lastSafeArea = {};  // measured again next frame
        return;
    }
    const engine::Rect s = SafeArea();
    // Pixels become fractions of the canvas. On a 1080 x 2400 canvas with a safe area at y 60,
    // 1080 wide and 2220 high, the anchors run from (0, 0.025) to (1, 0.95); the bottom bar then
    // covers 0 to 0.025 and the top bar 0.95 to 1.
    game->SetAnchors({s.x / p.width, s.y / p.height}, {(s.x + s.width) / p.width, (s.y + s.height) / p.height});
    game->SetOffsetMin({0, 0});
    game->SetOffsetMax({0, 0});
    shouldShowSafeRects_ = s.y > 0;
    ShowBar(BottomArea(), shouldShowSafeRects_, {0, 0}, {1, s.y / p.height});
    ShowBar(TopArea(), shouldShowSafeRects_, {0, (s.y + s.height) / p.height}, {1, 1});
}

// ---- landscape ----

void CanvasScalerLandscape::UpdateRatio() {
    if (!_scaler.get()) _scaler = GetComponent<engine::CanvasScaler>();
    if (engine::CanvasScaler* scaler = _scaler.get())
        scaler->SetMatchWidthOrHeight(AspectMatch(static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height()), DesignRatio));
}

void CanvasScalerLandscape::Awake() {
    UpdateRatio();
    engine::GameObject* self = gameObject();
    // Direct children are stretched over the whole canvas; those without a RectTransform are
    // skipped. Only anchors change, so offsets set in the template still apply.
    for (int i = 0; i < self->childCount(); ++i)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(self->GetChild(i)->transform()))
            rect->SetAnchors({0, 0}, {1, 1});
}

// ---- touch blockers ----

bool UIGraphicsRaycastClipRect::Raycast(engine::Vector2 screenPoint) const {
    // The hole matters only for points the base class accepts. With no clip rectangle or no canvas
    // there is no hole to work out, and the whole rectangle blocks.
    if (!UIGraphicsRaycastEmpty::Raycast(screenPoint)) return false;
    engine::RectTransform* clip = m_clipRect.get();
    if (!clip) return true;
    engine::Canvas* own = canvas();
    if (!own) return true;
    const engine::Canvas* drawing = own->DrawingCanvas();
    const auto corners = clip->GetWorldCorners();
    // Two opposite corners, taken to screen space so that they compare with the touch point. The
    // min and max below keep the hole's size positive even when a flipped scale swaps the corners.
    const engine::Vector2 a = drawing->WorldToScreen(corners[0]), b = drawing->WorldToScreen(corners[2]);
    const engine::Rect hole = engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                                   std::max(a.y, b.y));
    return !hole.Contains(screenPoint);
}

// ---- slider ----

float SliderDrag::SliderValue() const {
    // The slider must sit on the same object; without one, EndDrag reports 0.
    engine::Slider* slider = GetComponent<engine::Slider>();
    return slider ? slider->value() : 0.0f;
}

void SliderDrag::OnPointerUp(engine::PointerEventData&) { EndDrag.Invoke(SliderValue()); }

// ---- group ----

void UIGroup::Switch(bool active) {
    engine::GameObject* self = gameObject();
    // Showing activates the object first, but hiding leaves it active and relies on the canvas
    // group: invisible, not interactable and letting touches through. The group is fetched or
    // added at the first hide of an active object, so one that has not been hidden yet may have
    // none.
    if (active && !self->activeSelf()) self->SetActive(true);
    if (!active && self->activeSelf() && !canvasGroup.get()) canvasGroup = self->GetOrAddComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
        group->interactable = active;
        group->blocksRaycasts = active;
    }
    // The hook runs last, so an override of OnSwitch sees the final alpha, touch and enabled
    // state.
    SetEnabled(active);
    OnSwitch(active);
}

void UIGroup::UpdateSceneStatus(bool visible) {
    _isVisible = visible;
    _isCurrentScene = visible;
    // Runs on every call with true, including repeated ones, so overrides must tolerate being
    // called again.
    if (visible) OnVisible();
}

}  // namespace Quillet
