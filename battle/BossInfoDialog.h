#pragma once
// The short notice with the boss's name before a boss round; it has no buttons
// and closes itself after 1.5 s of scaled time, then runs its continuation.
#include <functional>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

class EnemyData;

namespace engine {
class Text;
}

class BossInfoDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(BossInfoDialog, "BossInfoDialog")

public:
    static constexpr float ShowSeconds = 1.5f;

    engine::Handle<engine::Text> textName;

    void Show(const EnemyData* enemyData, std::function<void()> onClose);

    // What the battle scene's hook calls: shows the notice, or runs onClose at
    // once when the dialog cannot be loaded.
    static void ShowNotice(const EnemyData* enemyData, std::function<void()> onClose);
};
