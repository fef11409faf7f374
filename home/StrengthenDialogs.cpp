/*
 * Runs the animations of the troop grade-up and weapon unlock popups and fills the weapon
 * information popup. The grade-up is one routine that waits between its steps, while the unlock is
 * a chain in which the end of one tween starts the next. Each tween names the object it changes as
 * its target, and the disable handlers stop tweens by that target, so a new tween needs both a
 * target and a matching kill. The weapon popups keep a pointer to the row they were given, which
 * must therefore outlive its use.
 */
#include "home/StrengthenDialogs.h"

#include "battle/GearConfig.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/WeaponUnlockSystem.h"
#include "ui/LocalizationManager.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::RotateMode;
using engine::Tweens;
using engine::Vector3;

namespace {

// Resting size of the grade-up icons; the pop below is 1.2 times this on each axis.
constexpr Vector3 kIconScale{2, 2, 1};
constexpr Vector3 kIconPop{2.4f, 2.4f, 1.2f};
constexpr Color kFlash{UpgradeAnimationDialog::FlashTint, UpgradeAnimationDialog::FlashTint,
                       UpgradeAnimationDialog::FlashTint, UpgradeAnimationDialog::FlashTint};
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1.0f};

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Off and on again, so an effect that plays when enabled starts over.
void Restart(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// Colour tweens are targeted at the image and movement tweens at its transform, so both have to be
// killed.
void KillTweensOf(engine::Image* image) {
    if (!image) return;
    Tweens::Kill(image);
    Tweens::Kill(image->transform());
}

}  // namespace

void OneShotEffect::OnEnable() {
    engine::Transform* t = transform();
    // The start values are set each time because the previous run left the object enlarged and
    // transparent. Scale runs from 0.6 to 1.2 while alpha falls from 1 to 0 over the same time.
    // Without a CanvasGroup there is no fade, and so nothing here that switches the object off.
    t->SetLocalScale({0.6f, 0.6f, 1});
    Tweens::Scale(t, 1.2f, Seconds).SetEase(Ease::OutQuad).SetTarget(t);
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
        // The callback holds a handle, not a pointer, because the object may be gone by the time
        // the fade ends.
        engine::Handle<engine::GameObject> self(gameObject());
        Tweens::Fade(group, 0, Seconds).SetEase(Ease::InQuad).SetTarget(group).OnComplete([self] {
            if (GameObject* go = self.get()) go->SetActive(false);
        });
    }
}

void OneShotEffect::OnDisable() {
    // Stops a run that is cut short, so its fade cannot carry on into the next run and switch that
    // one off early.
    Tweens::Kill(transform());
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) Tweens::Kill(group);
}

std::string WeaponBgSprite(const WeaponData& data) {
    // A weapon whose RefID has no gear row gets an empty sprite name.
    const GearData* gear = GearConfig::Instance().GetConfigByID(data.RefID);
    return gear ? gear->icon : std::string();
}

// ---- grade-up ----

void UpgradeAnimationDialog::Awake() {
    Dialog::Awake();
    HideIcons();
}

void UpgradeAnimationDialog::OnDisable() {
    HideIcons();
    KillTweensOf(Icon1.get());
    KillTweensOf(Icon2.get());
}

void UpgradeAnimationDialog::HideIcons() {
    SetShown(Icon1.get(), false);
    SetShown(Icon2.get(), false);
}

void UpgradeAnimationDialog::Show(const std::string& from, const std::string& to) {
    Activate();
    engine::Image* first = Icon1.get();
    engine::Image* second = Icon2.get();
    if (first) {
        first->SetSprite(from);
        first->transform()->SetLocalEulerZ(0);
    }
    if (second) second->SetSprite(to);
    SetShown(first, true);
    SetShown(second, false);
    // A second Show during the animation starts the sequence over instead of running two at once.
    // The routine is started only if the dialog is active in the hierarchy, which an inactive
    // parent can prevent even after Activate.
    StopRoutine("GradeUp");
    if (gameObject()->activeInHierarchy()) StartRoutine("GradeUp", GradeUp());
}

// With both icons present the waits and awaited tweens add up to 0.5 + 0.3 + 0.3 + 0.15 + 0.15 +
// 1.0 = 2.4 seconds before the dialog closes.
engine::Routine UpgradeAnimationDialog::GradeUp() {
    co_await engine::WaitForSeconds{0.5f};
    engine::Image* first = Icon1.get();
    engine::Image* second = Icon2.get();
    // Puts back scale, angle and tint, which an interrupted earlier run may have left halfway.
    for (engine::Image* icon : {first, second}) {
        if (!icon) continue;
        icon->transform()->SetLocalScale(kIconScale);
        icon->transform()->SetLocalEulerZ(0);
        icon->SetColor(Color::White());
    }
    SetShown(first, true);
    SetShown(second, false);
    Restart(upgradeEffect.get());
    if (first) {
        engine::Transform* t = first->transform();
        Tweens::Color(first, kFlash, 0.3f).SetTarget(first);
        // The spin is set for 0.6 seconds but the icons are swapped after 0.3, so the old picture
        // vanishes while still turning and the new one carries the motion on.
        Tweens::LocalRotateZ(t, 720, 0.6f, RotateMode::FastBeyond360).SetEase(Ease::OutQuart).SetTarget(t);
        Tweens::Scale(t, kIconPop, 0.3f).SetEase(Ease::OutQuad).SetTarget(t);
        Tweens::Scale(t, kIconScale, 0.1f).SetDelay(0.3f).SetTarget(t);
    }
    co_await engine::WaitForSeconds{0.3f};

    SetShown(first, false);
    if (second) {
        engine::Transform* t = second->transform();
        SetShown(second, true);
        // Going from 360 to 720 is one full turn that ends upright. The flash tint matches the one
        // the old icon has just reached, so the swap happens at the brightest moment.
        t->SetLocalEulerZ(360);
        second->SetColor(kFlash);
        Tweens::Color(second, Color::White(), 0.3f).SetTarget(second);
        // Each tween is awaited, so turn, pop and settling follow one another.
        co_await Tweens::LocalRotateZ(t, 720, 0.3f, RotateMode::FastBeyond360)
            .SetEase(Ease::OutQuart)
            .SetTarget(t)
            .WaitForCompletion();
        co_await Tweens::Scale(t, kIconPop, 0.15f).SetEase(Ease::OutBack).SetTarget(t).WaitForCompletion();
        co_await Tweens::Scale(t, kIconScale, 0.15f).SetEase(Ease::InQuad).SetTarget(t).WaitForCompletion();
    }
    co_await engine::WaitForSeconds{1.0f};
    Deactivate();
}

// ---- weapon information ----

void WeaponInfoDialog::Show(const WeaponData& weapon) {
    data = &weapon;
    LocalizationManager& texts = LocalizationManager::Instance();
    if (engine::Text* t = Name.get()) t->SetText(texts.GetTextByTag(weapon.TagName));
    if (engine::Text* t = Desc.get()) t->SetText(texts.GetTextByTag(weapon.TagDes));
    const GearData* gear = GearConfig::Instance().GetConfigByID(weapon.RefID);
    // Without a gear row the price reads 0.
    if (engine::Text* t = Price.get()) t->SetText(std::to_string(gear ? gear->buyPrice : 0));
    if (engine::Image* i = WeaponIcon.get()) i->SetSprite(weapon.Icon);
    if (engine::Image* i = WeaponBg.get()) i->SetSprite(WeaponBgSprite(weapon));
    Activate();
}

// ---- weapon unlock ----

void WeaponUnlockDialog::OnEnable() {
    if (GameObject* effect = unlockEffect.get()) effect->SetActive(false);
}

void WeaponUnlockDialog::OnDisable() {
    if (GameObject* effect = unlockEffect.get()) effect->SetActive(false);
    KillTweens();
}

void WeaponUnlockDialog::KillTweens() {
    KillTweensOf(WeaponIcon.get());
    KillTweensOf(WeaponBg.get());
    if (engine::RectTransform* box = container.get()) Tweens::Kill(box);
}

void WeaponUnlockDialog::Show(const WeaponData& weapon) {
    data = &weapon;
    engine::Image* icon = WeaponIcon.get();
    engine::Image* bg = WeaponBg.get();
    if (icon) icon->SetSprite(weapon.Icon);
    if (bg) bg->SetSprite(WeaponBgSprite(weapon));
    Activate();
    // Comes before the start pose is set, so tweens left from an earlier Show cannot pull the
    // pictures away from it.
    KillTweens();

    for (engine::Image* image : {icon, bg})
        if (image) image->SetColor(kDimmed);
    if (bg) bg->transform()->SetLocalEulerZ(0);
    engine::RectTransform* box = container.get();
    if (!box) return;
    // On a screen 1080 wide the container starts at x = 1080 + 500 = 1580 and slides to 0.
    box->SetAnchoredPosition({static_cast<float>(engine::Screen::width()) + SlideFrom, 0});
    engine::Handle<WeaponUnlockDialog> self(this);
    Tweens::AnchorPos(box, {0, 0}, SlideSeconds).SetEase(Ease::OutBack).SetTarget(box).OnComplete([self] {
        WeaponUnlockDialog* dialog = self.get();
        if (!dialog) return;
        engine::Image* icon = dialog->WeaponIcon.get();
        engine::Image* bg = dialog->WeaponBg.get();
        // Uses the same duration as the turn below, so the pictures reach full colour just as the
        // background stops.
        for (engine::Image* image : {icon, bg})
            if (image) Tweens::Color(image, Color::White(), TurnSeconds).SetEase(Ease::Linear).SetTarget(image);
        if (!bg) return;
        engine::Transform* t = bg->transform();
        Tweens::LocalRotateZ(t, -360, TurnSeconds, RotateMode::FastBeyond360)
            .SetEase(Ease::Linear)
            .SetTarget(t)
            .OnComplete([self] {
                // Looked up again through the handle, since the dialog may have been destroyed
                // during the turn. The effect hangs on the background's turn, so without a
                // background it is not shown.
                if (WeaponUnlockDialog* d = self.get())
                    if (GameObject* effect = d->unlockEffect.get()) effect->SetActive(true);
            });
    });
}
