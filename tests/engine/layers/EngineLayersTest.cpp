// The engine's folders form layers: a folder includes only folders of layers
// below it, and never the game. The order, bottom first:
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

// A folder's position in this list is its rank. Folders on one line share a rank and may not
// include each other, because the check asks for a strictly lower one: math may include log, but
// not formats.
const std::vector<std::vector<std::string>>& Layers() {
    static const std::vector<std::vector<std::string>> layers{
        {"context"},
        {"log"},
        {"math", "formats", "clock", "script"},
        {"runtime"},
        {"scene"},
        {"device"},
        {"resources", "prefs"},
        {"render"},
        {"audio", "physics", "net"},
        {"gui"},
        {"ui"},
        {"tween"},
        {"sdk"},
        {"devscreens"},
    };
    return layers;
}

// The game's folders and the other top-level folders of the tree.
const std::set<std::string>& OutsideEngine() {
    // The name ui exists on both sides. A path starting with ui/ means the game's folder, while
    // the engine's is reached through engine/ui/.
    static const std::set<std::string> outside{"core",  "ui",   "battle", "home", "services", "accounts",
                                               "devtools", "shell", "app", "tests", "bench", "tools"};
    return outside;
}

// parent_path drops the last component, so the macro has to name the test folder without a
// trailing slash.
fs::path EngineDir() { return fs::path(GEARFRONT_TEST_DIR).parent_path() / "engine"; }

std::map<std::string, int> LayerOf() {
    std::map<std::string, int> rank;
    for (size_t i = 0; i < Layers().size(); ++i)
        for (const std::string& folder : Layers()[i]) rank[folder] = static_cast<int>(i);
    return rank;
}

struct Include {
    std::string file;
    int line;
    std::string path;
};

// Works line by line and does not evaluate conditions, so an include inside an #if counts either
// way. Angle-bracket includes are skipped. A file that cannot be opened gives an empty list.
std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, quoted)) out.push_back({file.string(), line, m[1]});
    }
    return out;
}

// Without this a new folder would escape the layer check, which skips folders that have no rank.
TEST(EngineLayers, EveryEngineFolderHasALayer) {
    const auto rank = LayerOf();
    for (const auto& entry : fs::directory_iterator(EngineDir())) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(rank.count(entry.path().filename().string()))
            << "engine/" << entry.path().filename().string() << " is in no layer of this test";
    }
}

TEST(EngineLayers, AFolderIncludesOnlyFoldersBelowItAndNoGameCode) {
    const auto rank = LayerOf();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(EngineDir())) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
        // The first path component below engine/, so files in nested folders count for their top
        // folder. gui/parts/A.h would give gui.
        const std::string folder = fs::relative(file, EngineDir()).begin()->string();
        const auto own = rank.find(folder);
        if (own == rank.end()) continue;  // reported by the test above
        for (const Include& inc : IncludesOf(file)) {
            ++checked;
            // For engine/log/Log.h, first is engine, rest is log/Log.h and target is log.
            const std::string first = inc.path.substr(0, inc.path.find('/'));
            const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.path + "\"";
            if (inc.path.find('/') == std::string::npos) continue;  // beside it, in its own folder
            // Other prefixes, such as those of third-party libraries, pass when they are not in
            // the list.
            if (first != "engine") {
                EXPECT_FALSE(OutsideEngine().count(first)) << where << ": the engine never includes the game";
                continue;
            }
            const std::string rest = inc.path.substr(first.size() + 1);
            const std::string target = rest.substr(0, rest.find('/'));
            if (target == folder) continue;
            const auto other = rank.find(target);
            // Must be an ASSERT: the next check dereferences the iterator, which is not allowed at
            // end().
            ASSERT_NE(other, rank.end()) << where << ": no such engine folder";
            EXPECT_LT(other->second, own->second) << where << ": engine/" << target << " is not below engine/" << folder;
        }
    }
    // Guards against passing without having looked at anything, for instance if the pattern
    // stopped matching. Includes within the same folder are counted too.
    EXPECT_GT(checked, 100);
}

}  // namespace
