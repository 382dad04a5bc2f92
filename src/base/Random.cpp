/*
 * Derives its draws from one 64-bit state that NextDouble advances and scrambles, so the number
 * and order of calls decide what later ones return.
 */
#include "base/Random.h"

namespace Tarnwick {

double Random::NextDouble() {
    // SplitMix64: any seed is a good one, including 0 and its neighbours.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    bits ^= bits >> 31U;
    // Keeps 53 bits, which a double holds exactly, so the largest result is 1 − 2^-53.
    return static_cast<double>(bits >> 11U) * 0x1.0p-53;
}

float Random::NextFloat() {
    // Narrowing can round up to 1.
    constexpr float JustBelowOne = 0x1.fffffep-1f;
    return std::min(static_cast<float>(NextDouble()), JustBelowOne);
}

int Random::NextInt(int count) {
    return ToInt(NextDouble() * std::max(count, 0));
}

Vec2 Random::OnUnitCircle() {
    return UnitFromRadians(Range(0.0f, TwoPi));
}

Vec2 Random::InsideUnitCircle() {
    // A statement of its own fixes the order of the draws; within one product the compiler could
    // choose it.
    const Vec2 direction = OnUnitCircle();
    // Area grows with the squared radius, so the root spreads points evenly: a draw of 0.25 gives
    // radius 0.5.
    return direction * std::sqrt(NextFloat());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    return ToWorld(OnUnitCircle() * std::sqrt(1.0f - Square(height)), height);
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(NextFloat());
}

Quat Random::Rotation() {
    // Splits the squared length between two circles, so the four components always form a unit
    // quaternion.
    const float share = NextFloat();
    const Vec2 first = OnUnitCircle() * std::sqrt(1.0f - share);
    const Vec2 second = OnUnitCircle() * std::sqrt(share);
    return {first.x, first.y, second.x, second.y};
}

} // namespace Tarnwick
