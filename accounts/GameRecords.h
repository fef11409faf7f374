#pragma once
// The game server's configuration, the reply envelope of enciphered lookups and
// the reward, lottery, invitation and achievement records. Plain records with
// public fields, exchanged as JSON objects named after their fields.
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/Calendar.h"
#include "engine/formats/JsonRecord.h"

namespace Models {

struct GiftReward {
    std::vector<int> daily_bonus;
    int bind_social = 0;  // reward for binding the social-network account
    int watch_video = 0;
    GF_JSON_FIELDS(daily_bonus, bind_social, watch_video)
};

struct Cost {
    int reward0 = 0, reward1 = 0, reward2 = 0, lotto = 0;
    GF_JSON_FIELDS(reward0, reward1, reward2, lotto)
};

struct Daily {
    int scratch = 0, lotto = 0, reward = 0, video = 0, share = 0;
    GF_JSON_FIELDS(scratch, lotto, reward, video, share)
};

struct Global {
    bool canRedeem = false;
    int minRedeemAmount = 0;
    std::vector<int> daily_ranking_reward;
    GF_JSON_FIELDS(canRedeem, minRedeemAmount, daily_ranking_reward)
};

struct GameConfigs {
    std::vector<int> lottoReward;
    std::vector<std::string> lottoRewardType;
    GiftReward giftReward;
    bool canRedeem = false;
    Cost cost;
    Daily daily;
    Global global;
    GF_JSON_FIELDS(lottoReward, lottoRewardType, giftReward, canRedeem, cost, daily, global)
};

// Reply envelope: `data` is the payload cipher's Base64 text.
struct Data {
    bool success = false;
    std::string data;
    GF_JSON_FIELDS(success, data)
};

struct AchivementItemModel {
    int id = 0;
    std::string name;
    int progress = 0;
    std::string status;
    int friendCount = 0;
    GF_JSON_FIELDS(id, name, progress, status, friendCount)
};

struct Achivements {
    std::vector<AchivementItemModel> Items;
    GF_JSON_FIELDS(Items)
};

struct Award {
    int cash = 0, token = 0, energy = 0;
    GF_JSON_FIELDS(cash, token, energy)
};

struct CheckIn {
    bool available = false;
    std::string day0, day1, day2, day3, day4, day5, day6;
    GF_JSON_FIELDS(available, day0, day1, day2, day3, day4, day5, day6)
};

struct FetchLevelReward {
    int level = 0;
    GF_JSON_FIELDS(level)
};

struct FetchAchivementReward {
    int achivementId = 0;
    GF_JSON_FIELDS(achivementId)
};

struct FetchCommonRewardResponse {
    bool success = false;
    int lotto_count = 0;
    GF_JSON_FIELDS(success, lotto_count)
};

struct FetchAchivementRewardResponse {
    bool succuss = false;  // the member is spelled so
    float progress = 0;
    GF_JSON_FIELDS(succuss, progress)
};

struct InviteRecord {
    int id = 0, user_id = 0, friend_id = 0;
    std::string friend_username, friend_avatar_url;
    float reward = 0;
    int reward_token = 0;
    std::string claimed_time;
    GF_JSON_FIELDS(id, user_id, friend_id, friend_username, friend_avatar_url, reward, reward_token, claimed_time)
};

struct LinkApp {
    int id = 0;
    std::string app_name, app_id, app_package_name, app_icon, app_description;
    GF_JSON_FIELDS(id, app_name, app_id, app_package_name, app_icon, app_description)
};

// Parses a list text "[3,5,8]": none for an empty text or empty brackets; a piece
// that is not a decimal integer (also the empty piece of ",,") is logged as an
// error and gives none as well.
std::optional<std::vector<int>> ParseListText(const std::string& text);

struct LottoData {
    int id = 0, user_id = 0, available_count = 0;
    float progress = 0;
    std::string achivement;  // list text of integers
    int adsReward = 0;
    std::string adsRewardDate;
    int checkinDay = 0;
    std::string checkinDate;
    std::string levelReward;  // list text
    std::string created_at, updated_at;
    GF_JSON_FIELDS(id, user_id, available_count, progress, achivement, adsReward, adsRewardDate, checkinDay,
                   checkinDate, levelReward, created_at, updated_at)

    // `updated_at` (a UTC date-time text) in local time; none with a logged error
    // when the text is not a date-time.
    std::optional<engine::DateTime> GetOpenDate() const;
    void Clone(const LottoData& other) { *this = other; }
    std::optional<std::vector<int>> GetAchivementIDs() const { return ParseListText(achivement); }
    std::optional<std::vector<int>> GetRewardedLevels() const { return ParseListText(levelReward); }
};

struct OpenLottoResponse {
    float cash = 0;
    int puzzle = 0;
    int coins = 0;
    bool success = false;
    std::string message;
    GF_JSON_FIELDS(cash, puzzle, coins, success, message)

    float RealPuzzle() const { return static_cast<float>(puzzle) / 10.0f; }
};

struct Reward {
    int adsReward = 0;
    bool canAdsReward = false;
    int checkinDay = 0;
    bool canCheckin = false;
    std::string levelsReward;  // list text
    GF_JSON_FIELDS(adsReward, canAdsReward, checkinDay, canCheckin, levelsReward)

    // Like the lottery lists, but an empty list where those give none.
    std::vector<int> GetRewardedLevels() const { return ParseListText(levelsReward).value_or(std::vector<int>{}); }
};

struct RewardObj {
    int level = 0, cash = 0, token = 0, reward_id = 0;
    GF_JSON_FIELDS(level, cash, token, reward_id)
};

// One ad impression.
struct ImpressionObject {
    std::string adunit_id, adunit_name, adunit_format, id, currency, publisher_revenue, network_name,
        network_placement_id, adgroup_id, adgroup_name, adgroup_type, adgroup_priority, country, precision;
    GF_JSON_FIELDS(adunit_id, adunit_name, adunit_format, id, currency, publisher_revenue, network_name,
                   network_placement_id, adgroup_id, adgroup_name, adgroup_type, adgroup_priority, country, precision)
};

}  // namespace Models
