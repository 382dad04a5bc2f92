#pragma once

#include "bake/studio/sculpt/Shape.h"

namespace Tarnwick::Bake {

using Outline = std::vector<Vec2>;

/// Rounds off an outline's corners. A point given twice stays sharp.
Outline Curved(Outline outline);

/// One panel of the mantle: drawn flat, in metres outward and upward from its root, then cupped and hung on the back.
/// Its stencils are drawn on the same flat, and pass through to both faces.
struct Wing {
    Outline Edge;
    Vec3 Root;
    /// Euler degrees; positive x swings the hem back.
    Vec3 Hang{0.0f};
    /// How far the panel has curled forward, round the body, a metre out from its root.
    float Cup = 0.0f;

    Shape Sheet(float thickness = 0.026f) const;
    Shape Patch(Outline outline) const;
    Shape Spot(Vec2 centre, float radius) const;
    Shape Line(Outline line, float width) const;
    /// All that is further than this from the root.
    Shape Beyond(float radius) const;
    /// All but a margin of this width.
    Shape Inset(float width) const;
    /// Where a point of the flat ends up.
    Vec3 At(Vec2 point) const;

private:
    Shape Hung(const Shape& flat) const;
};

} // namespace Tarnwick::Bake
