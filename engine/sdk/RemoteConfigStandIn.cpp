/*
 * Imitates a remote-config client with three maps of text values: defaults, fetched and active. A
 * fetch fills only the fetched map; ActivateAsync copies it to the active one and saves that to
 * disk, and GetValue looks in the active map before the defaults. FetchAsync takes a scripted
 * outcome, and only the success outcome reads the source, a URL or a file. LoadOnce brings in
 * saved values and settings at the first SetDefaultsAsync, FetchAsync or ActivateAsync; GetValue
 * and Keys do not trigger it. Queued fetch and activate completions compare generation_ with the
 * value they captured, so Reset cancels them.
 */
#include "engine/sdk/RemoteConfigStandIn.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/device/StandInSupport.h"

namespace engine {
namespace {

std::string Lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string DoubleText(double v) {
    char buf[64];
    // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 becomes
    // "0.1" and 1.0 becomes "1".
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string DefaultText(const ConfigDefault& v) {
    struct V {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return DoubleText(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(V{}, v);
}

bool IsUrl(const std::string& s) {
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

// Reads a remote-values document: a JSON object; values become their text.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& text, std::string& error) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object either, so
    // both cases end in the same error.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        error = "remote values are not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Floats go through DoubleText to match the text form of defaults, and arrays or objects stay
    // as JSON text. {"a": 1.50, "b": null, "c": [1,2]} gives "1.5", "" and "[1,2]". The null key
    // is present with empty text, so once activated it hides a default of the same name.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string()) values[it.key()] = it->get<std::string>();
        else if (it->is_boolean()) values[it.key()] = it->get<bool>() ? "true" : "false";
        else if (it->is_number_integer()) values[it.key()] = it->dump();
        else if (it->is_number_float()) values[it.key()] = DoubleText(it->get<double>());
        else if (it->is_null()) values[it.key()] = "";
        else values[it.key()] = it->dump();
    }
    return values;
}

std::filesystem::path RecordFile() { return StandIn::DataDir() / "sdk" / "remote_config.jsonl"; }
std::filesystem::path ActiveFile() { return StandIn::DataDir() / "sdk" / "remote_config_active.json"; }

std::optional<FetchOutcome> OutcomeFromText(const std::string& text) {
    // An outcome can be named in the settings file only if it is in this list. The input is
    // lowered before comparing, so the names from FetchOutcomeName have to stay in lower case.
    for (FetchOutcome o : {FetchOutcome::Success, FetchOutcome::Throttled, FetchOutcome::Failure, FetchOutcome::Pending,
                           FetchOutcome::NeverCompletes})
        if (Lower(text) == FetchOutcomeName(o)) return o;
    return std::nullopt;
}

}  // namespace

const char* FetchOutcomeName(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Success: return "success";
        case FetchOutcome::Throttled: return "throttled";
        case FetchOutcome::Failure: return "failure";
        case FetchOutcome::Pending: return "pending";
        case FetchOutcome::NeverCompletes: return "never_completes";
    }
    return "success";
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid: return "Invalid";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
    }
    return "Invalid";
}

bool ConfigValue::BooleanValue() const {
    const std::string t = Lower(text_);
    // Any other text is false, including "" and "2"; "TRUE" and "Yes" are true.
    return t == "true" || t == "1" || t == "yes" || t == "on" || t == "y" || t == "t";
}

double ConfigValue::DoubleValue() const {
    if (text_.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(text_.c_str(), &end);
    // The number has to reach the end of the text: "1.5x" gives 0, and so do infinity and NaN.
    return (end && *end == '\0' && std::isfinite(v)) ? v : 0;
}

int64_t ConfigValue::LongValue() const {
    int64_t v = 0;
    // Whole integers are read directly, since a double would lose digits beyond 2^53. Other text
    // falls back to DoubleValue and is cut toward zero: "2.9" gives 2, "-2.9" gives -2 and "1e3"
    // gives 1000.
    auto r = std::from_chars(text_.data(), text_.data() + text_.size(), v);
    if (r.ec == std::errc() && r.ptr == text_.data() + text_.size()) return v;
    const double d = DoubleValue();
    // Casting a double outside the int64_t range is undefined, so the bound sits just below 2^63.
    // "10000000000000000000" fails both steps and gives 0.
    if (d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
    return 0;
}

RemoteConfigStandIn& RemoteConfigStandIn::Instance() {
    return EngineContext::State<RemoteConfigStandIn, StateLifetime::Process>();  // its own Reset clears it
}

void RemoteConfigStandIn::SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults,
                                           std::function<void(TaskResult)> done) {
    LoadOnce();
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [k, v] : defaults) {
        // Merges into earlier defaults: keys not named in this call stay. The map changes at once,
        // so GetValue sees the new text before done runs.
        defaults_[k] = DefaultText(v);
        params[k] = defaults_[k];
    }
    Record("call", "set_defaults", std::move(params));
    StandIn::Post([done = std::move(done)] {
        if (done) done(TaskResult{});
    });
}

void RemoteConfigStandIn::SetSource(const std::string& pathOrUrl) {
    source_ = pathOrUrl;
}

void RemoteConfigStandIn::QueueFetchOutcome(FetchOutcome outcome) {
    outcomes_.push_back(outcome);
}

FetchOutcome RemoteConfigStandIn::NextOutcome() {
    // Each queued entry serves one fetch; after the last one the default outcome applies again.
    if (outcomes_.empty()) return defaultOutcome_;
    const FetchOutcome o = outcomes_.front();
    outcomes_.pop_front();
    return o;
}

void RemoteConfigStandIn::FetchAsync(int64_t cacheExpirationSeconds, std::function<void(TaskResult)> done) {
    LoadOnce();
    const int64_t now = StandIn::NowMs();
    const uint64_t generation = generation_;
    // A negative lastSuccessMs_ means no success yet, and an expiration of 0 forces a fetch. After
    // a success at 10,000 ms with 60 s, a call at 69,999 ms is cached and one at 70,000 ms
    // fetches. The test comes before NextOutcome, so a cached answer uses up no scripted outcome.
    if (lastSuccessMs_ >= 0 && cacheExpirationSeconds > 0 && now - lastSuccessMs_ < cacheExpirationSeconds * 1000) {
        // Cached values are fresh enough: success without a new fetch.
        Record("call", "fetch", {{"cache_expiration_s", cacheExpirationSeconds}, {"outcome", "cached"}});
        StandIn::Post([this, generation, done = std::move(done)] {
            if (generation != generation_) return;
            lastStatus_ = LastFetchStatus::Success;
            // lastSuccessMs_ is left alone, so cached answers do not prolong the cache period.
            lastFetchTimeMs_ = StandIn::NowMs();
            if (done) done(TaskResult{});
        });
        return;
    }
    const FetchOutcome outcome = NextOutcome();
    Record("call", "fetch", {{"cache_expiration_s", cacheExpirationSeconds}, {"outcome", FetchOutcomeName(outcome)}});
    switch (outcome) {
        case FetchOutcome::NeverCompletes:
            // The status changes at once, not through the queue, and done is released without
            // being called.
            lastStatus_ = LastFetchStatus::Pending;
            Log::Info("[RemoteConfig] fetch started; it will never complete (scripted)");
            return;
        case FetchOutcome::Pending:
            // The task ends, but the back end still reports the fetch as pending.
            StandIn::Post([this, generation, done = std::move(done)] {
                if (generation != generation_) return;
                lastStatus_ = LastFetchStatus::Pending;
                lastFetchTimeMs_ = StandIn::NowMs();
                Record("event", "fetch_completed", {{"status", "Pending"}});
                if (done) done(TaskResult{});
            });
            return;
        case FetchOutcome::Throttled:
        case FetchOutcome::Failure:
            // A scripted failure touches neither the fetched nor the active values, nor
            // lastSuccessMs_, so earlier values stay in force and a later call with a longer
            // expiration can still be answered from the cache.
            StandIn::Post([this, generation, outcome, done = std::move(done)] {
                if (generation != generation_) return;
                lastStatus_ = LastFetchStatus::Failure;
                lastReason_ = outcome == FetchOutcome::Throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
                lastFetchTimeMs_ = StandIn::NowMs();
                Record("event", "fetch_completed",
                       {{"status", "Failure"}, {"reason", FetchFailureReasonName(lastReason_)}});
                TaskResult r;
                r.isFaulted = true;
                r.error = outcome == FetchOutcome::Throttled ? "fetch throttled" : "fetch failed";
                if (done) done(r);
            });
            return;
        case FetchOutcome::Success:
            break;
    }
    std::string error;
    std::optional<std::map<std::string, std::string>> values;
    const std::string source = source_.empty() ? (StandIn::DataDir() / "remote_config.json").string() : source_;
    if (IsUrl(source)) {
        auto request = WebRequest::Get(source);
        request->SetTimeout(15);
        // The answer comes in the request's own callback, so this branch goes straight to
        // FinishFetch. The file branch has its result before FetchAsync returns and therefore goes
        // through CompleteFetch, which posts it.
        WebRequest::SendAndForget(std::move(request), [this, generation, done = std::move(done)](WebRequest& r) mutable {
            if (generation != generation_) return;
            std::string err;
            std::optional<std::map<std::string, std::string>> fetched;
            if (r.Result() == WebRequestResult::Success) fetched = ParseValues(r.DownloadedText(), err);
            else err = r.Error().empty() ? ToString(r.Result()) : r.Error();
            if (!fetched) Log::Error("[RemoteConfig] fetch from " + r.Url() + " failed: " + err);
            FinishFetch(fetched ? std::move(*fetched) : std::map<std::string, std::string>{}, fetched.has_value(), err,
                        std::move(done));
        });
        return;
    }
    {
        std::ifstream in(source, std::ios::binary);
        // A file that cannot be opened counts as a successful fetch of an empty map, so activating
        // it empties the active values.
        if (!in) {
            values.emplace();  // no file: nothing remote, defaults stay in force
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            values = ParseValues(ss.str(), error);
        }
    }
    if (!values) Log::Error("[RemoteConfig] fetch failed: " + error);
    CompleteFetch(values ? std::move(*values) : std::map<std::string, std::string>{}, values.has_value(), error,
                  std::move(done));
}

void RemoteConfigStandIn::CompleteFetch(std::map<std::string, std::string> values, bool ok, const std::string& error,
                                        std::function<void(TaskResult)> done) {
    // Posting keeps done from running inside FetchAsync, and the captured generation drops the
    // result if Reset comes first.
    const uint64_t generation = generation_;
    StandIn::Post([this, generation, values = std::move(values), ok, error, done = std::move(done)]() mutable {
        if (generation != generation_) return;
        FinishFetch(std::move(values), ok, error, std::move(done));
    });
}

void RemoteConfigStandIn::FinishFetch(std::map<std::string, std::string> values, bool ok, const std::string& error,
                                      std::function<void(TaskResult)> done) {
    {
        lastFetchTimeMs_ = StandIn::NowMs();
        TaskResult r;
        // On success the new values wait in fetched_ until ActivateAsync takes them, and the cache
        // period starts here. A failure keeps the previous fetched values and their activation
        // flag.
        if (ok) {
            fetched_ = std::move(values);
            hasFetched_ = true;
            fetchedActivated_ = false;
            lastStatus_ = LastFetchStatus::Success;
            lastSuccessMs_ = lastFetchTimeMs_;
            Record("event", "fetch_completed", {{"status", "Success"}, {"values", fetched_.size()}});
        } else {
            lastStatus_ = LastFetchStatus::Failure;
            lastReason_ = FetchFailureReason::Error;
            r.isFaulted = true;
            r.error = error;
            Record("event", "fetch_completed", {{"status", "Failure"}, {"reason", "Error"}, {"error", error}});
        }
        // Called last, so done sees the new status and may call ActivateAsync for the values just
        // stored.
        if (done) done(r);
    }
}

void RemoteConfigStandIn::ActivateAsync(std::function<void(bool)> done) {
    LoadOnce();
    Record("call", "activate");
    const uint64_t generation = generation_;
    StandIn::Post([this, generation, done = std::move(done)] {
        if (generation != generation_) return;
        bool activated = false;
        // Checked in the posted step, so a fetch that finishes between the call and this point is
        // included. Each fetch is activated at most once.
        if (hasFetched_ && !fetchedActivated_) {
            // Compared before the copy: a fetch with the same values as the active ones reports
            // false, though it is still marked as activated and saved.
            activated = active_ != fetched_;
            active_ = fetched_;
            fetchedActivated_ = true;
            SaveActive();
        }
        Record("event", "activated", {{"changed", activated}});
        if (done) done(activated);
    });
}

ConfigValue RemoteConfigStandIn::GetValue(const std::string& key) const {
    // Presence decides, not content: an active value with empty text wins over a default. A key in
    // neither map gives empty text, which reads as false and 0.
    if (auto it = active_.find(key); it != active_.end()) return ConfigValue(it->second, ConfigValueSource::RemoteValue);
    if (auto it = defaults_.find(key); it != defaults_.end())
        return ConfigValue(it->second, ConfigValueSource::DefaultValue);
    return ConfigValue("", ConfigValueSource::StaticValue);
}

std::vector<std::string> RemoteConfigStandIn::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : defaults_) keys.push_back(k);
    // Keys in both maps were already added from the defaults. Defaults b, d and active a, b give
    // b, d, a, which the sort turns into a, b, d.
    for (const auto& [k, v] : active_)
        if (!defaults_.count(k)) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void RemoteConfigStandIn::Reset() {
    ++generation_;  // completions still queued from before are dropped
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    hasFetched_ = false;
    // Nothing is waiting for activation.
    fetchedActivated_ = true;
    lastStatus_ = LastFetchStatus::Pending;
    lastReason_ = FetchFailureReason::Invalid;
    lastFetchTimeMs_ = 0;
    lastSuccessMs_ = -1;
    source_.clear();
    outcomes_.clear();
    defaultOutcome_ = FetchOutcome::Success;
    // The files stay, so the next LoadOnce reads the saved active values and the settings again.
    loaded_ = false;
}

void RemoteConfigStandIn::Record(std::string_view kind, std::string_view name, nlohmann::ordered_json params) {
    StandIn::AppendJsonLine(RecordFile(), StandIn::Envelope(kind, name, std::move(params)));
}

void RemoteConfigStandIn::SaveActive() {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [k, v] : active_) values[k] = v;
    std::error_code ec;
    // The error code keeps a failure here from throwing; a missing directory then shows up as a
    // failed stream below.
    std::filesystem::create_directories(ActiveFile().parent_path(), ec);
    std::ofstream out(ActiveFile(), std::ios::binary | std::ios::trunc);
    out << values.dump();
    if (!out) Log::Error("[RemoteConfig] cannot keep the activated values in " + ActiveFile().string());
}

void RemoteConfigStandIn::LoadOnce() {
    if (loaded_) return;
    // Set before reading, so a missing or broken file is not read and logged again on each call;
    // only Reset allows another try.
    loaded_ = true;
    if (const auto active = StandIn::ReadJsonFile(ActiveFile())) {
        if (active->is_object()) {
            // Entries that are not strings are skipped; SaveActive writes strings only.
            for (auto it = active->begin(); it != active->end(); ++it)
                if (it->is_string()) active_[it.key()] = it->get<std::string>();
        } else {
            Log::Error("[RemoteConfig] " + ActiveFile().string() + " is unreadable; starting without activated values");
        }
    }
    const auto path = StandIn::DataDir() / "stand-ins" / "remote_config.json";
    const auto settings = StandIn::ReadJsonFile(path);
    if (!settings) return;
    if (!settings->is_object()) {
        Log::Error("[RemoteConfig] " + path.string() + " is not a JSON object; default outcomes are used");
        return;
    }
    // A bad entry is logged and skipped, and the remaining entries still apply.
    auto outcomeOf = [&](const nlohmann::json& v) -> std::optional<FetchOutcome> {
        const auto o = v.is_string() ? OutcomeFromText(v.get<std::string>()) : std::nullopt;
        if (!o) Log::Error("[RemoteConfig] unknown fetch outcome " + v.dump() + " in " + path.string());
        return o;
    };
    if (const auto it = settings->find("default_outcome"); it != settings->end())
        if (const auto o = outcomeOf(*it)) defaultOutcome_ = *o;
    // Appended behind outcomes already queued in code, so those queued before the first LoadOnce
    // are used first.
    if (const auto it = settings->find("outcomes"); it != settings->end() && it->is_array())
        for (const auto& v : *it)
            if (const auto o = outcomeOf(v)) outcomes_.push_back(*o);
    // A source given through SetSource before this point wins over the one in the settings.
    if (const auto it = settings->find("source"); it != settings->end() && it->is_string() && source_.empty())
        source_ = it->get<std::string>();
}

}  // namespace engine
