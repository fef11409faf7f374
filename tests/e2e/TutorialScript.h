#pragma once
// The first level played as the tutorial leads a new player: the shop's guided
// drags, the fights, the chest, the merge and the reroll, to the win dialog and
// its Collect, then the home screen. Shared by the headless and the window play
// tests and by the level benchmark.
#include <string>

// Screenshots taken on the way when a path is given: the first shop, the last
// round ten seconds into its fight (soldiers and enemies meet on the lane),
// and the win dialog.
struct TutorialShots {
    std::string shop;
    std::string midRound;
    std::string winDialog;
};

inline std::string TutorialScript(const TutorialShots& shots = {}) {
    auto shot = [](const std::string& path) { return path.empty() ? std::string() : "screenshot \"" + path + "\"\n"; };
    // Drags go by name: the shop's guided slot Slot1 and the board's cells Place_ROW_COL.
    return "expect-scene Game 15\n"
           "wait 2\n" +
           shot(shots.shop) +
           "drag-name Slot1 Place_1_3 0.6\n"  // guide 0: slot 1 to (1, 3)
           "wait 0.6\n"
           "expect-text Fight 2\n"
           "tap-name BtnFight\n"
           "expect-text \"Wave 2/4\" 120\n"
           "wait 4\n"
           "drag-name Slot1 Place_1_4 0.6\n"  // guide 1: slot 1 to (1, 4)
           "wait 0.6\n"
           "drag-name Place_1_4 Place_1_3 0.6\n"  // (1, 4) to (1, 3): an exchange
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text \"Wave 3/4\" 120\n"
           "wait 4\n"
           "drag-name Slot1 Place_2_2 0.6\n"  // guide 2: slot 1 to (2, 2)
           "wait 0.6\n"
           "drag-name Place_1_4 Place_2_3 0.6\n"  // (1, 4) to (2, 3)
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text Claim 120\n"  // the third round has a chest
           "wait 1\n"
           "tap-name BtnClaim\n"
           "expect-text \"Wave 4/4\" 60\n"
           "wait 4\n"
           "drag-name Slot1 Place_2_2 0.6\n"  // guide 3: slot 1 onto (2, 2): a merge
           "wait 0.6\n"
           "expect-text Reroll 2\n"
           "tap-name BtnReroll\n"
           "wait 0.5\n"
           "expect-text Fight 2\n"  // the tutorial is over: the whole shop again
           "tap-name BtnFight\n" +
           (shots.midRound.empty() ? std::string() : "wait 10\n" + shot(shots.midRound)) +
           "expect-text Victory! 120\n"
           "wait 1\n" +
           shot(shots.winDialog) +
           "tap-text Collect\n"
           "expect-scene Home 20\n"
           "quit\n";
}

// The same first level up to its last shop with the whole offer (after the
// reroll), played by object names instead of reference pixels, so that it runs on
// any device profile: slot 1 of the shop and the board's cells "Place_ROW_COL".
inline std::string TutorialScriptByNames() {
    return "expect-scene Game 15\n"
           "wait 2\n"
           "drag-name Slot1 Place_1_3 0.6\n"
           "wait 0.6\n"
           "expect-text Fight 2\n"
           "tap-name BtnFight\n"
           "expect-text \"Wave 2/4\" 120\n"
           "wait 4\n"
           "drag-name Slot1 Place_1_4 0.6\n"
           "wait 0.6\n"
           "drag-name Place_1_4 Place_1_3 0.6\n"
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text \"Wave 3/4\" 120\n"
           "wait 4\n"
           "drag-name Slot1 Place_2_2 0.6\n"
           "wait 0.6\n"
           "drag-name Place_1_4 Place_2_3 0.6\n"
           "wait 0.6\n"
           "tap-name BtnFight\n"
           "expect-text Claim 120\n"
           "wait 1\n"
           "tap-name BtnClaim\n"
           "expect-text \"Wave 4/4\" 60\n"
           "wait 4\n"
           "drag-name Slot1 Place_2_2 0.6\n"  // a merge
           "wait 0.6\n"
           "expect-text Reroll 2\n"
           "tap-name BtnReroll\n"
           "wait 0.5\n"
           "expect-text Fight 2\n";
}
