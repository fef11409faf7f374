#pragma once
// The talent tree: the persisted cells of every row and the six persisted buff
// totals that the battle reads at each use. Cells open bottom-up, column by
// column; an empty cell claims itself as soon as it opens.
#include <memory>
#include <vector>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"
#include "home/TalentConfig.h"

class TalentSystem;

class TalentSystemModel {
public:
    PersistenceData<int> DamageBuff{"TalentSystemModel_DamageBuff", 0};
    PersistenceData<int> IncomeBuff{"TalentSystemModel_IncomeBuff", 0};
    PersistenceData<int> HealthBuff{"TalentSystemModel_HealthBuff", 0};
    PersistenceData<int> DefenseBuff{"TalentSystemModel_DefenseBuff", 0};
    PersistenceData<int> DodgeBuff{"TalentSystemModel_DodgeBuff", 0};
    PersistenceData<int> LuckBuff{"TalentSystemModel_LuckBuff", 0};

    // Adds value to the total fed by that TalentNodeType; other types change nothing.
    void ClaimBuff(int type, int value);
};

// The stored cells of one tree row.
class TalentModel {
public:
    // Binds the six flags of row id (reading stored values), then CheckState.
    TalentModel(int id, const TalentSystem& owner);

    PersistenceData<bool> Reward1isUnlock;
    PersistenceData<bool> Reward1isClaimed;
    PersistenceData<bool> Reward2isUnlock;
    PersistenceData<bool> Reward2isClaimed;
    PersistenceData<bool> Reward3isUnlock;
    PersistenceData<bool> Reward3isClaimed;
    int ID;

    // Row 1 opens its three cells; row n opens cell N when cell N of row n - 1 is
    // Claimed. Flags are written only when they change; true when one was.
    bool CheckState();
    // Writes the flag only when its value differs; true when it wrote.
    static bool SafeSet(PersistenceData<bool>& flag, bool value);
    // Marks cell nodeNum claimed; nodeNum outside 1..3 changes nothing.
    void ClaimeTalentReward(int nodeNum);

    // The flags of cell 1..3, or nullptr.
    PersistenceData<bool>* UnlockFlag(int nodeNum);
    PersistenceData<bool>* ClaimedFlag(int nodeNum);
    bool IsUnlocked(int nodeNum) const;
    bool IsClaimed(int nodeNum) const;

private:
    template <class Self>
    static auto* FlagOf(Self& self, int nodeNum, bool claimed);

    const TalentSystem* owner_;
};

class TalentSystem final : public PelSystem {
public:
    std::vector<std::unique_ptr<TalentModel>> talentModels;
    engine::Event<> onRedPointRefresh;
    // A cell was claimed, paid or by itself: (row id, cell 1..3). The talent panel redraws.
    engine::Event<int, int> onTalentNodeClaimed;

    // Creates the buff totals and the rows, opens what is open and lets the open
    // empty cells claim themselves, so the red point is right before any panel wakes.
    void Init() override;
    void Destroy() override {}

    TalentSystemModel& Model() const { return *model_; }

    // The rows 1..N of the talent table, once; later calls add nothing.
    void InitTalentModel();
    // The row with that id, or nullptr.
    TalentModel* GetTalentNodeModelByID(int id) const;
    // Lock unless every cell below it in its column is claimed; then Claimed or Unlock.
    TalentNodeState GetState(int id, int nodeNum) const;
    // CheckState on every row, self-claims of the empty cells that are open (up the
    // column until none is left), then RefreshRedPoint.
    void CheckNodeState();
    // Some open, unclaimed cell costs no more than the green-coin balance.
    bool HasUpgradableNode() const;
    void RefreshRedPoint() { onRedPointRefresh.Invoke(); }

    // The cell's claim button: an open, unclaimed cell with a buff, paid in green
    // coins (sink report "Skills"), adds its buff, then CheckNodeState. Refused
    // (false, nothing paid) for a locked, claimed or empty cell or a short balance.
    bool ClaimTalentReward(int rowId, int nodeNum);
    // An open, unclaimed empty cell claims itself: free, no buff, no report. True when it did.
    bool SelfClaimEmptyNode(int rowId, int nodeNum);

private:
    // One pass of self-claims; true when a cell was claimed.
    bool SelfClaimOpenEmptyNodes();

    std::unique_ptr<TalentSystemModel> model_;
};
