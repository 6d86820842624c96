#pragma once

#include "engine/core/error.h"

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// Why an operation failed, in words fit for the log and for the player's error box.
struct Failure {
    std::string message;
};

inline Failure failure(std::string message) {
    return Failure{std::move(message)};
}

// The value of an operation that can fail, or the reason why it failed. It stands in for
// std::expected, which this compiler's library does not have yet, and keeps to what callers use.
// Asking a failed result for its value throws an EngineError naming the reason, so a forgotten
// check shows up in the log instead of as undefined behaviour.
template <class T>
class [[nodiscard]] Result {
public:
    template <class U = T>
        requires std::constructible_from<T, U&&> && (!std::same_as<std::remove_cvref_t<U>, Failure>) &&
                 (!std::same_as<std::remove_cvref_t<U>, Result>)
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        check();
        return std::get<0>(state_);
    }
    const T& value() const& {
        check();
        return std::get<0>(state_);
    }
    // A temporary result gives its value by value, so `for (auto& x : f().value())` cannot dangle.
    T value() && {
        check();
        return std::get<0>(std::move(state_));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T operator*() && { return std::move(*this).value(); }

    T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }
    T valueOr(T fallback) && { return ok() ? std::get<0>(std::move(state_)) : std::move(fallback); }

    // The reason for the failure; empty when the result holds a value.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).message;
    }
    // The failure itself, for passing it on unchanged to a caller with another value type.
    Failure failure() const { return Failure{error()}; }

private:
    void check() const {
        if (!ok()) throwEngineError("used the value of a failed result: " + std::get<1>(state_).message);
    }

    std::variant<T, Failure> state_;
};

// Success or a reason, for operations with no value to give back. `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }

    const std::string& error() const {
        static const std::string none;
        return failure_ ? failure_->message : none;
    }
    Failure failure() const { return Failure{error()}; }

private:
    std::optional<Failure> failure_;
};

} // namespace engine
