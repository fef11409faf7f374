/*
 * Computes the canvas scaler's screen-to-canvas factor and answers the group queries, which climb
 * from an object through its parents and combine enabled groups until one ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float sw, float sh) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || sw <= 0 || sh <= 0) return 1.0f;
    const float lw = std::log2(sw / referenceResolution.x), lh = std::log2(sh / referenceResolution.y);
    // On a 2160 x 1920 screen with a 1080 x 1920 reference the logs are 1 and 0; a match of 0.5
    // gives 2^0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

namespace {
template <class F>
void WalkGroups(const GameObject* o, F&& f) {
    for (; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            f(*g);
            // Tested after f has run, so the ignoring group itself still counts.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* o) {
    float a = 1;
    WalkGroups(o, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* o) {
    bool v = true;
    WalkGroups(o, [&](const CanvasGroup& g) { v = v && g.interactable; });
    return v;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* o) {
    bool v = true;
    WalkGroups(o, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
    return v;
}

}  // namespace engine
