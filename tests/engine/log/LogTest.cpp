// The logger's sinks: listeners hear the text as logged, stdout and the file get it
// without rich-text tags (a terminal gets colours instead), and the file is private
// and rotates at its size limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/RichText.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the permission bits, or 0 when the path cannot be read, which matches none of the modes
// expected below.
unsigned Mode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(RichText, TagsAreStrippedOrTurnedIntoTerminalStyles) {
    struct Case {
        const char* text;
        const char* plain;
        const char* ansi;
    };
    // In the first case the colour has seven digits: the first six, 00 FF 2F, give 0;255;47 and
    // the seventh is ignored. A size tag vanishes without a terminal code. An unknown colour name
    // is dropped as well, yet its closing tag still writes the default-colour code. The final
    // reset appears where a style was really opened, so plain text stays unchanged.
    const Case cases[] = {
        {"<color=00FF2FF>Pellam:</color> App instantiate.", "Pellam: App instantiate.",
         "\x1b[38;2;0;255;47mPellam:\x1b[39m App instantiate.\x1b[0m"},
        {"<color=FFF700>Dialog:</color> shown twice", "Dialog: shown twice",
         "\x1b[38;2;255;247;0mDialog:\x1b[39m shown twice\x1b[0m"},
        {"<color=#ff0000>red</color>", "red", "\x1b[38;2;255;0;0mred\x1b[39m\x1b[0m"},
        {"<color=\"yellow\">y</color>", "y", "\x1b[38;2;255;255;0my\x1b[39m\x1b[0m"},
        {"<b>bold</b> <i>it</i> <size=30>big</size>", "bold it big",
         "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m big\x1b[0m"},
        {"<color=nonsense>x</color>", "x", "x\x1b[39m"},
        // Not ours: left as text.
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"<none> <color> <size=big> <color=", "<none> <color> <size=big> <color=",
         "<none> <color> <size=big> <color="},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rich_text::Strip(c.text), c.plain) << c.text;
        EXPECT_EQ(rich_text::ToAnsi(c.text), c.ansi) << c.text;
    }
}

// Logger settings are process-wide, so TearDown puts the defaults back for the tests that follow.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/gf-log-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The logs folder does not exist yet; SetFile has to create it.
        file_ = dir_ / "logs" / "gearfront.log";
    }
    void TearDown() override {
        // Closes the log file before its folder is deleted.
        Log::SetFile("");
        Log::SetFileLimits(Log::kDefaultMaxFileBytes, Log::kDefaultKeptFiles);
        Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_, file_;
};

TEST_F(LogFileTest, TheFileAndAPipedStdoutGetPlainTextAndListenersTheTextAsLogged) {
    ASSERT_TRUE(Log::SetFile(file_.string()));
    std::vector<std::string> heard;
    const int id = Log::AddListener([&](const std::string& m, const std::string&, LogType) { heard.push_back(m); });
    ::testing::internal::CaptureStdout();
    Log::Warning("<color=FFF700>Dialog:</color> shown twice");
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The listener holds a reference to heard, so it must not outlive this test body.
    Log::RemoveListener(id);
    // The captured stdout is not a terminal, so it gets no colour codes. The level prefix goes to
    // stdout and the file but not to listeners.
    EXPECT_EQ(out, "[warning] Dialog: shown twice\n");
    EXPECT_EQ(Read(file_), "[warning] Dialog: shown twice\n");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "<color=FFF700>Dialog:</color> shown twice");
}

TEST_F(LogFileTest, TheFileAndItsNewFolderArePrivate) {
    ASSERT_TRUE(Log::SetFile(file_.string()));
    Log::SetConsoleEnabled(false);
    Log::Info("hello");
    EXPECT_EQ(Mode(file_), 0600u);
    EXPECT_EQ(Mode(file_.parent_path()), 0700u);
    // A file an older build left readable by everyone is brought to 0600.
    Log::SetFile("");
    ::chmod(file_.c_str(), 0644);
    ASSERT_TRUE(Log::SetFile(file_.string()));
    EXPECT_EQ(Mode(file_), 0600u);
}

TEST_F(LogFileTest, TheFileRotatesAtItsLimitAndKeepsTheLastFew) {
    Log::SetFileLimits(1000, 2);
    ASSERT_TRUE(Log::SetFile(file_.string()));
    Log::SetConsoleEnabled(false);
    const std::string body(45, 'x');
    // Four digits, 45 letters and a newline make 50 bytes, so a file takes exactly 20 lines before
    // the next one would exceed 1000. The 200 lines fill ten files in turn, of which the last
    // three remain: 1180 to 1199 in the current file, 1160 to 1179 in .1 and 1140 to 1159 in .2.
    for (int i = 0; i < 200; ++i) Log::Info(std::to_string(1000 + i) + body);  // 50 bytes a line
    const fs::path one = file_.string() + ".1", two = file_.string() + ".2", three = file_.string() + ".3";
    ASSERT_TRUE(fs::exists(one));
    ASSERT_TRUE(fs::exists(two));
    EXPECT_FALSE(fs::exists(three)) << "only two older files are kept";
    for (const fs::path& f : {file_, one, two}) {
        EXPECT_LE(fs::file_size(f), 1000u) << f;
        EXPECT_EQ(Mode(f), 0600u) << f;
    }
    // Newest in the current file, the one before in .1, whole lines everywhere.
    EXPECT_NE(Read(file_).find("1199" + body + "\n"), std::string::npos);
    EXPECT_EQ(Read(one), [&] {
        std::string lines;
        for (int i = 1160; i < 1180; ++i) lines += std::to_string(i) + body + "\n";
        return lines;
    }());
    EXPECT_EQ(Read(two).substr(0, 4), "1140");

    // A file left over its limit by an earlier run rotates when it is opened.
    Log::SetFile("");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // logger reopens the file. It held 1000 bytes and now has 2501.
    std::ofstream(file_, std::ios::app) << std::string(1500, 'y') << '\n';
    ASSERT_TRUE(Log::SetFile(file_.string()));
    // The oversized file moved to .1 whole, without being cut to the limit, and a new empty one
    // took its place.
    EXPECT_EQ(fs::file_size(file_), 0u);
    EXPECT_NE(Read(one).find(std::string(1500, 'y')), std::string::npos);
}

}  // namespace
}  // namespace engine
