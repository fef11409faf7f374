/*
 * Builds and runs the two popups that announce an unlocked feature or zone. RegisterTemplates
 * supplies the builders, and Install gives the bottom panel a handler that picks the popup by
 * type. Each Show fills in the texts, activates the dialog and starts a routine that closes it
 * after a while and then calls the caller's callback. The feature popup also flies a copy of the
 * icon to its target before closing. The caller's guide waits on that callback, so it must be
 * called even when no popup can be shown.
 */
#include "home/FunctionUnlockDialog.h"

#include <utility>

#include "core/DialogManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/HomeTemplateKit.h"
#include "ui/AudioClipHelper.h"
#include "ui/DialogTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

namespace {

constexpr Color kDim{0, 0, 0, 0.6f};

// The mask is the first child, so everything added to the root later is drawn above the dimming.
GameObject* DimmedRoot(const char* name) {
    GameObject* root = UiFactory::CreateCanvas(name, 0, 0.5f)->gameObject();
    UiFactory::CreateStretched("Mask", root)->gameObject()->AddComponent<engine::Image>()->SetColor(kDim);
    return root;
}

GameObject* BuildFunctionUnlockDialog() {
    GameObject* root = DimmedRoot("FunctionUnlockDialog");
    auto* dialog = root->AddComponent<FunctionUnlockDialog>();
    engine::Image* content = home_ui::Picture(root, "Content", "panel_white", {0, 0}, {760, 620});
    dialog->contentObj = content->gameObject();
    home_ui::Tagged(content->gameObject(), "Unlocked", "tag_function_unlocked", "New feature unlocked!", 52, {0, 220},
                    {680, 90}, engine::TextAnchor::MiddleCenter, home_ui::kDarkText);
    dialog->icon = home_ui::Picture(content->gameObject(), "Icon", "", {0, 20}, {200, 200});
    dialog->textTitle = home_ui::Label(content->gameObject(), "Title", "", 60, {0, -200}, {680, 100},
                                       engine::TextAnchor::MiddleCenter, home_ui::kDarkText);
    // A child of the root and not of Content, because Content is hidden before the flight and
    // would take the icon with it. Content is centred on the root, so {0, 20} is the same spot as
    // the icon inside it.
    dialog->iconAnim = home_ui::Picture(root, "IconAnim", "", {0, 20}, {200, 200});
    // Left inactive, so that the dialog stays off screen until Show activates it.
    root->SetActive(false);
    return root;
}

GameObject* BuildZoneUnlockDialog() {
    GameObject* root = DimmedRoot("ZoneUnlockDialog");
    auto* dialog = root->AddComponent<ZoneUnlockDialog>();
    // Made before the banner, so the glow is drawn behind it.
    engine::Image* effect = home_ui::Picture(root, "Effect", "effect_glow", {0, 0}, {900, 900}, Color{1, 0.9f, 0.5f, 0.5f});
    effect->gameObject()->AddComponent<engine::Animator>("Dialog");
    effect->gameObject()->AddComponent<AutoShowPopup>();
    dialog->AnimEffect1 = effect->gameObject();
    engine::Image* banner = home_ui::Picture(root, "Banner", "panel_orange", {0, 0}, {900, 260});
    home_ui::Tagged(banner->gameObject(), "Unlocked", "tag_zone_unlocked", "New zone unlocked!", 48, {0, 60}, {820, 80});
    dialog->textTitle = home_ui::Label(banner->gameObject(), "Title", "", 64, {0, -40}, {820, 110});
    root->SetActive(false);
    return root;
}

template <class T>
T* Popup() {
    auto* dialogs = Pellam::Dialog::DialogManager::Instance();
    return dialogs ? dialogs->GetDialog<T>() : nullptr;
}

}  // namespace

void FunctionUnlockDialog::RegisterTemplates() {
    // A template already registered under the same path is kept, and the one built in code is not
    // used.
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<FunctionUnlockDialog>(), BuildFunctionUnlockDialog);
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<ZoneUnlockDialog>(), BuildZoneUnlockDialog);
}

void FunctionUnlockDialog::Install(HomeBottomPanel& tabs) {
    // A handler that is already set stays in place, so calling this twice changes nothing.
    if (tabs.showUnlockPopup) return;
    tabs.showUnlockPopup = [](FunctionUnlockType type, GameObject* targetIcon, engine::Transform* target,
                              std::function<void()> done) {
        if (type == FunctionUnlockType::ZONE) {
            // The popup is looked up at each call, not at install time. done is moved only once a
            // popup has been found, so it is still intact for the fallback below. A missing zone
            // popup does not fall back to the feature popup.
            if (ZoneUnlockDialog* zone = Popup<ZoneUnlockDialog>()) return zone->Show(type, std::move(done));
        } else if (FunctionUnlockDialog* popup = Popup<FunctionUnlockDialog>()) {
            return popup->Show(type, targetIcon, target, std::move(done));
        }
        if (done) done();  // no popup: the guide goes on at once
    };
}

void FunctionUnlockDialog::Show(FunctionUnlockType type, GameObject* targeticon, engine::Transform* targetTran,
                                std::function<void()> onDone) {
    animTargetTran = targetTran;
    callBack = std::move(onDone);
    // Play hides the content before the flight, so a second showing has to turn it on again.
    if (GameObject* c = contentObj.get()) c->SetActive(true);
    engine::Image* source = targeticon ? targeticon->GetComponent<engine::Image>() : nullptr;
    engine::Image* anim = iconAnim.get();
    for (engine::Image* image : {anim, icon.get()}) {
        // Without a source image both icons keep the sprite they had.
        if (!image || !source) continue;
        image->SetSprite(source->sprite());
        image->SetNativeSize();
    }
    if (anim) {
        anim->gameObject()->SetActive(false);
        // The last flight left the copy at its target, so it is put back on the icon before each
        // showing.
        if (engine::Image* i = icon.get()) anim->transform()->SetPosition(i->transform()->position());
    }
    if (engine::Text* t = textTitle.get()) t->SetText(FunctionUnlockTypeName(type));
    Activate();
    AudioClipHelper::Try(&AudioClipHelper::PlayUnlockFunction);

    Vector2 destination{0, 0};
    if (anim) {
        anim->gameObject()->SetActive(true);
        auto* animRect = static_cast<RectTransform*>(anim->transform());
        // Starting from the copy's own position means that without a target it stays where it is
        // for the length of the flight.
        destination = animRect->anchoredPosition();
        if (targetTran) {
            if (targetTran->parent() == anim->transform()->parent()) {
                destination = static_cast<RectTransform*>(targetTran)->anchoredPosition();
            } else {
                // The target has another parent, so its world position is converted into the local
                // space of the copy's parent. Using that as an anchored position relies on the
                // copy's anchors lying at the parent's pivot.
                const engine::Vector3 local = anim->transform()->parent()->InverseTransformPoint(targetTran->position());
                destination = {local.x, local.y};
            }
        }
    }
    StartRoutine("Fly", Play(destination));
}

// Runs on the dialog: it stops when the dialog goes away.
engine::Routine FunctionUnlockDialog::Play(Vector2 destination) {
    co_await engine::WaitForSeconds{ShowSeconds};
    if (GameObject* c = contentObj.get()) c->SetActive(false);
    if (engine::Image* anim = iconAnim.get()) {
        auto* rect = static_cast<RectTransform*>(anim->transform());
        const Vector2 from = rect->anchoredPosition();
        // Moves in a straight line at constant speed: a quarter of the way through FlySeconds, a
        // flight from x 0 to x 200 is at 50. Capping k at 1 makes the last step land exactly on
        // the destination, even when a long frame overshoots the time.
        for (float t = 0; t < FlySeconds;) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
            const float k = t >= FlySeconds ? 1.0f : t / FlySeconds;
            rect->SetAnchoredPosition({from.x + (destination.x - from.x) * k, from.y + (destination.y - from.y) * k});
        }
        anim->gameObject()->SetActive(false);
    }
    co_await engine::WaitForSeconds{AfterSeconds};
    // The callback is taken out and the dialog closed before it is called, so the callback may
    // call Show again without its new callback being cleared here.
    auto done = std::move(callBack);
    callBack = nullptr;
    DeactivateDirectly();
    if (done) done();
}

void ZoneUnlockDialog::Show(FunctionUnlockType type, std::function<void()> onDone) {
    callBack = std::move(onDone);
    if (engine::Text* t = textTitle.get()) t->SetText(FunctionUnlockTypeName(type));
    if (GameObject* effect = AnimEffect1.get()) {
        // Switching off and on forces a fresh enable, so the animator and popup effect on this
        // object are restarted even if it was still active.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    Activate();
    AudioClipHelper::Try(&AudioClipHelper::PlayUnlockFunction);
    // Nothing flies here, so a plain delay is enough. The closing order is the same as in Play:
    // take the callback, close, then call it.
    StartRoutine("Close", Delay(ShowSeconds, [this] {
                     auto done = std::move(callBack);
                     callBack = nullptr;
                     DeactivateDirectly();
                     if (done) done();
                 }));
}

// Turns the glow off however the dialog gets disabled, not just when the delay runs out.
void ZoneUnlockDialog::OnDisable() {
    if (GameObject* effect = AnimEffect1.get()) effect->SetActive(false);
}
