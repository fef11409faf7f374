#pragma once
// Device facts and actions: internet reachability, app facts from the build,
// opening a web address in the system browser, quitting.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

class Device {
public:
    // Starts as ViaLocalNetwork; --offline and script `net off` set NotReachable.
    static Reachability InternetReachability();
    static void SetReachability(Reachability reachability);
    static void SetOnline(bool online);  // true -> ViaLocalNetwork, false -> NotReachable
    static bool IsOnline() { return InternetReachability() != Reachability::NotReachable; }

    static std::string AppVersion();   // GEARFRONT_VERSION
    static std::string ProductName();  // "Gearfront"
    static std::string Identifier();   // "com.gearfront.game" unless set
    // The host platform ("Linux", ...); tests may pretend another one. Empty = host.
    static std::string PlatformName();
    static void SetPlatformName(std::string name);

    // Accepts only http, https and mailto addresses without spaces or control
    // characters (else false and an error line). Every accepted URL is logged and
    // recorded; it is handed to xdg-open (one argv entry, no shell) only when the
    // launcher is enabled (window mode). Headless runs and tests leave it off.
    static bool OpenURL(std::string_view url);
    static std::vector<std::string> OpenedUrls();
    static void ClearOpenedUrls();
    static void SetUrlLauncherEnabled(bool enabled);
    static bool IsUrlAllowed(std::string_view url);

    // Requests the application to quit: Application::Quit(), or the handler set
    // here (tests, or an app that wraps the quit path).
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace engine
