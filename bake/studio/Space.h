#pragma once

#include "base/Geometry.h"
#include "base/Rotation.h"

namespace Tarnwick::Bake {

inline Bounds BoxAbout(Vec3 centre, Vec3 halfSize) {
    return {centre - halfSize, centre + halfSize};
}

inline Bounds Padded(const Bounds& box, float margin) {
    return {box.Min - margin, box.Max + margin};
}

inline Bounds Overlap(const Bounds& a, const Bounds& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

inline float LongestSide(const Bounds& box) {
    return std::max({box.Size().x, box.Size().y, box.Size().z});
}

/// Whether the point lies outside the box, and by more than `reach`.
inline bool IsBeyond(const Bounds& box, Vec3 point, float reach) {
    return LengthSquared(glm::max(glm::max(box.Min - point, point - box.Max), 0.0f)) > Square(std::max(reach, 0.0f));
}

constexpr Vec3 FlipX(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// The point at `radius` from the origin and at `height`; a yaw of 0 is ahead and 90 to the right.
inline Vec3 Bearing(float yaw, float radius, float height = 0.0f) {
    return ToWorld(DirectionOfYaw(yaw) * radius, height);
}

} // namespace Tarnwick::Bake
