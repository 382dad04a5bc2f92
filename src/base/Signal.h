#pragma once

#include "base/ScopeGuard.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tarnwick {

/// Keeps a handler subscribed for as long as it lives. It and its signal may die in either order.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connected) : _connected(std::move(connected)) {}
    ~Connection() { Disconnect(); }

    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _connected = std::move(other._connected);
        }
        return *this;
    }

    void Disconnect() {
        if (const auto connected = std::exchange(_connected, {}).lock()) {
            *connected = false;
        }
    }

private:
    std::weak_ptr<bool> _connected;
};

/// All the subscriptions of one owner: `_connections += signal.Connect(...)`.
class Connections {
public:
    void operator+=(Connection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }

private:
    std::vector<Connection> _connections;
};

/// A multicast event: synchronous, in subscription order and re-entrant. Raising it does not allocate.
/// A handler may connect, disconnect, raise the signal again or destroy it. One connected during a raise first hears
/// the next; one disconnected during a raise is not called again.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// Const, so that whoever may only look at an object may still listen to it.
    Connection Connect(Handler handler) const {
        if (!_state) {
            _state = std::make_shared<State>();
        }
        if (_state->RaiseDepth == 0) {
            std::erase_if(_state->Slots, [](const auto& slot) { return !slot->Connected; });
        }
        const auto& slot = _state->Slots.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
        return Connection(std::shared_ptr<bool>(slot, &slot->Connected));
    }

    void Raise(Args... args) {
        const std::shared_ptr<State> state = _state;
        if (!state) {
            return;
        }
        const ScopedValue raising(state->RaiseDepth, state->RaiseDepth + 1);
        for (std::size_t index = 0, count = state->Slots.size(); index < count; ++index) {
            if (const Slot& slot = *state->Slots[index]; slot.Connected) {
                slot.Call(args...);
            }
        }
    }

private:
    struct Slot {
        Handler Call;
        bool Connected = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> Slots;
        int RaiseDepth = 0;
    };

    mutable std::shared_ptr<State> _state;
};

} // namespace Tarnwick
