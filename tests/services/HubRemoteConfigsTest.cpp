// The hub's side of remote configuration: defaults, the first fetch, and the
// application of activated values to the ad manager at the next start.
#include <fstream>

#include "KitTestSupport.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "services/FeedbackManager.h"
#include "services/OrvaneApp.h"
#include "services/OrvaneGameService.h"
#include "services/RemoteConfigsManager.h"

using namespace kit_test;

namespace {

// A run is `Start` followed by some frames, and `DestroyHub` ends it. Files under `dir_` and the
// preferences carry over from one run to the next within a test, which is how activated values
// reach the second start.
class HubRemoteConfigs : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::RemoteConfigStandIn::Instance().Reset();
    }
    void TearDown() override {
        // The hub goes first, while the remote configuration and the base fixture it works with
        // are still in place.
        DestroyHub();
        engine::RemoteConfigStandIn::Instance().Reset();
        KitTest::TearDown();
    }
    OrvaneApp* Start() {
        OrvaneWrapper::Initialize();
        OrvaneApp* hub = OrvaneApp::Instance();
        // The subscription is held in a member because the handler has to outlive this method; a
        // second start replaces it. Notices raised during `Initialize` itself come too early to be
        // counted.
        if (hub) updates_ = hub->OnRemoteConfigsUpdated.Add([this] { ++updated; });
        return hub;
    }
    static void DestroyHub() {
        // Does nothing when there is no hub, so tearing down after a test that already destroyed
        // it is fine.
        if (engine::GameObject* holder = engine::GameObject::Find("_OrvaneApp"))
            engine::Object::DestroyImmediate(holder);
    }
    void UseConfig(const std::string& from, const std::string& to) {
        // The bundled text is read before the switch to the private resource folder, where the
        // edited copy is then written. If `from` does not occur, `replace` throws
        // `std::out_of_range`, so an outdated search text fails the test and does not leave the
        // settings unchanged unnoticed.
        std::string text = *engine::Resources::LoadText("app_configs");
        text.replace(text.find(from), from.size(), to);
        UsePrivateResources();
        std::ofstream(dir_ / "res" / "app_configs") << text;
        // The original was loaded just above, and a cached copy would hide the edited file.
        engine::Resources::ClearCache();
    }
    void WriteRemote(const std::string& json) { std::ofstream(dir_ / "data" / "remote_config.json") << json; }
    int Fetches() const { return CountLines(engine::LogType::Log, "[RemoteConfigs] FetchRemotConfigsAsync"); }
    // The last recorded call wins. An empty optional means no call was made, which is different
    // from a call with an empty list.
    std::optional<std::vector<std::string>> TestDevices() const {
        std::optional<std::vector<std::string>> passed;
        for (const auto& r : Records("sdk/ads.jsonl"))
            if (r["name"] == "set_test_devices") passed = r["params"]["ids"].get<std::vector<std::string>>();
        return passed;
    }

    engine::Subscription updates_;
    int updated = 0;
};

}  // namespace

TEST_F(HubRemoteConfigs, TheHubBuildsTheThreeServicesFromItsConfiguration) {
    OrvaneApp* hub = Start();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(dynamic_cast<Orvane::GameOps::RemoteConfigsManager*>(hub->RemoteConfigsManager()), nullptr);
    ASSERT_NE(hub->OrvaneGameService(), nullptr);
    EXPECT_EQ(hub->OrvaneGameService()->RegisterUrl(), "http://127.0.0.1:8790/api/v1/users");
    EXPECT_EQ(hub->OrvaneGameService()->MaxRetryCount, 3);
    EXPECT_EQ(hub->OrvaneGameService()->TimeToNextRegister, 86400);
    EXPECT_NE(hub->FeedbackManager(), nullptr);
}

TEST_F(HubRemoteConfigs, LocalSettingsOutsideTheBuildReplaceTheServiceAddressesAndCredentials) {
    std::ofstream(dir_ / "data" / "app_configs.local")
        << "[OVG]\novg_root_api=https://ovg.example.test/\novg_user_name=real-user\n[Feedback]\n"
           "api_endpoint=https://ovg.example.test/feedback\n";
    OrvaneApp* hub = Start();
    ASSERT_NE(hub->OrvaneGameService(), nullptr);
    // The root address was given with a slash at its end, and the joined address still has a
    // single one there.
    EXPECT_EQ(hub->OrvaneGameService()->RegisterUrl(), "https://ovg.example.test/api/v1/users");
    EXPECT_EQ(CountLines(engine::LogType::Log, "[OrvaneApp] Using the local settings of app_configs.local"), 2);
}

TEST_F(HubRemoteConfigs, TheFirstRunAppliesTheDefaultsAndFetchesActivatedValuesApplyAtTheNextStart) {
    WriteRemote(R"({"banner_ad_unit_id": "remote-banner", "interstitial_ad_unit_id": "remote-inter",
                   "test_devices": "dev1;dev2", "use_adaptive_banner": false, "padding_banner_x_value": 40})");
    OrvaneApp* hub = Start();
    Frames(10);
    ASSERT_TRUE(hub->RemoteConfigsManager()->IsInitialized());
    EXPECT_GE(updated, 1);
    EXPECT_EQ(hub->AdManager()->BannerAdId(), "banner_unit");  // the local ids
    EXPECT_EQ(hub->AdManager()->InterstitialAdId(), "interstitial_unit");
    EXPECT_TRUE(hub->AdManager()->IsUsingAdaptiveBanner());
    EXPECT_EQ(CountLines(engine::LogType::Log, "[OrvaneApp] Start fetching Remote Configs!"), 1);
    EXPECT_EQ(Fetches(), 1);
    EXPECT_TRUE(hub->RemoteConfigsManager()->IsFirstFetchSuccessful());
    EXPECT_EQ(hub->AdManager()->BannerAdId(), "banner_unit");  // activated, applied at the next start

    DestroyHub();
    Frames(1);
    engine::RemoteConfigStandIn::Instance().Reset();  // the back end of a new run
    // Counts only the notices of the second run from here on.
    updated = 0;
    hub = Start();
    Frames(10);
    // The log was not cleared between the runs, so a count of 1 also shows that the first run did
    // not apply fetched values.
    EXPECT_EQ(CountLines(engine::LogType::Log, "[RemoteConfigs] Apply last fetched remote configs!"), 1);
    EXPECT_EQ(hub->AdManager()->BannerAdId(), "remote-banner");
    EXPECT_EQ(hub->AdManager()->InterstitialAdId(), "remote-inter");
    EXPECT_FALSE(hub->AdManager()->IsUsingAdaptiveBanner());
    EXPECT_EQ(hub->AdManager()->PaddingBannerX(), 0);  // padding is off in the configuration
    // The remote value is one string, split at ";" into the two ids.
    EXPECT_EQ(TestDevices(), (std::vector<std::string>{"dev1", "dev2"}));
    EXPECT_GE(updated, 1);
}

TEST_F(HubRemoteConfigs, AnEmptyRemoteUnitIdKeepsTheLocalOneAndPaddingsFollowTheLocalSwitch) {
    UseConfig("enable_padding_banner=false", "enable_padding_banner=true");
    // This flag and the file of active values together play an earlier run that fetched
    // successfully, so the values apply at this first start.
    engine::Prefs::SetInt(Orvane::GameOps::RemoteConfigsManager::KEY_REMOTE_CONFIGS_EXISTED, 1);
    std::filesystem::create_directories(dir_ / "data" / "sdk");
    std::ofstream(dir_ / "data" / "sdk" / "remote_config_active.json")
        << R"({"banner_ad_unit_id": "", "padding_banner_x_value": "12", "padding_banner_y_value": "7"})";
    OrvaneApp* hub = Start();
    Frames(10);
    EXPECT_EQ(hub->AdManager()->BannerAdId(), "banner_unit");
    // The remote paddings are JSON strings here and are still read as numbers. With the local
    // switch off they are ignored, as in the test above, where 40 became 0.
    EXPECT_EQ(hub->AdManager()->PaddingBannerX(), 12);
    EXPECT_EQ(hub->AdManager()->PaddingBannerY(), 7);
}

TEST_F(HubRemoteConfigs, WithoutTheAutomaticFirstFetchTheHubOnlyRaisesItsNotice) {
    UseConfig("auto_run_first_fetch=true", "auto_run_first_fetch=false");
    OrvaneApp* hub = Start();
    int asked = 0;
    // Added after `Start` but before any frame: the notice is raised while the frames run, and
    // `sub` has to live until then.
    auto sub = hub->ShouldRunFirstFetchRemoteConfigs.Add([&] { ++asked; });
    Frames(10);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Fetches(), 0);
}

TEST_F(HubRemoteConfigs, AConfigurationErrorLeavesTheDoNothingRemoteConfiguration) {
    // "soon" is not a number, so reading this one setting fails. That is enough to leave the hub
    // without its game service and feedback sender, while the ad manager still gets its local ids.
    UseConfig("duration_retry_next_fetch=60", "duration_retry_next_fetch=soon");
    OrvaneApp* hub = Start();
    EXPECT_TRUE(hub->HasConfigurationError());
    EXPECT_NE(dynamic_cast<Orvane::GameOps::DummyRemoteConfigsManager*>(hub->RemoteConfigsManager()), nullptr);
    EXPECT_EQ(hub->OrvaneGameService(), nullptr);
    EXPECT_EQ(hub->FeedbackManager(), nullptr);
    Frames(10);
    // The do-nothing version also reports itself as initialized, so code waiting for that is not
    // held up.
    EXPECT_TRUE(hub->RemoteConfigsManager()->IsInitialized());
    EXPECT_EQ(hub->AdManager()->BannerAdId(), "banner_unit");
}
