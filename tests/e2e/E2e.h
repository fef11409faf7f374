#pragma once
// Runs the built gearfront binary headless with a script in a fresh data folder.
#include <filesystem>
#include <string>

struct E2eRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
    std::string log;     // DATA_DIR/logs/gearfront.log
};

class E2eDataDir {
public:
    E2eDataDir();
    ~E2eDataDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes the script to DATA_DIR/script.txt and returns its path.
std::filesystem::path WriteScript(const std::filesystem::path& dataDir, const std::string& script);
// Runs a shell command line (tests build it themselves), collecting its output and
// the data folder's log.
E2eRun RunCommand(const std::string& commandLine, const std::filesystem::path& dataDir);

// `extraArgs` is appended to the command line as given (tests control it).
E2eRun RunGearfront(const std::filesystem::path& dataDir, const std::string& script,
                    const std::string& extraArgs = "");
// The same in a window under a fresh Xvfb, on fixed 1/60 s frames. The X11 client
// libraries keep allocations until exit, so a sanitizer build checks no leaks in
// the child.
E2eRun RunGearfrontInWindow(const std::filesystem::path& dataDir, const std::string& script,
                            const std::string& extraArgs = "--seed 3");
// The tail of a long log, enough to see why a run failed.
std::string Tail(const std::string& text, size_t n = 4000);
// A 1080 x 1920 picture that is not blank: no single colour covers nearly all of
// it and it holds a fair number of colours (a screen of panels, text and figures).
void ExpectAPicture(const std::filesystem::path& png);
