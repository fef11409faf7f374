/*
 * Holds device facts and settings in one mutex-guarded state and carries out two actions, opening
 * a URL and quitting. The state is made on first use and ended by EngineContext::Reset, which
 * brings back the defaults. Both actions copy what they need under the lock and do the slow or
 * foreign part after releasing it. OpenURL checks the address, records it, then starts xdg-open if
 * the launcher is enabled.
 */
#include "engine/device/Device.h"

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"

#include <cctype>
#include <mutex>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves this declaration to the program. It is handed to the spawned process so that it
// inherits our environment.
extern char** environ;

namespace engine {
namespace {

struct DeviceState {
    std::mutex mutex;
    Reachability reachability = Reachability::ViaLocalNetwork;
    std::string identifier = "com.gearfront.game";
    std::string platformOverride;
    std::vector<std::string> openedUrls;
    bool launcherEnabled = false;
    std::function<void()> quitHandler;
};

DeviceState& State() {
    return EngineContext::State<DeviceState>();
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string HostPlatform() {
    utsname info{};
    if (uname(&info) == 0 && info.sysname[0]) return info.sysname;
    return "Linux";
}

bool Launch(const std::string& url) {
    // The URL is one argv entry of xdg-open: no shell ever sees it.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Returns an error number, 0 on success, instead of setting errno. The program is looked up
    // through PATH.
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("[Device] could not start xdg-open for " + url);
        return false;
    }
    // A finished child stays a zombie until someone waits for it. The detached thread does that
    // without holding up the caller. The exit status is not used, so true means xdg-open was
    // started, not that a page opened.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

Reachability Device::InternetReachability() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.reachability;
}

void Device::SetReachability(Reachability reachability) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.reachability = reachability;
}

void Device::SetOnline(bool online) { SetReachability(online ? Reachability::ViaLocalNetwork : Reachability::NotReachable); }

std::string Device::AppVersion() { return GEARFRONT_VERSION; }

std::string Device::ProductName() { return "Gearfront"; }

std::string Device::Identifier() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.identifier;
}

std::string Device::PlatformName() {
    {
        DeviceState& s = State();
        std::lock_guard lock(s.mutex);
        // The override is looked at on each call, while the host name is asked for once and kept.
        if (!s.platformOverride.empty()) return s.platformOverride;
    }
    static const std::string host = HostPlatform();
    return host;
}

void Device::SetPlatformName(std::string name) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.platformOverride = std::move(name);
}

bool Device::IsUrlAllowed(std::string_view url) {
    size_t rest = 0;
    if (StartsWithIgnoreCase(url, "https://")) rest = 8;
    else if (StartsWithIgnoreCase(url, "http://")) rest = 7;
    else if (StartsWithIgnoreCase(url, "mailto:")) rest = 7;
    else return false;
    if (url.size() <= rest) return false;
    for (char c : url) {
        // Without the cast, bytes of non-ASCII text could be negative and count as control
        // characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool Device::OpenURL(std::string_view url) {
    const std::string text(url);
    if (!IsUrlAllowed(url)) {
        Log::Error("[Device] refused to open URL \"" + text + "\": only http, https and mailto addresses are opened");
        return false;
    }
    bool launch = false;
    {
        DeviceState& s = State();
        std::lock_guard lock(s.mutex);
        s.openedUrls.push_back(text);
        launch = s.launcherEnabled;
    }
    Log::Info("[Device] open URL: " + text);
    // With the launcher off, true means the URL was accepted and recorded. A URL whose launch
    // fails stays in the record too.
    return launch ? Launch(text) : true;
}

std::vector<std::string> Device::OpenedUrls() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.openedUrls;
}

void Device::ClearOpenedUrls() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.openedUrls.clear();
}

void Device::SetUrlLauncherEnabled(bool enabled) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.launcherEnabled = enabled;
}

void Device::Quit() {
    std::function<void()> handler;
    {
        DeviceState& s = State();
        std::lock_guard lock(s.mutex);
        // Copied so that it runs without the lock and may itself call Device, even SetQuitHandler.
        handler = s.quitHandler;
    }
    if (handler) handler();
    else Application::Quit();
}

void Device::SetQuitHandler(std::function<void()> handler) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    // An empty handler brings back Application::Quit.
    s.quitHandler = std::move(handler);
}

}  // namespace engine
