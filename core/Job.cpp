#include "core/Job.h"

#include <cmath>

#include "core/JobManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/MainThread.h"

Job::Job(engine::Routine routine, bool startImmediately, const engine::Object* client)
    : routine_(std::move(routine)), startImmediately_(startImmediately) {
    if (client != nullptr) {
        client_ = engine::Handle<const engine::Object>(client);
        hasClient_ = true;
    }
}

std::shared_ptr<Job> Job::Make(engine::Routine routine, bool shouldStart, bool startImmediately,
                               const engine::Object* client) {
    std::shared_ptr<Job> job(new Job(std::move(routine), startImmediately, client));
    if (job->hasClient_) JobManager::AddJob(job);
    if (shouldStart) job->Start();
    return job;
}

std::shared_ptr<Job> Job::Make(engine::Routine routine, const engine::Object* client) {
    return Make(std::move(routine), true, false, client);
}

std::shared_ptr<Job> Job::MakeImmediately(engine::Routine routine, const engine::Object* client) {
    return Make(std::move(routine), true, true, client);
}

void Job::Start() {
    running_ = true;
    JobManager* runner = JobManager::Instance();
    if (runner != nullptr) stepHandle_ = runner->StartRoutine(DoWork(shared_from_this()));
    if (stepHandle_.Empty()) {
        // No runner while quitting, or a runner that cannot run routines: the job
        // never steps, so it is not left looking like it runs.
        engine::Log::Warning("[Job] no job runner available, the job is not started");
        running_ = false;
        if (hasClient_) JobManager::RemoveJob(this);
    }
}

engine::Routine Job::StartAsRoutine() {
    Start();
    co_await stepHandle_;
}

void Job::Kill() {
    jobWasKilled_ = true;
    running_ = false;
    paused_ = false;
}

void Job::Kill(float delayInSeconds) {
    // Whole milliseconds, truncated; a negative or NaN delay kills at the next frame.
    const double ms = std::isnan(delayInSeconds) ? 0.0 : std::trunc(static_cast<double>(delayInSeconds) * 1000.0);
    const int dueMs = ms <= 0 ? 0 : (ms >= 2147483647.0 ? 2147483647 : static_cast<int>(ms));
    // The engine's real-time timer runs its call on the main thread, where every
    // other use of the job's flags happens, so no lock is needed.
    engine::MainThread::DelayReal(dueMs, [weak = weak_from_this()] {
        if (auto job = weak.lock()) job->Kill();
    });
}

engine::Routine Job::DoWork(std::shared_ptr<Job> self) {
    Job& job = *self;
    if (!job.startImmediately_) co_await engine::NextFrame{};
    while (job.running_) {
        if (job.paused_) {
            co_await engine::NextFrame{};
            continue;
        }
        if (!job.routine_.Step()) {
            if (job.routine_.Failed())
                engine::Log::Error("[Job] a job body threw and was ended: " + job.routine_.Failure());
            job.running_ = false;
            break;
        }
        // Hand exactly the body's wait to the frame loop (a routine it awaits runs to its end).
        co_await job.routine_.TakeWait();
    }
    if (job.hasClient_) JobManager::RemoveJob(&job);
    job.OnComplete.Invoke(job.jobWasKilled_);
}
