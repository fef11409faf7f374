// A new player's first hour, played headless from a fresh install in four
// sessions on one data folder, every level by the game's own play:
// 1. the tutorial level won, the home guide's first steps (strengthen tab, the
//    swordsman's level, the battle tab, Play), level 1-2 won, the guide's second
//    troop level and two archer levels bought;
// 2. two hours later: 1-3 won, the talent popup and the first talent, more talents
//    and troop levels, 1-4 and 1-5 won;
// 3. the next morning: 1-6 to 1-10 won with upgrades between them;
// 4. that evening, in chapter 2: the mission and zone popups, the weapon step,
//    2-1 won (the interstitial on the way home), the shop popup and its free
//    goods, a daily mission claimed and gems spent in the shop.
// After each session the stored keys and the kit's records (analytics.jsonl,
// attribution.jsonl, sdk/ads.jsonl) are checked. Screenshots of the main screens
// are kept in the build folder's e2e-artefacts/first-hour/headless/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/FirstHourScripts.h"
#include "e2e/KitRecords.h"
#include "e2e/TutorialScript.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using namespace first_hour;
using kit_records::CountOf;
using kit_records::Expected;
using kit_records::ExpectInOrder;
using kit_records::Records;
using J = nlohmann::ordered_json;

namespace {

// ---- the plays, on seed 3 ----

const LevelPlay k1_2{1, 2, {"0:02 2:11 1:01", "0:13 2:22", "0:00 1:03 2:10"}};
const LevelPlay k1_3{1, 3, {"0:02 1:01 2:01", "0:11 2:03 1:10", "0:04 2:05 1:10", "0:13 1:10 2:14"}};
const LevelPlay k1_4{1, 4, {"0:02 1:01 2:01", "0:11 1:03 2:10", "0:13 1:14 2:10", "0:04 1:01 2:05"}};
const LevelPlay k1_5{1, 5, {"0:02 1:01 2:01", "0:11 2:13 1:03", "0:21 2:23 1:01", "0:32 2:00 1:10", "0:04 1:03 2:05"}};
const LevelPlay k1_6{1, 6, {"0:02 1:01 2:01", "0:11 2:03 1:10", "0:04 2:05", "0:13 2:22 1:01"}};
const LevelPlay k1_7{1, 7, {"0:02 2:11 1:22", "0:13 1:01 2:01", "0:00 2:03 1:22", "0:04 1:01 2:05"}};
const LevelPlay k1_8{1, 8, {"0:02 1:23 2:01", "0:11 1:23 2:01", "0:13 2:22 1:01", "0:00 1:03 2:03", "0:04 1:05 2:05"}};
const LevelPlay k1_9{1, 9, {"0:02 2:11", "0:13 1:01 2:03", "0:00 2:10 1:03", "0:14 2:04 1:15"}};
const LevelPlay k1_10{1, 10, {"0:02 1:01 2:03", "0:11 2:13 1:01", "0:21 2:23 1:03", "0:32 2:00 1:01", "0:04 2:05 1:03"}};
const LevelPlay k2_1{2, 1, {"0:02 1:01 2:03", "0:11 2:10 1:03", "0:00 2:01 1:21"}};

// What the player does at home before each level of the third session: the
// talents, then the troop levels its coins buy, cheapest first.
struct HomeVisit {
    LevelPlay level;
    std::vector<std::pair<int, int>> talents;
    std::vector<const char*> troops;
};
const std::vector<HomeVisit> kMorning = {
    {k1_6, {{2, 1}}, {kArrow, kMelee}}, {k1_7, {{2, 2}}, {kMelee}},         {k1_8, {}, {kArrow, kSpear}},
    {k1_9, {{3, 1}}, {kSpear, kSpear}}, {k1_10, {{3, 2}}, {kMelee, kSpear}},
};

// ---- reading what a session left ----

std::string IntKey(const std::string& key) { return "PersistenceData_System.Int32_" + key; }
std::string BoolKey(const std::string& key) { return "PersistenceData_System.Boolean_" + key; }

struct Stored {
    int guide, chapter, level, silver, green, gems, melee, arrow, spear;
};

Stored ReadStored(const fs::path& dir) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    auto get = [](const char* key) { return engine::Prefs::GetInt(IntKey(key), -1); };
    const Stored s{get("GuideUISystem_GuideID"),       get("InGameSystem_UnlockChapter"),
                   get("InGameSystem_UnlockLevel"),    get("AppCurrencyModel_SilverCoin"),
                   get("AppCurrencyModel_GreenCoin"),  get("AppCurrencyModel_Diamond"),
                   get("Solider_Level_Melee"),         get("Solider_Level_Arrow"),
                   get("Solider_Level_Spear")};
    engine::Prefs::Close();
    return s;
}

int StoredBool(const fs::path& dir, const std::string& key) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    const int value = engine::Prefs::GetInt(BoolKey(key), -1);
    engine::Prefs::Close();
    return value;
}

// The records of one session: the files are emptied before each start.
struct Session {
    Records analytics, attribution, ads;
};

Session ReadSession(const fs::path& dir) {
    return {engine::StandIn::ReadJsonLines(dir / "analytics.jsonl"),
            engine::StandIn::ReadJsonLines(dir / "attribution.jsonl"),
            engine::StandIn::ReadJsonLines(dir / "sdk" / "ads.jsonl")};
}

void ClearRecords(const fs::path& dir) {
    for (const fs::path& f : {dir / "analytics.jsonl", dir / "attribution.jsonl", dir / "sdk" / "ads.jsonl"})
        fs::remove(f);
}

Expected Won(const std::string& round) { return {"event", "game_over", J{{"level_id", round}, {"context", 1}}}; }
Expected Started(const std::string& round) { return {"event", "game_start", J{{"level_id", round}}}; }
Expected Earned(const std::string& currency, int value) {
    return {"event", "bi_resource_event",
            J{{"flow_type", "source"}, {"from", "Level"}, {"virtual_currency_name", currency}, {"value", value}}};
}
Expected Spent(const std::string& to, int value) {
    return {"event", "bi_resource_event", J{{"flow_type", "sink"}, {"to", to}, {"value", value}}};
}

size_t Lost(const Records& analytics) { return CountOf(analytics, {"event", "game_over", J{{"context", 0}}}); }

fs::path ShotsDir() {
    const fs::path dir = fs::path(GEARFRONT_ARTEFACT_DIR) / "first-hour" / "headless";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class FirstHour : public ::testing::Test {
protected:
    E2eRun Play(const std::string& script, const char* clock) {
        ClearRecords(dir_.path());
        E2eRun run = RunGearfront(dir_.path(), script, std::string("--seed 3 --clock \"") + clock + "\"");
        EXPECT_EQ(run.exitCode, 0) << Tail(run.output);
        return run;
    }
    std::string Shot(const std::string& name) const { return first_hour::Shot((shots_ / (name + ".png")).string()); }

    E2eDataDir dir_;
    const fs::path shots_ = ShotsDir();
};

TEST_F(FirstHour, AFreshInstallIsPlayedFromTheTutorialIntoChapterTwo) {
    // ---- session 1: the tutorial, the guide's first steps, level 1-2 ----
    std::string s = TutorialScript({(shots_ / "tutorial-shop.png").string(), "", (shots_ / "tutorial-win.png").string()});
    s.erase(s.rfind("quit\n"));
    s += Wait(1) + Shot("guide-strengthen-tab") + Tap("TabStrengthen", 0.4) + Shot("guide-troop-level") +
         Tap(kMelee, 0.4) + Tap("TabBattle", 0.4) + Shot("guide-play") + PlayLevel(k1_2, (shots_ / "win-1-2.png").string()) +
         Wait(1) + Tap("TabStrengthen", 0.4) + Tap(kMelee, 0.8) + Upgrade(kArrow) + Upgrade(kArrow) +
         Shot("troops-after-1-2") + "quit\n";
    ASSERT_EQ(Play(s, "2026-03-10 10:00:00").exitCode, 0);
    Stored st = ReadStored(dir_.path());
    EXPECT_EQ(StoredBool(dir_.path(), "InGameGuideSystem_firstLevelGuideFinish"), 1);
    EXPECT_EQ(st.guide, 7);  // steps 1 to 6 done; the talent popup is next
    EXPECT_EQ(st.level, 3);
    EXPECT_EQ(st.melee, 3);  // two levels bought through the guide
    EXPECT_EQ(st.arrow, 2);  // the archer unlocked and raised
    EXPECT_EQ(st.silver, 60);  // 70 + 125 won, 10 + 15 + 50 + 60 spent
    Session rec = ReadSession(dir_.path());
    ExpectInOrder(rec.analytics,
                  {{"user_property", "Device"}, Started("1_1_1"), {"event", "tutorial", J{{"step", 0}}}, Won("1_1_1"),
                   {"event", "tutorial", J{{"step", 1}}}, Won("1_1_4"), Earned("common_1", 50),
                   Spent("SoliderUpgrade", 10), Started("1_2_1"), Won("1_2_3"), Earned("common_1", 100),
                   Spent("SoliderUpgrade", 15), Spent("SoliderUpgrade", 50), Spent("SoliderUpgrade", 60)},
                  "analytics.jsonl");
    EXPECT_EQ(Lost(rec.analytics), 0u);
    ExpectInOrder(rec.attribution, {{"start", ""}, {"attribution", "Organic"}, {"ad_revenue", "ad_mediation"}},
                  "attribution.jsonl");
    ExpectInOrder(rec.ads,
                  {{"call", "initialize"}, {"call", "set_banner_placement", J{{"placement", "Backpackphase"}}},
                   {"call", "show_banner"}, {"call", "set_banner_placement", J{{"placement", "Battlephase"}}}},
                  "sdk/ads.jsonl");

    // ---- session 2, two hours later: 1-3, the first talents, 1-4 and 1-5 ----
    s = "expect-scene Home 30\n" + Wait(1) + PlayLevel(k1_3) + "expect-text SKILL 3\n" + Shot("talent-popup") +
        Wait(2.5) + Tap("TabTalent", 1.2) + Shot("guide-talent") + Tap(Talent(1, 1), 1) + Shot("talent-bought") +
        Tap("TabStrengthen", 0.8) + Upgrade(kMelee) + Upgrade(kArrow) + Tap("TabBattle", 0.8) + PlayLevel(k1_4) +
        Wait(1) + Tap("TabTalent", 1) + Tap(Talent(1, 2), 1) + Tap(Talent(1, 3), 1) + Tap("TabStrengthen", 0.8) +
        Upgrade(kMelee) + Tap("TabBattle", 0.8) + PlayLevel(k1_5, (shots_ / "win-1-5.png").string()) + Wait(1) +
        Shot("home-1-6") + "quit\n";
    ASSERT_EQ(Play(s, "2026-03-10 12:00:00").exitCode, 0);
    st = ReadStored(dir_.path());
    EXPECT_EQ(st.guide, 9);  // the talent popup and step 8 done; chapter 2's popups are next
    EXPECT_EQ(st.level, 6);
    EXPECT_EQ(st.melee, 5);
    EXPECT_EQ(st.arrow, 3);
    EXPECT_EQ(st.gems, 5);  // 1-5's win reward
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(StoredBool(dir_.path(), "TalentModel_Reward" + std::to_string(cell) + "isClaimed_1"), 1) << cell;
    rec = ReadSession(dir_.path());
    ExpectInOrder(rec.analytics,
                  {Started("1_3_1"), Won("1_3_4"), Earned("common_2", 30), Spent("Skills", 20),
                   Spent("SoliderUpgrade", 80), Started("1_4_1"), Won("1_4_4"), Spent("Skills", 20),
                   Spent("Skills", 20), Started("1_5_1"), Won("1_5_5"), Earned("premium", 5)},
                  "analytics.jsonl");
    EXPECT_EQ(CountOf(rec.analytics, {"event", "game_start"}), 3u);
    EXPECT_EQ(Lost(rec.analytics), 0u);
    EXPECT_EQ(CountOf(rec.analytics, {"event", "tutorial"}), 0u);
    EXPECT_EQ(CountOf(rec.attribution, {"start", ""}), 1u);

    // ---- session 3, the next morning: 1-6 to 1-10 ----
    s = "expect-scene Home 30\n" + Wait(1);
    for (const HomeVisit& visit : kMorning) {
        s += Tap("TabTalent", 1);
        for (const auto& [row, cell] : visit.talents) s += Tap(Talent(row, cell), 1);
        s += Tap("TabStrengthen", 0.8);
        for (const char* troop : visit.troops) s += Upgrade(troop);
        s += Tap("TabBattle", 0.8) + PlayLevel(visit.level) + Wait(1);
    }
    s += Shot("home-chapter-2") + "quit\n";
    ASSERT_EQ(Play(s, "2026-03-11 09:00:00").exitCode, 0);
    st = ReadStored(dir_.path());
    EXPECT_EQ(st.chapter, 2);
    EXPECT_EQ(st.level, 1);
    EXPECT_EQ(st.gems, 15);  // 1-5, 1-8 and 1-10
    EXPECT_EQ(st.spear, 4);  // unlocked at 1-8, raised three times
    rec = ReadSession(dir_.path());
    std::vector<Expected> levels;
    for (int level = 6; level <= 10; ++level) {
        const std::string id = "1_" + std::to_string(level) + "_";
        levels.push_back(Started(id + "1"));
        levels.push_back(Won(id + std::to_string(ChestRounds(1, level).size())));
    }
    ExpectInOrder(rec.analytics, levels, "analytics.jsonl");
    EXPECT_EQ(Lost(rec.analytics), 0u);
    EXPECT_EQ(CountOf(rec.analytics, {"event", "LoyalUsers"}), 1u);  // the third session

    // ---- session 4, that evening: chapter 2's guide, 2-1, a mission and the shop ----
    s = "expect-scene Home 30\nexpect-text MISSION 3\n" + Wait(2.2) + "expect-text ZONE 2\n" + Wait(2.3) +
        Tap("TabStrengthen", 1.3) + Shot("guide-weapon") + Tap("WeaponStrip1/InfoBtn", 1) + Shot("weapon-info") +
        "tap-text OK\n" + Wait(1) + "drag-name TroopStrip_Spear TabBattle 0.5\n" + Wait(1) + Upgrade(kArrow) +
        Tap("TabTalent", 1) + Tap(Talent(3, 3), 1) + Tap("TabBattle", 0.8) + PlayLevel(k2_1) + "expect-text SHOP 3\n" +
        Wait(2.5) + Tap("TabShop", 1.3) + Shot("guide-free-goods") + Tap("FreeCard1/BtnClaim", 0.4) +
        Tap("FreeCard2/BtnClaim", 0.4) + Tap("FreeCard3/BtnClaim", 1.5) + Shot("free-goods-claimed") +
        Tap("TabBattle", 1) + "tap-name BtnTask\nexpect-text Claim 3\n" + Wait(0.5) + Shot("missions") +
        Tap("MissionStrip1/CanClaim/BtnClaim", 0.5) + "expect-text Claimed 2\n" + Shot("mission-claimed") +
        Tap("MissionDialog/Panel/BtnClose", 1.5) + Tap("TabShop", 1) + Shot("shop") + Tap("GoodsCard4/BtnBuy", 1) +
        Shot("shop-bought") + "quit\n";
    ASSERT_EQ(Play(s, "2026-03-11 19:00:00").exitCode, 0);
    st = ReadStored(dir_.path());
    EXPECT_EQ(st.guide, 15);  // the whole guide
    EXPECT_EQ(st.level, 2);
    EXPECT_EQ(st.gems, 0);       // 15 + 5 free, 20 spent
    EXPECT_EQ(st.green, 210);    // 20 left + 60 won + 30 free + 100 bought
    EXPECT_EQ(st.silver, 540);   // 155 left + 220 won + 65 free + 100 of the mission
    EXPECT_EQ(StoredBool(dir_.path(), "MissionModel_DailyJobModel_claimed_0"), 1);
    rec = ReadSession(dir_.path());
    ExpectInOrder(rec.analytics,
                  {Started("2_1_1"), Won("2_1_3"),
                   {"event", "bi_ad_impression", J{{"ad_format", "interstitial"}, {"ad_placement", "complete_wave"}}},
                   {"event", "bi_resource_event", J{{"flow_type", "source"}, {"from", "Reward"}, {"value", 100}}},
                   {"event", "bi_resource_event",
                    J{{"flow_type", "source"}, {"from", "Shop"}, {"virtual_currency_name", "common_2"}, {"value", 100}}},
                   {"event", "bi_resource_event",
                    J{{"flow_type", "sink"}, {"to", "Shop"}, {"virtual_currency_name", "premium"}, {"value", 20}}}},
                  "analytics.jsonl");
    ExpectInOrder(rec.ads,
                  {{"call", "initialize"}, {"call", "show_interstitial", J{{"placement", "complete_wave"}}},
                   {"event", "interstitial_hidden"}},
                  "sdk/ads.jsonl");
    engine::Prefs::Open(dir_.path() / "prefs.sqlite");
    EXPECT_EQ(engine::Prefs::GetInt("SESSION_COUNT", -1), 4);
    EXPECT_EQ(engine::Prefs::GetInt("VIEW_INTERSTITIAL_COUNT", -1), 1);
    EXPECT_EQ(engine::Prefs::GetString("PersistenceData_System.String_LatestWinChapterLevel", ""), "2_1_3");
    EXPECT_EQ(engine::Prefs::GetString("ATTRIBUTION_MEDIASOURCE", ""), "Organic");
    engine::Prefs::Close();

    for (const char* name : {"tutorial-win", "guide-strengthen-tab", "guide-talent", "home-chapter-2", "guide-weapon",
                             "missions", "shop-bought"})
        ExpectAPicture(shots_ / (std::string(name) + ".png"));
}

}  // namespace
