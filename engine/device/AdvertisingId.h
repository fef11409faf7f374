#pragma once
// The advertising identifier (random per install, with a limited-tracking
// flag, or a scripted failure), the tracking-authorisation stubs and the
// device's unique id. The ids are stored in DATA_DIR/device-ids.json.
#include <functional>
#include <string>

namespace engine {

struct AdvertisingIdAnswer {
    std::string id;          // empty when the request failed
    bool trackingEnabled;    // false when the user limits ad tracking
    std::string error;       // empty on success
};

// Tracking-authorisation status as the platform numbers it.
enum class TrackingAuthorization { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class AdvertisingId {
public:
    // Synchronous, like the platform's request: answers inside the call.
    static AdvertisingIdAnswer Request();
    static void Request(const std::function<void(const std::string& id, bool trackingEnabled,
                                                 const std::string& error)>& callback);

    // Test and developer controls; both are stored with the ids.
    static void SetLimitedTracking(bool limited);
    // A non-empty message makes every request fail with it; "" clears it.
    static void SetFailure(const std::string& message);

    // Stubs: the status is always "not determined"; the prompt answers it a
    // frame later through the main-thread queue.
    static TrackingAuthorization TrackingAuthorizationStatus();
    static void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> completion);

    // 32 lower-case hex digits, created once per data directory.
    static std::string DeviceUniqueId();

    // Forgets what was read, so the next call reads the file of the current
    // data directory again (tests switching data directories).
    static void Reload();
};

}  // namespace engine
