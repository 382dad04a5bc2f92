#pragma once

#include "base/Math.h"
#include "core/Countdown.h"

#include <optional>

namespace Tarnwick::UI {

/// A pool of health and its shield, in the terms of a bar.
struct HealthReading {
    float Hp = 1.0f;
    float Max = 1.0f;
    float Shield = 0.0f;

    static HealthReading Of(float hp, float maxHp, float shield) {
        const float max = std::max(1.0f, maxHp);
        return {Clamp(hp, 0.0f, max), max, std::max(0.0f, shield)};
    }

    /// What the whole bar stands for: a shield beyond the missing health lengthens it.
    float Scale() const { return std::max(Max, Hp + Shield); }
    float HpFraction() const { return Hp / Scale(); }
    float ShieldEndFraction() const { return (Hp + Shield) / Scale(); }
    bool ShowsShield() const { return Shield > 1.0f; }
};

/// The part of a bar that a hit has just taken: it lingers, and then runs down to the fill.
class DrainTrail {
public:
    explicit DrainTrail(float fallPerSecond, float fraction = 1.0f)
        : _fallPerSecond(fallPerSecond), _fraction(fraction) {}

    float Fraction() const { return _fraction; }

    void NoteHit(float fractionBefore);
    void Follow(float fill, float dt);

private:
    float _fallPerSecond;
    float _fraction;
    Core::Countdown _hold;
};

/// How a bar of the champion's health moves: the eased fill, the trail behind a hit and the flash of a heal.
class HealthTrail {
public:
    struct Tuning {
        float EaseRate = 0.0f;
        float DrainPerSecond = 0.0f;
        /// The flash of a heal of 8% or more.
        float FullFlash = 0.0f;
    };

    explicit HealthTrail(const Tuning& tuning) : _tuning(tuning), _drain(tuning.DrainPerSecond) {}

    /// Returns the health gained since the last step.
    float Step(const HealthReading& health, float dt);

    float Displayed() const { return _displayed; }
    float Drain() const { return _drain.Fraction(); }
    float HealFlash() const { return _healFlash; }
    bool IsFlashing() const;

private:
    Tuning _tuning;
    DrainTrail _drain;
    std::optional<float> _lastHp;
    float _displayed = 1.0f;
    float _healFlash = 0.0f;
};

} // namespace Tarnwick::UI
