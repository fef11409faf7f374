/*
 * Tests the small command language for scripted runs: the parser that turns text into commands,
 * and the runner that carries them out frame by frame. A table of single lines covers which
 * commands are accepted and why others are refused, and further tests cover whole scripts, line
 * numbers and marks. The runner tests parse a script, hand it to a ScriptRunner with a fake host,
 * and tick it in steps of 1/60 s. The fake host records what the runner asks for, so order and
 * timing can be checked without an engine.
 */
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"

using namespace engine;

namespace {

// One input line with its expected outcome. op is compared only for accepted lines and reasonPart
// only for refused ones, so the other field is just a filler in each row.
struct LineCase {
    const char* line;
    bool ok;
    ScriptOp op;
    const char* reasonPart;  // part of the error reason for bad lines
};

class ScriptLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLineTest, ParsesOrRejects) {
    const LineCase& c = GetParam();
    ScriptParseError error;
    // 7 is an arbitrary line number. It has to come back unchanged, in the command on success and
    // in the error on failure.
    auto cmd = ParseScriptLine(c.line, 7, error);
    if (c.ok) {
        ASSERT_TRUE(cmd.has_value()) << c.line << ": " << error.reason;
        EXPECT_EQ(cmd->op, c.op);
        EXPECT_EQ(cmd->line, 7);
    } else {
        EXPECT_FALSE(cmd.has_value()) << c.line;
        EXPECT_EQ(error.line, 7);
        // Looks for a fragment only, so the wording around it may change without breaking the
        // table.
        EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos) << error.reason;
    }
}

// Some rows come in pairs that mark a boundary. "wait soon" is not a number at all, while "nan"
// and "inf" are read as numbers and then refused as not finite. A clock shift may not exceed 100
// years in either direction, about 3.16e9 seconds: +3e9 is some 95 years and passes, -4e9 is some
// 127 years and is refused. "drag" is accepted with and without its fifth number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLineTest,
    ::testing::Values(
        LineCase{"wait 2", true, ScriptOp::Wait, ""},
        LineCase{"tap 540 960", true, ScriptOp::Tap, ""},
        LineCase{"tap-text \"Play now\"", true, ScriptOp::TapText, ""},
        LineCase{"tap-name Canvas/Play", true, ScriptOp::TapName, ""},
        LineCase{"drag 1 2 3 4", true, ScriptOp::Drag, ""},
        LineCase{"drag 1 2 3 4 0.5", true, ScriptOp::Drag, ""},
        LineCase{"drag-name Gear_0 Slot_3 1", true, ScriptOp::DragName, ""},
        LineCase{"key back", true, ScriptOp::Key, ""},
        LineCase{"type \"Rook 07\"", true, ScriptOp::Type, ""},
        LineCase{"pause", true, ScriptOp::Pause, ""},
        LineCase{"resume", true, ScriptOp::Resume, ""},
        LineCase{"net off", true, ScriptOp::Net, ""},
        LineCase{"clock +300", true, ScriptOp::ClockAdd, ""},
        LineCase{"clock \"2026-12-30 23:59:50\"", true, ScriptOp::ClockSet, ""},
        LineCase{"ads close-early", true, ScriptOp::Ads, ""},
        LineCase{"screenshot out.png", true, ScriptOp::Screenshot, ""},
        LineCase{"dump tree.json", true, ScriptOp::Dump, ""},
        LineCase{"expect-text \"100%\" 4", true, ScriptOp::ExpectText, ""},
        LineCase{"expect-scene Home", true, ScriptOp::ExpectScene, ""},
        LineCase{"expect-name BtnFight 120", true, ScriptOp::ExpectName, ""},
        LineCase{"quit", true, ScriptOp::Quit, ""},
        LineCase{"jump 3", false, ScriptOp::Wait, "unknown command"},
        LineCase{"wait", false, ScriptOp::Wait, "argument"},
        LineCase{"wait soon", false, ScriptOp::Wait, "not a number"},
        LineCase{"wait -1", false, ScriptOp::Wait, "negative"},
        LineCase{"tap 1", false, ScriptOp::Wait, "argument"},
        LineCase{"key home", false, ScriptOp::Wait, "unknown key"},
        LineCase{"net maybe", false, ScriptOp::Wait, "on or off"},
        LineCase{"clock tomorrow", false, ScriptOp::Wait, "clock"},
        LineCase{"ads lots", false, ScriptOp::Wait, "ads"},
        LineCase{"tap-text \"open", false, ScriptOp::Wait, "quote"},
        // Numbers that never arrive or overflow the clock.
        LineCase{"wait nan", false, ScriptOp::Wait, "finite"},
        LineCase{"wait inf", false, ScriptOp::Wait, "finite"},
        LineCase{"tap nan nan", false, ScriptOp::Wait, "finite"},
        LineCase{"drag 0 0 -inf 5", false, ScriptOp::Wait, "finite"},
        LineCase{"expect-text Go nan", false, ScriptOp::Wait, "finite"},
        LineCase{"clock +nan", false, ScriptOp::Wait, "finite"},
        LineCase{"clock +1e300", false, ScriptOp::Wait, "100 years"},
        LineCase{"clock -4e9", false, ScriptOp::Wait, "100 years"},
        LineCase{"clock +3e9", true, ScriptOp::ClockAdd, ""}));

TEST(ScriptParse, SkipsBlankAndCommentLinesAndNamesTheBadLine) {
    std::vector<ScriptCommand> cmds;
    ScriptParseError error;
    EXPECT_TRUE(ParseScript("# boot\n\nwait 1\n  \nquit\n", cmds, error));
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[1].line, 5);

    cmds.clear();
    EXPECT_FALSE(ParseScript("wait 1\nwait 2\nfly away\n", cmds, error));
    EXPECT_EQ(error.line, 3);
}

TEST(ScriptParse, MarksAreFilledOrLeftAsComments) {
    // Three marks, three outcomes. "shop" has text, which replaces its line. "win" has an empty
    // text, so its line vanishes together with its "\r\n" ending. "none" has no entry and stays as
    // a comment. The last line also gains the newline it lacked.
    const std::string text = "wait 1\n# mark: shop\ntap 1 2\n# mark: win\r\n# mark: none\nquit";
    EXPECT_EQ(FillScriptMarks(text, {{"shop", "screenshot a.png\n"}, {"win", ""}}),
              "wait 1\nscreenshot a.png\ntap 1 2\n# mark: none\nquit\n");
}

TEST(ScriptParse, AScriptWithoutCommandsIsRefused) {
    for (const char* text : {"", "\n\n", "# only a comment\n   # and another\n"}) {
        std::vector<ScriptCommand> cmds;
        ScriptParseError error;
        EXPECT_FALSE(ParseScript(text, cmds, error)) << text;
        EXPECT_EQ(error.line, 0);
        EXPECT_NE(error.reason.find("no commands"), std::string::npos) << error.reason;
    }
}

// Stands in for the engine behind a ScriptRunner. Most actions are appended to calls as short text
// in the order they arrive; the lookups answer from fixed names and two public fields that a test
// can change between ticks.
class FakeHost : public ScriptHost {
public:
    std::vector<std::string> calls;
    std::string scene = "Loading";
    bool textVisible = false;

    void PointerDown(int, ScriptPoint p) override { calls.push_back("down " + Pt(p)); }
    void PointerMove(int, ScriptPoint p) override { calls.push_back("move " + Pt(p)); }
    void PointerUp(int, ScriptPoint p) override { calls.push_back("up " + Pt(p)); }
    void KeyBack() override { calls.push_back("back"); }
    void TypeText(const std::string& text) override { calls.push_back("type " + text); }
    // Evaluated anew on each call, so setting textVisible in the middle of a run makes "OK" appear
    // to the next tick.
    std::optional<ScriptPoint> FindText(const std::string& t) override {
        if (t == "OK" && textVisible) return ScriptPoint{10, 20};
        return std::nullopt;
    }
    // Two known objects 100 units apart on x, enough to follow a drag from A to B. Any other name
    // is missing.
    std::optional<ScriptPoint> FindName(const std::string& n) override {
        if (n == "A") return ScriptPoint{0, 0};
        if (n == "B") return ScriptPoint{100, 0};
        return std::nullopt;
    }
    std::string ActiveScene() override { return scene; }
    void SetPaused(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void SetNetwork(bool on) override { calls.push_back(on ? "net on" : "net off"); }
    void ClockAdd(double s) override { calls.push_back("clock " + std::to_string(static_cast<int>(s))); }
    bool ClockSet(const std::string&) override { return true; }
    void Ads(const std::string& m) override { calls.push_back("ads " + m); }
    // Reports success without leaving an entry in calls, like Dump and ClockSet.
    bool Screenshot(const std::string&) override { return true; }
    bool Dump(const std::string&) override { return true; }

private:
    // Cuts coordinates to whole numbers, so a point at 5,6 is logged as "5,6" and entries can be
    // compared as plain strings.
    static std::string Pt(ScriptPoint p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// A script that does not parse marks the test as failed here, with the parser's reason, so the
// callers need no check of their own.
std::vector<ScriptCommand> Parse(const std::string& text) {
    std::vector<ScriptCommand> cmds;
    ScriptParseError error;
    EXPECT_TRUE(ParseScript(text, cmds, error)) << error.reason;
    return cmds;
}

// Returns how many ticks left the runner still running; the tick that ends it is not counted. The
// cap, about 167 s of script time, keeps a script that hangs from hanging the test.
int FramesUntilDone(ScriptRunner& runner, int maxFrames = 10000) {
    int frames = 0;
    while (runner.Tick(1.0 / 60.0) == ScriptRunner::Status::Running && frames < maxFrames) ++frames;
    return frames;
}

}  // namespace

TEST(ScriptRunner, WaitTakesItsSecondsOfFrames) {
    // The runner works on this host throughout its life, so the host is declared first and
    // outlives it.
    FakeHost host;
    ScriptRunner runner(Parse("wait 2\nquit\n"), host);
    const int frames = FramesUntilDone(runner);
    EXPECT_EQ(runner.status(), ScriptRunner::Status::Finished);
    EXPECT_TRUE(runner.quitRequested());
    // 2 s at 60 ticks per second is 120. The margin of one allows for rounding in the summed
    // steps.
    EXPECT_NEAR(frames, 120, 1);
}

TEST(ScriptRunner, TapReleasesOnTheNextFrameAndDragEndsOnTarget) {
    FakeHost host;
    // The drag lasts 0.1 s, about six ticks, so the number of moves in the middle is left open.
    ScriptRunner runner(Parse("tap 5 6\ndrag-name A B 0.1\nkey back\ntype \"a b\"\n"), host);
    FramesUntilDone(runner);
    ASSERT_GE(host.calls.size(), 6u);
    EXPECT_EQ(host.calls.back(), "type a b");
    // Takes off the typed text, so the entries that end the drag can be counted from the back.
    host.calls.pop_back();
    EXPECT_EQ(host.calls[0], "down 5,6");
    EXPECT_EQ(host.calls[1], "up 5,6");
    EXPECT_EQ(host.calls[2], "down 0,0");
    EXPECT_EQ(host.calls[host.calls.size() - 2], "up 100,0");
    EXPECT_EQ(host.calls.back(), "back");
    // The last move already stands on the target before the release, so the pointer is not let go
    // short of B.
    EXPECT_EQ(host.calls[host.calls.size() - 3], "move 100,0");
}

TEST(ScriptRunner, ExpectationsWaitThenFailWithExitCode3) {
    FakeHost host;
    ScriptRunner ok(Parse("expect-text OK 1\n"), host);
    // Ten ticks are about 0.17 s, well inside the limit of 1 s, so the runner must still be
    // waiting.
    for (int i = 0; i < 10; ++i) ok.Tick(1.0 / 60.0);
    EXPECT_EQ(ok.status(), ScriptRunner::Status::Running);
    host.textVisible = true;
    ok.Tick(1.0 / 60.0);
    EXPECT_EQ(ok.status(), ScriptRunner::Status::Finished);

    ScriptRunner bad(Parse("wait 0\nexpect-scene Home 0.5\n"), host);
    const int frames = FramesUntilDone(bad);
    EXPECT_EQ(bad.status(), ScriptRunner::Status::Failed);
    EXPECT_EQ(bad.exitCode(), 3);
    EXPECT_NE(bad.failure().find("line 2"), std::string::npos);
    EXPECT_NEAR(frames, 30, 1);
}

TEST(ScriptRunner, ExpectNameWaitsForTheObjectThenFailsWithExitCode3) {
    FakeHost host;
    ScriptRunner found(Parse("expect-name A 1\nquit\n"), host);
    // "A" is found, so the script goes on to its quit and does not use up the limit.
    FramesUntilDone(found);
    EXPECT_EQ(found.status(), ScriptRunner::Status::Finished);

    ScriptRunner missing(Parse("expect-name Nowhere 0.5\n"), host);
    const int frames = FramesUntilDone(missing);
    EXPECT_EQ(missing.status(), ScriptRunner::Status::Failed);
    EXPECT_EQ(missing.exitCode(), 3);
    EXPECT_NE(missing.failure().find("Nowhere"), std::string::npos);
    EXPECT_NEAR(frames, 30, 1);
}

TEST(ScriptRunner, MissingTapTargetFails) {
    FakeHost host;
    ScriptRunner runner(Parse("tap-name Nowhere\n"), host);
    FramesUntilDone(runner);
    EXPECT_EQ(runner.status(), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner.exitCode(), 3);
    // The lookup fails before any pointer event goes out, so the host has recorded nothing.
    EXPECT_TRUE(host.calls.empty());
}
