#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace Tarnwick {

template <typename Signature>
class Callback;

/// A single-slot callback. Unlike a bare std::function it may be called while empty, which gives a default result,
/// and may be replaced or destroyed by the very call that it is making.
template <typename Result, typename... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Callable>
    requires(!std::same_as<Callable, Callback> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Callback(Callable callable) {
        if (Function function = std::move(callable)) {
            _function = std::make_shared<const Function>(std::move(function));
        }
    }

    explicit operator bool() const { return _function != nullptr; }

    Result operator()(Args... args) const {
        const auto running = _function;
        return running ? (*running)(std::forward<Args>(args)...) : Result();
    }

private:
    using Function = std::function<Result(Args...)>;

    std::shared_ptr<const Function> _function;
};

} // namespace Tarnwick
