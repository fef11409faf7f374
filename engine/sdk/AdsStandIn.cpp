/*
 * Imitates an ad SDK inside the process: calls are written to a JSON-lines file, and answers reach
 * the game later as events, from posted callbacks or timers. A full-screen unit goes from loading
 * to ready to showing, and closing it, a failed load or a failed display means it has to be loaded
 * again. Banners have their own map and loads, but draw on the same queue of scripted outcomes,
 * which decides whether a request succeeds. One record of the ad on screen is shared by showing,
 * closing and clicks, so only one full-screen ad is up at a time. Reset raises a generation number
 * that makes callbacks still waiting drop themselves.
 */
#include "engine/sdk/AdsStandIn.h"

#include "engine/context/EngineContext.h"
#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/AdsPlaceholder.h"
#include "engine/ui/Display.h"

namespace engine {
namespace {

// Failed loads carry this code, full-screen and banner alike. The two below belong to shows: the
// first when the ad is not ready or another one is up, the second when a DisplayFail outcome is
// used.
constexpr int kNoFillCode = 204;
constexpr int kNotReadyCode = -24;
constexpr int kDisplayFailedCode = -23;

// Calls and events go to the same file, so a reader can follow which event came after which call.
std::filesystem::path RecordFile() {
    return StandIn::DataDir() / "sdk" / "ads.jsonl";
}

// The ordered type keeps the keys as inserted, so lines have a stable layout. networkPlacement is
// left out; MakeInfo() sets it to the unit anyway.
nlohmann::ordered_json InfoJson(const AdInfo& info) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["unit"] = info.adUnitIdentifier;
    j["format"] = info.adFormat;
    j["network"] = info.networkName;
    j["placement"] = info.placement;
    j["revenue"] = info.revenue;
    j["precision"] = info.revenuePrecision;
    return j;
}

// Matches exactly, case included. Empty or unknown text gives nullopt, which the callers treat as
// an error instead of picking a default.
std::optional<AdOutcomeKind> KindFromText(const std::string& text) {
    if (text == "fill") return AdOutcomeKind::Fill;
    if (text == "nofill" || text == "no-fill" || text == "no_fill") return AdOutcomeKind::NoFill;
    if (text == "fail" || text == "display-fail" || text == "display_fail") return AdOutcomeKind::DisplayFail;
    if (text == "close-early" || text == "close_early") return AdOutcomeKind::CloseEarly;
    return std::nullopt;
}

// The reverse of AdFormatName(); the two have to be changed together, or a format written to the
// record could not be used in the settings file.
std::optional<AdFormat> FormatFromText(const std::string& text) {
    if (text == "banner") return AdFormat::Banner;
    if (text == "interstitial") return AdFormat::Interstitial;
    if (text == "rewarded") return AdFormat::Rewarded;
    if (text == "mrec") return AdFormat::MRec;
    if (text == "app_open") return AdFormat::AppOpen;
    return std::nullopt;
}

// Splits the outcomes into two groups: these are used up by loads, the others by Show(). A queued
// "fail" therefore survives any number of loads until an ad is shown.
bool IsLoadKind(AdOutcomeKind k) {
    return k == AdOutcomeKind::Fill || k == AdOutcomeKind::NoFill;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::MRec: return "mrec";
        case AdFormat::AppOpen: return "app_open";
    }
    // Reached for a value that no case lists. The switch has no default, so a compiler can warn
    // when a new format is not handled.
    return "interstitial";
}

AdsStandIn& AdsStandIn::Instance() {
    // A function-local static is initialized once, on the first call, so the companion is added a
    // single time however often Instance() is used.
    static const bool companionAdded = [] {
        // What the stand-in shows lives with the display.
        Display::AddCompanion("ads placeholder", AdsPlaceholder::Install, AdsPlaceholder::Uninstall);
        return true;
    }();
    (void)companionAdded;
    return EngineContext::State<AdsStandIn, StateLifetime::Process>();  // its own Reset clears it
}

AdsStandIn::AdsStandIn() = default;

bool AdsStandIn::Headless() const {
    return Application::IsHeadless();
}

// Callers record before they check their state, so a refused request, such as showing an ad that
// is not loaded, still leaves a line. CloseFullScreen() is different: with nothing showing it
// records nothing.
void AdsStandIn::RecordCall(const std::string& name, nlohmann::ordered_json params) {
    StandIn::AppendJsonLine(RecordFile(), StandIn::Envelope("call", name, std::move(params)));
}

void AdsStandIn::RecordEvent(const std::string& name, const std::string& unit, const AdInfo* info,
                             nlohmann::ordered_json extra) {
    // With an info the unit argument is ignored, because the info already holds it. The extra keys
    // go in last and would replace a key of the same name.
    nlohmann::ordered_json p = info ? InfoJson(*info) : nlohmann::ordered_json{{"unit", unit}};
    for (auto it = extra.begin(); it != extra.end(); ++it) p[it.key()] = it.value();
    StandIn::AppendJsonLine(RecordFile(), StandIn::Envelope("event", name, std::move(p)));
}

// --- set-up ------------------------------------------------------------------

void AdsStandIn::SetSdkKey(const std::string& key) {
    // Only the length is written, so the key itself stays out of the record.
    RecordCall("set_sdk_key", nlohmann::ordered_json{{"length", key.size()}});
}

void AdsStandIn::SetUserId(const std::string& userId) {
    RecordCall("set_user_id", nlohmann::ordered_json{{"user_id", userId}});
}

void AdsStandIn::SetMuted(bool muted) {
    muted_ = muted;
    RecordCall("set_muted", nlohmann::ordered_json{{"muted", muted}});
}

void AdsStandIn::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    RecordCall("set_test_devices", nlohmann::ordered_json{{"ids", ids}});
}

void AdsStandIn::SetDataProcessingOptions(const std::vector<std::string>& options) {
    RecordCall("set_data_processing_options", nlohmann::ordered_json{{"options", options}});
}

void AdsStandIn::InitializeSdk() {
    RecordCall("initialize", nlohmann::ordered_json::object());
    // The settings file is read here, not in the constructor: ads loaded before this call use the
    // defaults, and a second call does not read the file again.
    if (!settingsLoaded_) LoadSettings();
    // The pattern used by all callbacks below: copy the generation now and compare it when the
    // callback runs. If Reset() came in between, say 3 was copied and it is now 4, the callback
    // does nothing.
    const uint64_t gen = generation_;
    StandIn::Post([this, gen] {
        if (gen != generation_) return;
        // Set before the event, so a handler that checks the state already sees an initialized
        // SDK.
        initialized_ = true;
        RecordEvent("sdk_initialized", "", nullptr);
        OnSdkInitialized.Invoke();
    });
}

void AdsStandIn::ShowMediationDebugger() {
#ifndef NDEBUG
    // With NDEBUG defined the body is empty, so the call is not recorded either.
    RecordCall("show_mediation_debugger", nlohmann::ordered_json::object());
    Log::Info("[Ads] mediation debugger requested (nothing to show in the stand-in)");
#endif
}

// --- settings and outcomes -----------------------------------------------------

void AdsStandIn::QueueOutcome(AdOutcome outcome) {
    // Appends without replacing, so several outcomes for the same kind of request are used up one
    // after another.
    outcomes_.push_back(std::move(outcome));
}

// Unknown text returns false and leaves the queue as it was.
bool AdsStandIn::SetNextOutcome(const std::string& command) {
    const auto kind = KindFromText(command);
    if (!kind) return false;
    SetNextOutcome(*kind);
    return true;
}

// Only an entry without format and placement is replaced, and it keeps its position in the queue.
// Entries for a certain format or placement stay, and one that stands earlier and fits the request
// is still used first.
void AdsStandIn::SetNextOutcome(AdOutcomeKind kind) {
    AdOutcome o;
    o.kind = kind;
    if (kind == AdOutcomeKind::NoFill) o.message = "No fill";
    // A new load outcome replaces a pending one of the other load kind, so
    // "ads fill" after "ads nofill" means fill.
    for (auto it = outcomes_.begin(); it != outcomes_.end(); ++it)
        if (!it->format && it->placement.empty() && IsLoadKind(it->kind) == IsLoadKind(kind)) {
            *it = o;
            return;
        }
    // No general entry of this group was waiting. One load outcome and one show outcome can wait
    // side by side: "nofill" and then "fail" leaves both queued.
    outcomes_.push_back(o);
}

// Applies to infos made from now on; an ad already requested keeps the revenue it was given. A
// settings file read later by InitializeSdk() can overwrite both values.
void AdsStandIn::SetDefaultRevenue(double usd, const std::string& precision) {
    revenue_ = usd;
    precision_ = precision;
}

void AdsStandIn::LoadSettings() {
    // Set before reading, so a missing or broken file is not tried again until Reset().
    settingsLoaded_ = true;
    const auto path = StandIn::DataDir() / "stand-ins" / "ads.json";
    const auto read = StandIn::ReadJsonFile(path);
    if (!read) return;
    const nlohmann::json& j = *read;
    if (!j.is_object()) {
        Log::Error("[Ads] " + path.string() + " is not a JSON object; default ad settings are used");
        return;
    }
    // Values take effect one by one, so an exception keeps what was read before it and skips the
    // rest. With a good "fill_delay_s" and text in "revenue", the delay applies but the outcomes
    // are not read.
    try {
        if (j.contains("fill_delay_s")) fillDelay_ = j.at("fill_delay_s").get<double>();
        if (j.contains("network")) network_ = j.at("network").get<std::string>();
        if (j.contains("revenue")) revenue_ = j.at("revenue").get<double>();
        if (j.contains("precision")) precision_ = j.at("precision").get<std::string>();
        if (j.contains("show_duration_s")) showDuration_ = j.at("show_duration_s").get<double>();
        if (j.contains("reward_after_s")) rewardAfter_ = j.at("reward_after_s").get<double>();
        if (j.contains("pause_app_during_show")) pauseAppDuringShow_ = j.at("pause_app_during_show").get<bool>();
        if (j.contains("reward_label")) rewardLabel_ = j.at("reward_label").get<std::string>();
        if (j.contains("reward_amount")) rewardAmount_ = j.at("reward_amount").get<int>();
        if (j.contains("outcomes")) {
            for (const auto& e : j.at("outcomes")) {
                const auto kind = KindFromText(e.value("outcome", ""));
                if (!kind) {
                    Log::Error("[Ads] unknown outcome \"" + e.value("outcome", "") + "\" in " + path.string());
                    // Drops this entry alone. A value of the wrong type throws instead and ends
                    // the whole list, though the entries before it stay queued.
                    continue;
                }
                AdOutcome o;
                o.kind = *kind;
                if (e.contains("format")) {
                    o.format = FormatFromText(e.at("format").get<std::string>());
                    if (!o.format) {
                        Log::Error("[Ads] unknown format in " + path.string());
                        // The entry must be skipped, not queued with an empty format, because an
                        // empty format matches every format.
                        continue;
                    }
                }
                // Only show outcomes are matched by placement; for a load outcome TakeOutcome()
                // ignores it.
                o.placement = e.value("placement", "");
                // A negative delay means "not set" and falls back to fill_delay_s. Zero is a real
                // value and asks for no delay.
                o.delaySeconds = e.value("delay_s", -1.0);
                o.network = e.value("network", "");
                // Left unset when absent, so an explicit revenue of 0 differs from "use the
                // default".
                if (e.contains("revenue")) o.revenue = e.at("revenue").get<double>();
                o.precision = e.value("precision", "");
                o.message = e.value("message", *kind == AdOutcomeKind::NoFill ? "No fill" : "");
                outcomes_.push_back(std::move(o));
            }
        }
    } catch (const std::exception& e) {
        Log::Error("[Ads] bad value in " + path.string() + ": " + e.what());
    }
}

// Takes the first entry that fits and removes it, so one outcome serves one request. With a
// rewarded NoFill queued before a general Fill, an interstitial load skips the first and uses the
// second, and the first waits for a rewarded load.
std::optional<AdOutcome> AdsStandIn::TakeOutcome(bool forLoad, AdFormat format, const std::string& placement) {
    for (auto it = outcomes_.begin(); it != outcomes_.end(); ++it) {
        if (IsLoadKind(it->kind) != forLoad) continue;
        if (it->format && *it->format != format) continue;
        if (!forLoad && !it->placement.empty() && it->placement != placement) continue;
        // Copied before the erase, which invalidates the iterator.
        AdOutcome o = *it;
        outcomes_.erase(it);
        return o;
    }
    return std::nullopt;
}

// Each field falls back on its own: an outcome that names only a network still gets the default
// revenue and precision. The outcome may be null. The placement stays empty, since it is known
// only once an ad is shown, and callers fill it in.
AdInfo AdsStandIn::MakeInfo(const std::string& unit, AdFormat format, const AdOutcome* outcome) const {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = AdFormatName(format);
    info.networkName = outcome && !outcome->network.empty() ? outcome->network : network_;
    info.networkPlacement = unit;
    info.revenue = outcome && outcome->revenue ? *outcome->revenue : revenue_;
    info.revenuePrecision = outcome && !outcome->precision.empty() ? outcome->precision : precision_;
    return info;
}

// --- full-screen -------------------------------------------------------------

void AdsStandIn::Load(const std::string& unit, AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    RecordCall(rewarded ? "load_rewarded" : "load_interstitial", nlohmann::ordered_json{{"unit", unit}});
    Unit& u = units_[unit];
    if (u.state == UnitState::Ready && u.format == format) {
        // Already filled: the answer is the loaded event again, as a real SDK gives it.
        const AdInfo info = u.info;
        const uint64_t gen = generation_;
        StandIn::Post([this, gen, unit, info, rewarded] {
            if (gen != generation_) return;
            RecordEvent(rewarded ? "rewarded_loaded" : "interstitial_loaded", unit, &info);
            (rewarded ? OnRewardedAdLoaded : OnInterstitialLoaded).Invoke(unit, info);
        });
        return;
    }
    // While loading, the answer already on its way serves this request too. Ready here means the
    // unit holds an ad of another format, which is kept. None of these cases uses up an outcome.
    if (u.state == UnitState::Loading || u.state == UnitState::Ready || u.state == UnitState::Showing) return;
    u.format = format;
    u.state = UnitState::Loading;
    const uint64_t seq = ++u.loadSeq;
    // Taken at the request, not when the answer is due, so an outcome set while a load is pending
    // affects the next load.
    const auto outcome = TakeOutcome(true, format, "");
    // An outcome's delay of 0 wins over a fill_delay_s of 2, while -1 leaves the 2 in force.
    const double delay = outcome && outcome->delaySeconds >= 0 ? outcome->delaySeconds : fillDelay_;
    const bool fill = !outcome || outcome->kind == AdOutcomeKind::Fill;
    AdInfo info = MakeInfo(unit, format, outcome ? &*outcome : nullptr);
    const std::string message = outcome && !outcome->message.empty() ? outcome->message : "No fill";
    const uint64_t gen = generation_;
    timers_.After(delay, [this, gen, unit, seq, fill, info, message, rewarded] {
        if (gen != generation_) return;
        auto it = units_.find(unit);
        // Answers only the load that started this timer, and only while the unit still waits for
        // it.
        if (it == units_.end() || it->second.loadSeq != seq || it->second.state != UnitState::Loading) return;
        if (fill) {
            // Changed before the event, so a handler can show the ad straight away. The iterator
            // is not used after Invoke(), because a handler may change the map.
            it->second.state = UnitState::Ready;
            it->second.info = info;
            RecordEvent(rewarded ? "rewarded_loaded" : "interstitial_loaded", unit, &info);
            (rewarded ? OnRewardedAdLoaded : OnInterstitialLoaded).Invoke(unit, info);
        } else {
            // Back to None before the event, so a handler can start a new load from inside it;
            // while Loading, that load would be ignored.
            it->second.state = UnitState::None;
            const AdErrorInfo error{kNoFillCode, message};
            RecordEvent(rewarded ? "rewarded_load_failed" : "interstitial_load_failed", unit, nullptr,
                        nlohmann::ordered_json{{"code", error.code}, {"message", error.message}});
            (rewarded ? OnRewardedAdLoadFailed : OnInterstitialLoadFailed).Invoke(unit, error);
        }
    });
}

void AdsStandIn::Show(const std::string& unit, AdFormat format, const std::string& placement) {
    const bool rewarded = format == AdFormat::Rewarded;
    RecordCall(rewarded ? "show_rewarded" : "show_interstitial",
               nlohmann::ordered_json{{"unit", unit}, {"placement", placement}});
    const uint64_t gen = generation_;
    // Refusals are posted too, so the game gets them as an event after Show() has returned, like
    // any other answer.
    auto failDisplay = [this, gen, unit, rewarded](AdInfo info, AdErrorInfo error) {
        StandIn::Post([this, gen, unit, rewarded, info, error] {
            if (gen != generation_) return;
            RecordEvent(rewarded ? "rewarded_display_failed" : "interstitial_display_failed", unit, &info,
                        nlohmann::ordered_json{{"code", error.code}, {"message", error.message}});
            (rewarded ? OnRewardedAdDisplayFailed : OnInterstitialDisplayFailed).Invoke(unit, error, info);
        });
    };
    auto it = units_.find(unit);
    // showing_ covers all units and both formats. A unit refused because another ad is up stays
    // Ready and can be shown later.
    if (it == units_.end() || it->second.state != UnitState::Ready || it->second.format != format || showing_) {
        AdInfo info = MakeInfo(unit, format, nullptr);
        info.placement = placement;
        failDisplay(info, AdErrorInfo{kNotReadyCode, showing_ ? "Another ad is showing" : "Ad not ready"});
        return;
    }
    Unit& u = it->second;
    // Stored in the unit, so the later click and hidden events carry the same placement as the
    // displayed one.
    u.info.placement = placement;
    const AdInfo info = u.info;
    // Taken only after the checks above, so a refused show does not use up an outcome.
    const auto outcome = TakeOutcome(false, format, placement);
    if (outcome && outcome->kind == AdOutcomeKind::DisplayFail) {
        // A failed display uses up the ad; the unit must be loaded again before the next show.
        u.state = UnitState::None;
        failDisplay(info, AdErrorInfo{kDisplayFailedCode,
                                      outcome->message.empty() ? "Ad failed to display" : outcome->message});
        return;
    }
    u.state = UnitState::Showing;
    // Ties the auto-close timer to this one show. If show 7 is closed by hand and show 8 starts
    // before the timer of 7 fires, the ids differ and show 8 stays up.
    const uint64_t showId = nextShowId_++;
    // Set at once, not with the displayed event, so a second Show() right after this one is
    // already refused.
    showing_ = Showing{unit, format, placement, outcome && outcome->kind == AdOutcomeKind::CloseEarly,
                       StandIn::NowSeconds(), showId};
    StandIn::Post([this, gen, unit, rewarded, info] {
        if (gen != generation_) return;
        // If the ad was closed before this callback ran, showing_ is empty and the app is not
        // paused for an ad that is gone. The flag lets Close() end only a pause that was started
        // here.
        if (pauseAppDuringShow_ && !pausedByShow_ && showing_) {
            pausedByShow_ = true;
            Application::EnterBackground();
        }
        RecordEvent(rewarded ? "rewarded_displayed" : "interstitial_displayed", unit, &info);
        (rewarded ? OnRewardedAdDisplayed : OnInterstitialDisplayed).Invoke(unit, info);
        RecordEvent(rewarded ? "rewarded_revenue_paid" : "interstitial_revenue_paid", unit, &info);
        (rewarded ? OnRewardedAdRevenuePaid : OnInterstitialRevenuePaid).Invoke(unit, info);
    });
    // A configured duration wins. Without one, a headless run closes the ad after 0 seconds, and a
    // windowed run gets -1, which sets no timer and waits for CloseFullScreen().
    const double duration = showDuration_ ? *showDuration_ : (Headless() ? 0.0 : -1.0);
    if (duration >= 0) {
        // Posted after the displayed events, so they always come first.
        timers_.After(duration, [this, gen, showId] {
            if (gen != generation_ || !showing_ || showing_->id != showId) return;
            Close(showing_->closeEarly);
        });
    }
}

void AdsStandIn::LoadInterstitial(const std::string& unit) { Load(unit, AdFormat::Interstitial); }
void AdsStandIn::LoadRewardedAd(const std::string& unit) { Load(unit, AdFormat::Rewarded); }

// Looks the unit up without creating it, and needs the matching format. The answer can be true
// while another ad is up, when Show() would still refuse.
bool AdsStandIn::IsInterstitialReady(const std::string& unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.format == AdFormat::Interstitial && it->second.state == UnitState::Ready;
}

bool AdsStandIn::IsRewardedAdReady(const std::string& unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.format == AdFormat::Rewarded && it->second.state == UnitState::Ready;
}

void AdsStandIn::ShowInterstitial(const std::string& unit, const std::string& placement) {
    Show(unit, AdFormat::Interstitial, placement);
}

void AdsStandIn::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    Show(unit, AdFormat::Rewarded, placement);
}

std::optional<AdFormat> AdsStandIn::ShowingFormat() const {
    if (!showing_) return std::nullopt;
    return showing_->format;
}

std::string AdsStandIn::ShowingPlacement() const {
    return showing_ ? showing_->placement : std::string();
}

// Counts from the Show() call, not from the displayed event. CloseFullScreen() compares it with
// the reward time.
double AdsStandIn::FullScreenElapsedSeconds() const {
    return showing_ ? StandIn::NowSeconds() - showing_->startedAt : 0.0;
}

void AdsStandIn::CloseFullScreen() {
    if (!showing_) return;
    RecordCall("close_full_screen", nlohmann::ordered_json{{"unit", showing_->unit}});
    // Closed by hand (no auto-close) before the reward time: no reward.
    const double autoClose = showDuration_ ? *showDuration_ : (Headless() ? 0.0 : -1.0);
    // With no auto-close and a reward time of 5 s, a rewarded ad closed at 3 s is early and one
    // closed at 5 s is not. With a duration set or headless, only a CloseEarly outcome withholds
    // the reward. For an interstitial, early only changes the recorded flag.
    const bool early = showing_->closeEarly || (showing_->format == AdFormat::Rewarded && autoClose < 0 &&
                                                FullScreenElapsedSeconds() < rewardAfter_);
    Close(early);
}

void AdsStandIn::Close(bool early) {
    if (!showing_) return;
    // Copied first, because the callbacks below need the data after showing_ is cleared. Clearing
    // it and the unit's state now lets a handler load or show the next ad.
    const Showing s = *showing_;
    showing_.reset();
    auto it = units_.find(s.unit);
    AdInfo info;
    if (it != units_.end()) {
        it->second.state = UnitState::None;
        info = it->second.info;
    }
    const uint64_t gen = generation_;
    const bool rewarded = s.format == AdFormat::Rewarded;
    if (rewarded && !early) {
        const AdReward reward{rewardLabel_, rewardAmount_};
        // Posted before the hidden event, so the game has the reward by the time it learns that
        // the ad is gone. An ad closed early sends only the hidden event.
        StandIn::Post([this, gen, s, info, reward] {
            if (gen != generation_) return;
            RecordEvent("rewarded_received_reward", s.unit, &info,
                        nlohmann::ordered_json{{"label", reward.label}, {"amount", reward.amount}});
            OnRewardedAdReceivedReward.Invoke(s.unit, reward, info);
        });
    }
    StandIn::Post([this, gen, s, info, rewarded, early] {
        if (gen != generation_) return;
        // Ends the pause before the hidden event, so its handler runs with the app already back in
        // the foreground.
        if (pausedByShow_) {
            pausedByShow_ = false;
            Application::ReturnFromBackground();
        }
        RecordEvent(rewarded ? "rewarded_hidden" : "interstitial_hidden", s.unit, &info,
                    nlohmann::ordered_json{{"early", early}});
        (rewarded ? OnRewardedAdHidden : OnInterstitialHidden).Invoke(s.unit, info);
    });
}

void AdsStandIn::SimulateClick(const std::string& unit) {
    RecordCall("click", nlohmann::ordered_json{{"unit", unit}});
    const uint64_t gen = generation_;
    // A loaded banner is checked first; otherwise the unit must be the full-screen ad that is up.
    // In any other case the call is recorded but no event follows.
    if (auto b = banners_.find(unit); b != banners_.end() && b->second.loaded) {
        AdInfo info = MakeInfo(unit, AdFormat::Banner, nullptr);
        info.placement = b->second.placement;
        StandIn::Post([this, gen, unit, info] {
            if (gen != generation_) return;
            RecordEvent("banner_clicked", unit, &info);
            OnBannerClicked.Invoke(unit, info);
        });
        return;
    }
    if (!showing_ || showing_->unit != unit) return;
    const bool rewarded = showing_->format == AdFormat::Rewarded;
    // The entry exists: Show() found it, and units are removed only by Reset(), which clears
    // showing_ as well.
    const AdInfo info = units_[unit].info;
    StandIn::Post([this, gen, unit, info, rewarded] {
        if (gen != generation_) return;
        RecordEvent(rewarded ? "rewarded_clicked" : "interstitial_clicked", unit, &info);
        (rewarded ? OnRewardedAdClicked : OnInterstitialClicked).Invoke(unit, info);
    });
}

// --- banners -----------------------------------------------------------------

// A load answers only the creation that asked for it: a banner destroyed and
// created again under the same unit waits for its own answer.
void AdsStandIn::LoadBanner(const std::string& unit, uint64_t creation) {
    // An outcome without a format goes to whichever load comes first, so creating a banner can use
    // up a general "nofill" before a full-screen load sees it.
    const auto outcome = TakeOutcome(true, AdFormat::Banner, "");
    const double delay = outcome && outcome->delaySeconds >= 0 ? outcome->delaySeconds : fillDelay_;
    const bool fill = !outcome || outcome->kind == AdOutcomeKind::Fill;
    const AdInfo info = MakeInfo(unit, AdFormat::Banner, outcome ? &*outcome : nullptr);
    const std::string message = outcome && !outcome->message.empty() ? outcome->message : "No fill";
    const uint64_t gen = generation_;
    timers_.After(delay, [this, gen, unit, creation, fill, info, message] {
        if (gen != generation_) return;
        auto it = banners_.find(unit);
        if (it == banners_.end() || !it->second.created || it->second.creation != creation) return;
        AdInfo shown = info;
        // Read when the answer arrives, so a placement set between creation and fill is included.
        shown.placement = it->second.placement;
        if (fill) {
            it->second.loaded = true;
            RecordEvent("banner_loaded", unit, &shown);
            OnBannerLoaded.Invoke(unit, shown);
            // Uses the local copy, not the map entry, because the loaded handler may have
            // destroyed the banner.
            RecordEvent("banner_revenue_paid", unit, &shown);
            OnBannerRevenuePaid.Invoke(unit, shown);
        } else {
            it->second.loaded = false;
            const AdErrorInfo error{kNoFillCode, message};
            RecordEvent("banner_load_failed", unit, nullptr,
                        nlohmann::ordered_json{{"code", error.code}, {"message", error.message}});
            OnBannerLoadFailed.Invoke(unit, error);
        }
    });
}

void AdsStandIn::CreateBanner(const std::string& unit, BannerPosition position) {
    RecordCall("create_banner", nlohmann::ordered_json{
                                    {"unit", unit},
                                    {"position", position == BannerPosition::BottomCenter ? "bottom_center" : "top_center"}});
    BannerState& b = banners_[unit];
    // Creating a unit again starts from nothing: placement, width, extra parameters and visibility
    // are lost and must be set after this call.
    b = BannerState{};
    b.unit = unit;
    b.created = true;
    b.atPosition = true;
    b.position = position;
    // The counter is shared by both overloads and not restarted by Reset(), so a late answer for
    // an earlier banner cannot match a new one.
    b.creation = nextBannerCreation_++;
    LoadBanner(unit, b.creation);
}

void AdsStandIn::CreateBanner(const std::string& unit, float xDp, float yDp) {
    RecordCall("create_banner", nlohmann::ordered_json{{"unit", unit}, {"x", xDp}, {"y", yDp}});
    BannerState& b = banners_[unit];
    b = BannerState{};
    b.unit = unit;
    b.created = true;
    // Marks the banner as placed by x and y instead of by a named position.
    b.atPosition = false;
    b.x = xDp;
    b.y = yDp;
    b.creation = nextBannerCreation_++;
    LoadBanner(unit, b.creation);
}

// Like the other banner setters, it changes only a banner that exists; for an unknown unit the
// call is recorded and has no other effect.
void AdsStandIn::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    RecordCall("set_banner_extra_parameter", nlohmann::ordered_json{{"unit", unit}, {"key", key}, {"value", value}});
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.extraParameters[key] = value;
}

void AdsStandIn::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    RecordCall("set_banner_placement", nlohmann::ordered_json{{"unit", unit}, {"placement", placement}});
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.placement = placement;
}

void AdsStandIn::SetBannerWidth(const std::string& unit, float widthDp) {
    RecordCall("set_banner_width", nlohmann::ordered_json{{"unit", unit}, {"width", widthDp}});
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.width = widthDp;
}

void AdsStandIn::ShowBanner(const std::string& unit) {
    RecordCall("show_banner", nlohmann::ordered_json{{"unit", unit}});
    // Visibility is separate from loading, so a banner can be shown before its fill arrives and
    // the flag is kept until then.
    if (auto it = banners_.find(unit); it != banners_.end() && it->second.created) it->second.visible = true;
}

void AdsStandIn::HideBanner(const std::string& unit) {
    RecordCall("hide_banner", nlohmann::ordered_json{{"unit", unit}});
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.visible = false;
}

void AdsStandIn::DestroyBanner(const std::string& unit) {
    RecordCall("destroy_banner", nlohmann::ordered_json{{"unit", unit}});
    // A load still pending finds no entry and drops its answer, so no event follows for it.
    banners_.erase(unit);
}

float AdsStandIn::GetAdaptiveBannerHeight(float widthDp) const {
    float width = widthDp;
    // A negative width means the full screen width, converted from pixels: 1080 at density 3 is
    // 360 and gives 50, while 2160 at density 2 is 1080 and gives 90. Exactly 720 also gives 90. A
    // density of 0 or less would break the division, so the pixel width is used as it is.
    if (width < 0) {
        const auto& p = DeviceProfile::Current();
        width = p.density > 0 ? static_cast<float>(p.screenWidth) / p.density : static_cast<float>(p.screenWidth);
    }
    return width < 720.0f ? 50.0f : 90.0f;
}

std::optional<BannerState> AdsStandIn::Banner(const std::string& unit) const {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return std::nullopt;
    return it->second;
}

// Returns copies, so a caller can create or destroy banners while going through the list.
std::vector<BannerState> AdsStandIn::Banners() const {
    std::vector<BannerState> out;
    for (const auto& [unit, b] : banners_) out.push_back(b);
    return out;
}

void AdsStandIn::Reset() {
    // Clearing the timers does not reach callbacks already handed to StandIn::Post(); the raised
    // generation makes those return without effect. The event subscribers are left alone.
    ++generation_;
    timers_.Clear();
    initialized_ = false;
    muted_ = false;
    units_.clear();
    banners_.clear();
    outcomes_.clear();
    showing_.reset();
    fillDelay_ = 0;
    network_ = "StandInNetwork";
    revenue_ = 0.0015;
    precision_ = "estimated";
    rewardLabel_ = "reward";
    rewardAmount_ = 1;
    showDuration_.reset();
    rewardAfter_ = 5.0;
    pauseAppDuringShow_ = false;
    pausedByShow_ = false;
    // Lets the next InitializeSdk() read the settings file again, on top of the defaults restored
    // above.
    settingsLoaded_ = false;
}

}  // namespace engine
