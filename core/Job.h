#pragma once
// A job: one routine body stepped on the JobManager runner a wait at a time
// (engine::RoutineStepper), with what the bare routine lacks: pause, kill (at once or after a real-time delay), a completion
// event that tells whether the job was killed, and an optional owner (`Client`)
// through which every job of one owner can be killed at once.
//
//   auto job = Job::Make(Blink(sprite), this);   // first step on the next frame
//   job->Pause(); job->Unpause();
//   job->Kill(0.5f);                             // 0.5 s of real time from now
//   JobManager::Stop(this);                      // kills every job of this owner
//
// Jobs are shared: the runner keeps a started job alive until its step routine
// ends, so a caller may drop its pointer.
#include <cstdint>
#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

class Job : public std::enable_shared_from_this<Job> {
public:
    // Raised once when the job ends by itself (false) or after a kill (true).
    // Not raised when the runner stops it (JobManager::StopAll, runner destroyed).
    engine::Event<bool> OnComplete;

    // The owner, or a null handle; reads null once the owner is destroyed.
    const engine::Handle<const engine::Object>& Client() const { return client_; }
    bool Running() const { return running_; }
    bool Paused() const { return paused_; }

    // Started; first step on the next frame.
    static std::shared_ptr<Job> Make(engine::Routine routine, const engine::Object* client = nullptr);
    // Started; first step at once, inside this call.
    static std::shared_ptr<Job> MakeImmediately(engine::Routine routine, const engine::Object* client = nullptr);
    // Every option; with shouldStart false it waits for Start or StartAsRoutine.
    static std::shared_ptr<Job> Make(engine::Routine routine, bool shouldStart, bool startImmediately,
                                     const engine::Object* client = nullptr);

    // Starts the step routine on the runner. Without a runner (the application is
    // quitting) the job does not start: a warning, Running stays false.
    void Start();
    // For the caller's own routine: starts the job and waits until it has ended.
    engine::Routine StartAsRoutine();

    void Pause() { paused_ = true; }
    void Unpause() { paused_ = false; }
    // Takes effect at the job's next resumption: the body is not stepped again and
    // OnComplete(true) is raised.
    void Kill();
    // Kill() after `delayInSeconds` of real time (whole milliseconds, truncated;
    // negative counts as 0). The timer cannot be cancelled; it runs on the main
    // thread, and does nothing once the job is gone.
    void Kill(float delayInSeconds);

    // Whether the runner still steps this job (false before Start and after the
    // runner stopped or destroyed it).
    bool IsStepping() const { return stepHandle_.IsRunning(); }
    bool WasStarted() const { return !stepHandle_.Empty(); }

private:
    Job(engine::Routine routine, bool startImmediately, const engine::Object* client);
    static engine::Routine DoWork(std::shared_ptr<Job> self);

    engine::Handle<const engine::Object> client_;
    bool hasClient_ = false;
    bool running_ = false;
    bool paused_ = false;
    engine::RoutineStepper routine_;
    bool jobWasKilled_ = false;
    bool startImmediately_ = false;
    engine::RoutineHandle stepHandle_;
};
