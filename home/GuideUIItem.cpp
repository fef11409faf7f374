/*
 * Ties an object on the home screen to a step of the guide, registering it under its step type
 * and, with autoTrigger, asking for that step after a delay.
 */
#include "home/GuideUIItem.h"

#include "core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace {
GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }
}  // namespace

void GuideUIItem::Awake() { HandleRegisterGuideItem(); }

void GuideUIItem::OnEnable() {
    if (!autoTrigger) return;
    // The timer holds a handle instead of a bare pointer, since the marker may be destroyed before
    // the delay ends.
    Invoke("GuideAutoTrigger", delayTime, [self = engine::Handle<GuideUIItem>(this)] {
        if (GuideUIItem* item = self.get()) Guide().CheckAndShowGuide(item, nullptr);
    });
}

void GuideUIItem::HandleRegisterGuideItem() {
    GuideUISystem& guide = Guide();
    if (!guide.HasFinishGuide(static_cast<int>(guideType))) guide.RegisterGuideItem(*this);
}

void GuideUIItem::ChangeGuideUIType(GuideUIType type) {
    guideType = type;
    HandleRegisterGuideItem();
}

void DynamicGuideUIItem::Init(GuideUIType type, engine::GameObject* target) {
    rootObj = target;
    guideType = type;
    btnGuide = target ? target->GetComponent<engine::Button>() : nullptr;
    HandleRegisterGuideItem();
}
