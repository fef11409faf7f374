/*
 * Shows the player's current chapter, level and troops on the home tab and starts the battle from
 * there. Enabling the tab subscribes to mission, day, week and language events, binds the buttons
 * and redraws everything; disabling undoes the subscriptions and bindings. Events do not patch
 * single widgets: they call RefreshUI or RefreshMissionRedPoint, which read the game systems
 * afresh. Alongside this, Update counts idle time and shows a pointing hand, which a routine hides
 * again.
 */
#include "home/BattleMiddle.h"

#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/DialogManager.h"
#include "core/OnlineTimeManager.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MissionDialog.h"
#include "home/MissionSystem.h"
#include "home/SettingDialog.h"
#include "home/SoliderLevelSystem.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"

namespace {

MissionSystem& Missions() { return App::Instance().GetSystem<MissionSystem>(); }

// An empty handle is ignored, so a view with some objects left unassigned still works.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void BattleMiddle::HandleAwake() { Missions().RecordDailyJob(MissionFinishType::Login, 1, true); }

void BattleMiddle::OnEnable() {
    // The manager raises its refresh events only when it wakes, after its own
    // rollover (which also runs on a day that already had its draw): the tab only
    // shows the outcome and never draws again.
    if (OnlineTimeManager* time = OnlineTimeManager::Instance()) {
        dailyRefreshSub_ = time->OnDailyRefresh.Add([this] { RefreshMissionRedPoint(); });
        weeklyRefreshSub_ = time->OnWeeklyRefresh.Add([this] { RefreshMissionRedPoint(); });
    }
    play_.Bind(btnPlay.get(), [this] { ClickPlay(); });
    task_.Bind(btnTask.get(), [this] { OpenMission(); });
    setting_.Bind(btnSetting.get(), [this] { ClickSetting(); });
    // Drawn on every enable, since changes made while the tab was disabled raised no event that it
    // could hear.
    RefreshUI();
    RefreshMissionRedPoint();
    MissionSystem& missions = Missions();
    claimedSub_ = missions.onDailyMissionClaimed.Add([this](DailyJobModel& model) { HandleMissionClaimed(model); });
    changeSub_ = missions.onDailyMissionChange.Add([this] { RefreshMissionRedPoint(); });
    // The texts are looked up once per refresh and do not follow the language by themselves, so a
    // change needs a full redraw.
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { RefreshUI(); });
    ResetHandHintTimer();
}

void BattleMiddle::OnDisable() {
    // Walks over pointers so that the members themselves are reset, not copies. A new subscription
    // in OnEnable has to be added to this list too, or its callback would stay registered while
    // the tab is off.
    for (engine::Subscription* sub : {&dailyRefreshSub_, &weeklyRefreshSub_, &claimedSub_, &changeSub_, &languageSub_})
        sub->Reset();
    for (ButtonBinding* binding : {&play_, &task_, &setting_}) binding->Reset();
    // If the hand is up at this moment it is not hidden here; ResetHandHintTimer does that on the
    // next enable.
    StopRoutine("HandHint");
}

void BattleMiddle::RefreshUI() {
    const InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    const int chapter = game.UnlockChapter.Value();
    const ChapterData* row = ChapterDataConfig::Instance().GetConfigByID(chapter);
    // A missing chapter row is only logged. The old background stays, the name shrinks to the
    // number and a dot, such as "7.", and the rest of the refresh goes on.
    if (!row) engine::Log::Warning(engine::StringFormat("BattleMiddle: the chapter table has no chapter {0}", chapter));
    if (engine::Image* bg = BackGround.get(); bg && row) bg->SetSprite(row->background);
    LocalizationManager& texts = LocalizationManager::Instance();
    if (engine::Text* name = ChapterName.get())
        name->SetText(engine::StringFormat("{0}.{1}", chapter, row ? texts.GetTextByTag(row->TagChapterName) : ""));
    if (engine::Text* level = levelText.get())
        level->SetText(texts.GetTextByTag("tag_level_progress", game.UnlockLevel.Value(),
                                          LevelConfig::Instance().GetMaxLevelInChapter(chapter)));
    // The two captions exclude each other, and the level text goes away together with the play
    // caption.
    const bool finishedAll = game.IsFinishAllLevel();
    SetShown(FightText1, !finishedAll);
    SetShown(levelTextObj, !finishedAll);
    SetShown(FightText2, finishedAll);
    CheckFunctionOpen();
    RefreshSoliderPreview();
}

void BattleMiddle::RefreshMissionRedPoint() {
    const MissionSystem& missions = Missions();
    SetShown(missionRedPoint, missions.CanClaimDailyJobReward() || missions.CanClaimWeeklyJobReward());
}

void BattleMiddle::CheckFunctionOpen() {
    if (engine::Button* task = btnTask.get())
        task->gameObject()->SetActive(App::Instance().GetSystem<InGameSystem>().UnlockChapter.Value() > 1);
}

// The lock is checked before the data, so a locked troop gives -1 even without a row. Unlocked,
// grade 1 gives 0, grade 2 gives 1, and grades 3 and 5 both give 2.
int BattleMiddle::PreviewIndex(const SoliderLevelModel* model) {
    if (!model || !model->isUnlock.Value()) return -1;
    if (!model->Data || model->Data->grade <= 0) return -2;
    return model->Data->grade >= 3 ? 2 : model->Data->grade - 1;
}

// No position equals -1, so that index hides every object. An index past the end does the same: 2
// with only two objects hides both.
void BattleMiddle::ShowPreview(const std::vector<engine::Handle<engine::GameObject>>& objects, int index) {
    if (index == -2) return;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (engine::GameObject* go = objects[i].get()) go->SetActive(static_cast<int>(i) == index);
}

void BattleMiddle::RefreshSoliderPreview() {
    const SoliderLevelSystem& troops = App::Instance().GetSystem<SoliderLevelSystem>();
    ShowPreview(Soliders1, PreviewIndex(troops.GetSoliderLevelModel(SoliderType::Melee)));
    ShowPreview(Soliders2, PreviewIndex(troops.GetSoliderLevelModel(SoliderType::Arrow)));
    ShowPreview(Soliders3, PreviewIndex(troops.GetSoliderLevelModel(SoliderType::Spear)));
}

// The hint is shut down before the game is entered. With isCounting false, Update cannot raise the
// hand again until ResetHandHintTimer runs on the next enable.
void BattleMiddle::ClickPlay() {
    HideHandHint();
    StopRoutine("HandHint");
    isCounting = false;
    App::Instance().EnterGame();
}

void BattleMiddle::OpenMission() {
    auto* dialogs = Pellam::Dialog::DialogManager::Instance();
    // Without a dialog manager or the dialog, the click does nothing.
    if (MissionDialog* dialog = dialogs ? dialogs->GetDialog<MissionDialog>() : nullptr) dialog->Show();
}

void BattleMiddle::ClickSetting() {
    auto* dialogs = Pellam::Dialog::DialogManager::Instance();
    if (SettingDialog* dialog = dialogs ? dialogs->GetDialog<SettingDialog>() : nullptr) dialog->Show(false, nullptr);
}

void BattleMiddle::HandleMissionClaimed(DailyJobModel&) { RefreshMissionRedPoint(); }

void BattleMiddle::ResetHandHintTimer() {
    StopRoutine("HandHint");
    idleTime = 0.0f;
    isHandShowing = false;
    isCounting = true;
    SetShown(handImg, false);
}

// Time goes on adding up while the hand is shown, so isHandShowing is what keeps the routine from
// being started again each frame.
void BattleMiddle::Update() {
    if (!isCounting) return;
    idleTime += engine::Time::deltaTime();
    if (idleTime >= HandHintDelay && !isHandShowing) ShowHandHint();
}

void BattleMiddle::ShowHandHint() {
    isHandShowing = true;
    SetShown(handImg, true);
    // Real time: a paused game does not keep the hand up longer.
    StartRoutine("HandHint", HideHandHintLater());
}

engine::Routine BattleMiddle::HideHandHintLater() {
    co_await engine::WaitForRealSeconds{HandHintDuration};
    HideHandHint();
}

// Leaves isCounting alone, so after a timed hide the wait starts over: the hand appears after 45
// seconds, stays for 5 and returns after another 45.
void BattleMiddle::HideHandHint() {
    SetShown(handImg, false);
    isHandShowing = false;
    idleTime = 0.0f;
}
