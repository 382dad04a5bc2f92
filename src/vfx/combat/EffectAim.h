#pragma once

#include "base/Vector.h"

namespace Tarnwick::VFX {

/// The level unit vector along `direction`; north when too little of it lies along the ground.
inline Vec3 LevelHeading(Vec3 direction, float minLengthSquared = 1e-4f) {
    const Vec2 ground = ToGround(direction);
    return LengthSquared(ground) < minLengthSquared ? Axis::Forward : ToWorld(Normalize(ground));
}

constexpr Vec3 Raised(Vec3 position, float height) {
    return {position.x, position.y + height, position.z};
}

} // namespace Tarnwick::VFX
