#include "home/GuideUISystem.h"

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"

void GuideUISystem::Init() {
    guideId_ = std::make_unique<PersistenceData<int>>("GuideUISystem_GuideID", 1);
    isNewPlayer_ = std::make_unique<PersistenceData<bool>>("GuideUISystem_IsNewPlayer", true);
}

bool GuideUISystem::HasFinishGuide(int id) const {
    engine::Log::Debug(engine::StringFormat("======== HasFinishGuide {0} > {1}", guideId_->Value(), id));
    return id < guideId_->Value();
}
