/*
 * Builds and runs the overlay that frames one target on the home screen and waits for a tap. The
 * builder assembles an inactive object tree and fills the dialog's handles. Install gives the
 * guide a function that fetches the dialog and calls Show, which stores the marker, activates the
 * dialog and fits the hole to the target. Update then keeps hole and hand on the target until a
 * tap, or the target's disappearance, clears the stored marker and closes the dialog.
 */
#include "home/GuideUIDialog.h"

#include <utility>

#include "core/App.h"
#include "core/DialogManager.h"
#include "core/LDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/GuideUIItem.h"
#include "home/HomeTemplateKit.h"
#include "ui/DialogTemplates.h"
#include "ui/ToggleButton.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

namespace {

constexpr Color kMask{0.0f, 0.0f, 0.0f, 0.72f};
// How far the mask rectangles reach past the hole: beyond any screen.
constexpr float kFar = 6000.0f;
constexpr float kHandOffset = -90.0f;

// One mask rectangle anchored between two corners of the hole, catching pointers.
RectTransform* MaskRect(GameObject* hole, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 offsetMin, Vector2 offsetMax) {
    RectTransform* rect = UiFactory::CreateRect(name, hole, {0, 0}, {0, 0});
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(kMask);
    return rect;
}

GameObject* BuildGuideUIDialog() {
    engine::Canvas* canvas = UiFactory::CreateCanvas("GuideUIDialog", 0, 0.5f);
    GameObject* root = canvas->gameObject();
    auto* dialog = root->AddComponent<GuideUIDialog>();
    dialog->_quickHide = true;

    // The full-screen button for a target without a button: under the mask, so
    // it takes the taps the mask lets through.
    RectTransform* full = UiFactory::CreateStretched("BtnGuide", root);
    engine::Image* fullImage = full->gameObject()->AddComponent<engine::Image>();
    fullImage->SetColor(Color{0, 0, 0, 0});
    engine::Button* fullButton = full->gameObject()->AddComponent<engine::Button>();
    fullButton->SetTargetGraphic(fullImage);
    dialog->btnGuide = fullButton;

    GameObject* panel = UiFactory::CreateStretched("HollowPanel", root)->gameObject();
    dialog->hollowImagePanel = panel;
    // The hole has no image of its own, so nothing inside it catches a tap and the target beneath
    // stays reachable. RefreshHollow replaces this starting size.
    RectTransform* hole = UiFactory::CreateRect("Hollow", panel, {0, 0}, {200, 210});
    dialog->hollowImage = hole->gameObject();
    auto* hollow = hole->gameObject()->AddComponent<GuideHollowManager>();
    hollow->hollowRect = hole;
    // Up and down span the whole width; left and right only the hole's height.
    hollow->upRect = MaskRect(hole->gameObject(), "Up", {0, 0}, {1, 0}, {-kFar, 210}, {kFar, kFar});
    // Each rectangle is anchored to the hole's opposite edge and pushed back by the hole's size.
    // This one hangs from the top edge with its upper side 210 lower, which is the bottom edge of
    // a 210 high hole.
    hollow->downRect = MaskRect(hole->gameObject(), "Down", {0, 1}, {1, 1}, {-kFar, -kFar}, {kFar, -210});
    hollow->leftRect = MaskRect(hole->gameObject(), "Left", {1, 0}, {1, 1}, {-kFar, 0}, {-200, 0});
    hollow->rightRect = MaskRect(hole->gameObject(), "Right", {0, 0}, {0, 1}, {200, 0}, {kFar, 0});
    dialog->hollowManager = hollow;

    engine::Image* hand = home_ui::Picture(root, "Hand", "guide_hand", {0, 0}, {140, 140});
    dialog->handPanel = hand->gameObject();
    root->SetActive(false);
    return root;
}

}  // namespace

// The offsets are rewritten together with the size because each mask rectangle is anchored to the
// far edge of the hole. For a 120 x 80 target, Up starts at y 80, Right at x 120, Down ends at -80
// and Left at -120, so the frame closes around it. A null target leaves the previous hole in
// place.
void GuideHollowManager::RefreshHollow(RectTransform* targetRect) {
    if (!targetRect) return;
    Vector2 size{targetRect->width(), targetRect->height()};
    if (targetRect->gameObject()->GetComponent<ToggleButton>()) size = {TabHoleWidth, TabHoleHeight};
    if (RectTransform* r = hollowRect.get()) r->SetSizeDelta(size);
    if (RectTransform* r = upRect.get()) r->SetOffsetMinY(size.y);
    if (RectTransform* r = rightRect.get()) r->SetOffsetMinX(size.x);
    if (RectTransform* r = downRect.get()) r->SetOffsetMaxY(-size.y);
    if (RectTransform* r = leftRect.get()) r->SetOffsetMaxX(-size.x);
}

void GuideUIDialog::RegisterTemplate() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<GuideUIDialog>(), BuildGuideUIDialog);
}

// Does nothing once an overlay function is set. The function looks the dialog up on each call
// instead of keeping a pointer, and returns false when there is no manager or dialog, so the guide
// does not count the step.
void GuideUIDialog::Install() {
    GuideUISystem& guide = App::Instance().GetSystem<GuideUISystem>();
    if (guide.ShowGuideUI) return;
    guide.ShowGuideUI = [](GuideUIItem& item, bool isFroceGuide, std::function<void()> close) {
        auto* dialogs = Pellam::Dialog::DialogManager::Instance();
        GuideUIDialog* dialog = dialogs ? dialogs->GetDialog<GuideUIDialog>() : nullptr;
        return dialog && dialog->Show(&item, isFroceGuide, std::move(close));
    };
}

bool GuideUIDialog::IsShowing() {
    using Pellam::Dialog::DialogManager;
    return DialogManager::IsInited() && DialogManager::Instance()->IsActive<GuideUIDialog>();
}

bool GuideUIDialog::Show(GuideUIItem* item, bool isFroceGuide, std::function<void()> closeCallBack) {
    if (!item) return false;
    if (IsListed()) {
        // A step still on screen (or closing) keeps the overlay: the new one waits.
        LDebug::LogWarning("GuideUIDialog", "the overlay is still shown; step not shown");
        return false;
    }
    onClose = std::move(closeCallBack);
    // For a step that is not forced the panel is off, and with it the dark rectangles that block
    // the rest of the screen.
    if (GameObject* p = hollowImagePanel.get()) p->SetActive(isFroceGuide);
    // Stored before Activate, because OnEnable reads it to bind the target's button.
    nowGuideUIItem = item;
    if (engine::Button* b = btnGuide.get()) b->gameObject()->SetActive(false);
    Activate();
    // An activation that did not take effect is reported as not shown, so the step counter stays
    // where it is.
    if (!IsListed()) return false;

    engine::Button* target = item->btnGuide.get();
    if (target) {
        if (GameObject* hand = handPanel.get()) hand->SetActive(true);
        PlaceOnTarget();
        if (GuideHollowManager* hollow = hollowManager.get())
            hollow->RefreshHollow(static_cast<RectTransform*>(target->transform()));
    } else {
        if (GameObject* hand = handPanel.get()) hand->SetActive(false);
        if (engine::Button* b = btnGuide.get()) b->gameObject()->SetActive(true);
        // No hole: the mask covers the whole screen and the full-screen button
        // sits above it.
        if (GuideHollowManager* hollow = hollowManager.get())
            if (RectTransform* r = hollow->hollowRect.get()) r->SetSizeDelta({0, 0});
        if (engine::Button* b = btnGuide.get()) b->transform()->SetAsLastSibling();
    }
    return true;
}

// Both button bindings end here. The close action is moved out and the state cleared before it
// runs, because it may call Show for the next step: Show refuses while the dialog is listed, and
// clearing afterwards would wipe the new step's marker and action.
void GuideUIDialog::OnClickGuide() {
    if (!IsListed()) return;
    auto close = std::move(onClose);
    onClose = nullptr;
    nowGuideUIItem.Reset();
    DeactivateDirectly();
    if (close) close();
}

void GuideUIDialog::PlaceOnTarget() {
    GuideUIItem* item = nowGuideUIItem.get();
    engine::Button* target = item ? item->btnGuide.get() : nullptr;
    if (!target) return;
    // The overlay's own rect is placed by its canvas first, so the world point
    // lands where the target is.
    static_cast<RectTransform*>(transform())->ApplyLayout();
    const engine::Vector3 point = target->transform()->position();
    if (GameObject* hand = handPanel.get()) {
        hand->transform()->SetPosition(point);
        auto* rect = static_cast<RectTransform*>(hand->transform());
        // The position has just been set from the target, so the shift starts afresh each frame
        // and does not add up: an anchored y of 300 becomes 210.
        rect->SetAnchoredPositionY(rect->anchoredPosition().y + kHandOffset);
    }
    SetHollowPosition(point);
}

void GuideUIDialog::SetHollowPosition(engine::Vector3 point) {
    if (GameObject* hole = hollowImage.get()) hole->transform()->SetPosition(point);
}

void GuideUIDialog::SetDesPanelPosition(engine::Vector3 point) {
    LDebug::Log("SetDesPanelPosition point:(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " +
                std::to_string(point.z) + ")");
}

void GuideUIDialog::OnEnable() {
    ownBinding_.Bind(btnGuide.get(), [this] { OnClickGuide(); });
    if (GuideUIItem* item = nowGuideUIItem.get()) targetBinding_.Bind(item->btnGuide.get(), [this] { OnClickGuide(); });
    transform()->SetAsLastSibling();
}

// The target's button can outlive the overlay; left bound, a later ordinary tap on it would still
// call OnClickGuide.
void GuideUIDialog::OnDisable() {
    ownBinding_.Reset();
    targetBinding_.Reset();
}

void GuideUIDialog::Update() {
    GuideUIItem* item = nowGuideUIItem.get();
    if (!item || !IsListed()) return;
    GameObject* root = item->rootObj.get();
    // Only a root that is set and hidden ends the step; a marker without a rootObj keeps the
    // overlay open.
    if (root && !root->activeInHierarchy()) {
        // The step's target went away: the overlay closes and the chain stops.
        onClose = nullptr;
        nowGuideUIItem.Reset();
        DeactivateDirectly();
        return;
    }
    PlaceOnTarget();  // the hole follows a target that moves (a scrolling strip)
}
