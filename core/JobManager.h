#pragma once
// The runner of every job: a scene component and scene singleton on which the
// jobs' step routines run. The game keeps it on the persistent "BasicComponent"
// object, so jobs outlive scene loads; without one the first use creates a
// temporary runner that lives only as long as its scene.
//
// The list of jobs that have an owner is process-wide and shared by every runner.
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/scene/Object.h"

class Job;

class JobManager final : public MonoSingleton<JobManager> {
    GF_COMPONENT(JobManager, "JobManager")

public:
    static void AddJob(std::shared_ptr<Job> job);
    // Removes the first occurrence.
    static void RemoveJob(const Job* job);
    // Stops every routine on this runner and empties the list; no OnComplete is
    // raised and the stopped jobs keep Running() true.
    void StopAll();
    // Kills every job whose owner is alive and is exactly `client`. Nothing once
    // the application has begun quitting, or for a null client.
    static void Stop(const engine::Object* client);

    // The jobs that have an owner, in order of creation (inspection and tests).
    static const std::vector<std::shared_ptr<Job>>& Jobs() { return List(); }

private:
    static std::vector<std::shared_ptr<Job>>& List();
};
