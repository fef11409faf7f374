/*
 * Hands BasicComponentTemplate a named part whose builder creates one child object under the given
 * root and adds the three managers to it, online first, daily refresh last.
 */
#include "core/TimeKeepers.h"

#include "core/BasicComponentTemplate.h"
#include "core/DailyRefreshManager.h"
#include "core/OfflineTimeManager.h"
#include "core/OnlineTimeManager.h"
#include "engine/scene/GameObject.h"

void TimeKeepers::Register() {
    BasicComponentTemplate::AddPart("TimeKeepers", [](engine::GameObject& root) {
        engine::GameObject* go = engine::GameObject::Create("TimeKeepers", &root);
        go->AddComponent<OnlineTimeManager>();
        go->AddComponent<OfflineTimeManager>();
        go->AddComponent<DailyRefreshManager>();
    });
}
