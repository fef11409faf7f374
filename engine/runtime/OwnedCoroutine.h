#pragma once
// The sole owner of a coroutine frame: the frame is destroyed with its owner (or
// when another is moved in); owners move, never copy. Routine types hold one.
#include <coroutine>
#include <utility>

namespace engine {

template <class Promise>
class OwnedCoroutine {
public:
    using handle_type = std::coroutine_handle<Promise>;

    OwnedCoroutine() = default;
    explicit OwnedCoroutine(handle_type h) noexcept : h_(h) {}
    OwnedCoroutine(OwnedCoroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    OwnedCoroutine& operator=(OwnedCoroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    OwnedCoroutine(const OwnedCoroutine&) = delete;
    OwnedCoroutine& operator=(const OwnedCoroutine&) = delete;
    ~OwnedCoroutine() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(h_); }
    handle_type get() const noexcept { return h_; }
    bool done() const { return h_.done(); }
    Promise& promise() const { return h_.promise(); }
    // Gives the frame up to the caller, who destroys it from now on.
    handle_type Release() noexcept { return std::exchange(h_, {}); }

private:
    void Reset() noexcept {
        if (h_) h_.destroy();
        h_ = {};
    }
    handle_type h_;
};

}  // namespace engine
