/*
 * Plays the parsed commands against the host, one Tick a frame. Tick keeps the position in the
 * list and the time spent on the current command; Step does the work and answers true once the
 * command is done. A command that spans frames remembers its progress in phase_ and its points in
 * from_ and to_, which the next command may overwrite. Running out of commands or reaching quit
 * finishes the run; the first failure stops it.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr int kScriptPointer = 0;

// %g drops trailing zeros, so messages read "5" and "0.3".
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host)
    : commands_(std::move(commands)), host_(host) {}

// Sets the state that ends Tick's loop. The codes used below are 2 for a refused clock time, 3 for
// something not found or not reached in time, and 4 for a file that was not written.
void ScriptRunner::Fail(const ScriptCommand& cmd, int code, const std::string& reason) {
    status_ = Status::Failed;
    exitCode_ = code;
    failure_ = "script line " + std::to_string(cmd.line) + ": " + reason;
    Log::Error(failure_);
}

ScriptRunner::Status ScriptRunner::Tick(double realDelta) {
    // Commands that need no frame run back to back; `budget` guards against a
    // script of thousands of instant lines stalling one frame for long.
    int budget = 1000;
    double delta = realDelta;
    // Once finished or failed, further calls skip the loop and return the same status. When the
    // budget runs out, the next Tick goes on with the following command.
    while (status_ == Status::Running && budget-- > 0) {
        if (next_ >= commands_.size()) {
            status_ = Status::Finished;
            break;
        }
        const ScriptCommand& cmd = commands_[next_];
        if (!started_) {
            started_ = true;
            elapsed_ = 0;
            phase_ = 0;
            // Leftover frame time is not handed on: after a wait of 1 s that ends at 1.01 s, the
            // next command still starts from 0.
            delta = 0;  // a command starting this frame has had no time yet
        } else {
            elapsed_ += delta;
        }
        // False means either wait for the next frame or failed; in both cases the command stays
        // current.
        if (!Step(cmd, delta)) break;
        if (status_ != Status::Running) break;
        started_ = false;
        ++next_;
        if (quit_) {
            status_ = Status::Finished;
            break;
        }
    }
    return status_;
}

bool ScriptRunner::Step(const ScriptCommand& cmd, double) {
    switch (cmd.op) {
        case ScriptOp::Wait:
            // The slack absorbs rounding: ten frames of 0.1 s add up to slightly less than 1 and
            // would otherwise cost one more frame.
            return elapsed_ + 1e-9 >= cmd.seconds;

        case ScriptOp::Tap:
        case ScriptOp::TapText:
        case ScriptOp::TapName: {
            // The target is looked up once, at the press. The release reuses the stored point,
            // even if the element has moved or gone by then.
            if (phase_ == 0) {
                std::optional<ScriptPoint> p;
                if (cmd.op == ScriptOp::Tap) {
                    p = ScriptPoint{cmd.numbers[0], cmd.numbers[1]};
                } else if (cmd.op == ScriptOp::TapText) {
                    p = host_.FindText(cmd.words[0]);
                    if (!p) {
                        Fail(cmd, 3, "no visible, interactable element shows \"" + cmd.words[0] + "\"");
                        return false;
                    }
                } else {
                    p = host_.FindName(cmd.words[0]);
                    if (!p) {
                        Fail(cmd, 3, "no object named \"" + cmd.words[0] + "\"");
                        return false;
                    }
                }
                from_ = *p;
                host_.PointerDown(kScriptPointer, from_);
                phase_ = 1;
                return false;  // release on the next frame, as a finger would
            }
            host_.PointerUp(kScriptPointer, from_);
            return true;
        }

        case ScriptOp::Drag:
        case ScriptOp::DragName: {
            if (phase_ == 0) {
                if (cmd.op == ScriptOp::Drag) {
                    from_ = {cmd.numbers[0], cmd.numbers[1]};
                    to_ = {cmd.numbers[2], cmd.numbers[3]};
                } else {
                    auto a = host_.FindName(cmd.words[0]);
                    auto b = host_.FindName(cmd.words[1]);
                    if (!a || !b) {
                        // Names the first missing object, or the second when only that one is
                        // absent.
                        Fail(cmd, 3, "no object named \"" + (a ? cmd.words[1] : cmd.words[0]) + "\"");
                        return false;
                    }
                    from_ = *a;
                    to_ = *b;
                }
                host_.PointerDown(kScriptPointer, from_);
                phase_ = 1;
                return false;
            }
            if (phase_ == 1) {
                // Share of the way covered: 0.15 s into a 0.3 s drag from x 0 to x 100 gives 0.5
                // and x 50. A zero duration jumps straight to 1, which avoids dividing by zero.
                const double t = cmd.seconds <= 0 ? 1.0 : std::min(1.0, elapsed_ / cmd.seconds);
                const ScriptPoint p{from_.x + static_cast<float>((to_.x - from_.x) * t),
                                    from_.y + static_cast<float>((to_.y - from_.y) * t)};
                host_.PointerMove(kScriptPointer, p);
                // The move that reaches the end and the release fall in separate frames, so even a
                // drag of 0 s takes three: press, move, release.
                if (t >= 1.0) phase_ = 2;
                return false;
            }
            host_.PointerUp(kScriptPointer, to_);
            return true;
        }

        case ScriptOp::Key:
            host_.KeyBack();
            return true;
        case ScriptOp::Type:
            // Queued now, applied at the next frame's input step: the command ends a
            // frame after that, once the field (and what its focus set off) has run.
            if (phase_ == 0) host_.TypeText(cmd.words[0]);
            // phase_ goes 1, 2, 3 over three Ticks, and the third one completes the command; the
            // text is sent only in the first.
            return ++phase_ > 2;
        case ScriptOp::Pause:
            host_.SetPaused(true);
            return true;
        case ScriptOp::Resume:
            host_.SetPaused(false);
            return true;
        case ScriptOp::Net:
            host_.SetNetwork(cmd.words[0] == "on");
            return true;
        case ScriptOp::ClockAdd:
            host_.ClockAdd(cmd.seconds);
            return true;
        case ScriptOp::ClockSet:
            // The parser checked only the layout, so an impossible date can still be refused here.
            if (!host_.ClockSet(cmd.words[0])) {
                Fail(cmd, 2, "bad clock time \"" + cmd.words[0] + "\"");
                return false;
            }
            return true;
        case ScriptOp::Ads:
            host_.Ads(cmd.words[0]);
            return true;
        case ScriptOp::Screenshot:
            if (!host_.Screenshot(cmd.words[0])) {
                Fail(cmd, 4, "could not write screenshot " + cmd.words[0]);
                return false;
            }
            return true;
        case ScriptOp::Dump:
            if (!host_.Dump(cmd.words[0])) {
                Fail(cmd, 4, "could not write dump " + cmd.words[0]);
                return false;
            }
            return true;
        case ScriptOp::ExpectText:
            // Looked up before the time limit is tested, so a text that appears in the very last
            // frame still counts, and a limit of 0 gets one look.
            if (host_.IsTextVisible(cmd.words[0])) return true;
            if (elapsed_ >= cmd.seconds) {
                Fail(cmd, 3, "text \"" + cmd.words[0] + "\" did not show within " + Seconds(cmd.seconds) + " s");
            }
            return false;
        case ScriptOp::ExpectName:
            if (host_.FindName(cmd.words[0])) return true;
            if (elapsed_ >= cmd.seconds) {
                Fail(cmd, 3, "no object named \"" + cmd.words[0] + "\" within " + Seconds(cmd.seconds) + " s");
            }
            return false;
        case ScriptOp::ExpectScene: {
            // Read once, so that the failure message names the same scene that was compared.
            const std::string scene = host_.ActiveScene();
            if (scene == cmd.words[0]) return true;
            if (elapsed_ >= cmd.seconds) {
                Fail(cmd, 3, "scene \"" + cmd.words[0] + "\" not reached within " + Seconds(cmd.seconds) +
                                 " s (active: \"" + scene + "\")");
            }
            return false;
        }
        case ScriptOp::Quit:
            // Tick tests the flag after this step and finishes, so lines after quit are not run.
            quit_ = true;
            return true;
    }
    return true;
}

}  // namespace engine
