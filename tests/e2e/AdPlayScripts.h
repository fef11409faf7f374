#pragma once
// The plays of the game's ad placements, shared by the headless and the window
// tests: the revive after a lost level, the doubled win reward, the interstitial
// on the way home after a won level and the home shop's rewarded goods. Each takes screenshots on the
// way when their paths are given, and `dump`s the screen where a test checks it.
//
// Timing: `adSeconds` is how long a full-screen ad stays up (0 headless, where the
// stand-in closes it on the next frame; the window's placeholder ads close by
// themselves after the seconds set in DATA_DIR/stand-ins/ads.json).
#include <filesystem>
#include <string>

#include "e2e/TutorialScript.h"
#include "engine/prefs/Prefs.h"

// The stored progress of a player past the tutorial and the home guide, at a chapter and level.
// From chapter 2 on the player has spent what chapter 1 left on melee levels and
// talents, as a guided player has (the chapter's enemies call for it).
inline void SeedProgress(const std::filesystem::path& dataDir, int chapter, int level) {
    engine::Prefs::Open(dataDir / "prefs.sqlite");
    engine::Prefs::SetInt("PersistenceData_System.Boolean_InGameGuideSystem_firstLevelGuideFinish", 1);
    engine::Prefs::SetInt("PersistenceData_System.Int32_InGameSystem_UnlockChapter", chapter);
    engine::Prefs::SetInt("PersistenceData_System.Int32_InGameSystem_UnlockLevel", level);
    engine::Prefs::SetInt("PersistenceData_System.Int32_GuideUISystem_GuideID", 15);
    if (chapter >= 2) {
        engine::Prefs::SetInt("PersistenceData_System.Int32_Solider_Level_Melee", 9);
        engine::Prefs::SetInt("PersistenceData_System.Int32_TalentSystemModel_DamageBuff", 2);
        engine::Prefs::SetInt("PersistenceData_System.Int32_TalentSystemModel_HealthBuff", 4);
        engine::Prefs::SetInt("PersistenceData_System.Int32_TalentSystemModel_DefenseBuff", 1);
    }
    engine::Prefs::Close();
}

// A stored int of the player's preferences (0 when never stored).
inline int StoredInt(const std::filesystem::path& dataDir, const std::string& key) {
    engine::Prefs::Open(dataDir / "prefs.sqlite");
    const int value = engine::Prefs::GetInt(key, 0);
    engine::Prefs::Close();
    return value;
}

namespace ad_play {

inline std::string Shot(const std::string& path) {
    return path.empty() ? std::string() : "screenshot \"" + path + "\"\n";
}
inline std::string Wait(double seconds) { return "wait " + std::to_string(seconds) + "\n"; }

struct Shots {
    std::string home;      // the home screen
    std::string shop;      // the round shop, with the banner below it
    std::string adUp;      // a full-screen ad on screen
    std::string loading;   // the loading dialog while the rewarded ad loads
    std::string end;       // after the play
};

// From the home screen into the level; in the first shop.
inline std::string FromHomeIntoTheLevel(const Shots& shots) {
    return "expect-scene Home 20\n"
           "wait 1\n" +
           Shot(shots.home) +
           "tap-name BtnPlay\n"
           "expect-scene Game 20\n"
           "wait 2\n" +
           Shot(shots.shop);
}

// Chapter 2 level 2, lost: two rounds fought without a gear bought. The fail
// dialog's revive is tapped three times: closed early (no revive), failed to
// display (no revive), watched (the level goes on).
inline std::string ReviveScript(double adSeconds, const Shots& shots = {}) {
    const std::string settle = Wait(adSeconds + 2);
    return FromHomeIntoTheLevel(shots) +
           "tap-name BtnFight\n"
           "wait 1\n"
           "tap-text Continue\n"  // none of the gears fights: fight anyway
           "expect-text \"Wave 2/3\" 200\n"
           "wait 2\n"
           "tap-name BtnFight\n"
           "wait 1\n"
           "tap-text Continue\n"
           "expect-text Revive 200\n"
           "wait 1\n"
           "ads close-early\n"
           "tap-name BtnRevive\n" +
           Wait(adSeconds * 0.5) + Shot(shots.adUp) + settle +
           "expect-text Revive 2\n"
           "ads fail\n"
           "tap-name BtnRevive\n" +
           settle +
           "expect-text Revive 2\n"
           "tap-name BtnRevive\n" +
           settle + Shot(shots.end) +
           "dump \"$DATA/after-revive.json\"\n"
           "quit\n";
}

// The tutorial level won; "Collect x2" is tapped twice: the first ad is closed
// early and its reload fails, so the second tap waits for the next one with the
// loading dialog, watches it and goes home with the doubled reward.
inline std::string DoubledWinScript(double adSeconds, const Shots& shots = {}) {
    std::string script = TutorialScript();
    const std::string collect = "tap-text Collect\n";
    const auto at = script.find(collect);
    if (at == std::string::npos) return script;
    const std::string doubled = "ads nofill\n"
                                "ads close-early\n"
                                "tap-name BtnCollectDouble\n" +
                                Wait(adSeconds + 0.5) +
                                "expect-text \"Collect x2\" 2\n"
                                "tap-name BtnCollectDouble\n"
                                "wait 0.5\n" +
                                Shot(shots.loading) + "dump \"$DATA/loading.json\"\n";
    script.replace(at, collect.size(), doubled);
    const std::string home = "expect-scene Home 20\n";
    const auto end = script.rfind(home);
    if (end != std::string::npos) script.insert(end + home.size(), "wait 1\n" + Shot(shots.home));
    return script;
}

// Chapter 2 level 1 won with the gears the fixed seed's shops offer, collected
// without the double: on the way home the interstitial "complete_wave" shows.
// With `failDisplay` the interstitial fails to display instead.
inline std::string InterstitialScript(double adSeconds, bool failDisplay, const Shots& shots = {}) {
    return FromHomeIntoTheLevel(shots) +
           "drag-name Slot0 Place_2_3 0.6\n"
           "wait 0.6\n"
           "drag-name Slot1 Place_3_3 0.6\n"
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text \"Wave 2/3\" 200\n"
           "wait 3\n"
           "drag-name Slot0 Place_1_1 0.6\n"
           "wait 0.6\n"
           "drag-name Slot1 Place_1_3 0.6\n"
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text \"Wave 3/3\" 200\n"
           "wait 3\n"
           "drag-name Slot0 Place_2_1 0.6\n"
           "wait 0.6\n"
           "drag-name Slot1 Place_3_2 0.6\n"
           "wait 0.6\n"
           "drag-name Slot2 Place_0_2 0.6\n"
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text Claim 200\n"
           "wait 1\n"
           "tap-name BtnClaim\n"
           "expect-text Victory! 30\n"
           "wait 1\n" +
           std::string(failDisplay ? "ads fail\n" : "") +
           "tap-name BtnCollect\n"
           "expect-scene Home 20\n" +
           Wait(adSeconds * 0.5) + Shot(shots.adUp) + Wait(adSeconds + 1) + Shot(shots.end) + "quit\n";
}

// The home shop's rewarded goods (300 silver coins' card six, "ShopWathchAd"),
// asked for four times: closed early and failed to display (nothing granted),
// watched with its reload failing, and then waited for with the loading dialog
// and watched again. Progress chapter 2 level 2 makes each ad worth 350 coins.
inline std::string ShopAdScript(double adSeconds, const Shots& shots = {}) {
    const std::string settle = Wait(adSeconds + 1.5);
    return "expect-scene Home 20\n"
           "wait 1\n" +
           Shot(shots.home) +
           "tap-name TabShop\n"
           "wait 1\n" +
           Shot(shots.shop) +
           "ads close-early\n"
           "tap-name GoodsCard6/BtnBuy\n" +
           Wait(adSeconds * 0.5) + Shot(shots.adUp) + settle +
           "ads fail\n"
           "tap-name GoodsCard6/BtnBuy\n" +
           settle +
           "ads nofill\n"
           "tap-name GoodsCard6/BtnBuy\n" +
           Wait(adSeconds + 0.5) +
           "tap-name GoodsCard6/BtnBuy\n"
           "wait 0.5\n" +
           Shot(shots.loading) + "dump \"$DATA/loading.json\"\n" + Wait(adSeconds + 4) + Shot(shots.end) +
           "quit\n";
}

// The script with the data folder's path put in for $DATA.
inline std::string InDataDir(std::string script, const std::filesystem::path& dataDir) {
    for (size_t at = script.find("$DATA"); at != std::string::npos; at = script.find("$DATA"))
        script.replace(at, 5, dataDir.string());
    return script;
}

}  // namespace ad_play
