#pragma once

#include <algorithm>

namespace Tarnwick::Core {

/// A leaky bucket: it lets through at most one second's worth at once, and after that no more than the rate.
class RateLimit {
public:
    /// As much of `wanted` as is allowed now.
    float Take(float wanted, float perSecond) {
        const float granted = std::max(0.0f, std::min(wanted, perSecond - _taken));
        _taken += granted;
        return granted;
    }

    void Drain(float dt, float perSecond) { _taken = std::max(0.0f, _taken - perSecond * dt); }

private:
    float _taken = 0.0f;
};

} // namespace Tarnwick::Core
