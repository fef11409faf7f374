#pragma once
// Parsing of the test-driver scripts: one command a line, run in order against
// the running game. Coordinates are reference pixels (1080 x 1920), origin top left.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScriptOp {
    Wait,         // wait S
    Tap,          // tap X Y
    TapText,      // tap-text TEXT
    TapName,      // tap-name NAME
    Drag,         // drag X1 Y1 X2 Y2 [S]
    DragName,     // drag-name FROM TO [S]
    Key,          // key back
    Type,         // type TEXT (into the focused input field)
    Pause,        // pause
    Resume,       // resume
    Net,          // net on|off
    ClockAdd,     // clock +S
    ClockSet,     // clock "YYYY-MM-DD HH:MM:SS"
    Ads,          // ads fill|nofill|fail|close-early
    Screenshot,   // screenshot FILE.png
    Dump,         // dump FILE.json
    ExpectText,   // expect-text TEXT [S]
    ExpectScene,  // expect-scene NAME [S]
    ExpectName,   // expect-name NAME [S] (an active object whose name or path ends with NAME)
    Quit,         // quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;                    // 1-based line number in the script
    std::vector<float> numbers;      // coordinates, seconds
    std::vector<std::string> words;  // texts, names, files, modes
    double seconds = 0;              // wait / drag duration / expectation timeout / clock step
};

struct ScriptParseError {
    int line = 0;
    std::string reason;
};

// Splits a line into words; double quotes group words and are removed.
// Returns nullopt when a quote is left open.
std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line);

// Parses one line. Blank lines and lines starting with '#' give no command and no error.
// On a bad line fills `error` and returns nullopt.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int lineNumber, ScriptParseError& error);

// Parses a whole script; stops at the first bad line. Numbers must be finite; a clock
// step is at most about 100 years either way. A script without any command is refused
// (error line 0).
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptParseError& error);

// The script with every line "# mark: NAME" replaced by marks[NAME] (whole lines, each
// ending in '\n'); a mark without an entry stays the comment it is.
std::string FillScriptMarks(std::string_view text, const std::map<std::string, std::string>& marks);

}  // namespace engine
