/*
 * Keeps a coin balance and its tier in a stored profile, reads the tier and bonus tables from JSON
 * and decides when the pig is shown. Init comes before the other instance calls, since it takes
 * the configuration and loads the profile they work on. SetupPiggyBankReward turns new stars into
 * coins and raises the reminder flag that ShouldShowPiggyBank reads; AddPiggyCoinIntoUser pays out
 * through the ProfileService of PiggyBankManager, and UpdateProfilePiggyLevel moves the tier. Rows
 * are reached through CurrentLevelData, which gives null without tiers, so its callers check for
 * that.
 */
#include "shell/PiggyBankLogic.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "shell/SaveDataHelper.h"

namespace Quillet {

namespace {

constexpr const char* kTag = "[Quillet.PiggyBank] ";

// Gives null for an absent, null or mistyped member, so the caller skips its loop and the list
// stays empty; only the wrong type is logged. The pointer leads into the given object and is valid
// only while that lives.
const engine::Json* ArrayMember(const engine::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        engine::Log::Error(std::string(kTag) + "\"" + key + "\" is not a list, left empty");
        return nullptr;
    }
    return &*it;
}

}  // namespace

// ---- configuration records ----

PiggyBankLevelData PiggyBankLevelData::FromJson(const engine::Json& object) {
    PiggyBankLevelData row;
    row.Level = engine::JsonValueOr<int>(object, "level", row.Level);
    row.ProductId = engine::JsonValueOr<std::string>(object, "product_id", "");
    row.Name = engine::JsonValueOr<std::string>(object, "name", "");
    row.MaxCoin = engine::JsonValueOr<int>(object, "max_coin", 0);
    // A row without a percentage keeps the default 100 and can be bought only when full.
    row.PurchasablePercent = engine::JsonValueOr<int>(object, "purchasable_percent", row.PurchasablePercent);
    return row;
}

int PiggyBankLevelData::PurchasableCoin() const {
    // Widened before multiplying, because 30,000,000 x 80 no longer fits an int. The division
    // drops the fraction: 50 percent of 333 is 166.
    return static_cast<int>(static_cast<int64_t>(MaxCoin) * PurchasablePercent / 100);
}

PiggyBankModeRewardData PiggyBankModeRewardData::FromJson(const engine::Json& object) {
    PiggyBankModeRewardData mode;
    mode.ModeId = engine::JsonValueOr<std::string>(object, "mode_id", "");
    // A bonus that is not an integer becomes 0 instead of being skipped, since the position is the
    // star: [10, "x", 30] gives 10, 0, 30, and the third star keeps its 30.
    if (const engine::Json* stars = ArrayMember(object, "coin_reward_per_stars"))
        for (const engine::Json& bonus : *stars) mode.CoinRewardPerStars.push_back(bonus.is_number_integer() ? bonus.get<int>() : 0);
    return mode;
}

PiggyBankConfig PiggyBankConfig::FromJson(std::string_view text) {
    PiggyBankConfig config;
    auto parsed = engine::JsonParse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error(std::string(kTag) + "the configuration is not a JSON object" +
                           (parsed ? std::string() : ": " + parsed.error()));
        return config;
    }
    const engine::Json& object = *parsed;
    config.UnlockLevel = engine::JsonValueOr<int>(object, "unlock_level", 0);
    // The order in the list decides the tier: CurrentLevelData goes by position and does not look
    // at a row's Level.
    if (const engine::Json* levels = ArrayMember(object, "levels"))
        for (const engine::Json& row : *levels) config.Levels.push_back(PiggyBankLevelData::FromJson(row));
    if (const engine::Json* modes = ArrayMember(object, "modes"))
        for (const engine::Json& row : *modes) config.Modes.push_back(PiggyBankModeRewardData::FromJson(row));
    // An entry that is not a string is kept as an empty text, so the later stages do not move to
    // another index.
    if (const engine::Json* texts = ArrayMember(object, "stage_descriptions"))
        for (const engine::Json& t : *texts) config.StageDescriptions.push_back(t.is_string() ? t.get<std::string>() : "");
    return config;
}

PiggyBankConfig PiggyBankConfig::Load(const std::string& name) {
    const std::string path = "Quillet/" + name;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(std::string(kTag) + "no configuration resource " + path);
        return {};
    }
    return FromJson(*text);
}

// ---- the player's coins ----

int ProfileService::Coin() const { return SaveDataHelper::Get(CoinKey, 0); }

void ProfileService::AddCoin(int coin) {
    // Zero leaves quietly, without a log or an event, because emptying an empty pig passes 0 here.
    if (coin <= 0) {
        if (coin < 0) engine::Log::Error(std::string(kTag) + "a negative payout is not added: " + std::to_string(coin));
        return;
    }
    // Added in 64 bits and capped, so a balance near the int limit stops at 2147483647 instead of
    // overflowing.
    const int64_t total = std::min<int64_t>(static_cast<int64_t>(Coin()) + coin, INT32_MAX);
    // Stored before the event, so a listener that calls Coin() already reads the new balance.
    SaveDataHelper::Set(CoinKey, static_cast<int>(total));
    OnCoinChanged.Invoke(static_cast<int>(total));
}

// ---- profile ----

void PiggyBankLogic::Init(PiggyBankConfig config) {
    _config = std::move(config);
    if (_config.Levels.empty()) engine::Log::Error(std::string(kTag) + "the configuration has no tiers");
    _profile = SaveDataHelper::GetJSONData<Profile>(ProfileKey, Profile{});
    // Only a fresh install stores the default; a profile that did not read stays as stored.
    if (!engine::Prefs::HasKey(ProfileKey)) Save();
}

void PiggyBankLogic::Save() const { SaveDataHelper::SetJSONData(ProfileKey, _profile); }

// Writes only to storage, not to _profile, so the values take effect when Init loads them. Init
// stores a default under the same key, after which this does nothing.
void PiggyBankLogic::CheckMirgrateProfileIfAny(int piggyCoin, int piggyLevel) {
    if (engine::Prefs::HasKey(ProfileKey)) return;
    // The values are matched by position, so this line depends on the order of the fields in
    // Profile.
    SaveDataHelper::SetJSONData(ProfileKey, Profile{piggyCoin, piggyLevel, 0, 0, true});
}

// Applies the amount as given, with no cap; SetupPiggyBankReward limits it to the free room
// beforehand. SetPiggyCoin, by contrast, leaves LastAdd alone.
void PiggyBankLogic::AddPiggyCoin(int amount) {
    _profile.LastAdd = amount;
    _profile.PiggyCoin += amount;
    Save();
}

void PiggyBankLogic::SetPiggyCoin(int amount) {
    _profile.PiggyCoin = amount;
    Save();
}

void PiggyBankLogic::SetPiggyLevel(int amount) {
    _profile.PiggyLevel = amount;
    Save();
}

int PiggyBankLogic::AddPiggyCoinIntoUser() {
    PiggyBankManager* manager = PiggyBankManager::Instance();
    if (!manager) {
        engine::Log::Error(std::string(kTag) + "no profile service to pay the pig's coins into; the pig keeps them");
        return 0;
    }
    // Kept in a local because the pig is zeroed before the return; a negative stored count pays 0.
    const int paid = std::max(0, _profile.PiggyCoin);
    manager->ProfileService.AddCoin(paid);
    _profile.PiggyCoin = 0;
    Save();
    return paid;
}

void PiggyBankLogic::UpdateProfilePiggyLevel() {
    // Stored tiers 0 and 1 are the same first tier, so both go to 2. With three rows, 0 becomes 2,
    // 2 becomes 3 and 3 stays 3.
    int next = _profile.PiggyLevel < 2 ? 2 : _profile.PiggyLevel + 1;
    const int rows = static_cast<int>(_config.Levels.size());
    if (next > rows) next = rows;
    _profile.PiggyLevel = next;
    Save();
}

// Changes only the profile in memory; the stored one keeps the old values until the next Save.
void PiggyBankLogic::ClearLastValue() {
    _profile.LastAdd = 0;
    _profile.LastStarAdd = 0;
}

// ---- rules ----

const PiggyBankLevelData* PiggyBankLogic::CurrentLevelData() const {
    if (_config.Levels.empty()) return nullptr;
    const size_t index = _profile.PiggyLevel < 2 ? 0 : static_cast<size_t>(_profile.PiggyLevel - 1);
    // Tier t sits at index t - 1, and a stored tier beyond the table uses the last row: tier 5
    // with three rows reads index 2.
    return &_config.Levels[std::min(index, _config.Levels.size() - 1)];
}

bool PiggyBankLogic::IsRemindOn() const {
    return engine::Prefs::HasKey(PiggyBankRemindStateKey) && engine::Prefs::GetInt(PiggyBankRemindStateKey, 0) != 0;
}

void PiggyBankLogic::SetupPiggyBankReward(int lastLevelResultStar, const LevelResultData& levelResultData,
                                          const std::vector<int>& coinRewardDatas) {
    const PiggyBankLevelData* row = CurrentLevelData();
    if (!row) return;
    const int stars = static_cast<int>(coinRewardDatas.size());
    int to = levelResultData.Star;
    if (to > stars) {
        engine::Log::Error(std::string(kTag) + "a result of " + std::to_string(to) + " stars has bonuses for " +
                           std::to_string(stars) + " only");
        // Keeps the index in the loop below inside the bonus list.
        to = stars;
    }
    const int buyable = row->PurchasableCoin();
    const int coin = _profile.PiggyCoin;

    _profile.LastStarAdd = 0;
    int sum = 0;
    // Index s holds the bonus of star s + 1, so only stars above the earlier result pay: with
    // bonuses 10, 20, 30, going from 1 star to 3 adds 20 + 30 = 50. A result that is no better
    // adds nothing.
    for (int s = std::max(0, lastLevelResultStar); s < to; ++s) {
        sum += coinRewardDatas[static_cast<size_t>(s)];
        _profile.LastStarAdd += 1;
    }
    // The reminder goes on when the new stars' bonuses cross the threshold or the capacity.
    if ((coin + sum >= buyable && coin < buyable) || (coin + sum >= row->MaxCoin && coin < row->MaxCoin)) {
        // Reached only on a crossing. With capacity 100 and threshold 80, going from 70 by 15 sets
        // it, from 85 by 10 does not, and from 90 by 20 does again.
        SaveDataHelper::Set(PiggyBankRemindStateKey, 1);
    }
    // A pig at 95 of 100 takes 5 of a 20 coin bonus, and LastAdd records the 5. The call is made
    // for a sum of 0 too, because it resets LastAdd and saves LastStarAdd.
    AddPiggyCoin(std::min(row->MaxCoin - coin, sum));
}

bool PiggyBankLogic::ShouldShowPiggyBank() const {
    const PiggyBankManager* manager = PiggyBankManager::Instance();
    // Below the unlock level the pig stays hidden, whatever it holds.
    if (!manager || manager->ProfileService.CurrentLevel < _config.UnlockLevel) return false;
    const PiggyBankLevelData* row = CurrentLevelData();
    if (!row) return false;
    const int coin = _profile.PiggyCoin;
    // The reminder must be on in this case and in the full one below; a pig under the threshold is
    // left to IsPiggyBankForceToHome.
    if (IsRemindOn() && row->PurchasableCoin() <= coin && coin < row->MaxCoin) return true;
    if (IsRemindOn() && coin >= row->MaxCoin) return true;
    return IsPiggyBankForceToHome(*row);
}

// Applies at exactly one player level: with an unlock level of 10, only at 11. The reminder can be
// on below the threshold because emptying the pig does not clear it.
bool PiggyBankLogic::IsPiggyBankForceToHome(const PiggyBankLevelData& levelData) const {
    const PiggyBankManager* manager = PiggyBankManager::Instance();
    if (!manager) return false;
    return _profile.PiggyCoin < levelData.PurchasableCoin() && IsRemindOn() &&
           manager->ProfileService.CurrentLevel == _config.UnlockLevel + 1;
}

bool PiggyBankLogic::IsPiggyBankFull() const {
    const PiggyBankLevelData* row = CurrentLevelData();
    // Without tiers the pig is never full; a row without max_coin has capacity 0 and is full from
    // an empty pig on.
    return row && _profile.PiggyCoin >= row->MaxCoin;
}

int PiggyBankLogic::GetCurrentPiggyBankPurchasableCoin() const {
    const PiggyBankLevelData* row = CurrentLevelData();
    return row ? row->PurchasableCoin() : 0;
}

bool PiggyBankLogic::IsContainCoinReward(const std::vector<RewardData>& rewards) {
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const RewardData& r) { return r.Type == RewardData::RewardType::Currency; });
}

const PiggyBankModeRewardData* PiggyBankLogic::GetModeRewardDataByPickLevel(int pickLevel, const PiggyBankConfig& config) {
    // Every pick level other than 2 counts as easy.
    const char* wanted = pickLevel == 2 ? "hard" : "easy";
    // Iterates by reference because the address of the element is returned: the result is valid
    // only while config lives and its Modes are unchanged. Of two rows with the same id the first
    // wins, and null means the mode is not configured.
    for (const PiggyBankModeRewardData& mode : config.Modes)
        if (mode.ModeId == wanted) return &mode;
    return nullptr;
}

}  // namespace Quillet
