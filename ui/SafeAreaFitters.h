#pragma once
// UI elements fitted to the screen's safe area (the part not covered by
// cut-outs and system bars; origin bottom-left, screen pixels). The enable-time
// fitters apply each time their element is enabled; FullSafeAreaPortrait
// follows the safe area every frame inside the shell's main canvas.
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

// Insets of the current safe area: top = screen height - y - height, bottom = y.
struct SafeAreaInsets {
    float top = 0, bottom = 0;
    static SafeAreaInsets Current();
};

// Pulls the element in from both edges by the insets plus extra margins.
class SafeAreaFitSize : public engine::Component {
    GF_COMPONENT(SafeAreaFitSize, "SafeAreaFitSize")
public:
    float _originTop = 0.0f;
    float _originBottom = 0.0f;
    engine::Handle<engine::RectTransform> _thisRect;

protected:
    void OnEnable() override;
};

// A bar at the bottom (or top) edge that grows over the inset.
class SafeAreaFitStretch : public engine::Component {
    GF_COMPONENT(SafeAreaFitStretch, "SafeAreaFitStretch")
public:
    bool IsBottom = true;
    float _originHeight = 0.0f;
    engine::Handle<engine::RectTransform> _thisRect;

protected:
    void OnEnable() override;
};

// Shrinks a stretched element by the bottom inset.
class SafeAreaFitStretchAll : public engine::Component {
    GF_COMPONENT(SafeAreaFitStretchAll, "SafeAreaFitStretchAll")
public:
    engine::Handle<engine::RectTransform> _thisRect;
    void Set();

protected:
    void OnEnable() override { Set(); }
};

// Keeps its element exactly over the safe area, by anchors relative to the
// shell's main canvas. Does nothing while the shell's screen manager is absent.
class FullSafeAreaPortrait : public engine::Component {
    GF_COMPONENT(FullSafeAreaPortrait, "FullSafeAreaPortrait")
public:
    enum class SafeMode { SafePortrait = 0, SafeTop = 1, SafeBottom = 2, Ignore = 3 };

    engine::Vector2 DesignRatio{1080, 1920};  // template value without effect
    bool useEditorSafeArea = false;           // template value without effect
    SafeMode Mode = SafeMode::SafePortrait;

    // SafeTop keeps the top inset and reaches down to the bottom edge; the other
    // modes use the platform's safe area unchanged.
    engine::Rect SafeArea() const;
    engine::RectTransform* SafeAreaRect() const;
    // Anchors from the safe area over the main canvas' pixel size. A canvas
    // without size yet is skipped (and tried again on a later frame).
    bool ApplySafeArea(const engine::Rect& area);

protected:
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    engine::Rect _lastSafeArea{};
    bool warnedNoCanvas_ = false;
};
