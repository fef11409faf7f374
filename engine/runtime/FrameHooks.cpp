/*
 * Keeps one ordered list of hooks per phase and calls them when the frame loop runs that phase.
 * Hooks may add or remove hooks while they run: a removal then only marks the entry, and Sweep
 * erases marked entries when the outermost Run ends. One running count, shared by the phases,
 * tells whether erasing is possible.
 */
#include "engine/runtime/FrameHooks.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
struct Hook {
    int id;
    int order;
    std::function<void()> fn;
    bool removed = false;
};
// Relies on EndOfFrame being the last phase; one added after it would index past the array.
constexpr size_t kPhases = static_cast<size_t>(FramePhase::EndOfFrame) + 1;
struct HookState {
    std::array<std::vector<Hook>, kPhases> phases;
    int nextId = 1;
    int running = 0;
};
HookState& H() {
    return EngineContext::State<HookState>();
}
void Sweep() {
    for (auto& v : H().phases) v.erase(std::remove_if(v.begin(), v.end(), [](const Hook& h) { return h.removed; }), v.end());
}
}  // namespace

int FrameHooks::Add(FramePhase phase, std::function<void()> fn, int order) {
    auto& v = H().phases[static_cast<size_t>(phase)];
    // Ids are shared by all phases, which is why Remove needs no phase.
    const int id = H().nextId++;
    // Keep sorted by order, stable for equal orders.
    auto it = std::upper_bound(v.begin(), v.end(), order, [](int o, const Hook& h) { return o < h.order; });
    // Goes after equal orders: with 0, 0, 5 in the list, a new 0 lands at index 2.
    v.insert(it, Hook{id, order, std::move(fn)});
    return id;
}

void FrameHooks::Remove(int id) {
    for (auto& v : H().phases)
        for (auto& h : v)
            if (h.id == id) h.removed = true;
    if (H().running == 0) Sweep();
}

void FrameHooks::Run(FramePhase phase) {
    auto& v = H().phases[static_cast<size_t>(phase)];
    ++H().running;
    // Hooks added while running wait for the next frame.
    const size_t n = v.size();
    // Ids stay good when a hook's Add shifts or reallocates the list; iterators would not.
    std::vector<int> ids;
    ids.reserve(n);
    for (size_t i = 0; i < n; ++i) ids.push_back(v[i].id);
    for (int id : ids) {
        auto it = std::find_if(v.begin(), v.end(), [id](const Hook& h) { return h.id == id; });
        if (it == v.end() || it->removed) continue;
        // A copy keeps the function alive if its own call makes the list reallocate.
        std::function<void()> fn = it->fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("[Frame] hook threw: ") + e.what());
        }
    }
    if (--H().running == 0) Sweep();
}

int FrameHooks::Count(FramePhase phase) {
    int n = 0;
    for (auto& h : H().phases[static_cast<size_t>(phase)])
        if (!h.removed) ++n;
    return n;
}

bool FrameHooks::Has(int id) {
    for (auto& v : H().phases)
        for (auto& h : v)
            if (h.id == id && !h.removed) return true;
    return false;
}

void FrameHooks::Clear() {
    for (auto& v : H().phases) {
        if (H().running)
            for (auto& h : v) h.removed = true;
        else
            v.clear();
    }
}

}  // namespace engine
