#pragma once

#include <type_traits>
#include <utility>

namespace Tarnwick {

/// Runs an action when the scope is left, however it is left.
template <typename Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : _action(std::move(action)) {}
    ~ScopeGuard() { _action(); }

    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    Action _action;
};

/// Gives a variable a value until the scope is left, then the one it had: `ScopedValue nested(_depth, _depth + 1);`.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { _variable = std::move(_previous); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& _variable;
    T _previous;
};

} // namespace Tarnwick
