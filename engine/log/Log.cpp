#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool console = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
    int errors = 0;
    int warnings = 0;
    std::string lastError;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging works during teardown
    return *state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Error: return "[error] ";
        case LogType::Assert: return "[assert] ";
        case LogType::Warning: return "[warning] ";
        case LogType::Exception: return "[exception] ";
        case LogType::Log: break;
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view context) {
    std::string line(message);
    if (!context.empty()) {
        line += " (";
        line += context;
        line += ")";
    }
    LogState& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        const std::string out = std::string(Prefix(type)) + line;
        if (s.console) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        if (s.file.is_open()) {
            s.file << out << '\n';
            s.file.flush();
        }
        if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) {
            ++s.errors;
            s.lastError = line;
        } else if (type == LogType::Warning) {
            ++s.warnings;
        }
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners) listener(line, std::string(), type);
}

void Log::Debug(std::string_view message, std::string_view context) { Write(LogType::Log, message, context); }
void Log::Info(std::string_view message, std::string_view context) { Write(LogType::Log, message, context); }
void Log::Warning(std::string_view message, std::string_view context) { Write(LogType::Warning, message, context); }
void Log::Error(std::string_view message, std::string_view context) { Write(LogType::Error, message, context); }
void Log::Exception(std::string_view message, std::string_view context) { Write(LogType::Exception, message, context); }

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

int Log::ErrorCount() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

int Log::WarningCount() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.warnings;
}

void Log::ResetCounts() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.errors = 0;
    s.warnings = 0;
    s.lastError.clear();
}

std::string Log::LastError() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.lastError;
}

}  // namespace engine
