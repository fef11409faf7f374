#pragma once
// dynamic_cast for component lookups, remembered per concrete type. Whether an
// object is a T, and where its T part sits, depends only on the object's
// most-derived type, so each (T, concrete type) pair pays for one real cast and
// every later lookup is a table probe. Used on the main thread and the odd worker
// alike: every thread keeps its own table.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine::detail {

class CastCache {
public:
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

    // The remembered adjustment for `type` (kNotA: not a T), or nullptr when unknown.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (slots_.empty()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            if (slots_[i].type == type) return &slots_[i].offset;
            if (!slots_[i].type) return nullptr;
        }
    }
    void Insert(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* type) {
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<size_t>((bits >> 4) ^ (bits >> 12));
    }
    void Place(Entry entry);

    std::vector<Entry> slots_;  // open addressing, a power-of-two size, at most half full
    size_t used_ = 0;
};

template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
    if (!object) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    thread_local CastCache cache;
    const std::type_info* type = &typeid(*object);
    if (const std::ptrdiff_t* offset = cache.Find(type)) {
        if (*offset == CastCache::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + *offset);
    }
    T* result = dynamic_cast<T*>(object);
    cache.Insert(type, result ? reinterpret_cast<const char*>(result) - reinterpret_cast<const char*>(object)
                              : CastCache::kNotA);
    return result;
}

}  // namespace engine::detail
