#pragma once
// Shared by the ad manager's and banner's tests: a listener that writes down every
// callback as one line, and a fixture that builds the manager over the ad stand-in
// with the kit fixture's hub stand-in.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "engine/device/DeviceProfile.h"
#include "services/MediationAdManager.h"

namespace kit_test {

using Orvane::GameOps::FullscreenAdState;
using Orvane::GameOps::MediationAdManager;
using Orvane::GameOps::PollFullscreenAdErrorCode;
using Orvane::GameOps::VideoAdType;

// "Name arg1 arg2 ..." for each callback, in order.
class RecordingAdListener final : public Orvane::GameOps::IAdEventsListener {
public:
    // Grows in callback order across all ad formats, so a test can check the order between formats
    // too. Remake empties it, Make does not.
    std::vector<std::string> calls;

    // The calls whose name starts with `prefix`.
    std::vector<std::string> Starting(const std::string& prefix) const {
        // The match is anchored at the start of the line: "InterstitialAd" finds
        // InterstitialAdLoaded and InterstitialAdClosed, but neither InterstitialFailedToDisplay
        // nor MediationSdkInterstitialPaid.
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    // A prefix may reach into the arguments, so "InterstitialAdLoaded inter_unit" counts the loads
    // of a single unit.
    int Count(const std::string& prefix) const { return static_cast<int>(Starting(prefix).size()); }

    void OnBannerAdRefresh(const std::string& p, const std::string& u, const std::string& n, float v) override {
        Add("BannerAdRefresh", p, u, n, v);
    }
    void OnBannerAdFailedToLoad(const std::string& u, const std::string& e) override { Add("BannerAdFailedToLoad", u, e); }
    void OnBannerAdClicked(const std::string& p, const std::string& u, const std::string& n) override {
        Add("BannerAdClicked", p, u, n);
    }
    void OnBannerAdPaid(const std::string& p, const std::string& u, const std::string& n, long long v,
                        const std::string& c, int pr) override {
        Add("BannerAdPaid", p, u, n, v, c, pr);
    }
    void OnInterstitialAdStartLoading(const std::string& u) override { Add("InterstitialAdStartLoading", u); }
    void OnInterstitialAdLoaded(const std::string& u, const std::string& n) override {
        Add("InterstitialAdLoaded", u, n);
    }
    void OnInterstitialAdShow(const std::string& p, const std::string& u, const std::string& n, float v,
                              VideoAdType t) override {
        // The ad type is written as its integer value, so an expected line must hold the number
        // and not the enumerator's name.
        Add("InterstitialAdShow", p, u, n, v, static_cast<int>(t));
    }
    // Here the ad type comes before the error text, while the other interstitial callbacks that
    // carry a type put it last.
    void OnInterstitialFailedToDisplay(VideoAdType t, const std::string& e) override {
        Add("InterstitialFailedToDisplay", static_cast<int>(t), e);
    }
    void OnInterstitialAdClosed(const std::string& p, const std::string& u, VideoAdType t) override {
        Add("InterstitialAdClosed", p, u, static_cast<int>(t));
    }
    void OnInterstitialAdFailedToLoad(const std::string& u, const std::string& e, VideoAdType t) override {
        Add("InterstitialAdFailedToLoad", u, e, static_cast<int>(t));
    }
    void OnInterstitialAdClicked(const std::string& p, const std::string& u, const std::string& n,
                                 VideoAdType t) override {
        Add("InterstitialAdClicked", p, u, n, static_cast<int>(t));
    }
    void OnInterstitialAdPaid(const std::string& p, const std::string& u, const std::string& n, long long v,
                              const std::string& c, int pr) override {
        Add("InterstitialAdPaid", p, u, n, v, c, pr);
    }
    void OnRewardedAdStartLoading(const std::string& u) override { Add("RewardedAdStartLoading", u); }
    void OnRewardedAdLoaded(const std::string& u, const std::string& n) override { Add("RewardedAdLoaded", u, n); }
    void OnRewardedAdShow(const std::string& p, const std::string& u, const std::string& n) override {
        Add("RewardedAdShow", p, u, n);
    }
    void OnRewardedAdClosed(const std::string& p, const std::string& u) override { Add("RewardedAdClosed", p, u); }
    void OnRewardedAdUserEarned(const std::string& p, const std::string& u, const std::string& n, float v) override {
        Add("RewardedAdUserEarned", p, u, n, v);
    }
    void OnRewardedAdFailedToLoad(const std::string& u, const std::string& e) override {
        Add("RewardedAdFailedToLoad", u, e);
    }
    void OnRewardedAdFailedToShow(const std::string& p, const std::string& u, const std::string& n) override {
        Add("RewardedAdFailedToShow", p, u, n);
    }
    void OnRewardedAdPaid(const std::string& p, const std::string& u, const std::string& n, long long v,
                          const std::string& c, int pr) override {
        Add("RewardedAdPaid", p, u, n, v, c, pr);
    }
    // Arguments keep the callback's own order, which is not uniform: the revenue is first here and
    // last in OnLogAdImpression.
    void OnLogAdRevenue(double r, const std::string& n, const std::string& u, const std::string& p) override {
        Add("LogAdRevenue", r, n, u, p);
    }
    void OnLogBIAdValueAltMediation(const std::string& p, const std::string& u, const std::string& n, double r,
                                    const std::string& c, int pr) override {
        Add("LogBIAdValueAltMediation", p, u, n, r, c, pr);
    }
    void OnLogBIAdValueMediation(const std::string& f, const std::string& p, const std::string& u,
                                 const std::string& n, double r, const std::string& c, int pr) override {
        Add("LogBIAdValueMediation", f, p, u, n, r, c, pr);
    }
    void OnLogAdImpression(const std::string& pl, const std::string& n, const std::string& u, const std::string& f,
                           const std::string& c, double r) override {
        Add("LogAdImpression", pl, n, u, f, c, r);
    }
    void OnMediationSdkInterstitialPaid(const std::string& n, VideoAdType t) override {
        Add("MediationSdkInterstitialPaid", n, static_cast<int>(t));
    }
    void OnMediationSdkRewardedAdPaid() override { Add("MediationSdkRewardedAdPaid"); }
    void OnMediationSdkBannerPaid() override { Add("MediationSdkBannerPaid"); }

private:
    // Joins the arguments with single spaces and no quoting. An empty string still adds its space,
    // so an empty error after "banner_unit" leaves a trailing space, and "No fill" reads as two
    // words. With no arguments the fold does nothing and the line is the bare name.
    template <class... A>
    void Add(const char* name, const A&... args) {
        // Default stream formatting applies: 0.25f is written as 0.25, 1.0f as 1, and fractions
        // are rounded to six significant digits.
        std::ostringstream line;
        line << name;
        ((line << ' ' << args), ...);
        calls.push_back(line.str());
    }
};

// The constructor arguments that tests vary; Make fixes the others. A test changes the fields it
// cares about and keeps the defaults for the rest.
struct AdUnits {
    std::string banner = "banner_unit";
    std::string interstitial = "inter_unit";
    // This unit and the two after it are empty unless a test fills them in, so by default just the
    // banner, interstitial and rewarded units have an id.
    std::string softLaunch;
    std::string coldStart;
    std::string adBreak;
    std::string rewarded = "rewarded_unit";
    bool padding = false;
    bool adaptive = true;
    bool userJourney = false;
    std::string userJourneyId;
    bool debugger = false;
};

class AdManagerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        app_ = MakeService();
    }
    void TearDown() override {
        // The manager holds pointers to app_ and listener_, so it is destroyed while both still
        // exist and before the base fixture cleans up.
        manager_.reset();
        engine::DeviceProfile::Reset();
        KitTest::TearDown();
    }

    // The returned reference is valid until the next Make, Remake or TearDown, each of which
    // destroys this manager.
    MediationAdManager& Make(const AdUnits& u = {}) {
        manager_ = std::make_unique<MediationAdManager>(
            "sdk-key", [this] { ++started_; }, u.padding, u.adaptive, u.banner, u.interstitial, u.softLaunch,
            u.coldStart, u.adBreak, u.rewarded, app_, u.debugger, false, false, false, "", false, false, u.userJourney,
            u.userJourneyId);
        // The listener is attached after construction, so a callback raised inside the constructor
        // would not be recorded.
        manager_->SetAdEventsListener(&listener_);
        return *manager_;
    }
    // A fresh stand-in and manager (for loops over cases).
    MediationAdManager& Remake(const AdUnits& u = {}) {
        manager_.reset();
        engine::AdsStandIn::Instance().Reset();
        // Removing a file that does not exist simply returns false, so this also works before the
        // first record is written. started_ is not reset here and keeps counting across cases.
        std::filesystem::remove(dir_ / "data" / "sdk" / "ads.jsonl");
        listener_.calls.clear();
        app_->inputActive.clear();
        return Make(u);
    }
    MediationAdManager& Ads() { return *manager_; }
    static engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }

    // The ad stand-in's records of that name.
    std::vector<nlohmann::ordered_json> Sdk(const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : Records("sdk/ads.jsonl"))
            if (r["name"] == name) out.push_back(r);
        return out;
    }
    // Seconds of the virtual clock between consecutive records of that name.
    std::vector<double> Gaps(const std::string& name) const {
        // N records give N-1 gaps, and zero or one record gives an empty list because the loop
        // starts at 1. Timestamps of 1000, 3000 and 7000 ms give 2.0 and 4.0.
        const auto records = Sdk(name);
        std::vector<double> gaps;
        for (size_t i = 1; i < records.size(); ++i)
            gaps.push_back((records[i]["ts_ms"].get<int64_t>() - records[i - 1]["ts_ms"].get<int64_t>()) / 1000.0);
        return gaps;
    }
    // The record names of the ad stand-in, in order.
    std::vector<std::string> SdkNames() const { return Names("sdk/ads.jsonl"); }

    static engine::AdOutcome Outcome(engine::AdOutcomeKind kind, engine::AdFormat format) {
        engine::AdOutcome o;
        o.kind = kind;
        o.format = format;
        // Only a no-fill outcome gets a text here; for other kinds the message keeps the default
        // of AdOutcome.
        if (kind == engine::AdOutcomeKind::NoFill) o.message = "No fill";
        return o;
    }

    // Borrowed from MakeService; this fixture never deletes it.
    FakeAppService* app_ = nullptr;
    // Declared before manager_, so it is also destroyed after it.
    RecordingAdListener listener_;
    std::unique_ptr<MediationAdManager> manager_;
    // Incremented by the callback that Make hands to the manager.
    int started_ = 0;
};

}  // namespace kit_test
