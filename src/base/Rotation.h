#pragma once

#include "base/Vector.h"

#include <glm/gtc/quaternion.hpp>

// Angles are in degrees. `a * b` applies b first; `rotation * vector` turns a vector.

namespace Tarnwick {

using Quat = glm::quat;

inline constexpr Quat NoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Roll about z, then pitch about x (positive looks down), then yaw about y (90 faces east).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(Quat rotation);

/// The axis need not have unit length; a zero axis gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, keeping +y as near `up` as it can. A zero direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn from one direction to another, which may be parallel or opposed.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Along the shorter arc, with `t` clamped.
Quat Slerp(Quat from, Quat to, float t);
/// In degrees, 0..180.
float AngleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.0f));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.0f));
}

} // namespace Tarnwick
