#pragma once

#include "base/Rotation.h"

#include <cstdint>

namespace Tarnwick {

/// The game's only source of chance: one seed gives one sequence on every platform.
/// Each scalar draw takes exactly one NextDouble, which a test overrides to script the outcomes.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}
    virtual ~Random() = default;

    void Reseed(std::uint64_t seed) { _state = seed; }

    /// In [0, 1).
    virtual double NextDouble();
    /// In [0, 1).
    float NextFloat();
    /// In [0, count); 0 when `count` is not positive.
    int NextInt(int count);

    /// In [low, high).
    int Range(int low, int high) { return low + NextInt(high - low); }
    /// From `low` to `high`, which rounding can reach.
    float Range(float low, float high) { return LerpUnclamped(low, high, NextFloat()); }
    bool Chance(double probability) { return NextDouble() < probability; }

    Vec2 OnUnitCircle();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    /// Every orientation is equally likely.
    Quat Rotation();

private:
    std::uint64_t _state;
};

} // namespace Tarnwick
