#pragma once
// The piggy bank: a savings pig that fills with bonus coins as the player earns
// new stars in levels, up to the capacity of its tier. From a share of the
// capacity on it can be bought, when full it stops growing, and the host can
// empty it into the player's coins and raise it to the next tier. The profile
// is kept as encrypted JSON under "pf_piggy_bank_profile"; the reminder flag is
// the plain int "pf_piggybank_remind". The shell starts none of it: the host
// fills the configuration, calls Init and hands in level results.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/formats/Json.h"
#include "engine/formats/JsonRecord.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "shell/StoreData.h"
#include "shell/UIController.h"

namespace Quillet {

class PiggyBankLevelUpUI;
class PiggyBankPayoutUI;
class PiggyBankRewardUI;
class PiggyBankUI;

// One tier of the pig.
struct PiggyBankLevelData {
    int Level = 1;
    std::string ProductId;  // the store product of this tier
    std::string Name;       // the popup's title
    int MaxCoin = 0;        // capacity
    int PurchasablePercent = 100;

    // {"level", "product_id", "name", "max_coin", "purchasable_percent"}.
    static PiggyBankLevelData FromJson(const engine::Json& object);
    // MaxCoin x PurchasablePercent / 100 in integers.
    int PurchasableCoin() const;
};

struct PiggyBankModeRewardData {
    std::string ModeId;                   // "easy" or "hard"
    std::vector<int> CoinRewardPerStars;  // the bonus of the first, second, third ... star

    // {"mode_id", "coin_reward_per_stars": [int, ...]}.
    static PiggyBankModeRewardData FromJson(const engine::Json& object);
};

struct PiggyBankConfig {
    int UnlockLevel = 0;                         // the player level from which the pig is offered
    std::vector<PiggyBankLevelData> Levels;      // tier t at index t - 1
    std::vector<PiggyBankModeRewardData> Modes;
    // The popup's texts: [0] not yet buyable ("{0}": the buyable coin count), [1] buyable, [2] full.
    std::vector<std::string> StageDescriptions;

    // {"unlock_level", "levels": [...], "modes": [...], "stage_descriptions": [...]}.
    // Text that is not a JSON object is logged and gives an empty configuration.
    static PiggyBankConfig FromJson(std::string_view text);
    // The resource "Quillet/" + name read as above; missing is logged and empty.
    static PiggyBankConfig Load(const std::string& name);
};

// A level result handed in by the host; only Star is read here.
struct LevelResultData {
    int LevelId = 0;
    bool Result = false;
    int Star = 0;
    int Score = 0;
    int CurrentLevel = 0;
    bool IsRoyalLeague = false;
    int RoundIndex = 0;
};

// The player's side of the shell: the current level (set by the host) and the
// coin balance that emptied pigs pay into, kept under "pf_profile_coin".
class ProfileService {
public:
    static constexpr const char* CoinKey = "pf_profile_coin";

    int CurrentLevel = 0;
    // The balance after each change.
    engine::Event<int> OnCoinChanged;

    int Coin() const;
    // Adds a positive amount to the balance (others are logged and ignored).
    void AddCoin(int coin);
};

class PiggyBankLogic {
public:
    static constexpr const char* ProfileKey = "pf_piggy_bank_profile";
    static constexpr const char* PiggyBankRemindStateKey = "pf_piggybank_remind";

    struct Profile {
        int PiggyCoin = 0;
        int PiggyLevel = 0;  // 0 and 1 both mean tier 1
        int LastAdd = 0;
        int LastStarAdd = 0;
        bool HasMigrated = false;
        GF_JSON_FIELDS(PiggyCoin, PiggyLevel, LastAdd, LastStarAdd, HasMigrated)
    };

    // Keeps the configuration and loads the profile (a fresh install stores the default).
    void Init(PiggyBankConfig config);

    int PiggyCoin() const { return _profile.PiggyCoin; }
    // The stored tier, 1 when below 2.
    int PiggyLevel() const { return _profile.PiggyLevel < 2 ? 1 : _profile.PiggyLevel; }
    int LastCoinAdd() const { return _profile.LastAdd; }
    int LastStarAdd() const { return _profile.LastStarAdd; }
    const PiggyBankConfig& Config() const { return _config; }

    // Seeds the stored profile from older values when none is stored yet (call before Init).
    void CheckMirgrateProfileIfAny(int piggyCoin, int piggyLevel);
    void AddPiggyCoin(int amount);
    void SetPiggyCoin(int amount);
    void SetPiggyLevel(int amount);
    // Pays what the pig holds into the player's coins, then empties it. Without a
    // profile service to pay into the pig keeps its coins. Returns what was paid.
    int AddPiggyCoinIntoUser();
    // One tier up, never past the last row.
    void UpdateProfilePiggyLevel();
    void ClearLastValue();
    // Adds the bonuses of the level's new stars (from lastLevelResultStar up to the
    // result's stars), capped at the room left in the pig.
    void SetupPiggyBankReward(int lastLevelResultStar, const LevelResultData& levelResultData,
                              const std::vector<int>& coinRewardDatas);

    bool ShouldShowPiggyBank() const;
    bool IsPiggyBankForceToHome(const PiggyBankLevelData& levelData) const;
    bool IsPiggyBankFull() const;
    int GetCurrentPiggyBankPurchasableCoin() const;
    // The row of the current tier; none (logged) when the configuration has no tiers.
    const PiggyBankLevelData* CurrentLevelData() const;
    bool IsRemindOn() const;

    static bool IsContainCoinReward(const std::vector<RewardData>& rewards);
    static const PiggyBankModeRewardData* GetModeRewardDataByPickLevel(int pickLevel, const PiggyBankConfig& config);

private:
    void Save() const;

    PiggyBankConfig _config;
    Profile _profile;
};

class PiggyBankManager : public CustomUtils::SingletonMono<PiggyBankManager> {
    GF_COMPONENT(PiggyBankManager, "Quillet.PiggyBankManager")
public:
    PiggyBankManager() = default;
    PiggyBankManager(const PiggyBankManager& o) : CustomUtils::SingletonMono<PiggyBankManager>(o) {}

    // Assigned by the host.
    std::shared_ptr<::Quillet::PiggyBankLogic> PiggyBankLogic;
    ::Quillet::ProfileService ProfileService;
    engine::Event<> OnPiggyBankPayoutClose;

    // Opens the tier-up screen (layer 1, without overlap) and keeps it.
    PiggyBankLevelUpUI* ShowPiggyBankLevelUp(int fromLevel, int toLevel);
    PiggyBankLevelUpUI* LevelUpUI() const;

    // ---- entry operations for the host ----
    // The popup of the current tier; its close and OK buttons release it. The host
    // answers OnBuyClicked.
    PiggyBankUI* ShowPiggyBankUI();
    // The after-level star animation of a result: the screen shows the pig before
    // the result, the result's new stars are added to the pig at once, and the
    // screen closes itself when its animation ends or is skipped.
    PiggyBankRewardUI* ShowPiggyBankReward(int lastLevelResultStar, const LevelResultData& levelResultData,
                                           const std::vector<int>& coinRewardDatas);
    // The break of the pig: breaking pays what the pig holds into the player's
    // coins once; when the coins have landed the screen closes, OnPiggyBankPayoutClose
    // is raised and the pig moves to its next tier with the tier-up screen.
    PiggyBankPayoutUI* ShowPiggyBankBreak(engine::RectTransform* coinTarget);

private:
    void CloseBreak(engine::Handle<UIController> screen);

    engine::Handle<UIController> _piggyBankLevelUp;
    engine::Handle<UIController> _piggyBankUI, _piggyBankRewardUI;
};

}  // namespace Quillet
