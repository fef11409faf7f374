// gearfront-operator: the local operator service the kit's registration and
// feedback can be pointed at (see README). Serves until interrupted.
//
//   GEARFRONT_OPERATOR_USER=dev GEARFRONT_OPERATOR_PASSWORD=secret
//   gearfront-operator --port 8790 --db /tmp/operator.sqlite   (with those two in the environment)
//
// The password is read from the environment or from --credentials-file (one
// line "user:password"), never from the command line, and never printed.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/operator/OperatorService.h"

namespace {

// The signal handler only sets this flag, in the one type the standard lets a handler write. The
// loop in main polls it every 100 ms, so a stop can take that long to be noticed.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// Building a std::string from a null pointer is undefined, so an unset variable becomes an empty
// string. Unset and empty then look alike to the check in main.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The line is split at its first colon, so a password may itself contain colons: "dev:a:b" gives
// user "dev" and password "a:b". The outputs are written only on success.
bool ReadCredentials(const std::string& file, std::string& user, std::string& password) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return false;
    // A file with Windows line ends would otherwise leave the '\r' as the last character of the
    // password.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto colon = line.find(':');
    if (colon == std::string::npos) return false;
    user = line.substr(0, colon);
    password = line.substr(colon + 1);
    return true;
}

}  // namespace

// Exit codes: 0 after a signalled stop, 1 when the service cannot listen or throws, 2 for missing
// or unreadable credentials.
int main(int argc, char** argv) {
    using operator_service::Behaviour;
    using operator_service::Endpoint;

    operator_service::ServiceSettings settings;
    std::string credentialsFile, portFile, endpoint = "all";
    Behaviour behaviour;
    CLI::App app{"Local operator service for the kit's user registration and feedback"};
    app.add_option("--host", settings.host, "address to listen on (default 127.0.0.1)");
    app.add_option("--port", settings.port, "port to listen on; 0 picks a free one (default 8790)");
    app.add_option("--db", settings.databasePath, "SQLite file of what was received (default operator.sqlite)");
    app.add_option("--credentials-file", credentialsFile, "file whose first line is user:password");
    app.add_option("--port-file", portFile, "write the port listened on to this file");
    app.add_option("--delay-ms", behaviour.delayMs, "answer every request this many milliseconds late");
    app.add_option("--status", behaviour.status, "answer with this HTTP status");
    app.add_flag("--broken-json", behaviour.brokenJson, "answer with a cut-off JSON text");
    app.add_option("--reply-body", behaviour.replyBody, "answer with exactly this text");
    app.add_option("--endpoint", endpoint, "which end point the options above apply to: users, feedback, all")
        ->check(CLI::IsMember({"users", "feedback", "all"}));
    // The macro returns from main by itself on a bad option or after --help.
    CLI11_PARSE(app, argc, argv);

    // The environment is read first, so a credentials file replaces both values.
    settings.userName = Env("GEARFRONT_OPERATOR_USER");
    settings.password = Env("GEARFRONT_OPERATOR_PASSWORD");
    if (!credentialsFile.empty() && !ReadCredentials(credentialsFile, settings.userName, settings.password)) {
        std::cerr << "cannot read user:password from " << credentialsFile << "\n";
        return 2;
    }
    // Also catches a file line such as "dev:", which splits well but leaves the password empty.
    if (settings.userName.empty() || settings.password.empty()) {
        std::cerr << "set GEARFRONT_OPERATOR_USER and GEARFRONT_OPERATOR_PASSWORD, or give --credentials-file\n";
        return 2;
    }

    try {
        operator_service::OperatorService service(settings);
        // Each test excludes the other end point, so "all" passes both. This comes before Start,
        // so the first request already gets the chosen behaviour.
        if (endpoint != "feedback") service.SetBehaviour(Endpoint::Users, behaviour);
        if (endpoint != "users") service.SetBehaviour(Endpoint::Feedback, behaviour);
        if (!service.Start()) {
            std::cerr << "cannot listen on " << settings.host << ":" << settings.port << "\n";
            return 1;
        }
        // Written after Start because with --port 0 the number is known only then. The temporary
        // stream closes at the end of this statement, so the file is complete before the next line
        // runs.
        if (!portFile.empty()) std::ofstream(portFile) << service.Port() << "\n";
        std::cout << "[operator] listening on " << service.BaseUrl() << " (registration " << service.kUsersPath
                  << ", feedback " << service.kFeedbackPath << "), storing into " << settings.databasePath
                  << std::endl;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        service.Stop();
        std::cout << "[operator] stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "operator service: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
