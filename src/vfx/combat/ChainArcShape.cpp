/*
 * Computes the points of a wavering arc between two ends, plus a fork that branches off it. The
 * variation comes from hashing the seed, so equal inputs give the same shape again.
 */
#include "vfx/combat/ChainArcShape.h"

namespace Tarnwick::VFX {

ChainArcShape ChainArcShape::Between(Vec3 from, Vec3 to, std::uint32_t seed) {
    const float length = Distance(from, to);
    const Vec3 heading = length > 0.001f ? (to - from) / length : Axis::Forward;
    const Vec3 across = Cross(heading, Axis::Up);
    // A nearly vertical arc has no usable cross product with up, so a fixed side is taken.
    const Vec3 side = LengthSquared(across) < 0.001f ? Axis::Right : Normalize(across);

    // A length of 2 gives 0.26; the limits keep short arcs lively and long ones narrow.
    const float amplitude = Clamp(0.13f * length, 0.18f, 0.56f);
    const float bow = DetHash01(seed, 0) < 0.5f ? -1.0f : 1.0f;
    const float slowPhase = DetHash01(seed, 1) * TwoPi;
    const float fastPhase = DetHash01(seed, 2) * TwoPi;

    ChainArcShape shape;
    shape.Main.front() = from;
    shape.Main.back() = to;
    for (std::size_t index = 1; index + 1 < shape.Main.size(); ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(shape.Main.size() - 1);
        const float angle = Pi * along;
        const float sway =
            0.72f * bow + 0.34f * std::sin(slowPhase + 2.0f * angle) + 0.11f * std::sin(fastPhase + 4.0f * angle);
        const float lift = 0.28f + 0.09f * std::cos(slowPhase + 2.0f * angle);
        // The sine is zero at both ends, so the sway and lift fade out towards them.
        shape.Main[index] = Lerp(from, to, along) + (side * (amplitude * sway) + Axis::Up * lift) * std::sin(angle);
    }

    const Vec3 forkReach =
        Normalize(0.76f * heading - 0.64f * bow * side + 0.14f * Axis::Up) * Clamp(0.36f * length, 0.65f, 1.7f);
    shape.Fork.front() = shape.Main[ForkRoot];
    for (std::size_t index = 1; index < shape.Fork.size(); ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(shape.Fork.size() - 1);
        const float arch = std::sin(Pi * along);
        const float sway =
            -0.22f * bow * arch + (1.0f - 0.3f * along) * 0.08f * std::sin(fastPhase + 2.5f * Pi * along);
        shape.Fork[index] = shape.Fork.front() + forkReach * along + side * sway + Axis::Up * (0.12f * arch);
    }
    return shape;
}

std::uint32_t ChainArcShape::SeedOf(Vec3 from, Vec3 to, std::uint32_t serial) {
    const auto bits = [](float value) { return static_cast<std::uint32_t>(RoundToInt(value)); };
    // Heights are left out, so ends differing only in height share a seed.
    return bits(37.0f * from.x + 73.0f * from.z) ^ bits(53.0f * to.x + 97.0f * to.z) ^ (serial * 7919U);
}

float ChainArcShape::DetHash01(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t hash = seed * 747796405U - index * 1403630843U + 277803737U;
    hash = (hash ^ (hash >> ((hash >> 28U) + 4U))) * 277803737U;
    // Both operands fit in 16 bits, so the result lies between 0 and 1 inclusive.
    return static_cast<float>((hash & 0xFFFFU) ^ (hash >> 22U)) / 65535.0f;
}

} // namespace Tarnwick::VFX
