#pragma once
// The members a frame hook steps (animators, particle emitters). A member may
// leave while the list is being walked: its slot is blanked so the walk skips
// it, and the blanks are swept once the walk is over. A member that joins
// during a walk is first stepped by the next one.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class SteppedList {
public:
    void Add(T* item) {
        items_.push_back(item);
        ++count_;
    }

    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        --count_;
        if (walking_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }

    size_t size() const { return count_; }

    // Calls f(T*) for every member present when the walk starts and still present.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        const Sweep sweep{*this};
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (T* item = items_[i]) f(item);
    }

private:
    struct Sweep {
        SteppedList& list;
        ~Sweep() {
            if (--list.walking_ > 0 || !list.holes_) return;
            list.items_.erase(std::remove(list.items_.begin(), list.items_.end(), nullptr), list.items_.end());
            list.holes_ = false;
        }
    };

    std::vector<T*> items_;
    size_t count_ = 0;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
