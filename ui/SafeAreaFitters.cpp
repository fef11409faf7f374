/*
 * Fits UI rectangles to the device's safe area. Three fitters read the insets when their element
 * is enabled and write offsets or sizes once. FullSafeAreaPortrait instead polls each frame and
 * rewrites its anchors only when the area differs from the last one applied.
 */
#include "ui/SafeAreaFitters.h"

#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "shell/UIManager.h"

namespace {
// An unset field falls back to the component's own transform and is cached there; the result is
// null if that is not a RectTransform.
engine::RectTransform* RectOr(engine::Handle<engine::RectTransform>& field, engine::Component& self) {
    if (!field.get()) field = dynamic_cast<engine::RectTransform*>(self.transform());
    return field.get();
}
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

SafeAreaInsets SafeAreaInsets::Current() {
    const engine::ScreenRect sa = engine::DeviceProfile::SafeArea();
    const float screenH = static_cast<float>(engine::DeviceProfile::ScreenHeight());
    // On a screen 2400 high, a safe area with y 60 and height 2240 gives top 100 and bottom 60.
    return {screenH - sa.y - sa.height, sa.y};
}

void SafeAreaFitSize::OnEnable() {
    engine::RectTransform* rt = RectOr(_thisRect, *this);
    if (!rt) return;
    const SafeAreaInsets in = SafeAreaInsets::Current();
    rt->SetOffsetMax({0.0f, -(in.top + _originTop)});
    rt->SetOffsetMin({0.0f, in.bottom + _originBottom});
}

void SafeAreaFitStretch::OnEnable() {
    engine::RectTransform* rt = RectOr(_thisRect, *this);
    if (!rt) return;
    const SafeAreaInsets in = SafeAreaInsets::Current();
    const float h = (IsBottom ? in.bottom : in.top) + _originHeight;
    rt->SetSizeDelta({0.0f, h});
    // Half the height inwards puts a bar with a centred pivot flush with the edge it is anchored
    // to.
    rt->SetAnchoredPosition({0.0f, IsBottom ? h / 2.0f : -h / 2.0f});
}

void SafeAreaFitStretchAll::Set() {
    engine::RectTransform* rt = RectOr(_thisRect, *this);
    if (!rt) return;
    const float bottom = SafeAreaInsets::Current().bottom;
    rt->SetSizeDelta({0.0f, -bottom});
    rt->SetAnchoredPosition({0.0f, -bottom / 2.0f});
}

engine::Rect FullSafeAreaPortrait::SafeArea() const {
    const engine::ScreenRect sa = engine::DeviceProfile::SafeArea();
    // Adding y to the height keeps the top edge in place while the bottom drops to 0: y 60 and
    // height 2240 become 0 and 2300.
    if (Mode == SafeMode::SafeTop) return {0.0f, 0.0f, sa.width, sa.height + sa.y};
    return {sa.x, sa.y, sa.width, sa.height};
}

engine::RectTransform* FullSafeAreaPortrait::SafeAreaRect() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void FullSafeAreaPortrait::Refresh() {
    if (!Quillet::UIManager::Instance()) return;
    const engine::Rect area = SafeArea();
    if (SameRect(area, _lastSafeArea)) return;
    // Remembered only once applied, so a canvas without a size is tried again next frame.
    if (ApplySafeArea(area)) _lastSafeArea = area;
}

bool FullSafeAreaPortrait::ApplySafeArea(const engine::Rect& area) {
    engine::RectTransform* rt = SafeAreaRect();
    if (!rt) return true;  // nothing to fit
    Quillet::UIManager* manager = Quillet::UIManager::Instance();
    engine::Canvas* canvas = manager ? manager->MainCanvas() : nullptr;
    const engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect{};
    if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) {
        if (!warnedNoCanvas_) engine::Log::Warning("FullSafeAreaPortrait: the main canvas has no size yet");
        warnedNoCanvas_ = true;
        return false;
    }
    const float w = pixels.width, h = pixels.height;
    // Anchors are fractions of the canvas: y 60 on a height of 2400 gives 0.025.
    rt->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
    // Zero offsets make the edges sit exactly on the anchors.
    rt->SetOffsetMin({0.0f, 0.0f});
    rt->SetOffsetMax({0.0f, 0.0f});
    return true;
}
