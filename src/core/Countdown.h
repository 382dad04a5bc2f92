#pragma once

#include <algorithm>

namespace Tarnwick::Core {

/// Seconds that run down to zero and stay there: a cooldown, a window, the life of a buff.
class Countdown {
public:
    float Remaining() const { return _remaining; }
    bool IsRunning() const { return _remaining > 0.0f; }

    void Start(float seconds) { _remaining = seconds; }
    /// Never shortens it.
    void ExtendTo(float seconds) { _remaining = std::max(_remaining, seconds); }
    void Shorten(float seconds) { _remaining = std::max(0.0f, _remaining - seconds); }
    void Stop() { _remaining = 0.0f; }

    /// True in the one tick that brings it to zero.
    bool Tick(float dt) {
        if (!IsRunning()) {
            return false;
        }
        Shorten(dt);
        return !IsRunning();
    }

private:
    float _remaining = 0.0f;
};

} // namespace Tarnwick::Core
