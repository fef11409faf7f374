#pragma once
// The engine's process-wide state in one owner. Every facility keeps its state
// in a slot of the context, made on first use. Reset ends every state made
// since start-up or the last reset (the last made first) and the next use of a
// facility makes it afresh, so a test or a second start begins clean. A few
// states are kept for the whole process: the type registry that static
// initialisers fill, the log's sinks and the locks other threads may hold.
//
// The context itself lives until the process ends and is never torn down by
// static destructors: logging and audio still work while those run.
#include <atomic>
#include <cstddef>
#include <mutex>

namespace engine {

enum class StateLifetime {
    UntilReset,  // ended by EngineContext::Reset
    Process,     // kept across resets
};

namespace detail {

struct StateSlot {
    std::atomic<void*> object{nullptr};
    void (*destroy)(void*) = nullptr;
    StateLifetime lifetime = StateLifetime::UntilReset;
};

// Makes the slot's object under the context's lock, once.
void* MakeState(StateSlot& slot, void* (*make)());

}  // namespace detail

class EngineContext {
public:
    // The facility's state of type T.
    template <class T, StateLifetime Lifetime = StateLifetime::UntilReset>
    static T& State() {
        static detail::StateSlot slot{nullptr, [](void* p) { delete static_cast<T*>(p); }, Lifetime};
        void* p = slot.object.load(std::memory_order_acquire);
        if (!p) p = detail::MakeState(slot, [] { return static_cast<void*>(new T()); });
        return *static_cast<T*>(p);
    }

    // Ends every state that is not kept for the whole process, the last made
    // first. Call it between runs, outside a frame, with no other thread in the
    // engine.
    static void Reset();
};

}  // namespace engine
