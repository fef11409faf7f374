/*
 * Steps a chain of nested coroutine bodies through its root: each step resumes the innermost
 * suspended body, which leaves its wait on the root for TakeWait to move out.
 */
#include "core/JobRoutine.h"

#include <string>

#include "engine/log/Log.h"

void JobRoutine::promise_type::unhandled_exception() {
    engine::Log::Error("[Job] a job body threw and was ended: " + engine::CurrentExceptionWhat());
    // The whole chain ends: the awaiting bodies are not resumed.
    root->failed = true;
    parent = {};
}

bool JobRoutine::Step() {
    if (!handle_ || handle_.done()) return false;
    promise_type& r = handle_.promise();
    if (r.failed) return false;
    r.pending = std::monostate{};
    // Before the first step no body has recorded itself as leaf, so the root is resumed.
    const handle_type target = r.leaf ? r.leaf : handle_.get();
    target.resume();
    return !r.failed && !handle_.done();
}

JobRoutine::Wait JobRoutine::TakeWait() {
    if (!handle_) return std::monostate{};
    promise_type& r = handle_.promise();
    Wait w = std::move(r.pending);
    r.pending = std::monostate{};
    return w;
}
