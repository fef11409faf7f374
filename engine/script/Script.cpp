/*
 * Turns script text into a list of commands for the runner. ParseScript feeds lines one by one to
 * ParseScriptLine, which splits them into words, checks the argument count against a table and
 * then checks each argument by command. An empty result has two meanings, told apart by the
 * error's reason: empty for a blank or comment line, filled for a bad one. FillScriptMarks works
 * on raw text and is meant for use before parsing, since marks are plain comments to the parser.
 */
#include "engine/script/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace engine {
namespace {

// The longest step the clock may be moved by in one command: about a hundred years.
constexpr double kMaxClockStepSeconds = 100.0 * 365.25 * 86400.0;

// A decimal number with nothing left over; out of range reads as not a number.
bool ParseNumber(const std::string& text, double& out) {
    // Without this an empty text would pass: strtod converts nothing and leaves end at the start,
    // which is also the end.
    if (text.empty()) return false;
    // strtod reports overflow such as "1e999" only through errno and never clears it, so an old
    // error must be wiped first.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}

// Checks only the layout, digits and separators in their places. A month of 13 passes here; the
// host's ClockSet has the final say when the command runs.
bool ParseDateTime(const std::string& text) {
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 4 || i == 7) {
            if (c != '-') return false;
        } else if (i == 10) {
            if (c != ' ') return false;
        } else if (i == 13 || i == 16) {
            if (c != ':') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// What a command name stands for and how many arguments it takes, the name itself not counted.
struct Shape {
    ScriptOp op;
    int minArgs;
    int maxArgs;
};

// "clock" is listed once, as ClockAdd; ParseScriptLine changes it to ClockSet when the argument is
// a date and time.
const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = {
        {"wait", {ScriptOp::Wait, 1, 1}},
        {"tap", {ScriptOp::Tap, 2, 2}},
        {"tap-text", {ScriptOp::TapText, 1, 1}},
        {"tap-name", {ScriptOp::TapName, 1, 1}},
        {"drag", {ScriptOp::Drag, 4, 5}},
        {"drag-name", {ScriptOp::DragName, 2, 3}},
        {"key", {ScriptOp::Key, 1, 1}},
        {"type", {ScriptOp::Type, 1, 1}},
        {"pause", {ScriptOp::Pause, 0, 0}},
        {"resume", {ScriptOp::Resume, 0, 0}},
        {"net", {ScriptOp::Net, 1, 1}},
        {"clock", {ScriptOp::ClockAdd, 1, 1}},
        {"ads", {ScriptOp::Ads, 1, 1}},
        {"screenshot", {ScriptOp::Screenshot, 1, 1}},
        {"dump", {ScriptOp::Dump, 1, 1}},
        {"expect-text", {ScriptOp::ExpectText, 1, 2}},
        {"expect-scene", {ScriptOp::ExpectScene, 1, 2}},
        {"expect-name", {ScriptOp::ExpectName, 1, 2}},
        {"quit", {ScriptOp::Quit, 0, 0}},
    };
    return shapes;
}

}  // namespace

std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    std::string current;
    bool inQuotes = false;
    // Tracked apart from `current` so that "" yields an empty word instead of vanishing.
    bool hasWord = false;
    for (char c : line) {
        // A quote does not end a word: a"b c"d becomes the single word ab cd. There is no escape,
        // so a word cannot contain a quote.
        if (c == '"') {
            inQuotes = !inQuotes;
            hasWord = true;
        } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            if (hasWord) words.push_back(current);
            current.clear();
            hasWord = false;
        } else {
            current += c;
            hasWord = true;
        }
    }
    if (inQuotes) return std::nullopt;
    if (hasWord) words.push_back(current);
    return words;
}

std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int lineNumber, ScriptParseError& error) {
    // The reason must start empty, because ParseScript takes an empty one to mean that the line
    // was merely blank or a comment.
    error = {lineNumber, ""};
    auto fail = [&](std::string reason) -> std::optional<ScriptCommand> {
        error.reason = std::move(reason);
        return std::nullopt;
    };
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return std::nullopt;

    auto split = SplitScriptLine(line);
    if (!split) return fail("unterminated quote");
    std::vector<std::string>& words = *split;
    // front() is valid: the line has a non-blank character, so the split gave at least one word.
    const std::string name = words.front();
    auto it = Shapes().find(name);
    if (it == Shapes().end()) return fail("unknown command '" + name + "'");
    const Shape shape = it->second;
    const int args = static_cast<int>(words.size()) - 1;
    // This check is what makes the words[1] and later accesses in the switch below valid.
    if (args < shape.minArgs || args > shape.maxArgs) {
        return fail("'" + name + "' takes " + std::to_string(shape.minArgs) +
                    (shape.maxArgs != shape.minArgs ? " to " + std::to_string(shape.maxArgs) : "") +
                    " argument(s), got " + std::to_string(args));
    }

    ScriptCommand cmd;
    cmd.op = shape.op;
    cmd.line = lineNumber;
    // Writes the reason itself, so callers just return nullopt when it answers false.
    auto number = [&](const std::string& word, double& out, const char* what) {
        if (!ParseNumber(word, out)) {
            error.reason = std::string("'") + word + "' is not a number (" + what + ")";
            return false;
        }
        if (!std::isfinite(out)) {  // "nan", "inf": a wait or a point that never comes
            error.reason = std::string("'") + word + "' is not a finite number (" + what + ")";
            return false;
        }
        return true;
    };
    // A number that also may not be negative; zero is allowed. Clock steps use `number` directly
    // because they can go backwards.
    auto seconds = [&](const std::string& word, double& out) {
        if (!number(word, out, "seconds")) return false;
        if (out < 0) {
            error.reason = "seconds must not be negative";
            return false;
        }
        return true;
    };

    switch (shape.op) {
        case ScriptOp::Wait:
            if (!seconds(words[1], cmd.seconds)) return std::nullopt;
            break;
        case ScriptOp::Tap:
        case ScriptOp::Drag: {
            const int coords = shape.op == ScriptOp::Tap ? 2 : 4;
            for (int i = 1; i <= coords; ++i) {
                double v = 0;
                if (!number(words[i], v, "coordinate")) return std::nullopt;
                cmd.numbers.push_back(static_cast<float>(v));
            }
            // A drag lasts 0.3 s unless a fifth argument says otherwise: "drag 0 0 100 200 1"
            // gives 1 s.
            cmd.seconds = shape.op == ScriptOp::Drag ? 0.3 : 0;
            if (shape.op == ScriptOp::Drag && args == 5 && !seconds(words[5], cmd.seconds)) return std::nullopt;
            break;
        }
        case ScriptOp::Type:
        case ScriptOp::TapText:
        case ScriptOp::TapName:
        case ScriptOp::Screenshot:
        case ScriptOp::Dump:
            // The count check lets a quoted empty word through, so it is refused here.
            if (words[1].empty()) return fail("'" + name + "' needs a non-empty argument");
            cmd.words.push_back(words[1]);
            break;
        case ScriptOp::DragName:
            cmd.words = {words[1], words[2]};
            cmd.seconds = 0.3;
            if (args == 3 && !seconds(words[3], cmd.seconds)) return std::nullopt;
            break;
        case ScriptOp::Key:
            if (words[1] != "back") return fail("unknown key '" + words[1] + "' (only 'back')");
            cmd.words.push_back(words[1]);
            break;
        case ScriptOp::Net:
            if (words[1] != "on" && words[1] != "off") return fail("'net' takes on or off");
            cmd.words.push_back(words[1]);
            break;
        case ScriptOp::ClockAdd: {
            const std::string& arg = words[1];
            // The sign picks the meaning: "+3600" is a step of one hour, while "3600" is tried as
            // a date and refused.
            if (!arg.empty() && (arg[0] == '+' || arg[0] == '-')) {
                if (!number(arg, cmd.seconds, "clock step")) return std::nullopt;
                if (std::fabs(cmd.seconds) > kMaxClockStepSeconds)
                    return fail("a clock step is at most 100 years (" + std::to_string(static_cast<long long>(kMaxClockStepSeconds)) +
                                " s) either way");
            } else if (ParseDateTime(arg)) {
                cmd.op = ScriptOp::ClockSet;
                cmd.words.push_back(arg);
            } else {
                return fail("'clock' takes +S or \"YYYY-MM-DD HH:MM:SS\"");
            }
            break;
        }
        case ScriptOp::Ads:
            if (words[1] != "fill" && words[1] != "nofill" && words[1] != "fail" && words[1] != "close-early")
                return fail("'ads' takes fill, nofill, fail or close-early");
            cmd.words.push_back(words[1]);
            break;
        case ScriptOp::ExpectText:
        case ScriptOp::ExpectScene:
        case ScriptOp::ExpectName:
            cmd.words.push_back(words[1]);
            // An expectation waits up to 5 s by default; a second argument of 0 makes it a single
            // look.
            cmd.seconds = 5.0;
            if (args == 2 && !seconds(words[2], cmd.seconds)) return std::nullopt;
            break;
        // ClockSet has no table entry and so never arrives here as a shape; the other three take
        // no arguments.
        case ScriptOp::ClockSet:
        case ScriptOp::Pause:
        case ScriptOp::Resume:
        case ScriptOp::Quit:
            break;
    }
    return cmd;
}

std::string FillScriptMarks(std::string_view text, const std::map<std::string, std::string>& marks) {
    constexpr std::string_view kMark = "# mark: ";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Trailing blanks and '\r' are dropped only for the comparison; a line that is not
        // replaced is copied with them.
        std::string_view bare = line;
        while (!bare.empty() && (bare.back() == '\r' || bare.back() == ' ')) bare.remove_suffix(1);
        if (bare.substr(0, kMark.size()) == kMark) {
            if (auto it = marks.find(std::string(bare.substr(kMark.size()))); it != marks.end()) {
                // The entry goes in as it is, with no newline added, so its text must end in '\n'
                // or the next line is joined to it.
                out += it->second;
                continue;
            }
        }
        out += line;
        // Added even when the last line of the input had none, so "quit" comes out with a newline.
        out += '\n';
    }
    return out;
}

bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptParseError& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto cmd = ParseScriptLine(line, number, error);
        if (cmd) {
            // Commands are appended, so after a bad line `out` still holds those parsed before it.
            out.push_back(*cmd);
        } else if (!error.reason.empty()) {
            return false;
        }
    }
    if (out.empty()) {
        // Nothing to run would leave the game running with nobody to end it.
        error = {0, "the script has no commands (only blank or comment lines)"};
        return false;
    }
    // Each parsed line leaves its number in the error, so it is cleared on success.
    error = {};
    return true;
}

}  // namespace engine
