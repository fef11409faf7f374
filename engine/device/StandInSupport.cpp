#include "engine/device/StandInSupport.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/context/EngineContext.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/MainThread.h"

namespace engine {
namespace {

struct FileLock {
    std::mutex mutex;
};
// Files whose last append failed. It has no mutex of its own and is touched only while FileMutex()
// is held.
struct FailedFileSet {
    std::set<std::string> names;
};

std::mutex& FileMutex() {
    return EngineContext::State<FileLock, StateLifetime::Process>().mutex;  // other threads may hold it
}

struct TimerRegistry {
    std::mutex mutex;
    std::vector<StandInTimers*> timers;
    // Negative means no hook is installed yet; After() tests this.
    int hookId = -1;
};

TimerRegistry& Timers() {
    // Kept across resets with the stand-ins whose calls it holds.
    return EngineContext::State<TimerRegistry, StateLifetime::Process>();
}

std::set<std::string>& FailedFiles() {
    return EngineContext::State<FailedFileSet>().names;
}

}  // namespace

std::filesystem::path StandIn::DataDir() {
    return Paths::DataDir();
}

int64_t StandIn::NowMs() {
    return Clock::UtcNowMs();
}

std::string StandIn::ClockText() {
    return Calendar::FormatDateTime(Calendar::LocalParts(NowMs()), true);
}

// Timers run on this clock, while records are stamped from NowMs(); the two come from different
// Clock calls and must not be mixed.
double StandIn::NowSeconds() {
    return Clock::RealSeconds();
}

void StandIn::Post(std::function<void()> fn) {
    MainThread::Post(std::move(fn));
}

nlohmann::ordered_json StandIn::Envelope(std::string_view kind, std::string_view name, nlohmann::ordered_json params) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["ts_ms"] = NowMs();
    line["clock"] = ClockText();
    line["kind"] = std::string(kind);
    line["name"] = std::string(name);
    // Anything but an object, null included, is replaced by {}, so readers can rely on params
    // being an object.
    line["params"] = params.is_object() ? std::move(params) : nlohmann::ordered_json::object();
    return line;
}

void StandIn::AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line) {
    std::string text;
    try {
        // Indent -1 keeps the record on one line, with line breaks inside strings escaped, as
        // ReadJsonLines needs. Invalid UTF-8 is replaced instead of throwing.
        text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("[StandIn] could not encode a record: ") + e.what());
        return;
    }
    std::lock_guard lock(FileMutex());
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) {
        out << text << '\n';
        out.flush();
    }
    if (!out) {
        // Insert succeeds only for a name not yet in the set, so a file that keeps failing is
        // logged once; a later good write removes the name and arms the message again.
        if (FailedFiles().insert(file.string()).second)
            Log::Error("[StandIn] cannot write " + file.string());
        return;
    }
    FailedFiles().erase(file.string());
}

std::optional<nlohmann::json> StandIn::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    // Broken JSON does not give nullopt but a discarded value, so callers must test is_discarded()
    // as well.
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

std::vector<nlohmann::ordered_json> StandIn::ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    // The same mutex as for appending, so a record being written by another thread is not read
    // half done.
    std::lock_guard lock(FileMutex());
    std::ifstream in(file, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

void StandIn::PumpTimers() {
    std::vector<StandInTimers*> timers;
    {
        std::lock_guard lock(Timers().mutex);
        // Works on a copy so the registry lock is free while the timers are pumped. The objects
        // are not owned and must outlive this pass.
        timers = Timers().timers;
    }
    for (StandInTimers* t : timers) t->Pump();
}

void StandIn::InstallFrameHook() {
    std::lock_guard lock(Timers().mutex);
    // Removing the old hook first keeps a repeated install from pumping twice per frame.
    if (Timers().hookId >= 0) FrameHooks::Remove(Timers().hookId);
    Timers().hookId = FrameHooks::Add(FramePhase::PostQueue, [] { StandIn::PumpTimers(); });
}

StandInTimers::StandInTimers() {
    std::lock_guard lock(Timers().mutex);
    Timers().timers.push_back(this);
}

StandInTimers::~StandInTimers() {
    std::lock_guard lock(Timers().mutex);
    auto& v = Timers().timers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void StandInTimers::After(double delaySeconds, std::function<void()> fn) {
    // No wait means no entry: the call goes straight to the main thread queue and needs no frame
    // hook.
    if (delaySeconds <= 0) {
        StandIn::Post(std::move(fn));
        return;
    }
    bool install = false;
    {
        std::lock_guard registryLock(Timers().mutex);
        // Only the test happens under the registry lock. InstallFrameHook() takes the same mutex,
        // so calling it from inside this block would deadlock.
        install = Timers().hookId < 0;
    }
    if (install) StandIn::InstallFrameHook();
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{StandIn::NowSeconds() + delaySeconds, nextSeq_++, std::move(fn)});
}

void StandInTimers::Pump() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        const double now = StandIn::NowSeconds();
        // Waiting entries move to the front and due ones to the back: at now = 10, due times 12, 9
        // and 10 leave 12 in place and take out 9 and 10.
        auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                           [now](const Entry& e) { return e.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
        entries_.erase(split, entries_.end());
    }
    // Calls are posted by due time, and those due at the same moment in the order they were added.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // Posted after mutex_ is released, so the calls themselves may use After() or Clear().
    for (auto& e : due) StandIn::Post(std::move(e.fn));
}

void StandInTimers::Clear() {
    std::lock_guard lock(mutex_);
    // Drops only calls still waiting; those already posted to the main thread will run.
    entries_.clear();
}

size_t StandInTimers::PendingCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
