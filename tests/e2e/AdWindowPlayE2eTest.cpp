// The game's ad placements (revive, doubled win reward, interstitial on the way
// home, the home shop's rewarded goods) played in a window under Xvfb with the stand-in's
// placeholder ads, which stay up 1.5 s and then close by themselves (a rewarded
// one with its reward after 1 s, unless `ads close-early` said otherwise). The
// screenshots (home, round shop with the banner, an ad up, the loading dialog)
// are kept in the build folder's e2e-artefacts/ for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestPaths.h"
#include "e2e/AdPlayScripts.h"
#include "e2e/E2e.h"
#include "engine/device/StandInSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr double kAdSeconds = 1.5;

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

void UsePlaceholderAds(const fs::path& dataDir) {
    fs::create_directories(dataDir / "stand-ins");
    std::ofstream(dataDir / "stand-ins" / "ads.json") << R"({"show_duration_s": 1.5, "reward_after_s": 1.0})";
}

ad_play::Shots ShotsIn(const std::string& play, std::initializer_list<std::string ad_play::Shots::*> kept) {
    const fs::path artefacts = GEARFRONT_ARTEFACT_DIR;
    fs::create_directories(artefacts);
    ad_play::Shots shots;
    const std::pair<std::string ad_play::Shots::*, const char*> names[] = {
        {&ad_play::Shots::home, "home"}, {&ad_play::Shots::shop, "shop"}, {&ad_play::Shots::adUp, "ad"},
        {&ad_play::Shots::loading, "loading"}, {&ad_play::Shots::end, "end"}};
    for (auto field : kept)
        for (const auto& [f, name] : names)
            if (f == field) {
                shots.*field = (artefacts / ("window-ads-" + play + "-" + name + ".png")).string();
                fs::remove(shots.*field);
            }
    return shots;
}

int Count(const fs::path& dir, const std::string& name, const std::string& placement) {
    int n = 0;
    for (const auto& r : engine::StandIn::ReadJsonLines(dir / "sdk" / "ads.jsonl"))
        if (r["name"] == name && r["params"].value("placement", "") == placement) ++n;
    return n;
}

void ExpectPictures(const ad_play::Shots& shots) {
    for (const std::string* path : {&shots.home, &shots.shop, &shots.adUp, &shots.loading, &shots.end})
        if (!path->empty()) ExpectAPicture(*path);
}

TEST(AdWindowPlayE2e, TheReviveWithThePlaceholderAds) {
    if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    using S = ad_play::Shots;
    const S shots = ShotsIn("revive", {&S::home, &S::shop, &S::adUp, &S::end});
    E2eDataDir dir;
    SeedProgress(dir.path(), 2, 2);
    UsePlaceholderAds(dir.path());
    const E2eRun run = RunGearfrontInWindow(dir.path(), ad_play::InDataDir(ad_play::ReviveScript(kAdSeconds, shots), dir.path()));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_NE(run.log.find("[Render] window 540x960"), std::string::npos) << Tail(run.log);
    EXPECT_EQ(Count(dir.path(), "show_rewarded", "FailRevive"), 3);
    EXPECT_EQ(Count(dir.path(), "rewarded_received_reward", "FailRevive"), 1);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_GameStatic_SumWatchAD"), 1);
    ExpectPictures(shots);
}

TEST(AdWindowPlayE2e, TheDoubledWinRewardWithThePlaceholderAds) {
    if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    using S = ad_play::Shots;
    const S shots = ShotsIn("double", {&S::loading, &S::home});
    E2eDataDir dir;
    UsePlaceholderAds(dir.path());
    const E2eRun run =
        RunGearfrontInWindow(dir.path(), ad_play::InDataDir(ad_play::DoubledWinScript(kAdSeconds, shots), dir.path()));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(Count(dir.path(), "show_rewarded", "WinDoubleClaim"), 2);
    EXPECT_EQ(Count(dir.path(), "rewarded_received_reward", "WinDoubleClaim"), 1);
    ExpectPictures(shots);
}

TEST(AdWindowPlayE2e, TheInterstitialOnTheWayHomeWithThePlaceholderAds) {
    if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    using S = ad_play::Shots;
    const S shots = ShotsIn("interstitial", {&S::shop, &S::adUp, &S::end});
    E2eDataDir dir;
    SeedProgress(dir.path(), 2, 1);
    UsePlaceholderAds(dir.path());
    const E2eRun run = RunGearfrontInWindow(dir.path(), ad_play::InterstitialScript(kAdSeconds, false, shots));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(Count(dir.path(), "show_interstitial", "complete_wave"), 1);
    EXPECT_EQ(Count(dir.path(), "interstitial_hidden", "complete_wave"), 1);
    ExpectPictures(shots);
}

TEST(AdWindowPlayE2e, TheShopsRewardedGoodsWithThePlaceholderAds) {
    if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    using S = ad_play::Shots;
    const S shots = ShotsIn("shop", {&S::shop, &S::adUp, &S::loading, &S::end});
    E2eDataDir dir;
    SeedProgress(dir.path(), 2, 2);
    UsePlaceholderAds(dir.path());
    const E2eRun run = RunGearfrontInWindow(dir.path(), ad_play::InDataDir(ad_play::ShopAdScript(kAdSeconds, shots), dir.path()));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    EXPECT_EQ(Count(dir.path(), "show_rewarded", "ShopWathchAd"), 4);
    EXPECT_EQ(Count(dir.path(), "rewarded_received_reward", "ShopWathchAd"), 2);
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_AppCurrencyModel_SilverCoin"), 2 * 350);
    ExpectPictures(shots);
}

}  // namespace
