/*
 * Takes damage events from InGameSystem and plays each as an animated number from a pool.
 * ShowDamageNum fetches a number, Show builds its tween sequence, and the sequence's completion
 * sends the number back through the callback that the panel installed. A number is either idle in
 * objectPool or listed in activeDamageNums, oldest first. Both lists hold handles, so entries
 * whose object was destroyed read as null and are skipped or erased.
 */
#include "battle/DamageNumPanel.h"

#include <algorithm>
#include <string>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// ---- DamageNumObj ----

void DamageNumObj::Awake() {
    // References that are already set are kept; only empty ones are looked up.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (!canvasGroup) canvasGroup = gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    if (!textNum) textNum = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void DamageNumObj::OnDestroy() { StopCurrentAnimation(); }

// Needed before a number is reused or reset, as an old sequence would go on moving it and later
// return it to the pool in the middle of its new showing.
void DamageNumObj::StopCurrentAnimation() {
    if (currentAnimSequence.IsActive()) currentAnimSequence.Kill(false);
    currentAnimSequence = {};
}

void DamageNumObj::ResetState() {
    StopCurrentAnimation();
    transform()->SetPosition({});
    transform()->SetLocalScale({1, 1, 1});
    if (engine::CanvasGroup* g = canvasGroup.get()) g->SetAlpha(1.0f);
    if (engine::Text* t = textNum.get()) t->SetText("");
}

void DamageNumObj::Show(int num, engine::Vector3 worldPos, DamageDir dir, engine::Color colour) {
    StopCurrentAnimation();
    if (engine::Text* t = textNum.get()) {
        t->SetText(std::to_string(num));
        t->SetColor(colour);
    }
    engine::CanvasGroup* group = canvasGroup.get();
    if (group) group->SetAlpha(1.0f);
    engine::Transform* t = transform();
    t->SetLocalScale({1, 1, 1});
    t->SetPosition(worldPos);
    // For a hit at (2, 1) to the right with the default values, the number rises to (2.25, 2) in
    // 0.25 s while growing to double size, falls to (2.5, 0.9) in another 0.25 s, then fades in
    // 0.1 s.
    const float d = dir == DamageDir::Left ? -horizontalDistance : horizontalDistance;

    engine::Handle<DamageNumObj> self(this);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Move(t, {worldPos.x + d * 0.5f, worldPos.y + verticalHeight, worldPos.z}, upDuration)
                 .SetEase(engine::Ease::OutQuad))
        .Join(engine::Tweens::Scale(t, 2.0f, upDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Move(t, {worldPos.x + d, worldPos.y + downOffset, worldPos.z}, downDuration)
                    .SetEase(engine::Ease::InQuad));
    if (group) s.Append(engine::Tweens::Fade(group, 0.0f, fadeOutDuration).SetEase(engine::Ease::InQuad));
    s.SetLink(gameObject()).OnComplete([self] {
        if (DamageNumObj* number = self.get()) {
            // Cleared before the return, because ResetState would otherwise kill the sequence from
            // inside its own completion callback.
            number->currentAnimSequence = {};
            number->ReturnToPool();
        }
    });
    currentAnimSequence = s;
}

// ---- DamageNumPanel ----

void DamageNumPanel::Awake() {
    if (DamageNumObj* tpl = damageNumObjTemplate.get()) tpl->gameObject()->SetActive(false);
}

void DamageNumPanel::Start() { InitializePool(); }

void DamageNumPanel::InitializePool() {
    for (int i = 0; i < poolInitialSize; ++i) CreateNewDamageNumObj();
}

// The subscription lasts only while the panel is enabled. A hit that comes before Start has filled
// the pool still works, since GetFromPool creates numbers on demand.
void DamageNumPanel::OnEnable() {
    engine::Handle<DamageNumPanel> self(this);
    damageSub_ = App::Instance().GetSystem<InGameSystem>().onShowDamageNum.Add(
        [self](int num, engine::Vector3 pos, DamageDir dir) {
            if (DamageNumPanel* panel = self.get()) panel->ShowDamageNum(num, pos, dir);
        });
}

void DamageNumPanel::OnDisable() { damageSub_.Reset(); }

void DamageNumPanel::OnDestroy() { ClearAllDamageNums(); }

void DamageNumPanel::ShowDamageNum(int num, engine::Vector3 worldPos, DamageDir dir) {
    DamageNumObj* number = GetFromPool();
    if (!number) return;
    number->Show(num, worldPos, dir, dir == DamageDir::Right ? playerColor : enemyColor);
}

DamageNumObj* DamageNumPanel::CreateNewDamageNumObj() {
    DamageNumObj* tpl = damageNumObjTemplate.get();
    if (!tpl) {
        engine::Log::Error("DamageNumPanel: no number template");
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(tpl->gameObject(), gameObject());
    DamageNumObj* number = copy ? copy->GetComponent<DamageNumObj>() : nullptr;
    if (!number) return nullptr;
    copy->SetActive(false);
    engine::Handle<DamageNumPanel> self(this);
    // The number refers to its panel by handle, so a late return after the panel is gone does
    // nothing.
    number->SetReturnToPoolCallback([self](DamageNumObj* n) {
        if (DamageNumPanel* panel = self.get()) panel->ReturnToPool(n);
    });
    objectPool.emplace_back(number);
    return number;
}

// Tries an idle number, then a new one, then the oldest on screen. With 10 idle and 12 hits at
// once, ten come from the pool and two are created; with 50 on screen, the next hit takes over the
// first. Null means that no number could be had, and the caller drops the hit.
DamageNumObj* DamageNumPanel::GetFromPool() {
    DamageNumObj* number = nullptr;
    while (!objectPool.empty() && !number) {
        number = objectPool.front().get();
        objectPool.pop_front();
    }
    // Destroyed numbers must not count towards the limit.
    std::erase_if(activeDamageNums, [](const auto& h) { return h.get() == nullptr; });
    if (!number && static_cast<int>(activeDamageNums.size()) < poolMaxSize) {
        if (CreateNewDamageNumObj()) {
            // Creation files the number as idle at the back, so it is taken out again before it
            // becomes active.
            number = objectPool.back().get();
            objectPool.pop_back();
        }
    }
    if (!number) {
        if (activeDamageNums.empty()) return nullptr;
        number = activeDamageNums.front().get();
        activeDamageNums.erase(activeDamageNums.begin());
        if (number) number->StopCurrentAnimation();
    }
    if (!number) return nullptr;
    number->gameObject()->SetActive(true);
    activeDamageNums.emplace_back(number);
    return number;
}

void DamageNumPanel::ReturnToPool(DamageNumObj* number) {
    if (!number) return;
    std::erase_if(activeDamageNums, [number](const auto& h) { return h.get() == number || h.get() == nullptr; });
    number->gameObject()->SetActive(false);
    number->ResetState();
    // Guards against a second return of the same number, which would otherwise be handed out
    // twice.
    if (std::none_of(objectPool.begin(), objectPool.end(), [number](const auto& h) { return h.get() == number; }))
        objectPool.emplace_back(number);
}

void DamageNumPanel::ClearAllDamageNums() {
    // Works on a copy, because ReturnToPool erases from the active list during the loop.
    const auto copy = activeDamageNums;
    for (const auto& h : copy)
        if (DamageNumObj* number = h.get()) {
            number->StopCurrentAnimation();
            ReturnToPool(number);
        }
}
