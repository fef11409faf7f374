#include "e2e/E2e.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include "TestPaths.h"

namespace fs = std::filesystem;

E2eDataDir::E2eDataDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("gearfront-e2e-" + std::to_string(rd()));
    fs::create_directories(path_);
}

E2eDataDir::~E2eDataDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path WriteScript(const fs::path& dataDir, const std::string& script) {
    const fs::path scriptFile = dataDir / "script.txt";
    std::ofstream out(scriptFile);
    out << script;
    return scriptFile;
}

E2eRun RunCommand(const std::string& commandLine, const fs::path& dataDir) {
    E2eRun run;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream log(dataDir / "logs" / "gearfront.log");
    std::stringstream text;
    text << log.rdbuf();
    run.log = text.str();
    return run;
}

E2eRun RunGearfront(const fs::path& dataDir, const std::string& script, const std::string& extraArgs) {
    const fs::path scriptFile = WriteScript(dataDir, script);
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GEARFRONT_BINARY +
                            "' --headless --data-dir '" + dataDir.string() + "' --script '" + scriptFile.string() +
                            "' " + extraArgs + " 2>&1";
    return RunCommand(cmd, dataDir);
}
