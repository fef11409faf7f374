/*
 * Fills the cast table, keeping at least half the slots empty so that every probe loop meets an
 * empty one and ends.
 */
#include "engine/scene/ComponentCast.h"

namespace engine::detail {

void CastCache::Insert(const std::type_info* type, std::ptrdiff_t offset) {
    // The first insert allocates 16 slots; the ninth type gives 9 * 2 > 16 and doubles the table
    // to 32.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Entry> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Entry{});
        used_ = 0;
        for (const Entry& e : old)
            if (e.type) Place(e);
    }
    Place({type, offset});
}

void CastCache::Place(Entry entry) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(entry.type) & mask;; i = (i + 1) & mask) {
        if (slots_[i].type == entry.type) {
            slots_[i].offset = entry.offset;
            return;
        }
        if (!slots_[i].type) {
            slots_[i] = entry;
            ++used_;
            return;
        }
    }
}

}  // namespace engine::detail
