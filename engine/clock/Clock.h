#pragma once
// The one wall-clock source of the engine. Real by default (system clock plus an
// optional test offset); virtual in headless runs and tests: it starts at a given
// local time and moves only through Advance (called by the frame loop with the
// unscaled delta) and Set/Jump. Local time goes through TimeZone::Current().
#include "engine/clock/Calendar.h"

#include <cstdint>
#include <string_view>

namespace engine {

class Clock {
public:
    // Unix time in milliseconds / seconds.
    static int64_t UtcNowMs();
    static int64_t UtcNowSeconds();
    // Local wall-clock parts of now, with milliseconds.
    static DateTime LocalNow();
    static DateTime UtcNow() { return Calendar::UtcParts(UtcNowMs()); }
    // Monotonic seconds since start-up: the steady clock when real, the sum of all
    // Advance calls when virtual (Set/Jump do not move it).
    static double RealSeconds();

    // Switches to the virtual clock at a local "YYYY-MM-DD HH:MM:SS" (false and an
    // error line on malformed text, clock unchanged).
    static bool UseVirtual(std::string_view localStart);
    static void UseVirtual(const DateTime& localStart);
    static void UseVirtualUtcMs(int64_t utcMs);
    // Back to the system clock with no offset.
    static void UseReal();
    static bool IsVirtual();

    // Moves the virtual clock forward; no-op on the real clock or for negative/NaN values.
    static void Advance(double seconds);
    // Moves the wall clock by seconds, forward or back (on the real clock this shifts
    // its offset).
    static void Jump(double seconds);
    // Sets the wall clock to a local time / an instant (keeps real/virtual mode).
    static bool Set(std::string_view local);
    static void Set(const DateTime& local);
    static void SetUtcMs(int64_t utcMs);
};

}  // namespace engine
