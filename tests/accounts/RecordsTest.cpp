/*
 * Checks how the account records travel as JSON and how their text fields are taken apart. Round
 * trips go through engine::RecordToJson and engine::RecordFromJson, with Keys listing the names
 * found in the result. Other tests put raw text into a field, as a server reply would, and call
 * the getter that parses it into a number list, a date or a profile.
 */
#include "accounts/GameRecords.h"
#include "accounts/PelProfile.h"
#include "accounts/User.h"
#include "core/GameTestSupport.h"
#include "engine/formats/Json.h"

using namespace game_test;

class Records : public GameTest {};

namespace {

// Lists the top-level keys in the order the parser keeps them, which the order checks depend on.
// The text must be valid JSON, because the result is used without asking whether parsing worked.
std::vector<std::string> Keys(const std::string& json) {
    std::vector<std::string> keys;
    auto parsed = engine::JsonParse(json);
    for (auto it = parsed->begin(); it != parsed->end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace

TEST_F(Records, UserJsonHasEveryFieldButLastLoginInOrder) {
    Models::User user;
    user.Type = UserType::OldHand;
    user.user_id = 42;
    user.username = "Rook";
    // Far above 2,147,483,647, the most a signed 32-bit integer holds, so narrowing anywhere on
    // the way would show.
    user.server_time = 1'700'000'000'123;
    user.profile = "{\"init\":true}";
    const std::string json = engine::RecordToJson(user);
    const std::vector<std::string> expected = {
        "IsFetchFormService", "Type", "user_id", "username", "avatar_url", "balance", "balance_token",
        "balance_energy", "device_id", "social_id", "gp_id", "city", "country", "gender", "email", "token",
        "refer_code", "refer_user", "profile", "isInvited", "InvitedCode", "ranking_tokens", "ranking", "can_redeem",
        "server_time"};
    EXPECT_EQ(Keys(json), expected);
    const auto doc = *engine::JsonParse(json);
    EXPECT_EQ(doc["Type"], 1);  // an enumeration travels as its number
    EXPECT_EQ(doc["avatar_url"], "");

    auto back = engine::RecordFromJson<Models::User>(json);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->user_id, 42);
    EXPECT_EQ(back->username, "Rook");
    EXPECT_EQ(back->server_time, 1'700'000'000'123);  // 64 bits survive
    EXPECT_EQ(back->Type, UserType::OldHand);
    EXPECT_EQ(back->profile, user.profile);

    Models::Friend pal;
    pal.level = 9;
    pal.bonus_energy = 3;
    const auto friendKeys = Keys(engine::RecordToJson(pal));
    // A friend writes the user's 25 fields first and then its own two, so index 25 is "level" and
    // index 26, the last, is "bonus_energy".
    ASSERT_EQ(friendKeys.size(), expected.size() + 2);
    EXPECT_EQ(friendKeys[expected.size()], "level");
    EXPECT_EQ(friendKeys.back(), "bonus_energy");
}

TEST_F(Records, ServerRepliesFillWhatTheyHave) {
    auto config = engine::RecordFromJson<Models::GameConfigs>(
        R"({"lottoReward":[1,2],"lottoRewardType":["cash"],"giftReward":{"daily_bonus":[5],"bind_social":50},)"
        R"("canRedeem":true,"cost":{"lotto":3},"daily":{"video":4},"global":{"minRedeemAmount":10},"extra":1})");
    ASSERT_TRUE(config.ok());
    EXPECT_EQ(config->lottoReward, (std::vector<int>{1, 2}));
    EXPECT_EQ(config->giftReward.bind_social, 50);
    // Absent from the reply, so it keeps its default. The unknown key "extra" does not make the
    // read fail either.
    EXPECT_EQ(config->giftReward.watch_video, 0);
    EXPECT_TRUE(config->canRedeem);
    EXPECT_EQ(config->cost.lotto, 3);
    EXPECT_EQ(config->daily.video, 4);
    EXPECT_EQ(config->global.minRedeemAmount, 10);

    auto ip = engine::RecordFromJson<Models::IPInfo>(R"({"ip":"1.2.3.4","countryCode":"DE","latitude":52.5})");
    ASSERT_TRUE(ip.ok());
    EXPECT_EQ(ip->countryCode, "DE");
    // The two spellings are separate fields, and filling one leaves the other empty.
    EXPECT_TRUE(ip->country_code.empty());
    EXPECT_FLOAT_EQ(ip->latitude, 52.5f);

    const auto spelled = Keys(engine::RecordToJson(Models::FetchAchivementRewardResponse{}));
    // The member names are the JSON keys, so changing a spelling would change the format.
    EXPECT_EQ(spelled, (std::vector<std::string>{"succuss", "progress"}));
}

TEST_F(Records, ListTexts) {
    struct Case {
        const char* text;
        // No value means the lottery getters report no list at all, which covers both "[]" and
        // text that does not parse. The empty cases do so without a log line.
        std::optional<std::vector<int>> lotto;
    };
    const Case cases[] = {
        {"[3,5,8]", std::vector<int>{3, 5, 8}},
        {"[7]", std::vector<int>{7}},
        {"[]", std::nullopt},
        {"", std::nullopt},
        {"[1,,2]", std::nullopt},  // an empty piece is not an integer
        {"[1,x]", std::nullopt},
    };
    for (const Case& c : cases) {
        Models::LottoData lotto;
        lotto.levelReward = c.text;
        lotto.achivement = c.text;
        EXPECT_EQ(lotto.GetRewardedLevels(), c.lotto) << c.text;
        EXPECT_EQ(lotto.GetAchivementIDs(), c.lotto) << c.text;
        Models::Reward reward;
        reward.levelsReward = c.text;
        // The reward getter cannot report a missing list: where the lottery getters give nothing,
        // it gives an empty vector.
        EXPECT_EQ(reward.GetRewardedLevels(), c.lotto.value_or(std::vector<int>{})) << c.text;
    }
    EXPECT_EQ(CountContaining("is not an integer"), 6);  // two bad texts, three lists each
}

TEST_F(Records, LotteryDatesPuzzleAndClone) {
    // A fixed zone makes the result independent of the machine: 08:30 is taken as UTC and becomes
    // 10:30 local time, with or without the T and Z.
    engine::TimeZone::SetCurrent(engine::RuleTimeZone::Fixed(2 * 3600, "UTC+2"));
    Models::LottoData lotto;
    for (const char* text : {"2026-03-10 08:30:00", "2026-03-10T08:30:00.000Z"}) {
        lotto.updated_at = text;
        const auto open = lotto.GetOpenDate();
        ASSERT_TRUE(open) << text;
        EXPECT_EQ(open->hour, 10) << text;
        EXPECT_EQ(open->minute, 30) << text;
    }
    lotto.updated_at = "yesterday";
    EXPECT_FALSE(lotto.GetOpenDate());

    Models::LottoData copy;
    lotto.available_count = 4;
    // Copies from the argument into the object it is called on, including text that is not a date.
    copy.Clone(lotto);
    EXPECT_EQ(copy.available_count, 4);
    EXPECT_EQ(copy.updated_at, "yesterday");

    Models::OpenLottoResponse open;
    open.puzzle = 25;
    // The stored number counts tenths, so 25 stands for 2.5.
    EXPECT_FLOAT_EQ(open.RealPuzzle(), 2.5f);
}

TEST_F(Records, ServerProfileOfTheUserRecord) {
    Models::User user;
    // Empty profile text gives null, not an empty profile, so callers have to check.
    EXPECT_EQ(user.GetServerProfile(), nullptr);
    EXPECT_EQ(user.GetHead(), nullptr);
    user.profile = R"({"init":true,"coins":12})";
    auto profile = user.GetServerProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->Get<bool>("init", false));
    EXPECT_EQ(profile->Get<int>("coins", 0), 12);
}
