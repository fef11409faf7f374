#pragma once
// Without a display, a script or a frame count nobody would play or watch the game:
// it then plays the first level through the tutorial's own steps headless
// (resources/scripts/first-level.txt) in a fresh data folder of its own, says what
// happened and where the data and a screenshot of the win are, and exits.
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/script/Script.h"

class HeadlessDemo {
public:
    static bool Wanted(const GameOptions& options, bool hasDisplay);
    // DATA_DIR/headless-demo, emptied and made afresh (0700); the player's own data stays untouched.
    static std::filesystem::path PrepareDataDir(const std::filesystem::path& playerDataDir);
    // The tutorial's steps, with a screenshot of the win taken into the folder.
    static bool LoadScript(const std::filesystem::path& folder, std::vector<engine::ScriptCommand>& commands,
                           std::string& reason);
    static std::filesystem::path ScreenshotPath(const std::filesystem::path& folder);

    // Run each frame: follows the battle's rounds and its result.
    void Watch();
    // The summary: rounds, result, the data folder and the screenshot.
    void Report(int exitCode, const std::string& failure, const std::filesystem::path& folder) const;

private:
    int rounds_ = 0;    // the highest round begun
    int roundMax_ = 0;  // rounds of the level
    bool won_ = false;
    bool lost_ = false;
};
