// InGameSystem: construction, state, level begin, pause handling, analytics
// bookkeeping and the read-only progress queries.
#include "battle/InGameSystem.h"

#include "battle/GearItem.h"
#include "battle/InGameGuideSystem.h"
#include "battle/LevelConfig.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "home/TalentSystem.h"
#include "services/ADMudule.h"
#include "services/OrvaneApp.h"
#include "services/TrackingManager.h"

const char* GameLevelStateName(GameLevelState state) {
    switch (state) {
        case GameLevelState::Null: return "Null";
        case GameLevelState::ShowStore: return "ShowStore";
        case GameLevelState::Playing: return "Playing";
        case GameLevelState::Pause: return "Pause";
        case GameLevelState::RoundFinish: return "RoundFinish";
        case GameLevelState::Win: return "Win";
        case GameLevelState::Fail: return "Fail";
    }
    return "Unknown";
}

InGameSystem::InGameSystem()
    : UnlockChapter(progress_.UnlockChapter),
      UnlockLevel(progress_.UnlockLevel),
      LatestWinChapterLevel(progress_.LatestWinChapterLevel),
      hooks_(std::make_unique<InGameHooks>()),
      progress_(nowLevelModel_),
      board_(nowLevelModel_, *this),
      money_(nowLevelModel_, *this, board_, hooks_) {
    gearDragEventPointerId = -1;
}

InGameSystem::~InGameSystem() = default;

void InGameSystem::Init() {
    nowLevelModel_ = InGameNowLevelModel{};
    BackHomeReleaseRewards.clear();
    ClampStoredProgress();
}

void InGameSystem::SetHooks(std::unique_ptr<InGameHooks> hooks) {
    hooks_ = hooks ? std::move(hooks) : std::make_unique<InGameHooks>();
}

void InGameSystem::ChangeState(GameLevelState state) {
    const GameLevelState old = GameState;
    GameState = state;
    onStateChange.Invoke(old, state);
}

void InGameSystem::ChangeSelectedGear(GearItem* selectedGear) {
    nowLevelModel_.selectedGear = engine::Handle<GearItem>(selectedGear);
    onSelectedGearChange.Invoke();
}

void InGameSystem::ReleaseGearDrag(int pointerId) {
    if (gearDragEventPointerId == pointerId) gearDragEventPointerId = -1;
}

// ---- level begin and the hub's notices ----

void InGameSystem::HandleLevelBegin() {
    nowLevelModel_.Reset(GetBaseHP());
    // A drag that never ended in the previous level (its gear destroyed mid-drag)
    // must not block dragging in this one.
    gearDragEventPointerId = -1;
    pauseSkippedForAd_ = false;
    LDebug::Log(engine::StringFormat("HandleLevelBegin  UnlockLevel:{0},  UnlockChapter:{1}.round:{2} ",
                                     UnlockLevel.Value(), UnlockChapter.Value(), nowLevelModel_.round));
    const std::string levelId = GetChapterLevelStr();
    IncrementAttempts(levelId);
    ResetAndStartTimeSpent();
    const std::string id = GetLevelUniqueId(levelId);
    GameMode = "Normal";
    const int attempts = GetAttempts(levelId);
    if (TrackingManager* tracking = TrackingManager::Instance())
        tracking->TrackGameStart(GameMode, id, levelId, attempts);
    UnsubscribeHub();
    SubscribeHub();
    if (UnlockChapter.Value() == 1 && UnlockLevel.Value() == 1 &&
        !App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value())
        if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackTutorial(0);
}

void InGameSystem::SubscribeHub() {
    OrvaneApp* hub = OrvaneApp::Instance();
    if (!hub) return;
    pauseSubscription_ = hub->SubscribeAppPause([this](bool paused) { HandleAppPause(paused); });
    quitSubscription_ = hub->SubscribeAppQuit([this] { HandleAppQuit(); });
}

void InGameSystem::UnsubscribeHub() {
    pauseSubscription_.Reset();
    quitSubscription_.Reset();
}

void InGameSystem::HandleAppPause(bool pausedStatus) {
    LDebug::Log(std::string("======== HandleAppPause") + (pausedStatus ? "True" : "False"));
    if (!pausedStatus) {
        // The pause that a rewarded ad caused was not reported: the round's count goes on.
        if (pauseSkippedForAd_) {
            pauseSkippedForAd_ = false;
            return;
        }
        ResetAndStartTimeSpent();
        return;
    }
    LDebug::Log(std::string("========= gamestate:") + GameLevelStateName(GameState));
    if (GameState == GameLevelState::Fail && hooks_->IsEndGame()) return;
    // A rewarded ad takes the app to the background; the player has not left the level.
    if (ADMudule::IsRewardAdShowing) {
        pauseSkippedForAd_ = true;
        return;
    }
    AccumulateTimeSpent();
    ReportGameOver(std::nullopt, 1, std::nullopt);
}

// ---- analytics bookkeeping ----

int InGameSystem::GetAttempts(const std::string& levelId) const {
    const int attempts = Storage::Instance().GetInt(levelId, 0);
    LDebug::Log(engine::StringFormat("======== Total attempts: {0}", attempts));
    return attempts;
}

void InGameSystem::IncrementAttempts(const std::string& levelId) {
    const int attempts = Storage::Instance().GetInt(levelId, 0) + 1;
    Storage::Instance().SetInt(levelId, attempts);
    engine::Prefs::Flush();
    LDebug::Log(engine::StringFormat("====== increase attempt - Level: {0} - Total attempts: {1}", levelId, attempts));
}

std::string InGameSystem::GetLevelUniqueId(const std::string& levelId) const {
    const engine::DateTime today = engine::Clock::UtcNow();
    const std::string date = engine::StringFormat("{0}{1:00}{2:00}", today.year, today.month, today.day);
    const std::string id = engine::StringFormat("{0}i{1}a{2}d", levelId, GetAttempts(levelId), date);
    LDebug::Log("========= GetLevelUniqueId: " + id);
    return id;
}

void InGameSystem::StartCountingTimeSpent() {
    if (_isTimeSpentCounterValid) return;
    _lastTimeSpentCountStart = engine::Clock::UtcNowMs();
    _isTimeSpentCounterValid = true;
}

void InGameSystem::AccumulateTimeSpent() {
    if (!_isTimeSpentCounterValid) return;
    const int64_t elapsedMs = engine::Clock::UtcNowMs() - _lastTimeSpentCountStart;
    if (elapsedMs > 0) _timeSpent += static_cast<int>(elapsedMs / 1000);
    _isTimeSpentCounterValid = false;
}

void InGameSystem::ResetAndStartTimeSpent() {
    _timeSpent = 0;
    _isTimeSpentCounterValid = false;
    StartCountingTimeSpent();
}

void InGameSystem::ReportGameOver(std::optional<int> context, int levelAbandoned,
                                  std::optional<std::string> loseCause) {
    const std::string levelId = GetChapterLevelStr();
    const std::string id = GetLevelUniqueId(levelId);
    const int attempts = GetAttempts(levelId);
    if (TrackingManager* tracking = TrackingManager::Instance())
        tracking->TrackGameOver(GameMode, id, levelId, _timeSpent, context, levelAbandoned, attempts,
                                std::move(loseCause));
}

// ---- the base ----

float InGameSystem::GetBaseHP() const {
    return 10.0f + static_cast<float>(App::Instance().GetSystem<TalentSystem>().Model().HealthBuff.Value());
}
