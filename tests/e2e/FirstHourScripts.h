#pragma once
// A new player's first hour, as scripts: the home taps by name and the battle
// levels played shop by shop. A level's play is the purchases of each round's
// shop, "SLOT:RC" for a drag of shop slot SLOT onto the board cell Place_R_C (a
// drop on a twin number gear merges it). The purchases were chosen by a player
// who buys soldiers next to the power gear and number gears next to soldiers; on
// the fixed seed and clock each play meets the same offers every time. The round
// structure (which rounds end in a chest, which is the last) comes from the
// shipped level table. Shared by the headless and the window plays.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"

namespace first_hour {

struct LevelPlay {
    int chapter = 0, level = 0;
    std::vector<std::string> shops;  // one per round
};

inline std::string Wait(double seconds) {
    std::ostringstream out;
    out << "wait " << seconds << "\n";
    return out.str();
}
inline std::string Tap(const std::string& name, double wait) { return "tap-name " + name + "\n" + Wait(wait); }
inline std::string Shot(const std::string& path) {
    return path.empty() ? std::string() : "screenshot \"" + path + "\"\n";
}

// Whether each round of the level ends with a chest, from the shipped level table.
inline std::vector<bool> ChestRounds(int chapter, int level) {
    std::ifstream in(std::string(GEARFRONT_RESOURCES_DIR) + "/tables/LevelConfig.json");
    const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::pair<int, bool>> rounds;
    if (rows.is_array())
        for (const auto& r : rows)
            if (r.value("chapter", 0) == chapter && r.value("level", 0) == level)
                rounds.emplace_back(r.value("round", 0), r.contains("chestRewardDatas") &&
                                                             r["chestRewardDatas"].is_array() &&
                                                             !r["chestRewardDatas"].empty());
    std::sort(rounds.begin(), rounds.end());
    std::vector<bool> chests;
    for (const auto& [round, chest] : rounds) chests.push_back(chest);
    return chests;
}

// From the home screen's Play button to the level's win dialog, collected, back
// home. `winShot` is taken over the win dialog when given.
inline std::string PlayLevel(const LevelPlay& play, const std::string& winShot = "") {
    const std::vector<bool> chests = ChestRounds(play.chapter, play.level);
    std::string s = "tap-name BtnPlay\nexpect-scene Game 20\nwait 2\n";
    const size_t rounds = chests.size();
    for (size_t r = 0; r < rounds; ++r) {
        std::istringstream moves(r < play.shops.size() ? play.shops[r] : std::string());
        for (std::string move; moves >> move;)
            if (move.size() == 4 && move[1] == ':')
                s += std::string("drag-name Slot") + move[0] + " Place_" + move[2] + "_" + move[3] + " 0.6\nwait 0.6\n";
        s += "tap-name BtnFight\nwait 1\n";
        if (chests[r]) s += "expect-text Claim 200\nwait 1\ntap-name BtnClaim\n";
        if (r + 1 == rounds)
            s += "expect-text Victory! 200\nwait 1\n";
        else
            s += "expect-text \"Wave " + std::to_string(r + 2) + "/" + std::to_string(rounds) + "\" 200\nwait 3\n";
    }
    return s + Shot(winShot) + "tap-text Collect\nexpect-scene Home 20\n";
}

constexpr const char* kMelee = "TroopStrip_Melee/LevelUpBtn";
constexpr const char* kArrow = "TroopStrip_Arrow/LevelUpBtn";
constexpr const char* kSpear = "TroopStrip_Spear/LevelUpBtn";
inline std::string Talent(int row, int cell) {
    return "TalentNode" + std::to_string(row) + "/TalentSmallNode" + std::to_string(cell) + "/UnlockPanel/ClaimBtn";
}

// A troop level bought on the open strengthen tab (the grade-up popups play out).
inline std::string Upgrade(const char* troop) { return Tap(troop, 4); }

}  // namespace first_hour
