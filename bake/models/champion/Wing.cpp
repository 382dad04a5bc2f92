/*
 * Makes a panel's solid and its stencils by drawing each one flat about the origin and passing it
 * to Hung, which bends space and not the shape: a queried point is turned back about the root and
 * uncurled before the flat distance is read. At goes the other way, from the flat to the back, so
 * both must share the same Curl.
 */
#include "bake/models/champion/Wing.h"

#include <algorithm>

namespace Tarnwick::Bake {

namespace {

constexpr float StencilDepth = 0.5f;
constexpr Vec3 Origin{0.0f};

/// The panel sags a little along its length too.
float Curl(Vec2 point, float cup) {
    return cup * (Square(point.x) - 0.3f * Square(point.y));
}

Shape Disc(Vec2 centre, float radius) {
    return Drum(Vec3(centre, -StencilDepth / 2), radius, Vec3(centre, StencilDepth / 2), radius);
}

} // namespace

Outline Curved(Outline outline) {
    // Each pass swaps an edge for points a quarter and three quarters along it, so four corners
    // become 32 points after three passes. A doubled point is an edge of no length, whose cuts
    // both land on it. The outline must not be empty.
    for (int pass = 0; pass < 3; ++pass) {
        Outline rounder;
        Vec2 from = outline.back();
        for (const Vec2 to : outline) {
            rounder.insert(rounder.end(), {glm::mix(from, to, 0.25f), glm::mix(from, to, 0.75f)});
            from = to;
        }
        outline = std::move(rounder);
    }
    const auto repeats =
        std::unique(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < 0.004f; });
    outline.erase(repeats, outline.end());
    return outline;
}

Shape Wing::Sheet(float thickness) const {
    // Growing gives the rounding back on both faces: the default 0.026 starts as a plate of 0.0052
    // and gains 0.0104 a side.
    const float rounding = thickness * 0.4f;
    return Hung(Plate(Origin, Edge, thickness - 2 * rounding).Grown(rounding));
}

Shape Wing::Patch(Outline outline) const {
    return Hung(Plate(Origin, std::move(outline), StencilDepth));
}

Shape Wing::Spot(Vec2 centre, float radius) const {
    return Hung(Disc(centre, radius));
}

Shape Wing::Line(Outline line, float width) const {
    return Hung(Scribble(Origin, std::move(line), width, StencilDepth));
}

Shape Wing::Beyond(float radius) const {
    return Hung(Disc({0, 0}, 2).Without(Disc({0, 0}, radius).Scaled({1, 1, 2}).Moved({0, 0, -StencilDepth / 2})));
}

Shape Wing::Inset(float width) const {
    // Shrinking eats into the depth as well, so the margin must stay under 0.25, half of
    // StencilDepth.
    return Hung(Plate(Origin, Edge, StencilDepth).Grown(-width));
}

Vec3 Wing::At(Vec2 point) const {
    return Root + Euler(Hang) * Vec3(point, Curl(point, Cup));
}

Shape Wing::Hung(const Shape& flat) const {
    float length = 0.0f;
    Bounds box;
    for (const Vec2 point : Edge) {
        length = std::max(length, Length(point));
        box.Encapsulate(BoxAbout(At(point), Vec3(0.07f)));
    }
    // These are copies, so the shape does not lean on the Wing it came from.
    const auto flatten = [root = Root, back = Inverse(Euler(Hang)), cup = Cup](Vec3 point) {
        const Vec3 local = back * (point - root);
        return local - Vec3(0, 0, Curl(Vec2(local), cup));
    };
    // Cupping stretches space, so the flat distance is taken with some caution.
    return {.Distance = [flatten, distance = flat.Distance](Vec3 point) { return distance(flatten(point)) * 0.8f; },
            .Along = [flatten, length](Vec3 point) { return std::min(Length(Vec2(flatten(point))) / length, 1.0f); },
            .Box = box,
            .Anchor = Root};
}

} // namespace Tarnwick::Bake
