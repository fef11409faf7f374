/*
 * Declares the number and the panel that owns the pool. The number knows its panel only through a
 * stored callback, so it can animate and report its end without depending on the panel's type. The
 * panel feeds it text, place, side and colour and decides when it is reused.
 */
#pragma once
// Floating damage numbers: every hit on a lane unit pops a pooled number at the
// unit that rises, drifts to its side, drops and fades. The pool grows on demand
// up to poolMaxSize numbers on screen; past that the oldest one is reused.
#include <deque>
#include <functional>
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class DamageNumObj : public engine::Component {
    GF_COMPONENT(DamageNumObj, "DamageNumObj")

public:
    engine::Handle<engine::Text> textNum;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    // Times are in seconds and the three phases run one after another, so a number is busy for
    // 0.25 + 0.25 + 0.1 = 0.6 s.
    float upDuration = 0.25f;
    float downDuration = 0.25f;
    float fadeOutDuration = 0.1f;
    float horizontalDistance = 0.5f;
    float verticalHeight = 1.0f;
    // Measured from the hit position, not from the peak: the number ends slightly below where it
    // began.
    float downOffset = -0.1f;

    void Show(int num, engine::Vector3 worldPos, DamageDir dir, engine::Color colour);
    void StopCurrentAnimation();
    void ResetState();
    void SetReturnToPoolCallback(std::function<void(DamageNumObj*)> callback) {
        returnToPoolCallback = std::move(callback);
    }
    // Without a callback this does nothing, and the number stays active where it is.
    void ReturnToPool() {
        if (returnToPoolCallback) returnToPoolCallback(this);
    }
    bool IsAnimating() const { return currentAnimSequence.IsActive(); }

    std::function<void(DamageNumObj*)> returnToPoolCallback;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence currentAnimSequence;
};

class DamageNumPanel : public engine::Component {
    GF_COMPONENT(DamageNumPanel, "DamageNumPanel")

public:
    engine::Handle<DamageNumObj> damageNumObjTemplate;
    int poolInitialSize = 10;
    // Limits the numbers on screen; idle ones are not counted.
    int poolMaxSize = 50;
    // Chosen by direction: playerColor for DamageDir::Right, enemyColor for anything else.
    engine::Color playerColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color enemyColor{1.0f, 0.35f, 0.25f, 1.0f};

    void ShowDamageNum(int num, engine::Vector3 worldPos, DamageDir dir);
    DamageNumObj* CreateNewDamageNumObj();
    DamageNumObj* GetFromPool();
    void ReturnToPool(DamageNumObj* number);
    void ClearAllDamageNums();
    void InitializePool();

    // Counts handles, so numbers destroyed elsewhere are included until GetFromPool or
    // ReturnToPool drops them.
    int IdleCount() const { return static_cast<int>(objectPool.size()); }
    int ActiveCount() const { return static_cast<int>(activeDamageNums.size()); }
    const std::vector<engine::Handle<DamageNumObj>>& ActiveNumbers() const { return activeDamageNums; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Taken from the front and returned to the back, so idle numbers are used in turn.
    std::deque<engine::Handle<DamageNumObj>> objectPool;
    // Kept in order of showing; the front is the one to reuse at the limit.
    std::vector<engine::Handle<DamageNumObj>> activeDamageNums;
    engine::Subscription damageSub_;
};
