#include "core/JobManager.h"

#include <algorithm>

#include "core/Job.h"

std::vector<std::shared_ptr<Job>>& JobManager::List() {
    static std::vector<std::shared_ptr<Job>> jobs;
    return jobs;
}

void JobManager::AddJob(std::shared_ptr<Job> job) {
    auto& jobs = List();
    // Jobs whose runner was destroyed (or stopped) never end by themselves and
    // would stay listed for the whole process: they are dropped here.
    std::erase_if(jobs, [](const std::shared_ptr<Job>& j) { return j->WasStarted() && !j->IsStepping(); });
    jobs.push_back(std::move(job));
}

void JobManager::RemoveJob(const Job* job) {
    auto& jobs = List();
    auto it = std::find_if(jobs.begin(), jobs.end(), [job](const std::shared_ptr<Job>& j) { return j.get() == job; });
    if (it != jobs.end()) jobs.erase(it);
}

void JobManager::StopAll() {
    StopAllRoutines();
    List().clear();
}

void JobManager::Stop(const engine::Object* client) {
    if (IsQuiting || client == nullptr) return;
    // Collect first: the kills must not disturb the walk.
    std::vector<std::shared_ptr<Job>> matched;
    for (const auto& job : List()) {
        const engine::Object* owner = job->Client().get();
        if (owner != nullptr && owner == client) matched.push_back(job);
    }
    for (const auto& job : matched) job->Kill();
}
