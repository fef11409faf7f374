/*
 * Prepares and reports an unattended playthrough of the first level. The data folder is made
 * first, since the loaded script has that folder's screenshot path written into it. While the
 * script runs, Watch samples the battle state each frame and keeps what it saw, and Report turns
 * those values into log lines at the end.
 */
#include "app/HeadlessDemo.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"

namespace fs = std::filesystem;

bool HeadlessDemo::Wanted(const GameOptions& options, bool hasDisplay) {
    // Any one of a display, a script, a frame count or a named scene turns the demo off.
    return !hasDisplay && options.script.empty() && !options.hasFrames && options.scene.empty();
}

fs::path HeadlessDemo::PrepareDataDir(const fs::path& playerDataDir) {
    const fs::path folder = playerDataDir / "headless-demo";
    std::error_code ec;
    // Clears only this subfolder, never its parent. The error code overload does not throw, and a
    // folder that does not exist yet is no error.
    fs::remove_all(folder, ec);
    engine::Paths::MakePrivateDirectory(folder);
    return folder;
}

fs::path HeadlessDemo::ScreenshotPath(const fs::path& folder) { return folder / "first-level-win.png"; }

bool HeadlessDemo::LoadScript(const fs::path& folder, std::vector<engine::ScriptCommand>& commands,
                              std::string& reason) {
    const fs::path file = engine::Paths::ResourcesDir() / "scripts" / "first-level.txt";
    std::ifstream in(file);
    if (!in) {
        reason = "cannot read the first level's steps " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The "win" mark is filled in before parsing, so the parser sees an ordinary command such as
    // screenshot "/data/headless-demo/first-level-win.png". The quotes keep a path with spaces in
    // one piece.
    const std::string script =
        engine::FillScriptMarks(text.str(), {{"win", "screenshot \"" + ScreenshotPath(folder).string() + "\"\n"}});
    engine::ScriptParseError error;
    if (!engine::ParseScript(script, commands, error)) {
        reason = file.string() + ":" + std::to_string(error.line) + ": " + error.reason;
        return false;
    }
    return true;
}

void HeadlessDemo::Watch() {
    // Frames can pass before the App exists, and Instance is not touched until it does.
    if (!App::IsCreated()) return;
    const InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    switch (game.GameState) {
        case GameLevelState::Playing:
            // Keeps the highest round seen, so a later lower value, as after a restart, does not
            // reduce it.
            rounds_ = std::max(rounds_, game.NowLevelModel().round);
            roundMax_ = game.GetNowLevelRoundMax();
            break;
        // The results latch: once set, they survive the state moving on after the battle.
        case GameLevelState::Win: won_ = true; break;
        case GameLevelState::Fail: lost_ = true; break;
        default: break;
    }
}

void HeadlessDemo::Report(int exitCode, const std::string& failure, const fs::path& folder) const {
    using engine::Log;
    Log::Info("No display, script or frame count: the first level was played headless by the tutorial's own steps.");
    // A win takes precedence, so a loss followed by a won retry is reported as "won".
    const std::string result = won_ ? "won" : lost_ ? "lost" : "not finished";
    Log::Info("  rounds: " + std::to_string(rounds_) + " of " + std::to_string(roundMax_) + " played, result: " + result);
    if (exitCode != 0) Log::Info("  the steps stopped: " + failure);
    Log::Info("  data folder: " + folder.string() + " (the log is logs/gearfront.log)");
    std::error_code ec;
    const fs::path shot = ScreenshotPath(folder);
    // The line appears only if the file is really there, as a run that stopped before the win may
    // have taken no picture.
    if (fs::exists(shot, ec)) Log::Info("  screenshot of the win: " + shot.string());
    Log::Info("  to play in a window, run where a display is available, or under Xvfb: xvfb-run -a ./run.sh");
}
