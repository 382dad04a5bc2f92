#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {

/// Where a segment first meets something solid.
struct WallHit {
    Vec2 Position{};
    Vec2 Normal{};
};

/// Where a disc ended up after being kept out of walls, and what it touched on the way.
struct ResolvedPosition {
    Vec2 Position{};
    bool HitWall = false;
    Vec2 WallNormal{}; ///< Points away from what was hit; zero when nothing was, or when the pushes cancel out.
};

/// Records one push. The normals add up; whoever pushes last normalises the sum.
inline void PushTo(ResolvedPosition& disc, Vec2 position, Vec2 normal) {
    disc.Position = position;
    disc.HitWall = true;
    disc.WallNormal += normal;
}

/// Keeps the disc's centre inside a box whose sides count as walls.
inline void PushIntoBox(ResolvedPosition& disc, Vec2 min, Vec2 max) {
    if (disc.Position.x < min.x) {
        PushTo(disc, {min.x, disc.Position.y}, {1.0f, 0.0f});
    } else if (disc.Position.x > max.x) {
        PushTo(disc, {max.x, disc.Position.y}, {-1.0f, 0.0f});
    }
    if (disc.Position.y < min.y) {
        PushTo(disc, {disc.Position.x, min.y}, {0.0f, 1.0f});
    } else if (disc.Position.y > max.y) {
        PushTo(disc, {disc.Position.x, max.y}, {0.0f, -1.0f});
    }
}

} // namespace Tarnwick::Core
