/*
 * Leads the player through the first level's tutorial: it limits which gears may be dragged and
 * where they may land, trims the round shop, and moves a pointing hand. The rules and the view
 * both read the script through RunningStep, so a set finished flag lifts the limits and hides the
 * hand. The drop check ends the drag steps, while the view's subscriptions end the fight step on a
 * round begin and the reroll step on a payment. All of them call FinishNowStepGuide, whose
 * onGuideChange restarts the hand's stroke; Update polls the step and never advances it.
 */
#include "battle/InGameGuideView.h"

#include <algorithm>
#include <cmath>

#include "battle/GearItem.h"
#include "battle/GearPlaceItem.h"
#include "battle/InGameGearStoreDialog.h"
#include "battle/InGameManager.h"
#include "battle/InGameStoreGearItem.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/DialogManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFactory.h"

using engine::Vector2;

namespace {

InGameGuideSystem& Guide() { return App::Instance().GetSystem<InGameGuideSystem>(); }
InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }

bool SameCell(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

// Cells keep the row in x and the column in y: (2, 1) is the third row from the top, second
// column. Swapping them would send the hand to the wrong cell.
Vector2 ScreenOfCell(Vector2Int rowCol) {
    return engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(),
                                                            InGameManager::SlotPosition(rowCol.x, rowCol.y));
}

Vector2 ScreenOf(const engine::Transform* t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
    return rect ? engine::RectTransformUtility::ScreenRect(rect).center() : Vector2{};
}

// The hand lies below and right of the point it shows, or below and left of it
// near the right edge of the screen (mirrored), so that it stays on the screen.
bool MirrorHandAt(Vector2 screen) { return screen.x > static_cast<float>(engine::Screen::width()) * 0.7f; }

// Where the hand points at a button: inside its lower corner on the hand's side,
// so that the hand lies beside the label, not over it (screen pixels, origin
// bottom left).
Vector2 ButtonTipPoint(const engine::Transform* t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
    if (!rect) return {};
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
    const bool mirrored = MirrorHandAt(r.center());
    // Example: a button at x = 100, y = 50, 200 wide and 80 high gives (288, 58) unmirrored and
    // (112, 58) mirrored, 6% in from the side and 10% up from the bottom.
    return {r.x + r.width * (mirrored ? 0.06f : 0.94f), r.y + r.height * 0.1f};
}

// The round shop while it can be used, else nullptr. A dialog that is already closing counts as
// not open, so the guide stops shaping it and the hand goes away.
InGameGearStoreDialog* OpenShop() {
    using Pellam::Dialog::DialogManager;
    if (!DialogManager::IsInited() || !DialogManager::Instance()->IsActive<InGameGearStoreDialog>()) return nullptr;
    InGameGearStoreDialog* shop = DialogManager::Instance()->GetDialog<InGameGearStoreDialog>();
    return shop && shop->IsListed() && !shop->IsClosing() ? shop : nullptr;
}

}  // namespace

// ---- InGameGuideRules ----

const InGameGuideData* InGameGuideRules::RunningStep() {
    // Reading a system needs the App, so no App counts as no tutorial. The flag is tested before
    // the script is read.
    if (!App::IsCreated()) return nullptr;
    InGameGuideSystem& guide = Guide();
    if (guide.firstLevelGuideFinish.Value()) return nullptr;
    return guide.GetNowGuideData();
}

bool InGameGuideRules::NeedSkipDragGear(const GearItem& gear) {
    const InGameGuideData* step = RunningStep();
    const GearModel* model = gear.Model();
    if (!step || !model) return false;
    // Button steps lock every gear. The shop step frees only gears in the InStore state, whichever
    // offer they came from. The board step frees just the gear standing on rowColBegin: with begin
    // (2, 1), a gear on (2, 2) stays locked. A board step without its data locks everything.
    switch (step->stepType) {
        case InGameGuideStepType::ClickFight:
        case InGameGuideStepType::ClickReroll: return true;
        case InGameGuideStepType::DragGearStoreToLevel: return model->state != GearState::InStore;
        case InGameGuideStepType::DragGearMoveInLevel:
            return model->state != GearState::InLevel || !step->gearInLevelData ||
                   !SameCell(model->rowCol, step->gearInLevelData->rowColBegin);
    }
    return false;
}

bool InGameGuideRules::CheckWhenDragEnd(const GearItem& gear, const GearPlaceItem& slot) {
    const InGameGuideData* step = RunningStep();
    if (!step) return true;
    if (NeedSkipDragGear(gear)) return false;
    const Vector2Int cell = slot.Model().rowCol;
    bool guided = false;
    if (step->stepType == InGameGuideStepType::DragGearStoreToLevel && step->gearStoreToLevelData)
        guided = SameCell(cell, step->gearStoreToLevelData->rowCol);
    else if (step->stepType == InGameGuideStepType::DragGearMoveInLevel && step->gearInLevelData)
        guided = SameCell(cell, step->gearInLevelData->rowColEnd);
    // The result is worked out before this call: finishing moves the script on, so the step read
    // above is no longer the current one.
    if (guided) Guide().FinishNowStepGuide();
    return guided;
}

// ---- InGameGuideView ----

InGameGuideView* InGameGuideView::Create() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("InGameGuideCanvas", 950, 0.5f);
    engine::GameObject* root = canvas->gameObject();
    engine::Image* image = engine::UiFactory::CreateImage("GuideHand", root, "guide_hand", {0, 0}, {150, 150});
    // The hand lies over the very button or slot it points at; as a raycast target it would take
    // the press meant for them.
    image->raycastTarget = false;
    // The fingertip is the point the hand shows; the hand lies below and right of it.
    static_cast<engine::RectTransform*>(image->transform())
        ->SetPivot({engine::PlaceholderArt::HandTipX, engine::PlaceholderArt::HandTipY});
    auto* view = root->AddComponent<InGameGuideView>();
    view->hand = static_cast<engine::RectTransform*>(image->transform());
    view->canvasRect = static_cast<engine::RectTransform*>(root->transform());
    image->gameObject()->SetActive(false);
    return view;
}

bool InGameGuideView::HandShown() const {
    const engine::RectTransform* h = hand.get();
    return h && h->gameObject()->activeSelf();
}

void InGameGuideView::OnEnable() {
    InGameSystem& game = Game();
    lastMoney_ = game.NowLevelModel().ingameMoney;
    roundSub_ = game.onRoundBegin.Add([] {
        if (const InGameGuideData* step = InGameGuideRules::RunningStep();
            step && step->stepType == InGameGuideStepType::ClickFight)
            Guide().FinishNowStepGuide();
    });
    moneySub_ = game.onInGameMoneyChange.Add([this] {
        const int money = Game().NowLevelModel().ingameMoney;
        const bool paid = money < lastMoney_;
        // Stored on every change, also when no reroll step runs, so the next comparison is with
        // the latest amount. Going from 50 to 60 is no payment; from 60 to 55 then is one, though
        // 55 is more than 50.
        lastMoney_ = money;
        // Only a payment made while the reroll step was already showing: the shop
        // charges the guided purchase in the same frame as that step begins.
        const InGameGuideData* step = InGameGuideRules::RunningStep();
        if (paid && step && step->stepType == InGameGuideStepType::ClickReroll &&
            Game().GameState == GameLevelState::ShowStore && engine::Time::frameCount() > stepFrame_)
            Guide().FinishNowStepGuide();
    });
    stepFrame_ = engine::Time::frameCount();
    // A new step starts its stroke from the beginning and notes its frame. A payment in frame 100
    // cannot finish a reroll step that began in frame 100; one in frame 101 can.
    guideSub_ = Guide().onGuideChange.Add([this] {
        strokeTime_ = 0.0f;
        stepFrame_ = engine::Time::frameCount();
    });
}

void InGameGuideView::OnDisable() {
    roundSub_.Reset();
    moneySub_.Reset();
    guideSub_.Reset();
}

void InGameGuideView::ShowHand(bool show) {
    if (engine::RectTransform* h = hand.get())
        if (h->gameObject()->activeSelf() != show) h->gameObject()->SetActive(show);
}

void InGameGuideView::PlaceHand(Vector2 fromScreen, Vector2 toScreen) {
    engine::RectTransform* h = hand.get();
    engine::RectTransform* area = canvasRect.get();
    if (!h || !area) return;
    strokeTime_ += engine::Time::unscaledDeltaTime();
    // The stroke takes the first 80% of StrokeSeconds and the rest is a pause at the target: 1.2 s
    // gives 0.96 s of travel and 0.24 s of rest. At strokeTime_ 1.68 the remainder is 0.48, so t
    // is 0.5; at 1.1, t is clamped to 1.
    const float t = std::clamp(std::fmod(strokeTime_, StrokeSeconds) / (StrokeSeconds * 0.8f), 0.0f, 1.0f);
    const Vector2 screen = fromScreen + (toScreen - fromScreen) * t;
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocal(area, screen, local)) return;
    // Mirrored about its pivot, the fingertip: the hand turns to the other side.
    const bool mirrored = MirrorHandAt(toScreen);
    // The side is chosen from the end point, not the moving one, so the hand does not flip in
    // mid-stroke.
    if ((h->localScale().x < 0.0f) != mirrored) h->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    h->SetAnchoredPosition(local);
    ShowHand(true);
}

void InGameGuideView::ShapeShop(InGameGearStoreDialog& shop, const InGameGuideData& step) {
    const bool fight = step.stepType == InGameGuideStepType::ClickFight;
    const bool reroll = step.stepType == InGameGuideStepType::ClickReroll;
    if (engine::Button* b = shop.btnFight.get(); b && b->gameObject()->activeSelf() != fight)
        b->gameObject()->SetActive(fight);
    if (engine::Button* b = shop.btnReroll.get(); b && b->gameObject()->activeSelf() != reroll)
        b->gameObject()->SetActive(reroll);
    // A step without shop data keeps slot 1, the second one. With storeIndex 0, slots 1 and up are
    // hidden; the kept slot's own active state is left to the shop.
    const int keep = step.gearStoreToLevelData ? step.gearStoreToLevelData->storeIndex : 1;
    for (size_t i = 0; i < shop.storeGearItems.size(); ++i)
        if (InGameStoreGearItem* slot = shop.storeGearItems[i].get(); slot && static_cast<int>(i) != keep)
            if (slot->gameObject()->activeSelf()) slot->gameObject()->SetActive(false);
}

void InGameGuideView::Update() {
    const InGameGuideData* step = InGameGuideRules::RunningStep();
    InGameGearStoreDialog* shop = step && Game().GameState == GameLevelState::ShowStore ? OpenShop() : nullptr;
    if (!step || !shop) {
        ShowHand(false);
        // shaped_ makes the restoring run once, in the first frame without a step; later frames
        // leave the buttons to the shop. A shop that is merely closed while a step still runs does
        // not clear it.
        if (!step && shaped_) {
            // Done: the shop offers everything again.
            shaped_ = false;
            if (InGameGearStoreDialog* open = OpenShop()) {
                if (engine::Button* b = open->btnFight.get()) b->gameObject()->SetActive(true);
                if (engine::Button* b = open->btnReroll.get()) b->gameObject()->SetActive(true);
            }
        }
        return;
    }
    ShapeShop(*shop, *step);
    shaped_ = true;
    switch (step->stepType) {
        case InGameGuideStepType::DragGearStoreToLevel: {
            const int index = step->gearStoreToLevelData ? step->gearStoreToLevelData->storeIndex : 1;
            InGameStoreGearItem* slot = index >= 0 && index < static_cast<int>(shop->storeGearItems.size())
                                            ? shop->storeGearItems[static_cast<size_t>(index)].get()
                                            : nullptr;
            if (!slot || !slot->gameObject()->activeInHierarchy() || Game().NowLevelModel().selectedGear.get()) {
                ShowHand(false);  // the offer is being dragged
                return;
            }
            PlaceHand(ScreenOf(slot->transform()), ScreenOfCell(step->gearStoreToLevelData->rowCol));
            return;
        }
        case InGameGuideStepType::DragGearMoveInLevel:
            if (Game().NowLevelModel().selectedGear.get()) {
                ShowHand(false);
                return;
            }
            PlaceHand(ScreenOfCell(step->gearInLevelData->rowColBegin), ScreenOfCell(step->gearInLevelData->rowColEnd));
            return;
        case InGameGuideStepType::ClickFight:
        case InGameGuideStepType::ClickReroll: {
            engine::Button* button = step->stepType == InGameGuideStepType::ClickFight ? shop->btnFight.get()
                                                                                      : shop->btnReroll.get();
            if (!button) {
                ShowHand(false);
                return;
            }
            const Vector2 at = ButtonTipPoint(button->transform());
            // A short tap: the hand starts 30 pixels above the tip point and comes down onto it.
            PlaceHand(at + Vector2{0.0f, 30.0f}, at);
            return;
        }
    }
}
