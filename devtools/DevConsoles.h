#pragma once
// The two developer consoles (debug console, log console) over every scene.
// They exist only in debug builds or when the game starts with --developer:
// DevConsoles::Enabled(switch) decides, Install() sets them up once.
//
// In a window: the "debug" button shows from the start (three fingers held
// 5 s, or F9 held 5 s standing in for them, hide or show it); left Alt held
// while pressing it pauses the game. The log console's "Log" button appears
// after five quick presses with the last held 3 s, or left Alt + Down Arrow.
#include <memory>

class DebugConsoleControl;
class LogConsoleModel;
class LogConsoleControl;
class LogConsoleView;
class OpenChanker;
struct LogConsole;

class DevConsoles {
public:
    // The key that stands in for three fingers on the screen.
    static constexpr const char* kThreeFingerKeyName = "F9";

    static bool Enabled(bool developerSwitch);
    // Installs both consoles (idempotent). Call after the GUI display size is known.
    static void Install();
    static void Uninstall();
    static bool IsInstalled();

    static DebugConsoleControl* Debug();
    static LogConsoleModel* LogModel();
    static LogConsoleControl* LogControl();
    static OpenChanker* LogOpener();
};
