#pragma once

#include "base/Math.h"

#include <functional>
#include <utility>

/// The curves that the game's animations share. Each clamps its input to 0..1 and runs from 0 to 1.
namespace Tarnwick::Core::Ease {

inline float InQuad(float t) {
    t = Clamp01(t);
    return t * t;
}

inline float OutQuad(float t) {
    const float rest = 1.0f - Clamp01(t);
    return 1.0f - rest * rest;
}

inline float InOutQuad(float t) {
    t = Clamp01(t);
    const float rest = 2.0f - 2.0f * t;
    return t < 0.5f ? 2.0f * t * t : 1.0f - rest * rest * 0.5f;
}

inline float OutCubic(float t) {
    const float rest = 1.0f - Clamp01(t);
    return 1.0f - rest * rest * rest;
}

/// Overshoots to about 1.1 before it settles.
inline float OutBack(float t) {
    constexpr float Overshoot = 1.70158f;
    const float u = Clamp01(t) - 1.0f;
    return 1.0f + (Overshoot + 1.0f) * u * u * u + Overshoot * u * u;
}

/// Drives a value from 0 to 1, a step each frame, on whichever clock it is stepped with:
///
///     Ease::Tween fade(0.28f, setAlpha, Ease::OutCubic);
///     while (fade.Step(unscaledDt)) { /* wait for the next frame */ }
class Tween {
public:
    using Curve = float (*)(float);

    /// Without a curve the progress is linear. `apply` may be empty.
    Tween(float duration, std::function<void(float)> apply, Curve curve = nullptr)
        : _duration(duration), _apply(std::move(apply)), _curve(curve) {}

    /// False once the tween is over, which is on the frame after it reaches the end of its curve, with a value of
    /// exactly 1.
    bool Step(float dt) {
        if (_duration <= MinDuration || _elapsed >= _duration) {
            Apply(1.0f);
            return false;
        }
        _elapsed += dt;
        const float progress = Clamp01(_elapsed / _duration);
        Apply(_curve != nullptr ? _curve(progress) : progress);
        return true;
    }

private:
    static constexpr float MinDuration = 0.0001f;

    void Apply(float value) const {
        if (_apply) {
            _apply(value);
        }
    }

    float _duration;
    float _elapsed = 0.0f;
    std::function<void(float)> _apply;
    Curve _curve;
};

} // namespace Tarnwick::Core::Ease
