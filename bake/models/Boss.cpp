/*
 * Shapes, eyes and clips for bosses, built on what Enemy offers. The clip functions work by adding
 * poses: a clip is keyed relative to some pose, and Plus puts that pose back underneath.
 */
#include "bake/models/Boss.h"

#include <utility>

namespace Tarnwick::Bake {

namespace {

constexpr float ChannelSeconds = 0.85f;
/// The game shows a death for 1.25 s, at 1.15 times its speed.
constexpr float DeathSeconds = 1.4f;

} // namespace

Shape Blade(Vec3 root, Vec3 tip, float halfWidth, Vec3 facing) {
    const Vec3 axis = glm::normalize(tip - root);
    // The part of `facing` that runs along the blade is taken out, so the flattening is square to
    // its length.
    return Tube({{root, halfWidth * 0.4f}, {Lerp(root, tip, 0.6f), halfWidth}, {tip, halfWidth * 0.14f}})
        .Flattened(facing - axis * glm::dot(facing, axis), 0.34f);
}

void PaintEyes(Piece& head, const Glare& eye) {
    constexpr Pigment Night = Matte(0x1C1028);
    const Vec3 centre = head.Snap(eye.Centre);
    // Outlines are in eye widths: x from -0.5 to 0.52 spans about one width.
    const auto stencil = [&](std::vector<Vec2> outline) {
        for (Vec2& point : outline) {
            point *= eye.Width;
        }
        return Plate(centre, std::move(outline), eye.Width * 1.2f).Turned(eye.Facing);
    };
    const Shape almond = stencil({{-0.5, -0.06}, {0.52, 0.32}, {0.46, -0.1}, {0.16, -0.3}, {-0.2, -0.28}});
    // Painted from the outside in, so the wider dark almond is left showing as a rim round the
    // iris.
    head.Paint(Night, almond.Grown(eye.Width * 0.15f).Mirrored())
        .Paint(eye.Iris, almond.Mirrored())
        .Paint(Night, stencil({{-0.07, 0.04}, {0.15, 0.12}, {0.14, -0.1}, {0.03, -0.24}, {-0.07, -0.12}}).Mirrored());
}

Clip ChannelClip(const Pose& held, std::function<Pose(float)> strain) {
    return Clip{"spell", ChannelSeconds, ClipWrap::Once, std::move(strain)}.Plus(held);
}

Clip AttackClipFrom(const Pose& held, const Blow& blow) {
    // An ordinary slow attack opens on its coil; this one has to get there first.
    constexpr float CoilSeconds = 0.17f;
    const Clip attack = AttackClip(blow);
    // What turns the coiled stance into the held pose. It needs a blow long enough to be split, as
    // otherwise AttackClip does not open on the coil.
    const Pose lead = held + (blow.Stance + blow.Coil) * -1.0f;
    return attack.Plus([lead, seconds = attack.Seconds](float phase) {
        return lead * (1.0f - glm::smoothstep(0.0f, CoilSeconds, phase * seconds));
    });
}

Clip DeathClip(const Downfall& fall) {
    // The body rebounds a tenth of the way to the stagger at 0.97 and drops again by 1.07.
    return Keyed("death",
                 {{0.0f, Pose()},
                  {0.18f, fall.Throe, Timing::Decelerate},
                  {0.34f, fall.Throe * 1.06f},
                  {0.62f, fall.Stagger},
                  {0.88f, fall.Fallen, Timing::Accelerate},
                  {0.97f, fall.Fallen * 0.9f + fall.Stagger * 0.1f, Timing::Decelerate},
                  {1.07f, fall.Fallen, Timing::Accelerate},
                  {DeathSeconds, fall.Fallen + fall.LastBreath}},
                 ClipWrap::Hold)
        .Plus(fall.Stance);
}

} // namespace Tarnwick::Bake
