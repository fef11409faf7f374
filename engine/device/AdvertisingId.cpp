/*
 * Answers requests for an advertising id, a tracking flag and a device id from one small JSON
 * file. Load reads the file once, makes what is missing and keeps the result in a cached Ids,
 * which the public calls read or edit while holding IdMutex. The setters change that cached copy
 * and write the whole file again with Save. Reload drops the cache, so the next call goes back to
 * the file.
 */
#include "engine/device/AdvertisingId.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/random.h>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/device/StandInSupport.h"

namespace engine {
namespace {

struct Ids {
    std::string advertisingId;
    std::string deviceUniqueId;
    bool limited = false;
    std::string failure;
};

struct IdLock {
    std::mutex mutex;
};

std::mutex& IdMutex() {
    return EngineContext::State<IdLock, StateLifetime::Process>().mutex;  // other threads may hold it
}

std::optional<Ids>& Cached() {
    return EngineContext::State<std::optional<Ids>>();
}

// From the kernel's generator, which is what OpenSSL's seeds from: an id needs
// nothing more, and a first start then does not set OpenSSL up just for it.
std::string RandomHex(int bytes) {
    unsigned char buf[32];
    // The buffer holds 32 bytes, so a larger request is cut to 64 digits. Each byte gives two
    // digits: 16 bytes make 32.
    if (bytes > 32) bytes = 32;
    if (getrandom(buf, static_cast<size_t>(bytes), 0) != bytes) {
        Log::Error("[Device] random generator failed");
        for (int i = 0; i < bytes; ++i) buf[i] = static_cast<unsigned char>(std::rand());
    }
    std::string out;
    char hex[3];
    for (int i = 0; i < bytes; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", buf[i]);
        out += hex;
    }
    return out;
}

std::string RandomUuid() {
    std::string h = RandomHex(16);
    h[12] = '4';                                                   // version 4
    // Keeps the low two bits of the random digit and sets the top two to 10: 'c' is 12, 12 & 3 is
    // 0, which gives '8'; '7' gives 3, so 'b'.
    h[16] = "89ab"[std::stoi(h.substr(16, 1), nullptr, 16) & 3];  // variant 10xx
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
           h.substr(20, 12);
}

std::filesystem::path IdFile() {
    return StandIn::DataDir() / "device-ids.json";
}

void Save(const Ids& ids) {
    nlohmann::ordered_json j;
    j["advertising_id"] = ids.advertisingId;
    j["device_unique_id"] = ids.deviceUniqueId;
    j["limit_ad_tracking"] = ids.limited;
    j["failure"] = ids.failure;
    const auto path = IdFile();
    std::error_code ec;
    // The error code keeps this from throwing. A directory that could not be made shows up as a
    // failed open, reported below.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::trunc | std::ios::binary);
    out << j.dump(2) << '\n';
    if (!out) Log::Error("[Device] cannot write " + path.string());
}

// Caller holds IdMutex.
Ids& Load() {
    auto& cached = Cached();
    if (cached) return *cached;
    Ids ids;
    bool dirty = false;
    const auto path = IdFile();
    if (std::ifstream in{path, std::ios::binary}) {
        std::stringstream ss;
        ss << in.rdbuf();
        // With exceptions off, bad text gives a discarded value, which is not an object and so
        // takes the error branch.
        auto j = nlohmann::json::parse(ss.str(), nullptr, false);
        if (j.is_object()) {
            ids.advertisingId = j.value("advertising_id", "");
            ids.deviceUniqueId = j.value("device_unique_id", "");
            ids.limited = j.value("limit_ad_tracking", false);
            ids.failure = j.value("failure", "");
        } else {
            Log::Error("[Device] " + path.string() + " is not valid JSON; new device ids are made");
        }
    }
    if (ids.advertisingId.empty()) { ids.advertisingId = RandomUuid(); dirty = true; }
    // A stored id of any length but 32 is replaced. The file is written only if an id was made
    // here, so a complete file is left as it was.
    if (ids.deviceUniqueId.size() != 32) { ids.deviceUniqueId = RandomHex(16); dirty = true; }
    if (dirty) Save(ids);
    cached = ids;
    return *cached;
}

}  // namespace

AdvertisingIdAnswer AdvertisingId::Request() {
    std::lock_guard lock(IdMutex());
    const Ids& ids = Load();
    // A scripted failure wins over the limited flag. A limited user still gets the id, only with
    // trackingEnabled false.
    if (!ids.failure.empty()) return AdvertisingIdAnswer{"", true, ids.failure};
    return AdvertisingIdAnswer{ids.advertisingId, !ids.limited, ""};
}

void AdvertisingId::Request(const std::function<void(const std::string&, bool, const std::string&)>& callback) {
    // The answer is a copy and the lock is already released, so the callback may call this class
    // again without blocking on the non-recursive mutex.
    const AdvertisingIdAnswer answer = Request();
    if (callback) callback(answer.id, answer.trackingEnabled, answer.error);
}

void AdvertisingId::SetLimitedTracking(bool limited) {
    std::lock_guard lock(IdMutex());
    // Load comes first so that Save writes the existing ids back along with the new flag, not
    // empty ones.
    Ids& ids = Load();
    ids.limited = limited;
    Save(ids);
}

void AdvertisingId::SetFailure(const std::string& message) {
    std::lock_guard lock(IdMutex());
    Ids& ids = Load();
    ids.failure = message;
    Save(ids);
}

TrackingAuthorization AdvertisingId::TrackingAuthorizationStatus() {
    return TrackingAuthorization::NotDetermined;
}

void AdvertisingId::RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> completion) {
    if (!completion) return;
    StandIn::Post([completion = std::move(completion)] { completion(TrackingAuthorization::NotDetermined); });
}

std::string AdvertisingId::DeviceUniqueId() {
    std::lock_guard lock(IdMutex());
    return Load().deviceUniqueId;
}

void AdvertisingId::Reload() {
    std::lock_guard lock(IdMutex());
    Cached().reset();
}

}  // namespace engine
