#pragma once
// Ad-mediation stand-in: SDK set-up, interstitial and rewarded units, one
// banner per unit, revenue and every event with its ad info. Fill delay,
// no-fill, display failure and early close come from DATA_DIR/stand-ins/ads.json,
// the test API (QueueOutcome / SetNextOutcome) and the script commands
// `ads fill|nofill|fail|close-early`. Events always arrive through the
// main-thread queue, a frame or more after the call that caused them. Every
// call and event is appended to DATA_DIR/sdk/ads.jsonl.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/device/StandInSupport.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, MRec, AppOpen };
const char* AdFormatName(AdFormat format);  // "banner", "interstitial", "rewarded", "mrec", "app_open"

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;          // AdFormatName
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;            // US dollars
    std::string revenuePrecision;  // "publisher_defined", "exact" or "estimated"
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// What the stand-in does with the next matching load or show.
enum class AdOutcomeKind {
    Fill,         // load: filled after the delay
    NoFill,       // load: load failed with the message
    DisplayFail,  // show: display failed
    CloseEarly,   // show: closed before the reward (rewarded: hidden, no reward)
};

struct AdOutcome {
    AdOutcomeKind kind = AdOutcomeKind::Fill;
    std::optional<AdFormat> format;   // none = any format
    std::string placement;            // shows only; empty = any placement
    double delaySeconds = -1;         // loads: fill delay; < 0 = the default
    std::string network;              // empty = the default network
    std::optional<double> revenue;
    std::string precision;
    std::string message;              // no-fill / display-failure message
};

struct BannerState {
    std::string unit;
    bool created = false;
    bool loaded = false;
    bool visible = false;
    bool atPosition = true;           // true: `position`; false: (x, y) dp from the top-left
    BannerPosition position = BannerPosition::BottomCenter;
    float x = 0, y = 0;
    float width = -1;                 // dp; -1 = full width
    std::string placement;
    std::map<std::string, std::string> extraParameters;
    uint64_t creation = 0;            // which creation of the unit this is
};

class AdsStandIn {
public:
    static AdsStandIn& Instance();

    // --- SDK set-up
    void SetSdkKey(const std::string& key);
    void SetUserId(const std::string& userId);
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
    void SetDataProcessingOptions(const std::vector<std::string>& options);
    // Raises OnSdkInitialized through the main-thread queue.
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    // Logged no-op in debug builds; nothing in release builds.
    void ShowMediationDebugger();

    // --- full-screen units
    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit, const std::string& placement);
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit, const std::string& placement);

    // --- banners
    void CreateBanner(const std::string& unit, BannerPosition position);
    void CreateBanner(const std::string& unit, float xDp, float yDp);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void SetBannerPlacement(const std::string& unit, const std::string& placement);
    void SetBannerWidth(const std::string& unit, float widthDp);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);
    // 50 dp below a width of 720 dp, 90 dp from 720 dp; -1 = the full screen width.
    float GetAdaptiveBannerHeight(float widthDp = -1) const;
    std::optional<BannerState> Banner(const std::string& unit) const;
    std::vector<BannerState> Banners() const;

    // --- events (main thread, through the post queue)
    Event<> OnSdkInitialized;
    Event<const std::string&, const AdInfo&> OnBannerLoaded;
    Event<const std::string&, const AdErrorInfo&> OnBannerLoadFailed;
    Event<const std::string&, const AdInfo&> OnBannerClicked;
    Event<const std::string&, const AdInfo&> OnBannerRevenuePaid;
    Event<const std::string&, const AdInfo&> OnInterstitialLoaded;
    Event<const std::string&, const AdErrorInfo&> OnInterstitialLoadFailed;
    Event<const std::string&, const AdInfo&> OnInterstitialDisplayed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnInterstitialDisplayFailed;
    Event<const std::string&, const AdInfo&> OnInterstitialHidden;
    Event<const std::string&, const AdInfo&> OnInterstitialClicked;
    Event<const std::string&, const AdInfo&> OnInterstitialRevenuePaid;
    Event<const std::string&, const AdInfo&> OnRewardedAdLoaded;
    Event<const std::string&, const AdErrorInfo&> OnRewardedAdLoadFailed;
    Event<const std::string&, const AdInfo&> OnRewardedAdDisplayed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnRewardedAdDisplayFailed;
    Event<const std::string&, const AdInfo&> OnRewardedAdClicked;
    Event<const std::string&, const AdInfo&> OnRewardedAdHidden;
    Event<const std::string&, const AdReward&, const AdInfo&> OnRewardedAdReceivedReward;
    Event<const std::string&, const AdInfo&> OnRewardedAdRevenuePaid;
    Event<const std::string&, const AdInfo&> OnMRecRevenuePaid;
    Event<const std::string&, const AdInfo&> OnAppOpenRevenuePaid;

    // --- stand-in controls (tests, scripts, the window's placeholder)
    // Appends to the outcome script; loads and shows take the first entry
    // that matches them, in order.
    void QueueOutcome(AdOutcome outcome);
    // Script command form: "fill", "nofill", "fail", "close-early" (false for
    // anything else). fill/nofill apply to the next load, fail/close-early to
    // the next show, of any format.
    bool SetNextOutcome(const std::string& command);
    void SetNextOutcome(AdOutcomeKind kind);
    // Reads DATA_DIR/stand-ins/ads.json (missing file: defaults; a broken one
    // logs an error and keeps the defaults).
    void LoadSettings();

    void SetDefaultFillDelay(double seconds) { fillDelay_ = seconds; }
    void SetDefaultRevenue(double usd, const std::string& precision = "estimated");
    void SetReward(const std::string& label, int amount) { rewardLabel_ = label; rewardAmount_ = amount; }
    // How long a full-screen ad stays up before it closes by itself; negative
    // = only CloseFullScreen() closes it. Default: 0 (next frame) headless,
    // -1 in the window.
    void SetShowDuration(double seconds) { showDuration_ = seconds; }
    // Full-screen shows take the app to the background (focus and pause loss)
    // and bring it back before the hidden event, as a phone does.
    void SetPauseAppDuringShow(bool pause) { pauseAppDuringShow_ = pause; }
    // In the window: a rewarded ad closed before this many seconds gives no reward.
    void SetRewardAfterSeconds(double seconds) { rewardAfter_ = seconds; }
    double RewardAfterSeconds() const { return rewardAfter_; }

    bool IsShowingFullScreen() const { return showing_.has_value(); }
    // While true the game's pointer input is blocked (the full-screen ad takes it).
    bool BlocksGamePointer() const { return IsShowingFullScreen(); }
    std::optional<AdFormat> ShowingFormat() const;
    std::string ShowingPlacement() const;
    double FullScreenElapsedSeconds() const;
    // Closes the ad on show (the placeholder's close control, or headless
    // auto-close). A rewarded ad gets its reward unless it closes early.
    void CloseFullScreen();
    // A click on what the unit shows (banner or full-screen).
    void SimulateClick(const std::string& unit);

    // Back to a fresh, uninitialised stand-in with default settings (tests).
    void Reset();

private:
    friend class EngineContext;  // owns the one instance
    AdsStandIn();
    enum class UnitState { None, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::None;
        AdInfo info;
        uint64_t loadSeq = 0;
    };
    struct Showing {
        std::string unit;
        AdFormat format;
        std::string placement;
        bool closeEarly;
        double startedAt;
        uint64_t id;
    };

    std::optional<AdOutcome> TakeOutcome(bool forLoad, AdFormat format, const std::string& placement);
    AdInfo MakeInfo(const std::string& unit, AdFormat format, const AdOutcome* outcome) const;
    void Load(const std::string& unit, AdFormat format);
    void Show(const std::string& unit, AdFormat format, const std::string& placement);
    void LoadBanner(const std::string& unit, uint64_t creation);
    void Close(bool early);
    void RecordCall(const std::string& name, nlohmann::ordered_json params);
    void RecordEvent(const std::string& name, const std::string& unit, const AdInfo* info,
                     nlohmann::ordered_json extra = nlohmann::ordered_json::object());
    bool Headless() const;

    StandInTimers timers_;
    bool initialized_ = false;
    bool muted_ = false;
    std::map<std::string, Unit> units_;
    std::map<std::string, BannerState> banners_;
    std::deque<AdOutcome> outcomes_;
    std::optional<Showing> showing_;
    uint64_t nextShowId_ = 1;
    uint64_t nextBannerCreation_ = 1;
    uint64_t generation_ = 0;

    double fillDelay_ = 0;
    std::string network_ = "StandInNetwork";
    double revenue_ = 0.0015;
    std::string precision_ = "estimated";
    std::string rewardLabel_ = "reward";
    int rewardAmount_ = 1;
    std::optional<double> showDuration_;
    double rewardAfter_ = 5.0;
    bool pauseAppDuringShow_ = false;
    bool pausedByShow_ = false;
    bool settingsLoaded_ = false;
};

}  // namespace engine
