#pragma once

#include "base/Geometry.h"

#include <array>
#include <span>

namespace Tarnwick::Engine {

/// The space on the inner side of a few planes.
class CullVolume {
public:
    /// `inward` need not have unit length.
    void AddPlane(Vec3 inward, Vec3 point) { _planes.at(_count++) = Vec4(inward, -Dot(inward, point)); }
    void AddPlane(Vec4 plane) { _planes.at(_count++) = plane; }

    std::span<const Vec4> Planes() const { return {_planes.data(), _count}; }

    /// May be true of a box that lies just off a corner. A box that is not finite is outside.
    /// With a `sweep`, it is about all the space that the box passes through as it moves that far.
    bool Touches(Vec3 center, Vec3 extents, Vec3 sweep = {}) const {
        return std::ranges::all_of(Planes(), [&](Vec4 plane) {
            const Vec3 inward(plane);
            return Dot(inward, center) + Dot(glm::abs(inward), extents) + std::max(Dot(inward, sweep), 0.0f) +
                       plane.w >=
                   0.0f;
        });
    }

private:
    std::array<Vec4, 10> _planes{};
    std::size_t _count = 0;
};

} // namespace Tarnwick::Engine
