#pragma once
// Runs a parsed script against the game, one step per frame. The runner knows
// nothing of the game: everything it does goes through ScriptHost, which the
// executable wires to the engine (pointers, queries, clock, stand-ins).
#include <optional>
#include <string>
#include <vector>

#include "engine/script/Script.h"

namespace engine {

struct ScriptPoint {
    float x = 0;
    float y = 0;
};

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Pointer in reference pixels, origin top left.
    virtual void PointerDown(int id, ScriptPoint p) = 0;
    virtual void PointerMove(int id, ScriptPoint p) = 0;
    virtual void PointerUp(int id, ScriptPoint p) = 0;
    virtual void KeyBack() = 0;
    // Text typed on the keyboard (the focused input field takes it).
    virtual void TypeText(const std::string& /*utf8*/) {}
    // Centre of the topmost visible, interactable element showing the text.
    virtual std::optional<ScriptPoint> FindText(const std::string& text) = 0;
    // True when any visible text shows the text (expect-text).
    virtual bool IsTextVisible(const std::string& text) { return FindText(text).has_value(); }
    // Centre of the object whose name or path ends with the name.
    virtual std::optional<ScriptPoint> FindName(const std::string& name) = 0;
    virtual std::string ActiveScene() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetNetwork(bool on) = 0;
    virtual void ClockAdd(double seconds) = 0;
    virtual bool ClockSet(const std::string& localDateTime) = 0;
    virtual void Ads(const std::string& mode) = 0;
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool Dump(const std::string& path) = 0;
};

class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host);

    // Advances by one frame of `realDelta` seconds. Runs every command that
    // needs no time, then stops at the first one that waits.
    Status Tick(double realDelta);

    Status status() const { return status_; }
    int exitCode() const { return exitCode_; }
    const std::string& failure() const { return failure_; }
    bool quitRequested() const { return quit_; }

private:
    // Returns true when the current command is done and the next may start.
    bool Step(const ScriptCommand& cmd, double realDelta);
    void Fail(const ScriptCommand& cmd, int code, const std::string& reason);

    std::vector<ScriptCommand> commands_;
    ScriptHost& host_;
    size_t next_ = 0;
    bool started_ = false;  // the current command has begun
    double elapsed_ = 0;    // seconds spent in the current command
    int phase_ = 0;         // sub-step of taps and drags
    ScriptPoint from_{}, to_{};
    Status status_ = Status::Running;
    int exitCode_ = 0;
    std::string failure_;
    bool quit_ = false;
};

}  // namespace engine
