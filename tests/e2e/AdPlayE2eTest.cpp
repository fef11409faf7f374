// The game's ad placements played headless, as a player meets them, with the ad
// stand-in scripted by `ads fill|nofill|fail|close-early`: the revive, the doubled
// win reward, the interstitial on the way home and the home shop's rewarded goods. What the SDK saw is read from
// DATA_DIR/sdk/ads.jsonl, what analytics got from DATA_DIR/analytics.jsonl.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/AdPlayScripts.h"
#include "e2e/E2e.h"
#include "engine/device/StandInSupport.h"

namespace {

using Records = std::vector<nlohmann::ordered_json>;

Records Read(const std::filesystem::path& file) { return engine::StandIn::ReadJsonLines(file); }

// "name placement" of the ad stand-in's full-screen records, in order.
std::vector<std::string> FullScreen(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& r : Read(dir / "sdk" / "ads.jsonl")) {
        const std::string name = r["name"].get<std::string>();
        if (name.find("rewarded") == std::string::npos && name.find("interstitial") == std::string::npos) continue;
        if (name.rfind("load", 0) == 0 || name.find("loaded") != std::string::npos) continue;
        std::string line = name;
        if (r["params"].contains("placement")) line += " " + r["params"]["placement"].get<std::string>();
        if (r["params"].contains("early") && r["params"]["early"].get<bool>()) line += " early";
        out.push_back(line);
    }
    return out;
}

// "name format placement" of the kit's ad reports in analytics.jsonl.
std::vector<std::string> AdReports(const std::filesystem::path& dir, const std::string& format) {
    std::vector<std::string> out;
    for (const auto& r : Read(dir / "analytics.jsonl")) {
        const auto& p = r["params"];
        if (!p.is_object() || !p.contains("ad_platform") || p["ad_format"] != format) continue;
        std::string line = r["name"].get<std::string>();
        if (p.contains("ad_placement")) line += " " + p["ad_placement"].get<std::string>();
        out.push_back(line);
    }
    return out;
}

// The visible texts of a `dump`.
std::vector<std::string> Texts(const std::filesystem::path& dumpFile) {
    std::ifstream in(dumpFile);
    std::vector<std::string> texts;
    if (!in) return texts;
    const auto doc = nlohmann::ordered_json::parse(in, nullptr, false);
    if (doc.is_discarded()) return texts;
    for (const auto& o : doc["objects"])
        if (o.contains("text") && o["text"].is_string()) texts.push_back(o["text"].get<std::string>());
    return texts;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

const char* kWatchedAds = "PersistenceData_System.Int32_GameStatic_SumWatchAD";

// A play in a data folder with stored progress, on the fixed seed and clock.
E2eRun Play(const E2eDataDir& dir, int chapter, int level, const std::string& script) {
    if (chapter > 0) SeedProgress(dir.path(), chapter, level);
    return RunGearfront(dir.path(), ad_play::InDataDir(script, dir.path()), "--seed 3 --clock \"2026-03-10 10:00:00\"");
}

TEST(AdPlayE2e, TheReviveIsGrantedOnlyForARewardedAdWatchedToTheEnd) {
    E2eDataDir dir;
    const E2eRun run = Play(dir, 2, 2, ad_play::ReviveScript(0));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FullScreen(dir.path()),
              (std::vector<std::string>{"show_rewarded FailRevive", "rewarded_displayed FailRevive",
                                        "rewarded_revenue_paid FailRevive", "rewarded_hidden FailRevive early",
                                        "show_rewarded FailRevive", "rewarded_display_failed FailRevive",
                                        "show_rewarded FailRevive", "rewarded_displayed FailRevive",
                                        "rewarded_revenue_paid FailRevive", "rewarded_received_reward FailRevive",
                                        "rewarded_hidden FailRevive"}));
    // The value of both shown ads, the impression of the watched one only.
    EXPECT_EQ(AdReports(dir.path(), "rewarded"),
              (std::vector<std::string>{"bi_ad_value FailRevive", "ad_impression", "bi_ad_value FailRevive",
                                        "ad_impression", "bi_ad_impression FailRevive"}));
    // Revived: the fail dialog is gone and the level goes on in the next round's shop.
    const auto texts = Texts(dir.path() / "after-revive.json");
    ASSERT_FALSE(texts.empty());
    EXPECT_FALSE(Contains(texts, "Revive"));
    EXPECT_TRUE(Contains(texts, "Wave 3/3"));
    EXPECT_TRUE(Contains(texts, "Fight"));
    EXPECT_EQ(StoredInt(dir.path(), kWatchedAds), 1);
}

TEST(AdPlayE2e, TheDoubledWinRewardWaitsForAReloadWithTheLoadingDialog) {
    E2eDataDir dir;
    const E2eRun run = Play(dir, 0, 0, ad_play::DoubledWinScript(0));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FullScreen(dir.path()),
              (std::vector<std::string>{"show_rewarded WinDoubleClaim", "rewarded_displayed WinDoubleClaim",
                                        "rewarded_revenue_paid WinDoubleClaim",
                                        "rewarded_hidden WinDoubleClaim early", "rewarded_load_failed",
                                        "show_rewarded WinDoubleClaim", "rewarded_displayed WinDoubleClaim",
                                        "rewarded_revenue_paid WinDoubleClaim",
                                        "rewarded_received_reward WinDoubleClaim", "rewarded_hidden WinDoubleClaim"}));
    // The loading dialog was up while the next ad loaded.
    const auto loading = Texts(dir.path() / "loading.json");
    EXPECT_TRUE(std::any_of(loading.begin(), loading.end(),
                            [](const std::string& t) { return t.rfind("Loading", 0) == 0; }));
    EXPECT_EQ(AdReports(dir.path(), "rewarded").back(), "bi_ad_impression WinDoubleClaim");
    EXPECT_TRUE(Contains(AdReports(dir.path(), "rewarded"), "bi_ad_request_failed"));
    bool doubled = false;
    for (const auto& r : Read(dir.path() / "analytics.jsonl"))
        if (r["name"] == "bi_resource_event" && r["params"]["from"] == "Ads") doubled = true;
    EXPECT_TRUE(doubled);
    // Chapter 1: no interstitial on the way home.
    EXPECT_TRUE(AdReports(dir.path(), "interstitial").empty());
    EXPECT_EQ(StoredInt(dir.path(), kWatchedAds), 1);
}

TEST(AdPlayE2e, AWonLevelFromChapterTwoOnGoesHomeThroughTheInterstitial) {
    struct Case {
        const char* name;
        bool failDisplay;
        std::vector<std::string> sdk;
        std::vector<std::string> reports;
        int watched;
    };
    const Case cases[] = {
        {"shown",
         false,
         {"show_interstitial complete_wave", "interstitial_displayed complete_wave",
          "interstitial_revenue_paid complete_wave", "interstitial_hidden complete_wave"},
         {"bi_ad_impression complete_wave", "bi_ad_value complete_wave", "ad_impression"},
         1},
        {"failed to display", true, {"show_interstitial complete_wave", "interstitial_display_failed complete_wave"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eDataDir dir;
        const E2eRun run = Play(dir, 2, 1, ad_play::InterstitialScript(0, c.failDisplay));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(FullScreen(dir.path()), c.sdk);
        EXPECT_EQ(AdReports(dir.path(), "interstitial"), c.reports);
        EXPECT_EQ(StoredInt(dir.path(), kWatchedAds), c.watched);
    }
}

TEST(AdPlayE2e, TheShopsRewardedGoodsAreGrantedForEachAdWatched) {
    E2eDataDir dir;
    const E2eRun run = Play(dir, 2, 2, ad_play::ShopAdScript(0));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FullScreen(dir.path()),
              (std::vector<std::string>{
                  "show_rewarded ShopWathchAd", "rewarded_displayed ShopWathchAd", "rewarded_revenue_paid ShopWathchAd",
                  "rewarded_hidden ShopWathchAd early", "show_rewarded ShopWathchAd",
                  "rewarded_display_failed ShopWathchAd", "show_rewarded ShopWathchAd",
                  "rewarded_displayed ShopWathchAd", "rewarded_revenue_paid ShopWathchAd",
                  "rewarded_received_reward ShopWathchAd", "rewarded_hidden ShopWathchAd", "rewarded_load_failed",
                  "show_rewarded ShopWathchAd", "rewarded_displayed ShopWathchAd", "rewarded_revenue_paid ShopWathchAd",
                  "rewarded_received_reward ShopWathchAd", "rewarded_hidden ShopWathchAd"}));
    const auto loading = Texts(dir.path() / "loading.json");
    EXPECT_TRUE(std::any_of(loading.begin(), loading.end(),
                            [](const std::string& t) { return t.rfind("Loading", 0) == 0; }));
    EXPECT_EQ(StoredInt(dir.path(), "PersistenceData_System.Int32_AppCurrencyModel_SilverCoin"), 2 * 350);
    EXPECT_EQ(StoredInt(dir.path(), kWatchedAds), 2);
    std::vector<std::string> impressions;
    for (const auto& line : AdReports(dir.path(), "rewarded"))
        if (line.rfind("bi_ad_impression", 0) == 0) impressions.push_back(line);
    EXPECT_EQ(impressions, (std::vector<std::string>{"bi_ad_impression ShopWathchAd", "bi_ad_impression ShopWathchAd"}));
}

// The banner follows the game: the placement of the round's phase while the shop
// and the fight show, hidden on the way home.
TEST(AdPlayE2e, TheBannerCarriesThePlacementOfEachPhase) {
    E2eDataDir dir;
    const E2eRun run = Play(dir, 2, 1, ad_play::InterstitialScript(0, false));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> banner;
    for (const auto& r : Read(dir.path() / "sdk" / "ads.jsonl")) {
        const std::string name = r["name"].get<std::string>();
        if (name == "set_banner_placement") banner.push_back(r["params"]["placement"].get<std::string>());
        if (name == "show_banner" || name == "hide_banner") banner.push_back(name);
    }
    ASSERT_GE(banner.size(), 6u);
    EXPECT_EQ(banner[0], "banner_all");
    EXPECT_TRUE(Contains(banner, "Backpackphase"));
    EXPECT_TRUE(Contains(banner, "Battlephase"));
    EXPECT_EQ(banner.back(), "hide_banner");
    EXPECT_EQ(AdReports(dir.path(), "banner").front(), "bi_ad_impression banner_all");
}

}  // namespace
