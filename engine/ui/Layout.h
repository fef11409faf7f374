#pragma once
// Auto layout: vertical and horizontal layout groups place their active
// children in sibling order (padding, spacing, alignment, optional size
// control and expansion); a content size fitter sizes its rect to the
// preferred size of its layout group or graphic; a layout element overrides
// a child's sizes. LayoutRebuilder runs every group and fitter, deepest first
// (before each frame is drawn, before hit tests and queries, or on demand).
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
    GF_COMPONENT(LayoutElement, "Engine.LayoutElement")
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    ~LayoutGroup() override;

    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    // Preferred size of the group's content (padding included).
    virtual Vector2 PreferredSize() const = 0;
    // Places the children in the current rect.
    virtual void Arrange() = 0;


protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<RectTransform*> LayoutChildren() const;
    bool registered_ = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    Vector2 PreferredSize() const override;
    void Arrange() override;

protected:
    virtual bool IsVertical() const = 0;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    GF_COMPONENT(VerticalLayoutGroup, "Engine.VerticalLayoutGroup")
protected:
    bool IsVertical() const override { return true; }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    GF_COMPONENT(HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup")
protected:
    bool IsVertical() const override { return false; }
};

class ContentSizeFitter : public Component {
    GF_COMPONENT(ContentSizeFitter, "Engine.ContentSizeFitter")
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;
    ~ContentSizeFitter() override;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered_ = false;
};

class LayoutRebuilder {
public:
    // Every enabled layout group and fitter in loaded scenes.
    static void RebuildAll();
    // The subtree of `rect` (and fitters/groups above that depend on it).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Preferred size of one element: layout element, layout group, graphic, else its rect.
    static Vector2 PreferredSizeOf(const RectTransform* rect);
};

}  // namespace engine
