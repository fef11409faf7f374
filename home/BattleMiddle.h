#pragma once
// The home screen's battle tab (the start tab): the chapter and level to play next
// over the chapter's background, a preview of the troops by grade, the play button
// into the battle, the missions button (from chapter 2) with its red point, the
// settings, and a pointing hand over the play button after a long wait on the tab.
// When it wakes it records the day's login for the missions.
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/ButtonBinding.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DailyJobModel;
class SoliderLevelModel;

class BattleMiddle final : public MonoSingleton<BattleMiddle> {
    GF_COMPONENT(BattleMiddle, "BattleMiddle")

public:
    // Seconds (scaled) on the tab before the hand shows; seconds (real) it stays.
    static constexpr float HandHintDelay = 45.0f;
    static constexpr float HandHintDuration = 5.0f;

    engine::Handle<engine::Button> btnPlay;
    engine::Handle<engine::Button> btnSetting;
    engine::Handle<engine::Button> btnTask;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> ChapterName;
    // Preview objects of grade 1, 2 and 3 (and up) of Melee, Arrow and Spear.
    std::vector<engine::Handle<engine::GameObject>> Soliders1;
    std::vector<engine::Handle<engine::GameObject>> Soliders2;
    std::vector<engine::Handle<engine::GameObject>> Soliders3;
    engine::Handle<engine::GameObject> missionRedPoint;
    engine::Handle<engine::Image> BackGround;
    engine::Handle<engine::GameObject> FightText1;  // the play caption
    engine::Handle<engine::GameObject> FightText2;  // the caption once every level is won
    engine::Handle<engine::GameObject> levelTextObj;
    engine::Handle<engine::GameObject> handImg;
    float idleTime = 0.0f;
    bool isHandShowing = false;
    bool isCounting = true;

    void RefreshUI();
    void RefreshMissionRedPoint();
    // The missions button shows from chapter 2 on.
    void CheckFunctionOpen();
    void RefreshSoliderPreview();
    void ClickPlay();
    void OpenMission();
    void ClickSetting();
    void HandleMissionClaimed(DailyJobModel& model);
    void HandleNewPlayerMissionProgressRewardClaimed(int) { RefreshMissionRedPoint(); }
    void ResetHandHintTimer();
    void ShowHandHint();
    void HideHandHint();

    // Which of a troop's three preview objects shows: -1 none, 0..2 the object,
    // -2 leave them as they are (a soldier row without a grade).
    static int PreviewIndex(const SoliderLevelModel* model);

protected:
    void HandleAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine HideHandHintLater();
    static void ShowPreview(const std::vector<engine::Handle<engine::GameObject>>& objects, int index);

    ButtonBinding play_, task_, setting_;
    engine::Subscription dailyRefreshSub_, weeklyRefreshSub_, claimedSub_, changeSub_, languageSub_;
};
