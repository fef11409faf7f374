// A long headless session: more than half an hour of game time at chapter 2 level 2,
// round after round. Each pass visits the home screen (settings, the shop, talent
// and battle tabs, the missions), plays the level (a gear bought, placed and sold),
// loses it, revives through a rewarded ad, loses again and collects. What the run
// leaves must stay bounded: the process's memory after its warm-up, the log and
// the stored preferences. The figures are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "e2e/AdPlayScripts.h"
#include "e2e/E2e.h"

namespace fs = std::filesystem;

namespace {

// One pass: the home screen's tabs and dialogs, then the level lost twice (once
// revived by a watched ad), collected back home.
const char* const kPass =
    "expect-scene Home 30\n"
    "wait 1\n"
    "tap-name BtnSetting\n"
    "wait 1\n"
    "tap-name BtnClose\n"
    "wait 1\n"
    "tap-name TabShop\n"
    "wait 1\n"
    "tap-name TabTalent\n"
    "wait 1\n"
    "tap-name TabBattle\n"
    "wait 1\n"
    "tap-name BtnTask\n"
    "wait 1\n"
    "tap-name BtnClose\n"
    "wait 1\n"
    "tap-name BtnPlay\n"
    "expect-scene Game 20\n"
    "wait 2\n"
    "drag-name Slot0 Place_3_5 0.6\n"  // the first shop's soldier, on a cell no power gear drives
    "wait 0.6\n"
    "tap-name BtnFight\n"
    "wait 1\n"
    "tap-text Continue\n"  // none of the gears fights: fight anyway
    "expect-text \"Wave 2/3\" 200\n"
    "wait 2\n"
    "drag-name Place_3_5 RecyclePanel 0.6\n"  // sold again
    "wait 0.6\n"
    "tap-name BtnFight\n"
    "wait 1\n"
    "tap-text Continue\n"
    "expect-text Revive 200\n"
    "wait 1\n"
    "tap-name BtnRevive\n"
    "wait 3\n"
    "expect-text \"Wave 3/3\" 5\n"
    "wait 2\n"
    "tap-name BtnFight\n"
    "wait 2\n"
    "tap-text Continue\n"
    "expect-text Defeated 300\n"  // the boss walks through
    "wait 1\n"
    "tap-name BtnCollect\n";

constexpr int kPasses = 20;  // about 41 minutes of game time

uintmax_t SizeOr0(const fs::path& p) {
    std::error_code ec;
    const uintmax_t n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

// Every file under the folder whose name starts with the prefix.
uintmax_t SizeOfAll(const fs::path& dir, const std::string& prefix) {
    uintmax_t total = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind(prefix, 0) == 0) total += SizeOr0(e.path());
    return total;
}

std::vector<long> ReadSamples(const fs::path& file) {
    std::vector<long> kib;
    std::ifstream in(file);
    for (long v = 0; in >> v;) kib.push_back(v);
    return kib;
}

long MaxOf(const std::vector<long>& v, size_t from, size_t to) {
    return *std::max_element(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(to));
}

TEST(LongRunE2e, HalfAnHourOfPlayKeepsMemoryLogAndPrefsBounded) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer holds freed memory back in its quarantine, so the resident size says nothing,
    // and its forty minutes of game time would outlast the test's time limit.
    GTEST_SKIP() << "the long run is measured in the normal build";
#endif
    E2eDataDir dir;
    SeedProgress(dir.path(), 2, 2);
    std::string script;
    for (int i = 0; i < kPasses; ++i) script += kPass;
    script += "expect-scene Home 30\nquit\n";
    const fs::path scriptFile = WriteScript(dir.path(), script);
    const fs::path rss = dir.path() / "rss.txt";
    const fs::path out = dir.path() / "out.txt";
    // The game in the background; its resident size sampled until it ends.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GEARFRONT_BINARY +
                            "' --headless --data-dir '" + dir.path().string() + "' --script '" + scriptFile.string() +
                            "' --seed 3 --clock \"2026-03-10 10:00:00\" > '" + out.string() +
                            "' 2>&1 & pid=$!; while kill -0 $pid 2>/dev/null; do "
                            "sed -n 's/^VmRSS:[[:space:]]*\\([0-9]*\\) kB$/\\1/p' /proc/$pid/status >> '" +
                            rss.string() + "' 2>/dev/null; sleep 0.05; done; wait $pid";
    const E2eRun run = RunCommand(cmd, dir.path());
    std::ifstream outFile(out);
    const std::string output((std::istreambuf_iterator<char>(outFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(run.exitCode, 0) << Tail(output);

    // Game time, from the run's last line.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.log, m, std::regex(R"(\[App\] (\d+) frames run, ([0-9.]+) s of frame time)")))
        << Tail(run.log);
    const double gameSeconds = std::stod(m[2]);
    EXPECT_GE(gameSeconds, 30 * 60.0);

    // The log: one file, far from its 4 MiB rotation.
    const fs::path logs = dir.path() / "logs";
    const uintmax_t logBytes = SizeOfAll(logs, "gearfront.log");
    EXPECT_FALSE(fs::exists(logs / "gearfront.log.1"));
    EXPECT_LE(logBytes, uintmax_t{512} << 10);
    // The preferences: the same keys pass after pass, so the store stays small.
    const uintmax_t prefsBytes = SizeOfAll(dir.path(), "prefs.sqlite");
    EXPECT_LE(prefsBytes, uintmax_t{256} << 10);
    // The stand-ins' records grow with what is played; they are reported, not bounded.
    const uintmax_t records = SizeOr0(dir.path() / "analytics.jsonl") + SizeOr0(dir.path() / "attribution.jsonl") +
                              SizeOr0(dir.path() / "sdk" / "ads.jsonl");

    const std::vector<long> kib = ReadSamples(rss);
    ASSERT_GE(kib.size(), 8u) << "too few samples of the process's memory";
    const size_t n = kib.size();
    const long warm = MaxOf(kib, n / 4, n / 2);  // after the first passes' caches filled
    const long late = MaxOf(kib, n * 3 / 4, n);
    std::printf("long run: %.0f s of game time in %d passes; resident %ld KiB at the second quarter, %ld KiB in the "
                "last, %ld KiB at most; log %ju bytes, prefs %ju bytes, stand-in records %ju bytes\n",
                gameSeconds, kPasses, warm, late, MaxOf(kib, 0, n), logBytes, prefsBytes, records);
    EXPECT_LE(late, warm + 6 * 1024) << "the process kept growing after its warm-up";
}

}  // namespace
