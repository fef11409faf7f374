/*
 * Checks the device facts and actions a game asks for: network reachability, build facts, quitting
 * and opening URLs. Device keeps its settings for the whole process, so the fixture puts back the
 * network, platform name, quit handler and launcher after each test. OpenURL first judges the
 * address, then records it, and starts xdg-open only when the launcher is enabled. The last test
 * covers that final step with a script in place of the real program.
 */
#include "engine/device/Device.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include "TestPaths.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::ClearOpenedUrls();
        // With the launcher off, the accepted addresses are recorded but no browser or mail
        // program starts.
        Device::SetUrlLauncherEnabled(false);
        Log::ResetCounts();
    }
    void TearDown() override {
        Device::SetReachability(Reachability::ViaLocalNetwork);
        Device::SetPlatformName({});
        Device::SetUrlLauncherEnabled(false);
        Device::SetQuitHandler({});
        Device::ClearOpenedUrls();
    }
};

TEST_F(DeviceTest, ReachabilitySwitchesAtRunTime) {
    EXPECT_EQ(Device::InternetReachability(), Reachability::ViaLocalNetwork);
    Device::SetOnline(false);
    EXPECT_EQ(Device::InternetReachability(), Reachability::NotReachable);
    EXPECT_FALSE(Device::IsOnline());
    Device::SetReachability(Reachability::ViaCarrierData);
    EXPECT_TRUE(Device::IsOnline());
    Device::SetOnline(true);
    // Going online picks the local network; the carrier link set two steps earlier is not
    // remembered.
    EXPECT_EQ(Device::InternetReachability(), Reachability::ViaLocalNetwork);
}

TEST_F(DeviceTest, AppFactsComeFromTheBuild) {
    EXPECT_EQ(Device::AppVersion(), GEARFRONT_VERSION);
    EXPECT_EQ(Device::ProductName(), "Gearfront");
    EXPECT_FALSE(Device::Identifier().empty());
    EXPECT_EQ(Device::PlatformName(), "Linux");
    Device::SetPlatformName("Android");
    EXPECT_EQ(Device::PlatformName(), "Android");
    // An empty name removes the override, and the platform's own name shows again.
    Device::SetPlatformName({});
    EXPECT_EQ(Device::PlatformName(), "Linux");
}

TEST_F(DeviceTest, QuitGoesThroughTheInstalledHandler) {
    int calls = 0;
    // Holds calls by reference; TearDown takes the handler out, so it is not left behind with a
    // dead reference.
    Device::SetQuitHandler([&] { ++calls; });
    Device::Quit();
    Device::Quit();
    EXPECT_EQ(calls, 2);
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    const char* allowed[] = {"https://example.com/page?a=1&b=2", "http://example.com", "mailto:help@example.com",
                             "HTTPS://EXAMPLE.COM"};
    for (const char* url : allowed) EXPECT_TRUE(Device::OpenURL(url)) << url;
    // The list keeps the addresses in call order and exactly as given, so the upper-case one is
    // not rewritten although its scheme was matched without regard to case.
    EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>(std::begin(allowed), std::end(allowed)));
    EXPECT_EQ(Log::ErrorCount(), 0);

    // Covers other schemes, a near miss such as httpx, text that looks like an option or a
    // command, a scheme with no host, a space, a line break and no text at all.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "--help",        "https://",
                             "http://a b",         "https://x\n--new",    "; rm -rf ~",    "",
                             "ftp://example.com",  "httpx://example.com", "xdg-open https://x"};
    for (const char* url : refused) {
        // The count starts again for each address, so the check below means one error per refusal
        // rather than a total.
        Log::ResetCounts();
        EXPECT_FALSE(Device::OpenURL(url)) << url;
        EXPECT_EQ(Log::ErrorCount(), 1) << url;
    }
    EXPECT_EQ(Device::OpenedUrls().size(), std::size(allowed));
}

// With the launcher on, the URL reaches xdg-open as exactly one argument: a
// stand-in xdg-open early in PATH records what it was given.
TEST_F(DeviceTest, LauncherPassesTheUrlAsOneArgumentWithoutAShell) {
    char pattern[] = "/tmp/gf-url-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const fs::path out = dir / "args.txt";
    const fs::path script = dir / "xdg-open";
    // The script writes the argument count and then the arguments to a temporary name and moves it
    // into place. The file therefore appears complete, and the wait below cannot read it half
    // written.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '" << out.string()
                          << ".tmp' '" << out.string() << "'\n";
    chmod(script.c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes in front of the old PATH, so this xdg-open is found first while printf, mv
    // and the like still resolve.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // Packed with characters a shell would act on. If one read the text, the touch inside would
    // create a file that the test looks for. ${IFS} stands for the space, since an address with a
    // real space is refused.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + (dir / "pwned").string() + ")&x=`id`;y=|z&w='\"'";
    Device::SetUrlLauncherEnabled(true);
    EXPECT_TRUE(Device::OpenURL(url));
    // The launched program runs on its own, so poll for its file: at most 500 waits of 10 ms,
    // about 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(out);
    std::string count, arg;
    // The first line is the argument count and the second the argument itself, which must equal
    // the address byte for byte.
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(dir / "pwned")) << "the URL must never reach a shell";
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace engine
