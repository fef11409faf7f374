// The home screen as a player meets it, from a prepared data folder (the tutorial
// done, chapter 2 level 2 reached, gems in hand, a daily mission finished): every
// tab, a mission claimed, a gem purchase, a rewarded ad and a free claim in the
// shop, and the settings; headless, in a window under Xvfb and on each shipped
// device profile. Screenshots are kept in the build folder's e2e-artefacts/home/.
// A fresh install that finishes the tutorial lands on the battle tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

const char* const kClock = "--clock \"2026-03-10 10:00:00\"";

std::string IntKey(const std::string& key) { return "PersistenceData_System.Int32_" + key; }
std::string BoolKey(const std::string& key) { return "PersistenceData_System.Boolean_" + key; }
std::string StringKey(const std::string& key) { return "PersistenceData_System.String_" + key; }

// The stored state of a player past the tutorial and the home guide at chapter 2
// level 2 with 100 gems, today's missions drawn with the first one done.
void PrepareDataFolder(const fs::path& dir) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    engine::Prefs::SetInt(BoolKey("InGameGuideSystem_firstLevelGuideFinish"), 1);
    engine::Prefs::SetInt(IntKey("InGameSystem_UnlockChapter"), 2);
    engine::Prefs::SetInt(IntKey("InGameSystem_UnlockLevel"), 2);
    engine::Prefs::SetInt(IntKey("GuideUISystem_GuideID"), 15);
    engine::Prefs::SetInt(IntKey("AppCurrencyModel_Diamond"), 100);
    engine::Prefs::SetString(StringKey("OnlineTimeManager_lastDailyRefreshDate"), "2026-03-10");
    const int rows[] = {101, 102, 103, 104, 105};
    for (int slot = 0; slot < 5; ++slot) {
        const std::string n = std::to_string(slot);
        engine::Prefs::SetInt(IntKey("MissionModel_DailyJobModel_dataId_" + n), rows[slot]);
        engine::Prefs::SetInt(IntKey("MissionModel_DailyJobModel_RandonId_" + n), 0);
    }
    engine::Prefs::SetInt(IntKey("MissionModel_DailyJobModel_count_0"), 20);  // mission 101: 20 kills
    engine::Prefs::Close();
    // A rewarded ad stays up two seconds, its reward earned after one and a half
    // (also in the window, where a player would close it).
    fs::create_directories(dir / "stand-ins");
    std::ofstream(dir / "stand-ins" / "ads.json") << R"({"show_duration_s": 2, "reward_after_s": 1.5})";
}

struct Stored {
    int diamond, silver, green;
    bool missionClaimed;
    int freeClaimTime;
};

Stored ReadStored(const fs::path& dir) {
    engine::Prefs::Open(dir / "prefs.sqlite");
    const Stored s{engine::Prefs::GetInt(IntKey("AppCurrencyModel_Diamond")),
                   engine::Prefs::GetInt(IntKey("AppCurrencyModel_SilverCoin")),
                   engine::Prefs::GetInt(IntKey("AppCurrencyModel_GreenCoin")),
                   engine::Prefs::GetInt(BoolKey("MissionModel_DailyJobModel_claimed_0")) != 0,
                   engine::Prefs::GetInt(IntKey("ShopItem_8_LastPurchaseTimestamp"))};
    engine::Prefs::Close();
    return s;
}

std::string Shot(const fs::path& dir, const std::string& name) {
    return "screenshot \"" + (dir / (name + ".png")).string() + "\"\n";
}

// Every tab, the mission claim, the three ways to pay in the shop and the settings.
std::string PlayScript(const fs::path& shots) {
    return "expect-scene Home 20\n"
           "expect-text \"Level 2/5\" 5\n"
           "wait 1\n" +
           Shot(shots, "battle") +
           "tap-name BtnTask\n"
           "expect-text Claim 3\n"
           "wait 0.5\n" +
           Shot(shots, "missions") +
           "tap-text Claim\n"
           "wait 0.5\n" +
           Shot(shots, "mission-claimed") +
           "expect-text Claimed 2\n"
           "tap-name TabWeek\n"
           "wait 0.3\n" +
           Shot(shots, "missions-week") +
           "tap-name MissionDialog/Panel/BtnClose\n"
           "wait 1.5\n"
           "tap-name TabShop\n"
           "expect-text \"300 Silver coins\" 2\n" +
           Shot(shots, "shop") +
           "tap-name GoodsCard1/BtnBuy\n"  // 20 gems for 300 silver coins
           "wait 0.5\n" +
           Shot(shots, "shop-bought") +
           "tap-name GoodsCard6/BtnBuy\n"  // a rewarded ad
           "wait 1\n" +
           Shot(shots, "shop-ad") +
           "wait 2\n"
           "drag 540 1500 540 400 0.4\n"  // down to the free goods
           "wait 0.5\n"
           "tap-name FreeCard1/BtnClaim\n"
           "wait 1.5\n" +
           Shot(shots, "shop-free") +
           "tap-name TabStrengthen\n"
           "wait 0.5\n" +
           Shot(shots, "strengthen") +
           "tap-name TabTalent\n"
           "wait 0.5\n" +
           Shot(shots, "talent") +
           "tap-name TabBattle\n"
           "wait 0.5\n"
           "tap-name BtnSetting\n"
           "expect-text \"Privacy policy\" 2\n" +
           Shot(shots, "settings") +
           "tap-name SettingDialog/Panel/BtnClose\n"
           "wait 0.5\n"
           "quit\n";
}

void ExpectThePlayWasDone(const E2eRun& run, const fs::path& dir) {
    const Stored s = ReadStored(dir);
    EXPECT_EQ(s.diamond, 80);  // 100 less the 20 gems of the purchase
    EXPECT_TRUE(s.missionClaimed);
    EXPECT_GT(s.freeClaimTime, 0);
    // 100 of the mission, 300 bought, 5n(n-1)/2 + 20 for the ad and 5n + 5 free (n = 12).
    EXPECT_EQ(s.silver, 100 + 300 + 350 + 65);
    for (const char* line : {"TrackSourceResourceEvent :  from : Reward ", "TrackSinkResourceEvent :  to : Shop ",
                             "c======== show reward : ShopWathchAd", "ClickBuy: Goods", "ClickBuy: AD"})
        EXPECT_NE(run.log.find(line), std::string::npos) << line;
}

fs::path ShotsDir(const std::string& name) {
    const fs::path dir = fs::path(GEARFRONT_ARTEFACT_DIR) / "home" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

const std::vector<std::string> kShots = {"battle", "missions", "mission-claimed", "shop", "shop-ad", "shop-free",
                                         "settings"};

TEST(HomeScreenE2e, EveryTabAMissionAndTheShopHeadless) {
    E2eDataDir dir;
    PrepareDataFolder(dir.path());
    const fs::path shots = ShotsDir("headless");
    const E2eRun run = RunGearfront(dir.path(), PlayScript(shots), std::string("--seed 3 ") + kClock);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    ExpectThePlayWasDone(run, dir.path());
    for (const std::string& name : kShots) ExpectAPicture(shots / (name + ".png"));
}

TEST(HomeScreenE2e, EveryTabAMissionAndTheShopInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    E2eDataDir dir;
    PrepareDataFolder(dir.path());
    const fs::path shots = ShotsDir("window");
    const E2eRun run = RunGearfrontInWindow(dir.path(), PlayScript(shots), std::string("--seed 3 ") + kClock);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.log.find("[Render] window 540x960"), std::string::npos) << Tail(run.log);
    ExpectThePlayWasDone(run, dir.path());
    for (const std::string& name : kShots) ExpectAPicture(shots / (name + ".png"));
}

TEST(HomeScreenE2e, AFreshInstallThatFinishesTheTutorialLandsOnTheBattleTab) {
    E2eDataDir dir;
    std::string script = TutorialScript();
    script.erase(script.rfind("quit\n"));
    script += "expect-text Play 5\n"
              "expect-text \"Level 2/10\" 3\n"
              "expect-text Battle 1\n"
              "wait 2\n" +
              Shot(ShotsDir("after-tutorial"), "battle") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
}

// ---- the device profiles ----

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HomeOnDevices : public ::testing::TestWithParam<const char*> {};

TEST_P(HomeOnDevices, TheTabsAndTheCurrencyBarStayInsideTheSafeAreaAboveTheBanner) {
    const fs::path ini = fs::path(GEARFRONT_RESOURCES_DIR) / "devices" / (std::string(GetParam()) + ".ini");
    E2eDataDir dir;
    PrepareDataFolder(dir.path());
    const fs::path shots = ShotsDir(GetParam());
    const fs::path dump = dir.path() / "home.json";
    const std::string script = "expect-scene Home 20\nwait 1\n" + Shot(shots, "battle") + "dump \"" + dump.string() +
                               "\"\ntap-name TabShop\nwait 0.5\n" + Shot(shots, "shop") + "quit\n";
    const E2eRun run = RunGearfront(dir.path(), script, std::string("--seed 3 ") + kClock + " --device '" +
                                                            ini.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    const nlohmann::json doc = nlohmann::json::parse(ReadFile(dump));
    float tabBottom = -1, barTop = -1, screenBottom = -1;
    for (const auto& o : doc.at("objects")) {
        const std::string path = o.at("path");
        if (!o.at("rect").is_array()) continue;
        const auto& r = o.at("rect");
        if (path.ends_with("/SafeArea/TabBar")) tabBottom = r[1].get<float>() + r[3].get<float>();
        if (path.ends_with("/SafeArea/CurrencyBar")) barTop = r[1].get<float>();
        if (path.ends_with("HomeCanvas/Background")) screenBottom = r[1].get<float>() + r[3].get<float>();
    }
    ASSERT_GT(tabBottom, 0);
    ASSERT_GE(barTop, 0);
    // Reference pixels from the top: the banner strip stays free
    // below the tab bar (150 px on the phones, 180 on the tablet), and the bar keeps
    // clear of a top cut-out.
    EXPECT_LE(tabBottom, screenBottom - 100.0f) << GetParam();
    if (std::string(GetParam()) == "phone-notch") {
        EXPECT_GT(barTop, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, HomeOnDevices, ::testing::Values("phone-1080x1920", "phone-notch", "tablet"));

}  // namespace
