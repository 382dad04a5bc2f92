#pragma once

#include "base/Math.h"

#include <glm/glm.hpp>

// The world is left-handed: x east, y up, z north, in metres. A ground vector is a Vec2 whose y is world z.
// GLM leaves `Vec3 position;` uninitialised: write `Vec3 position{};`.

namespace Tarnwick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}
template <int N>
float LengthSquared(Vector<N> vector) {
    return Dot(vector, vector);
}
template <int N>
float Length(Vector<N> vector) {
    return std::sqrt(LengthSquared(vector));
}
template <int N>
float DistanceSquared(Vector<N> a, Vector<N> b) {
    return LengthSquared(b - a);
}
template <int N>
float Distance(Vector<N> a, Vector<N> b) {
    return Length(b - a);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The unit vector, or `fallback` when the length is 1e-5 or less.
template <int N>
Vector<N> NormalizeOr(Vector<N> vector, Vector<N> fallback) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : fallback;
}
/// The unit vector, or zero when the length is 1e-5 or less.
template <int N>
Vector<N> Normalize(Vector<N> vector) {
    return NormalizeOr(vector, Vector<N>(0.0f));
}

template <int N>
Vector<N> ClampLength(Vector<N> vector, float maxLength) {
    return LengthSquared(vector) > Square(maxLength) ? vector / Length(vector) * maxLength : vector;
}

template <int N>
Vector<N> LerpUnclamped(Vector<N> from, Vector<N> to, float t) {
    return from + (to - from) * t;
}
template <int N>
Vector<N> Lerp(Vector<N> from, Vector<N> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Never overshoots.
template <int N>
Vector<N> MoveTowards(Vector<N> current, Vector<N> target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance == 0.0f || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

/// The unsigned angle in degrees; 0 when either vector is zero.
template <int N>
float AngleBetween(Vector<N> a, Vector<N> b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0.0f : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)));
}

template <int N>
bool IsFinite(Vector<N> vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// Drops the height.
constexpr Vec2 ToGround(Vec3 world) {
    return {world.x, world.z};
}
constexpr Vec3 ToWorld(Vec2 ground, float height = 0.0f) {
    return {ground.x, height, ground.y};
}

/// A quarter turn counter-clockwise.
constexpr Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

/// The unit vector at an angle counter-clockwise from +x.
inline Vec2 UnitFromRadians(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Counter-clockwise, the opposite sense to yaw.
inline Vec2 RotateRadians(Vec2 vector, float radians) {
    const Vec2 turn = UnitFromRadians(radians);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}
inline Vec2 RotateDegrees(Vec2 vector, float degrees) {
    return RotateRadians(vector, Radians(degrees));
}

/// Yaw is in degrees, clockwise from above: 0 faces north and 90 east.
inline float YawOf(Vec2 ground) {
    return Degrees(std::atan2(ground.x, ground.y));
}
inline Vec2 DirectionOfYaw(float yaw) {
    return {std::sin(Radians(yaw)), std::cos(Radians(yaw))};
}

template <int N>
Vector<N> ClosestPointOnSegment(Vector<N> point, Vector<N> from, Vector<N> to) {
    const float lengthSquared = DistanceSquared(from, to);
    return lengthSquared > 0.0f ? Lerp(from, to, Dot(point - from, to - from) / lengthSquared) : from;
}

} // namespace Tarnwick
