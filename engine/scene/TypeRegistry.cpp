/*
 * Keeps one process-wide list of type names, filled by Register and searched linearly under a
 * mutex. Entries are never removed, so references and pointers handed out stay valid after the
 * lock is released.
 */
#include "engine/scene/TypeRegistry.h"

#include <deque>
#include <mutex>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::deque<TypeInfo> types;  // stable addresses
};
Registry& R() {
    // Kept across resets: static initialisers register the types once.
    return EngineContext::State<Registry, StateLifetime::Process>();
}
}  // namespace

const TypeInfo& TypeRegistry::Register(std::string_view fullName) {
    auto& r = R();
    // Held over both search and insertion, so two threads registering one name get the same entry.
    std::lock_guard lock(r.mutex);
    for (auto& t : r.types)
        if (t.fullName == fullName) return t;
    // "Engine.Transform" has its last dot at 6 and gives "Transform"; a name without a dot is its
    // own short name.
    const size_t dot = fullName.rfind('.');
    TypeInfo info{std::string(fullName),
                  std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1))};
    r.types.push_back(std::move(info));
    return r.types.back();
}

const TypeInfo* TypeRegistry::FindByShortName(std::string_view shortName) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // Short names may repeat across namespaces; the earliest registered wins.
    for (auto& t : r.types)
        if (t.shortName == shortName) return &t;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    std::vector<const TypeInfo*> out;
    for (auto& t : r.types) out.push_back(&t);
    return out;
}

}  // namespace engine
