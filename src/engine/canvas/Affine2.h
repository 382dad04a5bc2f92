#pragma once

#include "base/Vector.h"

namespace Tarnwick::Engine {

/// A flat transform: where the two unit axes and the origin end up.
struct Affine2 {
    Vec2 X{1.0f, 0.0f};
    Vec2 Y{0.0f, 1.0f};
    Vec2 Origin{0.0f, 0.0f};

    Vec2 Direction(Vec2 direction) const { return X * direction.x + Y * direction.y; }
    Vec2 Point(Vec2 point) const { return Direction(point) + Origin; }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    /// A transform squashed flat has no inverse, and gives zero.
    Vec2 InversePoint(Vec2 point) const {
        const float determinant = Determinant();
        const Vec2 p = point - Origin;
        return determinant == 0.0f ? Vec2(0.0f) : Vec2(p.x * Y.y - p.y * Y.x, p.y * X.x - p.x * X.y) / determinant;
    }

    /// `inner` first, then this.
    Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
};

} // namespace Tarnwick::Engine
