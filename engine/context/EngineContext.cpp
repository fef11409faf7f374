#include "engine/context/EngineContext.h"

#include <vector>

namespace engine {

namespace {

struct Context {
    std::recursive_mutex mutex;  // a state's constructor may use another state
    std::vector<detail::StateSlot*> made;  // in the order made
};

Context& C() {
    static Context* context = new Context();  // the one root, kept to the end of the process
    return *context;
}

}  // namespace

void* detail::MakeState(StateSlot& slot, void* (*make)()) {
    Context& c = C();
    std::lock_guard lock(c.mutex);
    if (void* p = slot.object.load(std::memory_order_acquire)) return p;
    void* p = make();
    slot.object.store(p, std::memory_order_release);
    c.made.push_back(&slot);
    return p;
}

void EngineContext::Reset() {
    Context& c = C();
    std::vector<std::pair<detail::StateSlot*, void*>> ended;
    {
        std::lock_guard lock(c.mutex);
        std::vector<detail::StateSlot*> kept;
        for (detail::StateSlot* slot : c.made) {
            if (slot->lifetime == StateLifetime::Process) {
                kept.push_back(slot);
                continue;
            }
            ended.emplace_back(slot, slot->object.exchange(nullptr, std::memory_order_acq_rel));
        }
        c.made = std::move(kept);
    }
    // Every slot is empty before the first state ends, so what an ending state
    // still calls meets fresh states, never ended ones.
    for (auto it = ended.rbegin(); it != ended.rend(); ++it) it->first->destroy(it->second);
}

}  // namespace engine
