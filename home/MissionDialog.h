#pragma once
// The mission dialog: a day tab with the daily missions and a week tab with the
// weekly ones, each with the count of finished missions, a fill bar and the time
// left until the next draw, and one strip per mission with its description,
// reward, progress and claim button. A claim is granted by the mission system at
// once; the strip's reward then flies to the currency bar.
#include <functional>
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/ButtonBinding.h"
#include "home/MissionModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ToggleGroup;

// One mission of a panel.
class MissionStrip : public engine::Component {
    GF_COMPONENT(MissionStrip, "MissionStrip")

public:
    using ClaimAction = std::function<void(DailyJobModel& model, engine::Vector2 screenPoint)>;

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textProgress;
    engine::Handle<engine::Text> rewardCountText;
    engine::Handle<engine::GameObject> canClaimPanel;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> IconBg;
    engine::Handle<engine::GameObject> progressPanel;
    engine::Handle<engine::Image> fillImage;
    engine::Handle<engine::GameObject> finishPanel;
    engine::Handle<engine::GameObject> finishEffect;
    DailyJobModel* Model = nullptr;  // a slot of the mission model, which lives for the process
    const MissionData* data = nullptr;
    DailyMissionState state = DailyMissionState::Progress;
    ClaimAction onClaim;

    void Show(DailyJobModel& model, ClaimAction claim);
    void RefreshUI();
    void ClickClaim();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding claim_;
};

class MissionDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(MissionDialog, "MissionDialog")

public:
    static constexpr int DayPanel = 0;
    static constexpr int WeekPanel = 1;

    // Registers the dialog's template under its path unless one is registered.
    static void RegisterTemplate();

    engine::Handle<ToggleGroup> toggleGroup;
    std::vector<engine::Handle<engine::GameObject>> panelObjs;
    engine::Handle<engine::Text> textRemainTime1;
    engine::Handle<engine::Text> textRemainTime2;
    engine::Handle<engine::Text> dailyProgress;
    engine::Handle<engine::Image> dailyProgressfillImage;
    engine::Handle<engine::Text> weeklyProgress;
    engine::Handle<engine::Image> weeklyProgressfillImage;
    engine::Handle<MissionStrip> missionStrip;
    engine::Handle<MissionStrip> weeklyMissionStrip;
    std::vector<engine::Handle<MissionStrip>> allDailyMissionStrips;
    std::vector<engine::Handle<MissionStrip>> allWeeklyMissionStrips;

    // The day tab selected, both panels rebuilt, then shown.
    void Show();
    void InitToggle(int showIndex);
    void OnToggleChange(int index);
    void RefreshDayPanel();
    void RefreshWeekPanel();
    void RefreshPanels() {
        RefreshDayPanel();
        RefreshWeekPanel();
    }
    void RefreshTime();
    void HandleTimeChange() { RefreshTime(); }
    void HandleDailyJobClaim(DailyJobModel& model, engine::Vector2 screenPos);
    void HandleDailyJobClaimed(DailyJobModel& model);

    // "REMAINING TIME: " and the time left, in the current language.
    static std::string RemainTimeText(int64_t seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshPanel(const std::vector<std::unique_ptr<DailyJobModel>>& slots, engine::Text* progress,
                      engine::Image* fill, MissionStrip* stripTemplate, std::vector<engine::Handle<MissionStrip>>& strips);

    engine::Subscription claimedSub_, dailySub_, weeklySub_, toggleSub_, languageSub_;
    std::function<void()> previousTimeAction_;
    bool timeActionSet_ = false;
};
