#pragma once
// The battle HUD: battle money, the base's hit points, the wave counter with its
// bar, the enemies left in the round, the settings button (which pauses the game
// while the settings are open) and the sell zone of the store phase. It only
// listens to the battle system and shows what it says.
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/InGameRecyclePanel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class RectTransform;
}  // namespace engine

// The sell zone as the HUD draws it: three looks and the price texts; a world
// point is in it when its screen point (through the battle's camera) is inside
// the zone's screen rectangle.
class InGameRecyclePanelView : public InGameRecyclePanel {
    GF_COMPONENT(InGameRecyclePanelView, "InGameRecyclePanelView")

public:
    engine::Handle<engine::GameObject> normalPanel;
    engine::Handle<engine::GameObject> highLightPanel;
    engine::Handle<engine::GameObject> canSellPanel;
    std::vector<engine::Handle<engine::Text>> textRecyclePrices;
    engine::Handle<engine::RectTransform> rectTransform;

    void RefreshPanel(RecycleType type);
    void SetRecyclePrice(int price);
    bool IsWorldPositionInPanel(engine::Vector3 worldPosition) const override;
    void Refresh(RecycleType type, int price) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

class InGameUI : public engine::Component {
    GF_COMPONENT(InGameUI, "InGameUI")

public:
    engine::Handle<engine::Text> textInGameMoney;
    engine::Handle<engine::Text> textPlayerBaseHP;
    engine::Handle<engine::GameObject> enemyCountPanel;
    engine::Handle<engine::Text> textEnemyCount;
    engine::Handle<engine::Text> textRound;
    engine::Handle<engine::Image> imgProgress;
    engine::Handle<engine::Image> imgProgressBG;
    std::vector<std::string> progressSprites;
    std::vector<std::string> progressBGSprites;
    engine::Handle<engine::Button> btnSetting;
    engine::Handle<engine::Transform> hand;
    engine::Handle<InGameRecyclePanelView> recyclePanel;

    void RefreshInGameMoney();
    void RefreshPlayerBaseHP();
    void RefreshRound();
    void RefreshGearRecycleItem();
    void ResetEnemyCount();
    void RefreshEnemyCount();
    void RefreshProgressSprite();
    void HandleStateChange(GameLevelState oldState, GameLevelState newState);
    void HandleRoundBegin();
    void HandleRoundWin() { ResetEnemyCount(); }
    void HandleGameFail() { ResetEnemyCount(); }
    void ClickSetting();
    void HandleGuideChange();

    // n enemies of the round minus the dead, never below 0.
    static int EnemiesLeft(int normal, int elite, bool boss, int dead);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subs_;
    int settingListener_ = 0;
};
