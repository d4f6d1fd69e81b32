// The one shape of a fallible operation in core: its value, or the text the user is shown when it failed.
// A caller that drops a Result drops an error the user should have seen, so the type is [[nodiscard]].
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace qorvel {

// The failed half of a Result: a message complete enough to show to the user as it stands.
struct Failure {
    std::string text;
};

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only meaningful when ok().
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    // The value, or fallback when the operation failed.
    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

    // The user's text of the failure; empty when ok().
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).text;
    }

  private:
    std::variant<T, Failure> state_;
};

// An operation that has nothing to return but may fail.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.text)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

  private:
    bool failed_ = false;
    std::string error_;
};

using Status = Result<void>;

// Whether an operation with a value succeeded, without the value.
template <typename T>
Status statusOf(const Result<T>& result) {
    if (result) return {};
    return Failure{result.error()};
}

}  // namespace qorvel
