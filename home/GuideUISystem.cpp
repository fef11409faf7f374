/*
 * Keeps the guide's position as one stored number and shows the steps in order. Markers are kept
 * by step number; a request to show one passes the checks in CheckAndShowGuide, goes to the
 * overlay function and advances the number on success. Chains use the same path: each step's close
 * action compares the next step with the number, which has moved on by then. Init has to run
 * first, since the counter is used unchecked.
 */
#include "home/GuideUISystem.h"

#include <utility>

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "home/GuideUIItem.h"

void GuideUISystem::Init() {
    guideId_ = std::make_unique<PersistenceData<int>>("GuideUISystem_GuideID", 1);
    isNewPlayer_ = std::make_unique<PersistenceData<bool>>("GuideUISystem_IsNewPlayer", true);
}

bool GuideUISystem::HasFinishGuide(int id) const {
    engine::Log::Debug(engine::StringFormat("======== HasFinishGuide {0} > {1}", guideId_->Value(), id));
    return id < guideId_->Value();
}

void GuideUISystem::RegisterGuideItem(GuideUIItem& item) {
    guideUIItems[static_cast<int>(item.guideType)] = engine::Handle<GuideUIItem>(&item);
}

void GuideUISystem::RegisterDynamicGuideItem(GuideUIType guideType, engine::GameObject* target) {
    if (!target || HasFinishGuide(static_cast<int>(guideType))) return;
    DynamicGuideUIItem* item = target->GetComponent<DynamicGuideUIItem>();
    if (!item) item = target->AddComponent<DynamicGuideUIItem>();
    item->Init(guideType, target);
}

GuideUIItem* GuideUISystem::GetGuideItem(int step) const {
    auto it = guideUIItems.find(step);
    return it == guideUIItems.end() ? nullptr : it->second.get();
}

bool GuideUISystem::CheckAndShowGuide(std::function<void()> closeCallBack) {
    engine::Log::Debug(engine::StringFormat("======== CheckAndShowGuide {0}", guideId_->Value()));
    auto it = guideUIItems.find(guideId_->Value());
    if (it == guideUIItems.end()) return false;
    return CheckAndShowGuide(it->second.get(), std::move(closeCallBack));
}

bool GuideUISystem::CheckAndShowGuide(GuideUIItem* item, std::function<void()> closeCallBack) {
    engine::Log::Debug(engine::StringFormat("======== CheckAndShowGuide {0} > {1}", guideId_->Value(),
                                            item ? static_cast<int>(item->guideType) : 0));
    if (!item) {
        engine::Log::Error("item null");
        return false;
    }
    if (!item->gameObject()->activeInHierarchy()) {
        engine::Log::Error("item null 2");
        return false;
    }
    // A marker changed to another step stays in the map under its old number too, so its present
    // type is compared here.
    if (static_cast<int>(item->guideType) != guideId_->Value()) return false;
    if (!ShowGuideUI) {
        engine::Log::Error(engine::StringFormat("GuideUISystem: no guide overlay to show step {0}", guideId_->Value()));
        return false;
    }
    // The counter moves after the overlay has accepted the step and before a tap runs the close
    // action, which relies on the new value.
    if (!ShowGuideUI(*item, IsFroceGuide(), std::move(closeCallBack))) return false;
    FinishNowGuide();
    return true;
}

void GuideUISystem::FinishNowGuide() {
    guideId_->SetValue(guideId_->Value() + 1);
    engine::Log::Debug(engine::StringFormat("======== FinishNowGuide {0}", guideId_->Value()));
}

int GuideUISystem::GetGuideChainEntry(int id) {
    if (id >= 1 && id <= 4) return 1;
    if (id == 5 || id == 6) return 5;
    if (id == 7 || id == 8) return 7;
    if (id == 9 || id == 10) return 9;
    if (id >= 11 && id <= 14) return 11;
    return 0;
}

bool GuideUISystem::RunGuideChain(std::vector<GuideChainStep> steps, std::function<void(bool)> onStop) {
    // With the counter at 3, the chain 1 to 4 starts at index 2. The steps and onStop go into
    // shared storage because the close actions need them after this call has returned. When no
    // step matches, onStop does not run.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].step == guideId_->Value())
            return ShowChainFrom(std::make_shared<std::vector<GuideChainStep>>(std::move(steps)), i,
                                 std::make_shared<std::function<void(bool)>>(std::move(onStop)));
    return false;
}

bool GuideUISystem::ShowChainFrom(std::shared_ptr<std::vector<GuideChainStep>> steps, std::size_t index,
                                  std::shared_ptr<std::function<void(bool)>> onStop) {
    const GuideChainStep& step = (*steps)[index];
    // Runs before the marker is looked up below, so it can still register one for this step, as
    // the tab bar does by retyping its marker.
    if (step.beforeShow) step.beforeShow();
    std::weak_ptr<int> alive = alive_;
    auto onClose = [this, alive, steps, index, onStop] {
        if (alive.expired()) return;
        if (const auto& after = (*steps)[index].afterClose) after();
        const std::size_t next = index + 1;
        if (next == steps->size()) {
            if (*onStop) (*onStop)(true);
        } else if ((*steps)[next].step == guideId_->Value()) {
            // Showing step 1 raised the counter to 2, so a following step 2 gets here; a step with
            // another number stops the chain.
            ShowChainFrom(steps, next, onStop);
        } else if (*onStop) {
            (*onStop)(false);
        }
    };
    if (CheckAndShowGuide(GetGuideItem(step.step), std::move(onClose))) return true;
    if (*onStop) (*onStop)(false);
    return false;
}
