#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Tarnwick {

/// Why something did not work, in words fit for the log.
struct Failure {
    std::string Reason;
};

/// A value, or the reason why there is none. `Result<>` only succeeds (`return {};`) or fails.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : _outcome(std::move(value)) {}
    Result(Failure failure) : _outcome(std::move(failure)) {}

    explicit operator bool() const { return _outcome.index() == 0; }

    T& operator*() { return std::get<0>(_outcome); }
    const T& operator*() const { return std::get<0>(_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// Only of a result that failed.
    const std::string& Reason() const { return std::get<1>(_outcome).Reason; }

private:
    std::variant<T, Failure> _outcome;
};

} // namespace Tarnwick
