/*
 * Describes solids as functions from a point to a signed distance, negative inside. Each Shape
 * also carries a function for how far along it a point lies, from 0 at the root to 1 at the tip, a
 * box around the solid, and an anchor to scale about. The basic solids build these four, and the
 * modifiers wrap an existing shape's functions in new ones, holding copies so that the source may
 * go away. Boxes must cover their solid, for Union skips shapes by them. Some distances are
 * estimates rather than exact.
 */
#include "bake/studio/sculpt/Shape.h"

#include "bake/studio/Noise.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>

namespace Tarnwick::Bake {

namespace {

constexpr float Far = 1000.0f;

// Gives 0 when both ends coincide, as the floor under the divisor keeps it from being zero.
template <typename Point>
float ShareAlong(Point point, Point from, Point to) {
    const Point span = to - from;
    return glm::clamp(glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-12f), 0.0f, 1.0f);
}

template <typename Point>
float DistanceToSegment(Point point, Point from, Point to) {
    return Distance(point, ClosestPointOnSegment(point, from, to));
}

std::function<float(Vec3)> Between(Vec3 from, Vec3 to) {
    return [=](Vec3 point) { return ShareAlong(point, from, to); };
}

Shape Upright(Vec3 anchor, const Bounds& bounds, std::function<float(Vec3)> distance) {
    return {std::move(distance), Between({0, bounds.Min.y, 0}, {0, bounds.Max.y, 0}), bounds, anchor};
}

// Counts how often a ray from the point towards greater x crosses the outline; an odd count means
// inside, so the winding does not matter. Starting from the last point closes the loop, and the
// outline must not be empty.
float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& outline) {
    float nearest = Far;
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        nearest = std::min(nearest, DistanceToSegment(point, from, to));
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -nearest : nearest;
}

/// The distance to where two solids that cross at right angles overlap.
float Corner(float a, float b) {
    return glm::length(glm::max(Vec2(a, b), 0.0f)) + std::min(std::max(a, b), 0.0f);
}

// With radii 0.3 and 0.1 and a length of 1, sine is 0.2. A point 0.5 up and 0.5 away is then
// measured from share 0.40 rather than 0.5, nearer the thick end, and comes out at 0.29.
float DistanceToTaper(Vec3 point, const Knot& from, const Knot& to) {
    const Vec3 span = to.Position - from.Position;
    const float length = std::max(glm::length(span), 1e-6f);
    const float height = glm::dot(point - from.Position, span) / length;
    const float away = glm::distance(point, from.Position + span * (height / length));
    const float sine = glm::clamp((from.Radius - to.Radius) / length, -0.99f, 0.99f);
    // The nearest of the swept spheres lies off the foot of the perpendicular, by the cone's slope.
    const float share = glm::clamp((height - away * sine / std::sqrt(1.0f - sine * sine)) / length, 0.0f, 1.0f);
    return glm::distance(point, from.Position + span * share) - glm::mix(from.Radius, to.Radius, share);
}

Bounds BoundsOf(const std::vector<Vec2>& points, Vec3 origin, Vec3 margin) {
    Bounds bounds;
    for (const Vec2 point : points) {
        bounds.Encapsulate(BoxAbout(origin + Vec3(point, 0.0f), margin));
    }
    return bounds;
}

/// `shrink` is the least that the map scales any length by.
Shape Mapped(const Shape& shape, Vec3 pivot, const Mat3& map, Vec3 offset, float shrink) {
    const auto forward = [=](Vec3 point) { return pivot + map * (point - pivot) + offset; };
    // The source shape is asked at the point mapped back, and its answer is scaled by `shrink` so
    // that uneven stretching does not make it too long. The map must have an inverse, which is
    // worked out once here and not for each point.
    const auto back = [=, inverse = glm::inverse(map)](Vec3 point) {
        return pivot + inverse * (point - pivot - offset);
    };
    // Absolute columns give the size of a box around the turned box: a cube turned by 45 degrees
    // about y needs 1.41 times its width in x and z.
    const Mat3 spread(glm::abs(map[0]), glm::abs(map[1]), glm::abs(map[2]));
    return {
        .Distance = [=, distance = shape.Distance](Vec3 point) { return distance(back(point)) * shrink; },
        .Along = [=, along = shape.Along](Vec3 point) { return along(back(point)); },
        .Box = BoxAbout(forward(shape.Box.Center()), spread * shape.Box.Size() * 0.5f),
        .Anchor = forward(shape.Anchor),
    };
}

Mat3 Scaling(Vec3 factors) {
    return {{factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z}};
}

/// Each plane is an outward normal and its distance from `origin`.
std::function<float(Vec3)> Convex(Vec3 origin, std::vector<Vec4> planes) {
    // The plane that the point is farthest in front of decides, so inside means behind them all.
    // Normals must have unit length for the result to be in metres. Beyond an edge or corner it
    // falls short of the true distance.
    return [origin, planes = std::move(planes)](Vec3 point) {
        float distance = -Far;
        for (const Vec4 plane : planes) {
            distance = std::max(distance, glm::dot(Vec3(plane), point - origin) - plane.w);
        }
        return distance;
    };
}

} // namespace

Shape Shape::TurnedAbout(Vec3 pivot, Vec3 degrees) const {
    return Mapped(*this, pivot, glm::mat3_cast(Euler(degrees)), Vec3(0.0f), 1.0f);
}

Shape Shape::Moved(Vec3 offset) const {
    return Mapped(*this, Anchor, Mat3(1.0f), offset, 1.0f);
}

Shape Shape::Scaled(Vec3 factors) const {
    // The factors must be above zero: a negative one would make the least factor negative and swap
    // inside and outside.
    return Mapped(*this, Anchor, Scaling(factors), Vec3(0.0f), std::min({factors.x, factors.y, factors.z}));
}

Shape Shape::Flattened(Vec3 direction, float factor) const {
    const Vec3 axis = glm::normalize(direction);
    const Mat3 map = Mat3(1.0f) + glm::outerProduct(axis, axis) * (factor - 1.0f);
    return Mapped(*this, Anchor, map, Vec3(0.0f), std::min(factor, 1.0f));
}

Shape Shape::Grown(float metres) const {
    return {[metres, distance = Distance](Vec3 point) { return distance(point) - metres; }, Along, Padded(Box, metres),
            Anchor};
}

Shape Shape::Hollowed(float thickness) const {
    const float half = thickness * 0.5f;
    // Leaves a shell that reaches inward from the old surface: distances of 0 and -thickness both
    // become 0, and the middle between them becomes -half. Nothing grows outward, so the box
    // stays.
    return {[half, distance = Distance](Vec3 point) { return std::abs(distance(point) + half) - half; }, Along, Box,
            Anchor};
}

Shape Shape::Flipped() const {
    // Goes to Mapped directly because Scaled would take -1 as the least factor; a reflection keeps
    // lengths, so the right one is 1.
    return Mapped(*this, Vec3(0.0f), Scaling({-1, 1, 1}), Vec3(0.0f), 1.0f);
}

Shape Shape::Mirrored() const {
    return Union({*this, Flipped()});
}

// Turns copies about the vertical through the centre, so 4 of them stand at 0, 90, 180 and 270
// degrees. A count of zero or less leaves the list empty, and Union throws on that.
Shape Shape::Around(Vec3 centre, int count) const {
    std::vector<Shape> copies;
    copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        copies.push_back(TurnedAbout(centre, {0, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0}));
    }
    Shape all = Union(std::move(copies));
    all.Anchor = centre;
    return all;
}

Shape Shape::Without(const Shape& hole) const {
    return {[solid = Distance, gap = hole.Distance](Vec3 point) { return std::max(solid(point), -gap(point)); }, Along,
            Box, Anchor};
}

Shape Shape::Within(const Shape& limit) const {
    return {[solid = Distance, room = limit.Distance](Vec3 point) { return std::max(solid(point), room(point)); },
            Along, Overlap(Box, limit.Box), Anchor};
}

Shape Union(std::vector<Shape> shapes) {
    Bounds bounds;
    for (const Shape& shape : shapes) {
        bounds.Encapsulate(shape.Box);
    }
    // Must be read before the list is moved from below; at() throws when there is no shape.
    const Vec3 anchor = shapes.at(0).Anchor;
    const auto nearest = [shapes = std::move(shapes)](Vec3 point) {
        std::pair<float, const Shape*> best{Far, &shapes.front()};
        for (const Shape& shape : shapes) {
            if (!IsBeyond(shape.Box, point, best.first)) {
                if (const float distance = shape.Distance(point); distance < best.first) {
                    best = {distance, &shape};
                }
            }
        }
        return best;
    };
    return {[nearest](Vec3 point) { return nearest(point).first; },
            [nearest](Vec3 point) { return nearest(point).second->Along(point); }, bounds, anchor};
}

Shape Ball(Vec3 centre, float radius) {
    return Upright(centre, BoxAbout(centre, Vec3(radius)),
                   [=](Vec3 point) { return glm::distance(point, centre) - radius; });
}

Shape Egg(Vec3 centre, Vec3 radii) {
    return Upright(centre, BoxAbout(centre, radii), [=](Vec3 point) {
        const Vec3 scaled = (point - centre) / radii;
        const float level = glm::length(scaled);
        // Dividing by the slope turns the unitless level into metres. For equal radii the result
        // is exact: a radius of 0.1 and a point 0.3 out give 3 * 2 / 30 = 0.2. At the centre the
        // slope is zero, hence the test.
        const float slope = glm::length(scaled / radii);
        // The estimate runs too deep inside a flat egg.
        const float deepest = -std::min({radii.x, radii.y, radii.z});
        return slope > 1e-6f ? std::max(level * (level - 1.0f) / slope, deepest) : deepest;
    });
}

Shape Block(Vec3 centre, Vec3 halfSize, float rounding) {
    return Upright(centre, BoxAbout(centre, halfSize), [=](Vec3 point) {
        // The core is smaller by the rounding, which the last subtraction gives back, so the faces
        // stay at halfSize: with 0.1 and a rounding of 0.02, a point on the face has 0.02 - 0.02 =
        // 0.
        const Vec3 out = glm::abs(point - centre) - halfSize + rounding;
        return glm::length(glm::max(out, 0.0f)) + std::min(std::max({out.x, out.y, out.z}), 0.0f) - rounding;
    });
}

Shape Taper(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
    return Zigzag({{from, fromRadius}, {to, toRadius}});
}

Shape Drum(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
    const Vec3 axis = glm::normalize(to - from);
    const float length = glm::distance(from, to);
    const Vec3 rim = glm::sqrt(glm::max(1.0f - axis * axis, 0.0f));
    Bounds bounds = BoxAbout(from, rim * fromRadius);
    bounds.Encapsulate(BoxAbout(to, rim * toRadius));
    // The section spans both sides of the axis, so that no edge runs down the middle, where it
    // would pass for a surface.
    const std::vector<Vec2> section{{-fromRadius, 0}, {fromRadius, 0}, {toRadius, length}, {-toRadius, length}};
    const auto distance = [=](Vec3 point) {
        const float height = glm::dot(point - from, axis);
        return DistanceToPolygon({glm::distance(point, from + axis * height), height}, section);
    };
    return {distance, Between(from, to), bounds, from};
}

Shape Tube(const std::vector<Knot>& knots) {
    constexpr int Steps = 5;
    std::vector<Vec4> points;
    points.reserve(knots.size() + 2);
    for (const Knot& knot : knots) {
        points.emplace_back(knot.Position, knot.Radius);
    }
    // The spline needs a point before and after each span, so both ends are carried on in a
    // straight line. at(1) throws for fewer than two knots.
    points.insert(points.begin(), points.at(0) * 2.0f - points.at(1));
    points.push_back(points.back() * 2.0f - points[points.size() - 2]);

    std::vector<Knot> curve{knots.front()};
    for (std::size_t span = 1; span + 2 < points.size(); ++span) {
        // Step 0 would repeat the end of the span before. Four knots make three spans and so 15
        // tapers; the radius rides along as the fourth component.
        for (int step = 1; step <= Steps; ++step) {
            const Vec4 point = glm::catmullRom(points[span - 1], points[span], points[span + 1], points[span + 2],
                                               static_cast<float>(step) / Steps);
            curve.push_back({Vec3(point), point.w});
        }
    }
    return Zigzag(curve);
}

Shape Zigzag(const std::vector<Knot>& knots) {
    Bounds bounds;
    for (const Knot& knot : knots) {
        bounds.Encapsulate(BoxAbout(knot.Position, Vec3(knot.Radius)));
    }
    const auto nearest = [knots](Vec3 point) {
        std::pair<float, std::size_t> best{Far, 0};
        for (std::size_t index = 0; index + 1 < knots.size(); ++index) {
            best = std::min(best, {DistanceToTaper(point, knots[index], knots[index + 1]), index});
        }
        return best;
    };
    const auto along = [knots, nearest](Vec3 point) {
        const std::size_t index = nearest(point).second;
        const float share = ShareAlong(point, knots[index].Position, knots[index + 1].Position);
        // Each stretch gets an equal share whatever its length: with four knots, halfway along the
        // second is (1 + 0.5) / 3 = 0.5. There must be at least two knots.
        return (static_cast<float>(index) + share) / static_cast<float>(knots.size() - 1);
    };
    return {[nearest](Vec3 point) { return nearest(point).first; }, along, bounds, knots.at(0).Position};
}

Shape Ring(Vec3 centre, float radius, float thickness) {
    const float half = thickness * 0.5f;
    return Upright(centre, BoxAbout(centre, {radius + half, half, radius + half}), [=](Vec3 point) {
        const Vec3 local = point - centre;
        return glm::length(Vec2(glm::length(Vec2(local.x, local.z)) - radius, local.y)) - half;
    });
}

Shape Lathe(Vec3 base, std::vector<Vec2> outline, float rounding) {
    const Bounds section = BoundsOf(outline, Vec3(0.0f), Vec3(rounding));
    const Bounds bounds{base + Vec3(-section.Max.x, section.Min.y, -section.Max.x),
                        base + Vec3(section.Max.x, section.Max.y, section.Max.x)};
    // An edge along the axis is no surface: carry it far across, where no point can come near it.
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        if (from.x == 0.0f && to.x == 0.0f) {
            // The axis edge becomes a detour through x = -Far. In a cylinder of radius 0.1 and
            // height 1, the middle of the axis then reads -0.1 instead of 0. Inserting changes the
            // list being walked, so the loop stops here. The bounds must be taken before this, or
            // the detour would count in them.
            outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(index) + 1, {{-Far, from.y}, {-Far, to.y}});
            break;
        }
    }
    return Upright(base, bounds, [=](Vec3 point) {
        const Vec3 local = point - base;
        return DistanceToPolygon({glm::length(Vec2(local.x, local.z)), local.y}, outline) - rounding;
    });
}

Shape Plate(Vec3 origin, std::vector<Vec2> outline, float thickness) {
    const Bounds bounds = BoundsOf(outline, origin, {0, 0, thickness * 0.5f});
    return Upright(origin, bounds, [=, outline = std::move(outline)](Vec3 point) {
        const Vec3 local = point - origin;
        return Corner(DistanceToPolygon(Vec2(local), outline), std::abs(local.z) - thickness * 0.5f);
    });
}

Shape Scribble(Vec3 origin, std::vector<Vec2> line, float width, float depth) {
    const Bounds bounds = BoundsOf(line, origin, Vec3(width, width, depth) * 0.5f);
    return Upright(origin, bounds, [=, line = std::move(line)](Vec3 point) {
        const Vec3 local = point - origin;
        float nearest = Far;
        for (std::size_t index = 0; index + 1 < line.size(); ++index) {
            nearest = std::min(nearest, DistanceToSegment(Vec2(local), line[index], line[index + 1]));
        }
        return Corner(nearest - width * 0.5f, std::abs(local.z) - depth * 0.5f);
    });
}

Shape Web(Vec3 a, Vec3 b, Vec3 c, float thickness) {
    Bounds bounds;
    for (const Vec3 corner : {a, b, c}) {
        bounds.Encapsulate(corner);
    }
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto distance = [=](Vec3 point) {
        const auto inside = [&](Vec3 from, Vec3 to) {
            return glm::dot(glm::cross(to - from, point - from), normal) > 0;
        };
        // Where the foot of the point falls within all three edges the sheet's plane is nearest,
        // otherwise an edge is. The normal follows the order of the corners, so either winding
        // works.
        const float toSheet = inside(a, b) && inside(b, c) && inside(c, a)
                                  ? std::abs(glm::dot(point - a, normal))
                                  : std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c),
                                              DistanceToSegment(point, c, a)});
        return toSheet - thickness * 0.5f;
    };
    return {distance, Between(a, (b + c) * 0.5f), Padded(bounds, thickness * 0.5f), a};
}

Shape Stone(Vec3 centre, Vec3 halfSize, int seed) {
    std::vector<Vec4> planes;
    for (int index = 0; index < 27; ++index) {
        // Walks the 27 directions of a 3 by 3 by 3 grid: index 14 is (1, 0, 0). The middle is
        // skipped, the 6 faces and 8 corners stay, and the hash decides which of the 12 edges are
        // left out.
        const glm::ivec3 side(index % 3 - 1, index / 3 % 3 - 1, index / 9 - 1);
        const int axes = std::abs(side.x) + std::abs(side.y) + std::abs(side.z);
        const bool isFace = axes == 1;
        if (axes == 0 || (axes == 2 && Hash01(seed, index) < 0.35f)) {
            continue;
        }
        // Dividing by halfSize fits a plane of the unit stone to the real one. The division by the
        // normal's length below makes the normal a unit again and puts the reach in metres: (1, 0,
        // 0) with a half-size of 0.5 and a reach of 0.95 gives 0.475.
        const Vec3 normal = glm::normalize(Vec3(side) + Scatter(seed, index) * (isFace ? 0.1f : 0.28f)) / halfSize;
        const float reach = (isFace ? 0.93f : 1.04f) + Hash01(seed, index, 4) * (isFace ? 0.07f : 0.14f);
        planes.push_back(Vec4(normal, reach) / glm::length(normal));
    }
    return Upright(centre, BoxAbout(centre, halfSize * 1.2f), Convex(centre, std::move(planes)));
}

Shape Crystal(Vec3 base, Vec3 tip, float radius, int sides) {
    const float length = glm::distance(base, tip);
    const Vec3 axis = (tip - base) / length;
    const Vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    const Vec2 shoulder(radius, length * 0.66f);
    std::vector<Vec4> planes{Vec4(-axis, 0.0f)};
    for (int side = 0; side < sides; ++side) {
        const Vec3 out = glm::angleAxis(TwoPi * static_cast<float>(side) / static_cast<float>(sides), axis) * across;
        // Each side has two planes that meet at the shoulder, 0.66 of the way up: one widens from
        // 0.6 of the radius at the base, the other closes to the tip.
        for (const Vec2 edge : {shoulder - Vec2(radius * 0.6f, 0.0f), Vec2(0.0f, length) - shoulder}) {
            const Vec2 normal = glm::normalize(Vec2(edge.y, -edge.x));
            planes.emplace_back(out * normal.x + axis * normal.y, glm::dot(normal, shoulder));
        }
    }
    // Corners lie farther out than the flat sides, at twice the radius when there are three sides,
    // so the box is taken from a doubled radius.
    return {Convex(base, std::move(planes)), Between(base, tip), Taper(base, radius * 2, tip, radius * 2).Box, base};
}

Shape Flame(Vec3 base, float radius, float height) {
    const auto at = [&](float x, float y, float z) { return base + Vec3(x * radius, y * height, z * radius); };
    const float point = radius * 0.09f;
    Shape flame = Union({
        Tube({{at(0, 0.15f, 0), radius},
              {at(0.15f, 0.5f, 0), radius * 0.66f},
              {at(-0.1f, 0.76f, -0.4f), radius * 0.3f},
              {at(0.15f, 1, -0.6f), point}}),
        Tube({{at(0.3f, 0.1f, 0), radius * 0.7f},
              {at(1.0f, 0.36f, -0.2f), radius * 0.38f},
              {at(1.05f, 0.66f, -0.5f), point}}),
        Tube({{at(-0.3f, 0.1f, 0), radius * 0.7f},
              {at(-0.95f, 0.3f, 0), radius * 0.36f},
              {at(-1.1f, 0.56f, -0.3f), point}}),
    });
    // Replaces the union's gradient, which would run anew in each tongue, with a single one by
    // height.
    flame.Along = Between(base, at(0, 0.85f, 0));
    return flame;
}

Shape Thorn(Vec3 base, Vec3 bend, Vec3 tip, float radius) {
    // The curve passes halfway between the bend and the middle of base and tip: ends at heights 0
    // and 1 with a bend at (0.4, 0.5, 0) put the middle knot at (0.2, 0.5, 0).
    return Tube({{base, radius}, {(base + tip) * 0.25f + bend * 0.5f, radius * 0.72f}, {tip, radius * 0.1f}});
}

Shape Layer(float bottom, float top) {
    return Upright({0, bottom, 0}, {{-Far, bottom, -Far}, {Far, top, Far}},
                   [=](Vec3 point) { return std::max(bottom - point.y, point.y - top); });
}

} // namespace Tarnwick::Bake
