#pragma once
// The guide's overlay: darkens the screen except for a hole around the step's
// target, points a hand at it and waits for the tap. The tap on the target runs
// the target's own handler first, then closes the overlay and runs the step's
// close action. Without a target button a full-screen button takes the tap.
//
// The overlay closes at once (no hide animation): a close action may show the
// next step in the same frame.
#include <functional>
#include <string>

#include "core/Dialog.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"
#include "home/ButtonBinding.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
class GuideUIItem;

// The four dark rectangles around the hole. They are children of the hole and
// anchored to its edges, so their offsets frame it.
class GuideHollowManager : public engine::Component {
    GF_COMPONENT(GuideHollowManager, "GuideHollowManager")

public:
    static constexpr float TabHoleWidth = 200.0f;
    static constexpr float TabHoleHeight = 210.0f;

    engine::Handle<engine::RectTransform> upRect;
    engine::Handle<engine::RectTransform> downRect;
    engine::Handle<engine::RectTransform> leftRect;
    engine::Handle<engine::RectTransform> rightRect;
    engine::Handle<engine::RectTransform> hollowRect;

    // A tab button gets a 200 x 210 hole, any other target a hole of its own size.
    void RefreshHollow(engine::RectTransform* targetRect);
};

class GuideUIDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(GuideUIDialog, "GuideUIDialog")

public:
    // Registers the dialog's template under its path unless one is registered.
    static void RegisterTemplate();
    // Makes this overlay the guide's (unless another overlay is set already).
    static void Install();
    // The overlay is listed (on screen or closing).
    static bool IsShowing();

    engine::Handle<engine::GameObject> hollowImage;
    engine::Handle<engine::GameObject> hollowImagePanel;
    engine::Handle<engine::GameObject> handPanel;
    engine::Handle<GuideHollowManager> hollowManager;
    engine::Handle<engine::Button> btnGuide;
    engine::Handle<GuideUIItem> nowGuideUIItem;
    std::function<void()> onClose;

    // Shows the marker's step; true when the overlay is on screen. An overlay that
    // is still listed refuses (the step is not counted).
    bool Show(GuideUIItem* item, bool isFroceGuide, std::function<void()> closeCallBack);
    // Closes the overlay at once and runs the step's close action.
    void OnClickGuide();
    void SetHollowPosition(engine::Vector3 point);
    void SetDesPanelPosition(engine::Vector3 point);
    void ShowStoryText(const std::string&, std::function<void()>) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The hand and the hole on the target button's world position.
    void PlaceOnTarget();

    ButtonBinding ownBinding_, targetBinding_;
};
