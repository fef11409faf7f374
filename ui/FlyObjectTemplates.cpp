/*
 * Registers a code-built template for each reward pool: UI icons for the currency flights and
 * sprite objects for the coin effects. Both loops pair a pool id with its picture through
 * IconSprite.
 */
#include "ui/FlyObjectTemplates.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

// Both gem pools, and any id not listed here, fall through to the gem icon.
std::string FlyObjectTemplates::IconSprite(const std::string& poolId) {
    if (poolId == "InGameMoneyFlyObject") return "icon_cash";
    if (poolId == "SilverCoinFlyObject") return "icon_silver_coin";
    if (poolId == "GreenCoinFlyObject") return "icon_green_coin";
    if (poolId == "CoinEffectObject") return "icon_silver_coin";
    if (poolId == "CashEffectObject") return "icon_cash";
    return "icon_gem";
}

void FlyObjectTemplates::Register() {
    for (const char* id : {"InGameMoneyFlyObject", "SilverCoinFlyObject", "GreenCoinFlyObject", "GemFlyObject"}) {
        // The builder may run after this loop step has ended, so it captures its own string copy
        // of the id.
        const std::string poolId = id;
        engine::Templates::RegisterIfMissing("Pools/" + poolId, [poolId] {
            engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(poolId);
            // The cast holds because the object was created with a RectTransform as its transform.
            auto* rect = static_cast<engine::RectTransform*>(go->transform());
            rect->SetSizeDelta({IconSize, IconSize});
            engine::Image* image = go->AddComponent<engine::Image>();
            image->SetSprite(IconSprite(poolId));
            image->raycastTarget = false;
            return go;
        });
    }
    for (const char* id : {"CoinEffectObject", "CashEffectObject", "GemEffectObject"}) {
        const std::string poolId = id;
        engine::Templates::RegisterIfMissing("Pools/" + poolId, [poolId] {
            engine::GameObject* go = engine::GameObject::Create(poolId);
            go->AddComponent<engine::SpriteRenderer>()->SetSprite(IconSprite(poolId));
            return go;
        });
    }
}
