#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Scalar maths with the game's conventions: lerps clamp, rounding is half to even, and conversions saturate.

namespace Tarnwick {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float TwoPi = 2.0f * Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.0f);
}
constexpr float Degrees(float radians) {
    return radians * (180.0f / Pi);
}

constexpr float Square(float value) {
    return value * value;
}

/// Unlike std::clamp, crossed limits are allowed: the lower is tested first.
template <typename Number>
constexpr Number Clamp(Number value, Number low, Number high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, in 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// 3t² − 2t³ of the clamped `t`.
constexpr float Smooth01(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
/// Eases from one value to another as `t` goes from 0 to 1.
constexpr float SmoothLerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Smooth01(t));
}
/// Rises from 0 to 1 as `value` passes between the edges, like the shader function.
constexpr float SmoothStep(float edge0, float edge1, float value) {
    return Smooth01(InverseLerp(edge0, edge1, value));
}

/// Never overshoots.
inline float MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    return std::abs(gap) <= maxDelta ? target : current + (gap < 0.0f ? -maxDelta : maxDelta);
}

/// The lerp factor that closes a gap at `rate` per second whatever the frame rate.
inline float DampFactor(float rate, float dt) {
    return 1.0f - std::exp(-rate * dt);
}

/// The fractional part, never negative.
inline float Frac(float value) {
    return value - std::floor(value);
}
/// The remainder in 0..length, never negative.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
/// The remainder in 0..count − 1, never negative.
constexpr int Modulo(int value, int count) {
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

/// The shortest signed turn between two angles in degrees, in (−180, 180].
inline float DeltaAngle(float fromDegrees, float toDegrees) {
    const float turn = Repeat(toDegrees - fromDegrees, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

/// Equal but for the last few bits.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

/// Truncates. Saturates at the ends of int, and NaN gives 0.
constexpr int ToInt(double value) {
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    if (value >= Highest) {
        return Highest;
    }
    if (value > Lowest) {
        return static_cast<int>(value);
    }
    return value <= Lowest ? Lowest : 0;
}

/// Half to even.
inline float Round(float value) {
    return std::rint(value);
}
inline int RoundToInt(float value) {
    return ToInt(Round(value));
}
inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

constexpr int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

} // namespace Tarnwick
