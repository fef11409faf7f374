// The shell's developer scene as a person uses it: the gallery (from the main
// menu's more tab), the confirmation
// popup and the back key, a store purchase through the waiting overlay and the
// contents popup (its coins kept as an encrypted saved text), and a payout that
// counts up as its coins land.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/E2e.h"

namespace {

// Walks one run through the gallery's screens, returning to the gallery between some of them. Back
// on the confirmation popup counts as declining, hence "Maybe later, then.". The bundle's amount
// is checked twice, as x2,800 in the contents popup and as 2,800 after Collect, so a purchase that
// is shown but not credited fails.
TEST(ShellSceneE2e, TheGalleryOpensEachShellScreenAndTheBackKeyClosesTheTopOne) {
    E2eDataDir dir;
    // The widget step drags in screen coordinates, from x 300 to x 800 at a constant y of 1580,
    // and the expected 0.87 follows from that end point. Moving or resizing the slider changes the
    // number, so the drag and its text have to be changed together.
    const E2eRun run = RunGearfront(dir.path(),
                                    "expect-text Gearfront 3\n"
                                    "tap-name MoreTab\n"
                                    "wait 0.3\n"
                                    "tap-text \"Developer screens\"\n"
                                    "expect-text \"Quillet Shell\" 3\n"
                                    "tap-text \"Confirm popup\"\n"
                                    "expect-text \"Rate 5 stars\" 2\n"
                                    "key back\n"
                                    "expect-text \"Maybe later, then.\" 2\n"
                                    "tap-text Store\n"
                                    "expect-text \"Mega Bundle\" 3\n"
                                    "tap-text $4.99\n"
                                    "expect-text \"Connecting to the store...\" 2\n"
                                    "expect-text \"Purchase complete\" 6\n"
                                    "expect-text x2,800 1\n"
                                    "tap-text Collect\n"
                                    "expect-text 2,800 2\n"
                                    "key back\n"
                                    "expect-text \"Quillet Shell\" 3\n"
                                    "tap-text Payout\n"
                                    "expect-text \"Pay 100\" 2\n"
                                    "tap-text \"Pay 100\"\n"
                                    "expect-text \"Every coin has landed\" 5\n"
                                    "expect-text 100 1\n"
                                    "key back\n"
                                    "expect-text Widgets 2\n"
                                    "tap-text Widgets\n"
                                    "expect-text \"Drag the slider and let go\" 2\n"
                                    "drag 300 1580 800 1580 0.3\n"
                                    "expect-text \"Released at 0.87\" 2\n"
                                    "quit\n",
                                    "--scene Shell --seed 5");
    // The driver exits non-zero when an expect-text fails, so this one check covers the whole
    // script.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("rowCount = 1"), std::string::npos);
    // An error logged along the way does not have to stop the script, so the log is searched for
    // one as well.
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

// The name, price and quantity exist in the JSON written here, so finding "Remote Pack", 777 and
// $1.49 on screen shows that the store took its list from that file.
TEST(ShellSceneE2e, TheStoreListsTheBundlesOfTheKitsRemoteConfiguration) {
    // The file has to be in the data folder before RunGearfront starts the game. Its value is JSON
    // inside a JSON string, which is why the inner quotes are escaped; the three raw literals join
    // with nothing between them, so commas and quotes must be complete across the breaks.
    E2eDataDir dir;
    // The remote-configuration stand-in's values: "iap_bundles" holds a JSON list as text.
    std::ofstream(dir.path() / "remote_config.json")
        << R"({"iap_bundles": "[{\"BundleId\":\"remote_pack\",\"BundleName\":\"Remote Pack\",\"IsSelling\":true,)"
           R"(\"Type\":0,\"BundleType\":2,\"Layout\":{},\"Price\":\"$1.49\",\"Currency\":\"USD\",)"
           R"(\"Payout\":[{\"Id\":1000,\"Category\":1,\"Quantity\":777}],\"ChildBundles\":[]}]"})";
    // The purchase ends on the text with the bundle's name, which ties the result to the remote
    // entry and not just to any completed purchase.
    const E2eRun run = RunGearfront(dir.path(),
                                    "expect-text Gearfront 3\n"
                                    "tap-name MoreTab\n"
                                    "wait 0.3\n"
                                    "tap-text \"Developer screens\"\n"
                                    "wait 1\n"
                                    "tap-text Store\n"
                                    "expect-text \"Remote Pack\" 3\n"
                                    "expect-text 777 1\n"
                                    "tap-text $1.49\n"
                                    "expect-text \"Remote Pack is yours:\" 6\n"
                                    "quit\n",
                                    "--scene Shell");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
