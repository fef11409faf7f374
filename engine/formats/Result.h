#pragma once
// A value or an error text. Every fallible operation in formats/ and net/ returns one
// of these instead of throwing, so a caller can never mistake a failure for an empty
// success.
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class [[nodiscard]] Result {
public:
    static Result Ok(T value) {
        Result r;
        r.value_.emplace(std::move(value));
        return r;
    }
    static Result Fail(std::string error) {
        Result r;
        r.error_ = error.empty() ? std::string("unknown error") : std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Precondition: ok(). Reading the value of a failed result throws std::bad_optional_access.
    const T& value() const& { return value_.value(); }
    T& value() & { return value_.value(); }
    T&& value() && { return std::move(value_).value(); }
    const T* operator->() const { return &value_.value(); }
    T* operator->() { return &value_.value(); }
    const T& operator*() const& { return value_.value(); }
    T& operator*() & { return value_.value(); }
    T&& operator*() && { return std::move(value_).value(); }

    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    const std::string& error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
