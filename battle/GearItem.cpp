// GearItem: set-up, drawing and turning.
#include "battle/GearItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GearMoveHandler.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameSystem.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "engine/formats/StringFormat.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "home/WeaponUnlockSystem.h"

using engine::Vector3;

namespace {
// Two floats count as equal within a relative epsilon.
bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, so 1.0 and 0.9999995 count as equal. The
    // tiny floor matters when both are 0: the relative part is then 0 and the strict comparison
    // would call 0 and 0 different.
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(0.000001f * larger, 8.0f * std::numeric_limits<float>::denorm_min());
}

void SetSortingLayer(engine::Renderer* r, const std::string& layer) {
    if (r) r->SetSortingLayerName(layer);
}

void Restart(engine::GameObject* obj) {
    if (!obj) return;
    // Off and then on, so an effect still active from an earlier merge gets a fresh activation
    // instead of being left as it is.
    obj->SetActive(false);
    obj->SetActive(true);
}
}  // namespace

InGameSystem& GearItem::Game() { return App::Instance().GetSystem<InGameSystem>(); }

// The model, the running tween, the subscriptions and the onTurned listeners stay at their
// defaults in the clone; Data() is null until Init gives it a model.
GearItem::GearItem(const GearItem& other)
    : engine::Component(other), GearItemParts(other) {}

void GearItem::Init(const GearModel& model) {
    // Stored first, because the steps below read the type, state and place from model_ and mostly
    // do nothing without it.
    model_ = model;
    RefreshGearSprite();
    transform()->SetPosition(model.nowPos);
    if (DragHandler* handler = moveHandler.get()) {
        handler->BindAction([this](Vector3 p) { HandleBeginDrag(p); }, [this](Vector3 p) { HandleOnDrag(p); },
                            [this] { HandleEndDrag(); }, [this] { HandleCancelDrag(); });
    }
    // A shop gear is drawn on the dialog layer; it changes to the board layer in HandleGearMove
    // when it is bought.
    ChangeLayer(model.state == GearState::InStore);
    InitRotate();
    RefreshRotateByPlaceGearDir();
    InitNumPanel();
    InitContentPanel();
    RefreshSpeedPanel();
    // The base that RefreshSortingOrder adds its drag offset to, so it is read from the template's
    // group before any drag can change it.
    if (engine::SortingGroup* group = sortingGroup.get()) defaultSortingOrder = group->sortingOrder;
}

void GearItem::OnEnable() {
    if (engine::GameObject* fx = mergeEffectObj.get()) fx->SetActive(false);
    if (engine::GameObject* fx = createSoliderEffectObj.get()) fx->SetActive(false);
    if (!App::IsCreated()) return;
    InGameSystem& game = Game();
    // Cleared before adding, so that enabling the gear again does not leave it handling each event
    // twice.
    subs_.clear();
    subs_.push_back(game.onGearRateChange.Add([this] { HandleGearRateChange(); }));
    subs_.push_back(game.onStateChange.Add([this](GameLevelState o, GameLevelState n) { HandleStateChange(o, n); }));
    subs_.push_back(game.onGearMerge.Add([this](GearItem* target) { OnGearMerge(target); }));
    // Any move or removal on the board can join this gear to a power gear or cut it off, so the
    // picture is refreshed whichever gear the event is about.
    subs_.push_back(game.onGearPosChange.Add([this](GearItem*) { RefreshGearSprite(); }));
    subs_.push_back(game.onGearCountReduce.Add([this] { RefreshGearSprite(); }));
}

void GearItem::OnDisable() {
    subs_.clear();
    // The fill stays at the value it had reached, and the animation's completion callback is not
    // run.
    fillAmountTween.Kill();
}

// ---- drawing ----

bool GearItem::IsDriven() const {
    if (!model_ || !model_->Data || !App::IsCreated()) return false;
    InGameSystem& game = Game();
    // The cached count is used, so the answer is only as fresh as the game's last update of it.
    if (game.GetConnectPowerGearCountCached(this) <= 0) return false;
    const GearType type = model_->Data->type;
    // A number or rate gear only passes its bonus on, so power alone does not make it driven; a
    // soldier or weapon gear is itself the attacker and needs no such check.
    if (type == GearType::Num || type == GearType::Rate) return game.IsConnectedToWeaponOrSoliderThroughNetwork(this);
    return true;
}

void GearItem::RefreshGearSprite() {
    engine::SpriteRenderer* picture = gearRenderer.get();
    const GearData* data = Data();
    if (!picture || !data) return;
    // Shop gears and power gears keep the normal icon. The network is asked last, so IsDriven runs
    // only for passive gears on the board.
    const bool idle = data->type != GearType::Power && model_->state == GearState::InLevel && !IsDriven();
    picture->SetSprite(idle ? data->iconIdle : data->icon);
}

void GearItem::ChangeLayer(bool inStore) {
    const std::string layer = inStore ? "DialogFront" : "Default";
    SetSortingLayer(gearRenderer.get(), layer);
    SetSortingLayer(spriteFront.get(), layer);
    SetSortingLayer(spriteBG.get(), layer);
    SetSortingLayer(UICanvas.get(), layer);
    // The group moves together with its parts, so picture, icon and label stay on one layer.
    if (engine::SortingGroup* group = sortingGroup.get()) group->SetSortingLayerName(layer);
}

void GearItem::RefreshSortingOrder(bool isDrag) {
    if (!model_ || model_->state != GearState::InLevel) return;
    // With a base order of 5 a dragged gear gets 15 and its canvas 16; dropped, they return to 5
    // and 6. The canvas stays one above the gear so that its labels are not covered.
    const int order = defaultSortingOrder + (isDrag ? 10 : 0);
    if (engine::SortingGroup* group = sortingGroup.get()) group->SetSortingOrder(order);
    if (engine::Canvas* canvas = UICanvas.get()) canvas->SetSortingOrder(order + 1);
    // A dragged gear passes over the HUD (the sell zone) too, as a shop gear does.
    if (draggedLayer_ != isDrag) {
        // Each drag movement calls this method, so the flag limits the layer change to the start
        // and the end of a drag.
        draggedLayer_ = isDrag;
        ChangeLayer(isDrag);
    }
}

void GearItem::InitNumPanel() {
    const GearData* data = Data();
    const bool show = data && (data->type == GearType::Num || data->type == GearType::Rate);
    if (engine::GameObject* panel = numPanel.get()) panel->SetActive(show);
    ShowNumText();
}

std::string GearItem::NumText() const {
    if (!model_ || !model_->Data) return {};
    // The number comes from the model and not from the table row, and OnGearMerge shows it again
    // after a merge. The other types fall through to the multiplier label, which InitNumPanel
    // hides unless the gear is a Rate gear.
    if (model_->Data->type == GearType::Num) return std::to_string(model_->numValue);
    return engine::StringFormat("x{0}", model_->Data->value);
}

void GearItem::ShowNumText() {
    if (engine::Text* text = textNum.get()) text->SetText(NumText());
}

void GearItem::InitContentPanel() {
    const GearData* data = Data();
    const bool show = data && (data->type == GearType::Solider || data->type == GearType::Weapon);
    if (engine::GameObject* panel = contentPanel.get()) panel->SetActive(show);
    if (show) {
        engine::SpritePtr icon;
        if (data->type == GearType::Weapon) {
            // If the weapon row is missing, icon stays null and the renderers keep the template's
            // picture.
            if (const WeaponData* weapon = WeaponConfig::Instance().GetConfigByID(data->IntValue()))
                icon = engine::Sprites::Get(weapon->Icon);
        } else if (const SoliderData* troop = data->GetSoliderData()) {
            icon = engine::Sprites::Get(troop->iconOnGear);
            // Without a picture of its own the troop shows its figure.
            if (troop->iconOnGear.empty() || icon->placeholder) icon = engine::Sprites::Get(troop->icon);
        }
        if (icon) {
            const engine::Vector2 size = icon->worldSize();
            const float longest = std::max(size.x, size.y);
            // Background and front get the same picture and scale, so the progress fill on the
            // front lies exactly over the background.
            for (engine::SpriteRenderer* r : {spriteBG.get(), spriteFront.get()}) {
                if (!r) continue;
                r->SetSprite(icon);
                if (contentIconSize > 0.0f && longest > 0.0f) {
                    // Scaling by the longest side keeps the proportions: with contentIconSize 1.0,
                    // a picture of 2.0 by 1.0 gets k = 0.5 and is drawn 1.0 by 0.5.
                    const float k = contentIconSize / longest;
                    r->transform()->SetLocalScale({k, k, 1.0f});
                }
            }
        }
    }
    // Starts full, the same look the shop phase uses; the fill is emptied when play starts.
    SetSpriteFrontFillAmountImmediate(1.0f);
}

void GearItem::RefreshSpeedPanel() {
    const GearData* data = Data();
    const bool show = data && model_->state == GearState::InLevel &&
                      (data->type == GearType::Solider || data->type == GearType::Weapon);
    if (engine::GameObject* panel = speedPanel.get()) panel->SetActive(show);
    // Written even while the panel is hidden, so the text is already current when a state change
    // shows it.
    ShowSpeedText();
}

std::string GearItem::SpeedText(float rate) {
    // Rounded down so that the label does not promise more than the gear's rate: 1.239 becomes
    // 123.9, then 123, and shows as 1.23.
    const float shown = std::floor(rate * 100.0f) / 100.0f;
    return engine::StringFormat("{0}/s", shown);
}

void GearItem::ShowSpeedText() {
    if (engine::Text* text = textSpeed.get()) text->SetText(SpeedText(model_ ? model_->rate : 0.0f));
}

void GearItem::HandleGearRateChange() {
    const GearData* data = Data();
    if (data && (data->type == GearType::Solider || data->type == GearType::Weapon)) ShowSpeedText();
}

void GearItem::HandleStateChange(GameLevelState oldState, GameLevelState newState) {
    const GearData* data = Data();
    // Only soldier and weapon gears have a progress fill and a rate panel to switch.
    if (!data || (data->type != GearType::Solider && data->type != GearType::Weapon)) return;
    if (newState == GameLevelState::ShowStore) {
        ChangeSpriteFrontFillAmount(1.0f);
        // A shop gear can be enabled in this phase too, so the panel still depends on the gear
        // being on the board.
        if (engine::GameObject* panel = speedPanel.get()) panel->SetActive(model_->state == GearState::InLevel);
    } else if (newState == GameLevelState::Playing && oldState == GameLevelState::ShowStore) {
        ChangeSpriteFrontFillAmount(0.0f);
        if (engine::GameObject* panel = speedPanel.get()) panel->SetActive(false);
    }
}

void GearItem::OnGearMerge(GearItem* target) {
    // Each enabled gear hears every merge, so the ones that were not the target drop out here.
    if (target != this) return;
    ShowMergeEffect();
    ShowNumText();
    RefreshGearSprite();
}

void GearItem::SetSpriteFrontFillAmountImmediate(float v) {
    // A running animation has to stop first, or its next step would write over the value set here.
    fillAmountTween.Kill();
    currentFillAmount = v;
    if (engine::SpriteRenderer* r = spriteFront.get()) r->SetFloat("_FillAmount", v);
}

void GearItem::ChangeSpriteFrontFillAmountWithAnim(float target, float duration, std::function<void()> onComplete) {
    fillAmountTween.Kill();  // its completion is dropped
    // Nothing to animate, so the completion runs at once, before this method returns. Callers must
    // be ready for the callback to come during the call.
    if (Approximately(target, currentFillAmount)) {
        if (onComplete) onComplete();
        return;
    }
    // The gear can be destroyed while the tween runs, so the callbacks go through a handle and
    // stop when it is gone.
    engine::Handle<GearItem> self(this);
    // Starts from the fill currently shown, so an animation that replaces another one continues
    // without a jump.
    fillAmountTween = engine::Tweens::Float(currentFillAmount, target, duration,
                                            [self](float v) {
                                                GearItem* g = self.get();
                                                if (!g) return;
                                                g->currentFillAmount = v;
                                                if (auto* r = g->spriteFront.get()) r->SetFloat("_FillAmount", v);
                                            })
                          .SetEase(engine::Ease::OutCubic)
                          .SetTarget(this)
                          .OnComplete([self, target, onComplete = std::move(onComplete)] {
                              GearItem* g = self.get();
                              if (!g) return;
                              // Sets the exact target before the caller's callback, which may
                              // start the next animation and will then begin from this value.
                              g->currentFillAmount = target;
                              if (auto* r = g->spriteFront.get()) r->SetFloat("_FillAmount", target);
                              if (onComplete) onComplete();
                          });
}

void GearItem::ShowMergeEffect() { Restart(mergeEffectObj.get()); }

// ---- turning ----

engine::Transform* GearItem::PictureTransform() const {
    engine::SpriteRenderer* picture = gearRenderer.get();
    return picture ? picture->transform() : nullptr;
}

float GearItem::GetPowerGearRotateSpeed() const {
    const auto neighbours = Game().GetNeighborGears(this);
    // Two neighbours give 1 + 0.5 * 2 = 2, and since the value is the time of a turn, the gear
    // takes twice as long as with no neighbour.
    return GameConst::GearPowerBasicSpeed + 0.5f * static_cast<float>(neighbours.size());
}

void GearItem::RefreshPowerGearSpeed() {
    const float speed = GetPowerGearRotateSpeed();
    // The turn time converted to degrees per second: a time of 2 gives 360 / 2 = 180.
    rotationAngle = 360.0f / speed;
    if (GearRotateHandler* handler = rotateHandler.get()) handler->ChangeSpeed(speed);
}

void GearItem::InitRotate() {
    GearRotateHandler* handler = rotateHandler.get();
    const GearData* data = Data();
    if (!handler || !data) return;
    if (data->type == GearType::Power) {
        handler->type = GearRotateType::Active;
        // The power gear turns by itself and the handler reports the side it has reached; that
        // callback is what drives the passive gears.
        handler->BeginRotateActive(GearRotateDir::CounterClockwise, GetPowerGearRotateSpeed(),
                                   [this](Direction side) { HandleTriggerPassiveGearRotate(side); });
        rotationAngle = handler->rotationAngle;
    } else {
        // A passive gear does not turn on its own: its steps come from HandleTriggerRotate, called
        // by a power gear.
        handler->type = GearRotateType::Passive;
    }
}

void GearItem::RefreshRotateByPlaceGearDir() {
    const GearData* data = Data();
    engine::Transform* picture = PictureTransform();
    if (!data || data->type == GearType::Power) return;
    // Half of a 45-degree step. Tip and Flank cells alternate like a chessboard, so touching gears
    // rest half a step apart. The angle is set even without a picture, because later steps count
    // on from it.
    rotateAngleZ = model_->gearPlaceDirType == GearPlaceDirType::Flank ? 22.5f : 0.0f;
    if (!picture) return;
    // A step still in progress would otherwise turn the picture on to its old target angle.
    engine::Tweens::Kill(picture);
    const Vector3 objectAngles = transform()->eulerAngles();
    picture->SetLocalEulerAngles({objectAngles.x, objectAngles.y, rotateAngleZ});
}

void GearItem::HandleTriggerPassiveGearRotate(Direction side) {
    // A power gear still in the shop has no board place to drive from.
    if (!model_ || model_->state != GearState::InLevel || !App::IsCreated()) return;
    InGameSystem& game = Game();
    // The enum value is the index into gridDirections, so both must keep the same order. From (1,
    // 2), Left adds (0, -1) and gives (1, 1).
    GearItem* neighbour = game.FindGearItem(model_->rowCol + GameConst::gridDirections[static_cast<int>(side)]);
    // An empty cell or another power gear on that side ends the step; power gears are not driven
    // by each other.
    if (!neighbour || !neighbour->Model() || neighbour->Model()->Type() == GearType::Power) return;
    std::vector<GearItem*> all;
    // The search starts at the neighbour, so it forms the first layer and gears further along the
    // network come in later ones.
    const auto layers = game.FindConnectedGears(game.FindAllPassiveGearItems(), neighbour, all);
    if (all.empty()) return;
    PlaySceneSound(BattleSceneSound::GearTurn);
    // Handles: a step can spawn and change the board's lists.
    std::vector<std::pair<engine::Handle<GearItem>, GearRotateDir>> steps;
    // Gears that touch must turn opposite ways, so the direction alternates by layer: layer 0
    // turns clockwise against the counterclockwise power gear, layer 1 counterclockwise, and so
    // on.
    for (size_t i = 0; i < layers.size(); ++i)
        for (GearItem* gear : layers[i])
            steps.emplace_back(gear, i % 2 == 0 ? GearRotateDir::Clockwise : GearRotateDir::CounterClockwise);
    // Gears destroyed by an earlier step of this loop resolve to null and are skipped.
    for (auto& [handle, dir] : steps)
        if (GearItem* gear = handle.get()) gear->HandleTriggerRotate(dir);
}

void GearItem::HandleTriggerRotate(GearRotateDir rotateDir) {
    InGameSystem& game = Game();
    // The gear held by the player in the shop phase is off its cell, so it takes no step.
    if (game.GameState == GameLevelState::ShowStore && IsSelected()) return;
    if (engine::Transform* picture = PictureTransform()) {
        engine::Tweens::Kill(picture);
        // Snaps to the end of the previous step before starting a new one. Without this, a step
        // that interrupts another would start from a half-turned picture and the gear would drift
        // off its 45-degree grid.
        picture->SetLocalEulerZ(rotateAngleZ);
        const float current = picture->localEulerAngles().z;
        // A Flank gear at 22.5 goes to 67.5 on a counterclockwise step and to -22.5 on a clockwise
        // one.
        rotateAngleZ = current + (rotateDir == GearRotateDir::CounterClockwise ? 45.0f : -45.0f);
        engine::Tweens::LocalRotateZ(picture, rotateAngleZ, GameConst::PassiveRotationTime,
                                     engine::RotateMode::FastBeyond360);
    } else {
        // Without a picture the angle is still counted, so the rules work the same when nothing is
        // drawn.
        rotateAngleZ += rotateDir == GearRotateDir::CounterClockwise ? 45.0f : -45.0f;
    }
    onTurned.Invoke(rotateDir);
    // Progress is added as the step begins and does not wait for the turn animation.
    AddGenerateProgress();
}
