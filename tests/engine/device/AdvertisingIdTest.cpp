/*
 * Checks that the advertising id and the device id are kept in the data folder, and that limited
 * tracking and a chosen failure are reported to the caller. Each test gets its own data folder,
 * and Reload plays the part of a new run: with the folder intact the ids must come back, with the
 * folder deleted a different advertising id must appear. The folder has to be chosen before
 * Reload, because both work on state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>

#include "engine/device/AdvertisingId.h"
#include "engine/device/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AdvertisingIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps test runs from meeting each other's stored ids.
        dir_ = fs::temp_directory_path() / ("gf-adid-" + std::to_string(std::random_device{}()));
        Paths::SetDataDir(dir_);
        AdvertisingId::Reload();
    }
    void TearDown() override {
        AdvertisingId::Reload();
        Paths::SetDataDir({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(AdvertisingIdTest, IdsAreRandomPerInstallAndStored) {
    const AdvertisingIdAnswer first = AdvertisingId::Request();
    // The pattern is a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a
    // or b.
    EXPECT_TRUE(std::regex_match(first.id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first.id;
    EXPECT_TRUE(first.trackingEnabled);
    EXPECT_TRUE(first.error.empty());
    const std::string device = AdvertisingId::DeviceUniqueId();
    EXPECT_TRUE(std::regex_match(device, std::regex("[0-9a-f]{32}"))) << device;

    AdvertisingId::Reload();  // a new run on the same install
    EXPECT_EQ(AdvertisingId::Request().id, first.id);
    EXPECT_EQ(AdvertisingId::DeviceUniqueId(), device);

    fs::remove_all(dir_);  // a new install
    AdvertisingId::Reload();
    EXPECT_NE(AdvertisingId::Request().id, first.id);
}

TEST_F(AdvertisingIdTest, LimitedTrackingAndFailureAreAnsweredSynchronously) {
    AdvertisingId::SetLimitedTracking(true);
    bool called = false;
    // The callback captures a local by reference and is checked right after the call, which works
    // because Request runs it before returning.
    AdvertisingId::Request([&](const std::string& id, bool tracking, const std::string& error) {
        called = true;
        EXPECT_FALSE(id.empty());
        EXPECT_FALSE(tracking);
        EXPECT_TRUE(error.empty());
    });
    EXPECT_TRUE(called);

    AdvertisingId::SetFailure("advertising id service unavailable");
    AdvertisingId::Reload();  // survives a restart
    const auto failed = AdvertisingId::Request();
    EXPECT_TRUE(failed.id.empty());
    // Limited tracking was switched on above, yet a failed answer reports tracking as enabled,
    // next to an empty id and the error text.
    EXPECT_TRUE(failed.trackingEnabled);
    EXPECT_EQ(failed.error, "advertising id service unavailable");

    AdvertisingId::SetFailure("");
    EXPECT_TRUE(AdvertisingId::Request().error.empty());
    EXPECT_EQ(AdvertisingId::TrackingAuthorizationStatus(), TrackingAuthorization::NotDetermined);
}

}  // namespace
