#pragma once

#include "bake/studio/Space.h"

#include <functional>
#include <vector>

namespace Tarnwick::Bake {

/// A solid, given by the signed distance to its surface (negative inside), in metres of model space: x to the model's
/// right, y up, z forward. The distance may be underestimated, never much overestimated.
struct Shape {
    std::function<float(Vec3)> Distance;
    /// 0 at the shape's root and 1 at its tip (for round shapes: bottom and top). Spreads gradients and bone chains.
    std::function<float(Vec3)> Along;
    Bounds Box;
    /// What the shape turns and scales about: its centre, or the point it starts from.
    Vec3 Anchor{0.0f};

    /// Euler degrees: positive x tips the top forward, positive y turns the front to the right, positive z tips the
    /// top to the left.
    Shape Turned(Vec3 degrees) const { return TurnedAbout(Anchor, degrees); }
    Shape TurnedAbout(Vec3 pivot, Vec3 degrees) const;
    Shape Moved(Vec3 offset) const;
    Shape Scaled(Vec3 factors) const;
    /// Thinned to `factor` of its size along a direction: a cone becomes an ear, a horn a blade.
    Shape Flattened(Vec3 direction, float factor) const;
    Shape Grown(float metres) const;
    /// A wall of this thickness just inside the surface.
    Shape Hollowed(float thickness) const;
    /// The same shape on the other side of x = 0.
    Shape Flipped() const;
    /// The shape together with its reflection.
    Shape Mirrored() const;
    /// `count` copies spaced evenly about the vertical through `centre`.
    Shape Around(Vec3 centre, int count) const;
    Shape Without(const Shape& hole) const;
    Shape Within(const Shape& limit) const;
};

/// A point on a tube and the tube's radius there.
struct Knot {
    Vec3 Position;
    float Radius;
};

Shape Union(std::vector<Shape> shapes);

Shape Ball(Vec3 centre, float radius);
Shape Egg(Vec3 centre, Vec3 radii);
Shape Block(Vec3 centre, Vec3 halfSize, float rounding = 0.01f);
/// A cone with round ends.
Shape Taper(Vec3 from, float fromRadius, Vec3 to, float toRadius);
/// A cone with flat ends.
Shape Drum(Vec3 from, float fromRadius, Vec3 to, float toRadius);
/// A smooth curve through the knots: horns, tails, roots, locks of hair.
Shape Tube(const std::vector<Knot>& knots);
/// Straight stretches between the knots: cracks, insect legs, pipes.
Shape Zigzag(const std::vector<Knot>& knots);
/// Lies flat until turned.
Shape Ring(Vec3 centre, float radius, float thickness);
/// A closed outline of (radius, height) points spun about the vertical through `base`: pots, bells, caps.
Shape Lathe(Vec3 base, std::vector<Vec2> outline, float rounding = 0.01f);
/// A closed outline of (x, y) points about `origin`, given thickness along z: blades, leaves, and stencils for paint.
Shape Plate(Vec3 origin, std::vector<Vec2> outline, float thickness);
/// A line of (x, y) points about `origin`, reaching `depth` along z: a stencil for painting runes and cracks.
Shape Scribble(Vec3 origin, std::vector<Vec2> line, float width, float depth);
/// A thin triangle: wings, fins, rags.
Shape Web(Vec3 a, Vec3 b, Vec3 c, float thickness);
/// A block with its edges and corners knocked off, differently for each seed.
Shape Stone(Vec3 centre, Vec3 halfSize, int seed);
/// A pointed prism, widest two thirds of the way up.
Shape Crystal(Vec3 base, Vec3 tip, float radius, int sides = 5);
/// A flame of three tongues that leans back.
Shape Flame(Vec3 base, float radius, float height);
/// A pointed lock, horn or claw that leaves `base` towards `bend` and curves to `tip`.
Shape Thorn(Vec3 base, Vec3 bend, Vec3 tip, float radius);
/// Everything between two heights, for painting bands and trimming.
Shape Layer(float bottom, float top);

} // namespace Tarnwick::Bake
