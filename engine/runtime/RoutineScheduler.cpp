/*
 * Keeps started coroutines in a list of entries and resumes each when its wait is due. Start takes
 * over the coroutine frame and runs it to its first wait; a co_await stores its wait through
 * SetEntryWait, and the frame, fixed-step and end-of-frame passes test that wait and call Resume.
 * Finish destroys the frame and marks the entry dead. Passes raise passDepth_, so dead entries
 * stay in the list until the outermost pass ends and indices stay valid while routines start or
 * stop others.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace detail {

WaitSpec MakeWait(const NextFrame&) { return {WaitKind::NextFrame, 0, Time::frameCount(), 0, {}}; }
WaitSpec MakeWait(const WaitForSeconds& w) {
    return {WaitKind::Seconds, Time::timeAsDouble() + w.seconds, Time::frameCount(), 0, {}};
}
WaitSpec MakeWait(const WaitForRealSeconds& w) {
    return {WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + w.seconds, Time::frameCount(), 0, {}};
}
WaitSpec MakeWait(const WaitForEndOfFrame&) {
    // This frame's step 11 unless it is already past.
    const FrameStep s = Application::CurrentStep();
    // In frame 10 a wait made before the end-of-frame step targets 10, and one made at that step
    // or later targets 11.
    const bool thisFrame = Application::InFrame() && s < FrameStep::EndOfFrame;
    return {WaitKind::EndOfFrame, 0, Time::frameCount() + (thisFrame ? 0 : 1), 0, {}};
}
WaitSpec MakeWait(const WaitForFixedUpdate&) { return {WaitKind::FixedUpdate, 0, 0, Time::fixedStepCount(), {}}; }
WaitSpec MakeWait(const WaitFrames& w) {
    // Zero or negative counts become one frame, so this wait never targets the current frame.
    return {WaitKind::Frames, 0, Time::frameCount() + std::max(1, w.frames), 0, {}};
}
WaitSpec MakeWait(const WaitUntil& w) {
    // A missing predicate counts as already true, so the co_await goes on without suspending.
    return {WaitKind::Poll, 0, Time::frameCount(), 0, w.predicate ? w.predicate : [] { return true; }};
}
WaitSpec MakeWait(const WaitWhile& w) {
    auto p = w.predicate;
    return {WaitKind::Poll, 0, Time::frameCount(), 0, [p] { return !p || !p(); }};
}
WaitSpec MakeWait(const Completion& c) { return {WaitKind::Poll, 0, Time::frameCount(), 0, c.Poll()}; }

void SetEntryWait(RoutineEntry* entry, std::coroutine_handle<> leaf, WaitSpec spec) {
    if (!entry) return;
    // The leaf is the innermost suspended coroutine, which differs from top while a routine awaits
    // another. Resuming top there would run the parent before its sub-routine has ended.
    entry->leaf = leaf;
    entry->wait = std::move(spec);
}

RoutineScheduler& RoutineScheduler::Instance() {
    return EngineContext::State<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Start(RoutineOwner* owner, std::string name, Routine routine, bool isInvoke) {
    if (!routine.Valid()) return {};
    auto e = std::make_unique<RoutineEntry>();
    e->state = std::make_shared<RoutineState>();
    e->state->id = nextId_++;
    e->owner = owner;
    e->name = std::move(name);
    e->isInvoke = isInvoke;
    e->top = routine.Release();
    e->top.promise().entry = e.get();
    e->leaf = e->top;
    RoutineEntry* raw = e.get();
    entries_.push_back(std::move(e));
    ++owner->routineCount_;
    // The handle is made before Resume because a routine that ends without waiting is finished in
    // there, and its entry may be erased.
    RoutineHandle handle(raw->state);
    Resume(raw);  // runs to the first wait
    return handle;
}

void RoutineScheduler::Resume(RoutineEntry* e) {
    if (e->dead || !e->leaf) return;
    std::coroutine_handle<> leaf = e->leaf;
    // Cleared first so that a leaf found afterwards can only come from a new wait. If none was
    // set, nothing could ever resume the routine, and it is finished below.
    e->leaf = {};
    e->wait = {};
    e->running = true;
    if (e->owner)
        e->owner->ResumeRoutine(leaf);
    else
        leaf.resume();
    e->running = false;
    if (e->top.done() || e->stopRequested || !e->leaf) Finish(e);
}

// Marking the entry dead and emptying top before destroying the frame makes a second call
// harmless, for instance when a destructor of the routine's locals stops the same routine. The
// entry must not be used after the destroy, since such a destructor can also trigger a Compact.
void RoutineScheduler::Finish(RoutineEntry* e) {
    if (e->dead) return;
    e->dead = true;
    e->state->finished = true;
    if (e->owner) --e->owner->routineCount_;
    e->owner = nullptr;
    if (auto h = std::exchange(e->top, {})) h.destroy();  // may run destructors of the routine's locals
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Request(RoutineEntry* e) {
    if (e->dead) return;
    if (e->running)
        e->stopRequested = true;  // the routine stopped itself: ends at its next wait
    else
        Finish(e);
}

void RoutineScheduler::Stop(uint64_t id) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (RoutineEntry* e = entries_[i].get(); e->state->id == id) {
            // The loop must end here, as Request may compact the list and leave the index and
            // pointer stale.
            Request(e);
            return;
        }
}

void RoutineScheduler::StopOwner(RoutineOwner* owner) {
    ++passDepth_;
    // The size is read again on each turn, so routines started for this owner by destructors
    // during the pass are stopped too.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (RoutineEntry* e = entries_[i].get(); !e->dead && e->owner == owner) {
            if (e->running) {
                // Leaving the hierarchy from inside the routine: it ends at its next wait,
                // but must not touch the owner any more.
                e->stopRequested = true;
            } else {
                Finish(e);
            }
        }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(RoutineOwner* owner, bool invokes) {
    ++passDepth_;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (RoutineEntry* e = entries_[i].get(); !e->dead && e->owner == owner && e->isInvoke == invokes) Request(e);
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopByName(RoutineOwner* owner, std::string_view name, bool invokes) {
    ++passDepth_;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (RoutineEntry* e = entries_[i].get();
            !e->dead && e->owner == owner && e->isInvoke == invokes && e->name == name)
            Request(e);
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(const RoutineOwner* owner, std::string_view name, bool invokes) const {
    // A routine that asked to stop itself counts as not running here, although Count still
    // includes it until it is finished.
    for (auto& e : entries_)
        if (!e->dead && !e->stopRequested && e->owner == owner && e->isInvoke == invokes && e->name == name)
            return true;
    return false;
}

namespace {
// Frame deltas summed in floating point land a hair short of exact multiples
// (30 x 1/60 s < 0.5 s); a wait that is due within this margin is due.
constexpr double kTimeEpsilon = 1e-6;

// Times alone are not enough: a wait also needs a later frame than the one it was made in, so
// WaitForSeconds{0} still takes one frame. Frames compares with >= because it stores its target:
// three frames from frame 10 is due at 13. End-of-frame and fixed-step waits yield false because
// ResumeWaiting handles them.
bool DueInFrame(const WaitSpec& w, int64_t frame) {
    switch (w.kind) {
        case WaitKind::NextFrame: return frame > w.frame;
        case WaitKind::Seconds: return frame > w.frame && Time::timeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return frame > w.frame && Time::realtimeSinceStartupAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::Frames: return frame >= w.frame;
        case WaitKind::Poll: return frame > w.frame && w.poll && w.poll();
        default: return false;
    }
}
}  // namespace

void RoutineScheduler::RunFrame() {
    ++passDepth_;
    const int64_t frame = Time::frameCount();
    // Routines started during the pass are appended beyond n and have already run to their first
    // wait, so they are first tested in a later pass.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = entries_[i].get();
        if (e->dead || e->running || !e->leaf) continue;
        bool due = false;
        try {
            due = DueInFrame(e->wait, frame);
        } catch (const std::exception& ex) {
            Log::Exception(std::string("[Routine] wait predicate threw: ") + ex.what());
            Finish(e);
            continue;
        }
        // The predicate may itself have stopped this routine; Resume checks for a dead entry
        // again.
        if (due) Resume(e);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

template <class Due>
void RoutineScheduler::ResumeWaiting(WaitKind kind, Due due) {
    ++passDepth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = entries_[i].get();
        if (!e->dead && !e->running && e->leaf && e->wait.kind == kind && due(e->wait)) Resume(e);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::RunFixedStep() {
    const int64_t step = Time::fixedStepCount();
    // A wait made at fixed-step count 40 is due once the count reaches 41.
    ResumeWaiting(WaitKind::FixedUpdate, [step](const WaitSpec& w) { return step > w.fixedStep; });
}

void RoutineScheduler::RunEndOfFrame() {
    const int64_t frame = Time::frameCount();
    ResumeWaiting(WaitKind::EndOfFrame, [frame](const WaitSpec& w) { return frame >= w.frame; });
}

void RoutineScheduler::Compact() {
    // Entries are held by unique_ptr, so raw pointers to the remaining ones stay valid when they
    // shift.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                   entries_.end());
}

void RoutineScheduler::Clear() {
    ++passDepth_;
    for (size_t i = 0; i < entries_.size(); ++i) Finish(entries_[i].get());
    --passDepth_;
    entries_.clear();
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (auto& e : entries_)
        if (!e->dead) ++n;
    return n;
}

}  // namespace detail

std::string CurrentExceptionWhat() {
    try {
        // Rethrows the exception being handled to recover its type; with none active, this would
        // terminate the program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

void Routine::promise_type::unhandled_exception() {
    // The final awaiter reads this flag and does not resume the awaiting parent. With
    // stopRequested set on the entry, Resume then finishes the whole chain, parents included.
    failed = true;
    const std::string what = CurrentExceptionWhat();
    if (stepper) {
        // Its stepper's caller decides what to say.
        stepper->failed_ = true;
        stepper->failure_ = what;
        return;
    }
    std::string ctx;
    if (entry) {
        entry->stopRequested = true;
        if (entry->owner) ctx = entry->owner->RoutineContext();
    }
    Log::Exception("[Routine] " + what, ctx);
}

bool RoutineStepper::Step() {
    if (routine_.Done() || failed_) return false;
    // A wait that was not taken is dropped here, and nothing checks that it has elapsed, so the
    // caller must take and await it before stepping again.
    pending_ = {};
    Routine::handle_type top = routine_.handle_.get();
    top.promise().stepper = this;  // again each step: the stepper may have moved
    top.resume();
    return !failed_ && !top.done();
}

void RoutineHandle::Stop() const {
    // Looks the routine up by id rather than by entry pointer, so a handle can outlive its entry.
    if (state_ && !state_->finished) detail::RoutineScheduler::Instance().Stop(state_->id);
}

}  // namespace engine
