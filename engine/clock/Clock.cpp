#include "engine/clock/Clock.h"

#include "engine/clock/TimeZone.h"
#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool isVirtual = false;
    int64_t virtualUtcUs = 0;      // wall clock when virtual
    double virtualCarryUs = 0.0;   // sub-microsecond remainder of Advance
    int64_t realOffsetUs = 0;      // shift of the real wall clock (Jump/Set on the real clock)
    double monotonicVirtual = 0.0; // seconds advanced while virtual
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& State() {
    return EngineContext::State<ClockState>();
}

// A local "YYYY-MM-DD HH:MM:SS" clock time; text that is not one is logged.
std::optional<DateTime> ParseClockTime(std::string_view local) {
    auto dt = Calendar::ParseDateTime(local);
    if (!dt) Log::Error("[Clock] invalid clock time \"" + std::string(local) + "\" (expected YYYY-MM-DD HH:MM:SS)");
    return dt;
}

int64_t SystemUtcUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The wall clock's span: about 146,000 years either side of 1970, far inside int64 microseconds.
constexpr int64_t kWallLimitUs = int64_t{1} << 62;

int64_t FloorDiv1000(int64_t v) { return v >= 0 ? v / 1000 : -((-v + 999) / 1000); }

int64_t WallUs(const ClockState& s) { return s.isVirtual ? s.virtualUtcUs : SystemUtcUs() + s.realOffsetUs; }

void SetWallUs(ClockState& s, int64_t us) {
    if (s.isVirtual) {
        s.virtualUtcUs = us;
        s.virtualCarryUs = 0.0;
    } else {
        s.realOffsetUs = us - SystemUtcUs();
    }
}

}  // namespace

int64_t Clock::UtcNowMs() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return FloorDiv1000(WallUs(s));
}

int64_t Clock::UtcNowSeconds() {
    const int64_t ms = UtcNowMs();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

DateTime Clock::LocalNow() { return Calendar::LocalParts(UtcNowMs()); }

double Clock::RealSeconds() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.isVirtual) return s.monotonicVirtual;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

bool Clock::UseVirtual(std::string_view localStart) {
    const auto dt = ParseClockTime(localStart);
    if (!dt) return false;
    UseVirtual(*dt);
    return true;
}

void Clock::UseVirtual(const DateTime& localStart) { UseVirtualUtcMs(Calendar::LocalToUtcMs(localStart)); }

void Clock::UseVirtualUtcMs(int64_t utcMs) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.isVirtual) {
        // Keep the monotonic reading continuous across the switch.
        s.monotonicVirtual = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    }
    s.isVirtual = true;
    s.virtualUtcUs = utcMs * 1000;
    s.virtualCarryUs = 0.0;
}

void Clock::UseReal() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.isVirtual) {
        s.start = std::chrono::steady_clock::now() -
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s.monotonicVirtual));
    }
    s.isVirtual = false;
    s.realOffsetUs = 0;
}

bool Clock::IsVirtual() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.isVirtual;
}

void Clock::Advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.isVirtual) return;
    const double total = seconds * 1e6 + s.virtualCarryUs;
    // The tiny bias keeps sums like 60 x 1/60 s from landing a hair under the whole second.
    const double whole = std::floor(total + 1e-6);
    s.virtualUtcUs += static_cast<int64_t>(whole);
    s.virtualCarryUs = total - whole;
    s.monotonicVirtual += seconds;
}

void Clock::Jump(double seconds) {
    if (!std::isfinite(seconds)) return;
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // A step past the clock's span stops at its edge instead of wrapping round.
    const int64_t now = WallUs(s);
    const double stepUs = seconds * 1e6;
    int64_t target = 0;
    if (stepUs >= static_cast<double>(kWallLimitUs - now))
        target = kWallLimitUs;
    else if (stepUs <= static_cast<double>(-kWallLimitUs - now))
        target = -kWallLimitUs;
    else
        target = now + static_cast<int64_t>(std::llround(stepUs));
    SetWallUs(s, target);
}

bool Clock::Set(std::string_view local) {
    const auto dt = ParseClockTime(local);
    if (!dt) return false;
    Set(*dt);
    return true;
}

void Clock::Set(const DateTime& local) { SetUtcMs(Calendar::LocalToUtcMs(local)); }

void Clock::SetUtcMs(int64_t utcMs) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    SetWallUs(s, utcMs * 1000);
}

}  // namespace engine
