#pragma once
// What the stand-in SDKs share: where their files live, the clock that stamps
// their records, the main-thread hand-over of callbacks, and a timer list for
// outcomes that arrive after a scripted delay.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class StandIn {
public:
    // The player's data directory (DATA_DIR).
    static std::filesystem::path DataDir();
    // Wall clock in Unix milliseconds, and the same instant as local
    // "YYYY-MM-DD HH:MM:SS.mmm" text.
    static int64_t NowMs();
    static std::string ClockText();
    // Monotonic seconds (virtual in headless runs), for delays.
    static double NowSeconds();

    // Runs fn on the main thread in a later frame, never inside the call.
    static void Post(std::function<void()> fn);

    // Appends one JSON object as one line to a file, creating folders.
    // Thread-safe; a write failure is logged once per file and never throws.
    static void AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line);
    // The common envelope: {"ts_ms", "clock", "kind", "name", "params"}.
    static nlohmann::ordered_json Envelope(std::string_view kind, std::string_view name,
                                           nlohmann::ordered_json params = nlohmann::ordered_json::object());
    // Posts the due delayed work of every stand-in (the frame hook calls it
    // once a frame at PostQueue; tests may call it directly).
    static void PumpTimers();
    // (Re)registers that frame hook; done on first use, call again after
    // FrameHooks::Clear().
    static void InstallFrameHook();

    // Reads a JSON-lines file back (tests, developer pages); bad lines are skipped.
    static std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& file);
    // Reads a whole JSON file (a stand-in's settings): nullopt when it cannot be
    // opened; text that does not parse reads as a discarded value, so not an object.
    static std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);
};

// Work due at a later monotonic time. Each stand-in owns one; Pump() (run
// once a frame through StandIn::PumpTimers) posts what is due to the main
// thread in the order it was scheduled.
class StandInTimers {
public:
    StandInTimers();
    ~StandInTimers();
    StandInTimers(const StandInTimers&) = delete;
    StandInTimers& operator=(const StandInTimers&) = delete;

    // delaySeconds <= 0: posted at once (still runs a frame later).
    void After(double delaySeconds, std::function<void()> fn);
    void Pump();
    void Clear();
    size_t PendingCount() const;

private:
    struct Entry {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
