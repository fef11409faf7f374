#pragma once
// Device queries of the kit, answered from the engine's device profile (the phone
// the game runs on): display density and metrics, locale, model, operating system
// and the advertising identifier. The iOS queries have fixed answers here.
#include <functional>
#include <string>

namespace Orvane::GameOps {

// The activity's default display metrics.
struct DisplayMetrics {
    float density = 1;  // pixels per density-independent pixel
    int widthPixels = 0;
    int heightPixels = 0;
    float xdpi = 0;
    float ydpi = 0;
};

class NativeHelper {
public:
    static float GetDeviceNativeScale();
    static float GetDeviceScreenSizeHorizontal();
    static float GetDeviceScreenSizeVertical();
    // The screen's dots per inch (0 when the device does not say).
    static float GetDeviceDpi();
    static DisplayMetrics GetDisplayMetrics();
    // The default locale's country code; "US" when the device gives none.
    static std::string GetCountryCode();
    // The English name of that region (the code itself when the name is unknown).
    static std::string GetCountry();
    static std::string GetDeviceModel();
    static std::string GetOperatingSystem();
    static std::string GetLocale();
    static std::string GetSystemLanguage();

    // Asks for the advertising identifier, logs the answer (the id masked) and
    // calls back with the limited-tracking flag: false only when tracking is on,
    // there is no error and the id is not empty.
    static void RequestIsLimitedAdTracking(const std::function<void(bool limited)>& callback);

    // An identifier as it may appear in a log line: its first four characters,
    // the rest as '*' ("" stays "").
    static std::string MaskIdentifier(const std::string& id);

    // iOS queries: fixed answers on this platform.
    static bool IsTestFlightBuild() { return false; }
    static std::string getIDFA() { return {}; }
    static std::string getIDFV() { return {}; }
    static bool IsCheckingSoundSwitch() { return false; }
    static bool IsMuted() { return false; }
    static bool IsFullScreenAdNativeClosed() { return false; }
    static void CheckSoundSwitchStatus() {}
    static void InitAdClosedObserver() {}
    static void StartPlayingFullscreenAd() {}
    static void FullScreenAdClosed() {}
};

// The advertising-identifier request. Answers inside the call, in the caller's
// thread, with the id, whether tracking is enabled and an error text (empty on
// success). When the user limits ad tracking the id is not handed out: the answer
// carries an empty id, so nothing built from it can send it.
class AndroidRequestAdvertisingIdentifierAsync {
public:
    using Callback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    static void Request(const Callback& callback);
};

}  // namespace Orvane::GameOps
