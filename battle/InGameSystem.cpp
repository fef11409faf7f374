// InGameSystem: construction, the rule classes it owns, the level state, the drag
// lock, the level begin and the base's hit points.
#include "battle/InGameSystem.h"

#include "battle/ActorBaseItem.h"
#include "battle/GearItem.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "engine/formats/StringFormat.h"
#include "home/TalentSystem.h"
#include "services/OrvaneApp.h"

// Holds the level state, the selected gear, the drag lock and the hooks for the rule classes built
// here. ChangeState announces a new state, HandleLevelBegin resets the running level before
// tracking starts, and LiveUnits and GetBaseHP serve the rules. The rule classes share one
// nowLevelModel_, which is refilled in place and never replaced by another object.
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

// Members are built in the header's order, not this list's, so the model and hooks_ exist before
// the rule classes that receive them.
InGameSystem::InGameSystem()
    : UnlockChapter(progress_.UnlockChapter),
      UnlockLevel(progress_.UnlockLevel),
      LatestWinChapterLevel(progress_.LatestWinChapterLevel),
      GameMode(tracking_.GameMode),
      hooks_(std::make_unique<InGameHooks>()),
      progress_(nowLevelModel_),
      tracking_(progress_, GameState, hooks_),
      board_(nowLevelModel_, *this),
      money_(nowLevelModel_, *this, board_, hooks_),
      targeting_(nowLevelModel_),
      rounds_(*this),
      results_(*this) {
    gearDragEventPointerId = -1;
}

InGameSystem::~InGameSystem() = default;

void InGameSystem::Init() {
    nowLevelModel_ = InGameNowLevelModel{};
    BackHomeReleaseRewards.clear();
    ClampStoredProgress();
}

// Null becomes a default InGameHooks, so hooks_ is never empty and Hooks() can dereference it
// without a check.
void InGameSystem::SetHooks(std::unique_ptr<InGameHooks> hooks) {
    hooks_ = hooks ? std::move(hooks) : std::make_unique<InGameHooks>();
}

// Listeners already read the new state from GameState. One that calls ChangeState itself nests, so
// GameState may have moved on again when Invoke returns.
void InGameSystem::ChangeState(GameLevelState state) {
    const GameLevelState old = GameState;
    GameState = state;
    onStateChange.Invoke(old, state);
}

void InGameSystem::ChangeSelectedGear(GearItem* selectedGear) {
    nowLevelModel_.selectedGear = engine::Handle<GearItem>(selectedGear);
    onSelectedGearChange.Invoke();
}

// A pointer that doesn't hold the lock changes nothing: with the lock at 0, a call with 1 leaves
// it at 0.
void InGameSystem::ReleaseGearDrag(int pointerId) {
    if (gearDragEventPointerId == pointerId) gearDragEventPointerId = -1;
}

// ---- level begin and the hub's notices ----

void InGameSystem::HandleLevelBegin() {
    nowLevelModel_.Reset(GetBaseHP());
    // A drag that never ended in the previous level (its gear destroyed mid-drag)
    // must not block dragging in this one.
    gearDragEventPointerId = -1;
    LDebug::Log(engine::StringFormat("HandleLevelBegin  UnlockLevel:{0},  UnlockChapter:{1}.round:{2} ",
                                     UnlockLevel.Value(), UnlockChapter.Value(), nowLevelModel_.round));
    tracking_.BeginLevel();
}

// ---- helpers of the rounds and the results ----

void InGameSystem::SetBannerPlacement(const std::string& placement) {
    if (OrvaneApp* hub = OrvaneApp::Instance())
        if (auto* ads = hub->AdManager()) ads->SetBannerPlacementId(placement);
}

// Skips handles whose unit is gone, so a list of A, a dead handle and C gives A and C. The list
// itself isn't pruned.
std::vector<ActorBaseItem*> InGameSystem::LiveUnits(const std::vector<engine::Handle<ActorBaseItem>>& list) {
    std::vector<ActorBaseItem*> out;
    for (const auto& handle : list)
        if (ActorBaseItem* unit = handle.get()) out.push_back(unit);
    return out;
}

// ---- the base ----

float InGameSystem::GetBaseHP() const {
    // The buff is read on each call, so a buff of 3 gives 13 from the next level begin or revive.
    return 10.0f + static_cast<float>(App::Instance().GetSystem<TalentSystem>().Model().HealthBuff.Value());
}
