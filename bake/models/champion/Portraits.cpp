/*
 * Renders the two still pictures of a posed mesh, a tall card and a round portrait. Both fill
 * every pixel with a painted night sky, then draw a photograph of the mesh over it. The pictures
 * differ in their camera and in where the moon sits, and the portrait is cut to a circle as a last
 * step.
 */
#include "bake/models/champion/Portraits.h"

#include "bake/models/champion/Wardrobe.h"
#include "bake/studio/preview/Photograph.h"

namespace Tarnwick::Bake {

namespace {

/// The moor at night. `place` is in picture widths from the middle of the moon, with y down.
Vec3 NightAt(Vec2 place, const CardSky& sky, float moonRadius) {
    const Vec3 zenith = Rgb(sky.Zenith);
    const Vec3 horizon = Rgb(sky.Horizon);
    const Vec3 moon = Rgb(sky.Moon);
    const auto noise = [&](Vec2 scale, float seed) { return ValueNoise(Vec3(place * scale, seed)); };
    // Negative inside the moon and positive outside. The layers below are painted from back to
    // front, so their order matters: sky, glow, stars, moon, ridges.
    const float away = Length(place) - moonRadius;

    Vec3 colour = Lerp(zenith, horizon, SmoothStep(-0.45f, 0.5f, place.y + 0.05f * noise({3, 14}, 1)));
    colour = Lerp(colour, moon, 0.42f * std::exp(-7.0f * std::max(away, 0.0f)));

    // Thirteen cells to the picture's width, with at most one star in each. `star.z` sets the
    // size: the star fades out at 0.01 + 0.06 * z of a cell, so a cell with z below about -0.17
    // stays empty.
    const IVec2 cell(glm::floor(place * 13.0f));
    const Vec3 star = Scatter(cell.x, cell.y);
    const float toStar = Distance(glm::fract(place * 13.0f), Vec2(0.5f) + Vec2(star) * 0.4f);
    colour = Lerp(colour, moon, 1.0f - SmoothStep(0.0f, 0.03f, toStar - 0.06f * star.z + 0.02f));

    const float seas = SmoothStep(0.1f, 0.2f, noise({7, 7}, 2) + 0.4f * noise({19, 19}, 3));
    // Covers the stars and glow behind the disc. The edge blends over 0.004 of the width, about
    // two pixels on either picture.
    colour = Lerp(Lerp(moon, horizon, 0.16f + 0.1f * seas), colour, SmoothStep(0.0f, 0.004f, away));

    // From the farthest ridge to the nearest, each lower, darker towards the zenith's colour, and
    // painted over the one before. A vertical noise scale of 0 makes the skyline depend on x
    // alone.
    for (const float ridge : {0.0f, 1.0f, 2.0f}) {
        const float skyline = 0.3f + 0.13f * ridge + 0.06f * noise({3, 0}, 5 + ridge) + 0.012f * noise({17, 0}, ridge);
        const float mist = SmoothStep(0.0f, 0.2f, place.y - skyline) * 0.26f;
        colour = Lerp(colour, Lerp(Lerp(horizon, zenith, 0.3f + 0.12f * ridge), moon, mist),
                      SmoothStep(0.0f, 0.004f, place.y - skyline));
    }
    return colour * (1.0f - 0.45f * SmoothStep(0.35f, 0.95f, Length(place)));
}

Image AgainstTheMoon(const Mesh& posed, const Shot& shot, const CardSky& sky, Vec2 moonCentre, float moonRadius) {
    Image picture(shot.Width, shot.Height);
    for (int y = 0; y < shot.Height; ++y) {
        for (int x = 0; x < shot.Width; ++x) {
            // Both axes are divided by the width, so that the moon stays round on a picture that
            // isn't square. On the card, y runs from 0 to about 1.33 before the centre is taken
            // off.
            const Vec2 place = Vec2(x, y) / static_cast<float>(shot.Width) - moonCentre;
            picture.At(x, y) = Vec4(NightAt(place, sky, moonRadius), 1.0f);
        }
    }
    picture.Draw(Photograph(posed, shot), 0, 0);
    return picture;
}

} // namespace

Image SkinCard(const Mesh& posed, const CardSky& sky) {
    const Shot shot{.Width = 540,
                    .Height = 720,
                    .Target = {0, 1.32, 0},
                    .Span = 2.78,
                    .Yaw = -12,
                    .Pitch = 8,
                    .InkPixels = 2.6,
                    .GroundShadow = false};
    return AgainstTheMoon(posed, shot, sky, {0.5, 0.5}, 0.3);
}

Image RoundPortrait(const Mesh& posed, const CardSky& sky) {
    constexpr int Size = 512;
    constexpr float Radius = Size / 2.0f;
    const Shot shot{.Width = Size,
                    .Height = Size,
                    .Target = {0, 1.58, 0.1},
                    .Span = 1.02,
                    .Yaw = -14,
                    .Pitch = 12,
                    .InkPixels = 4.5,
                    .GroundShadow = false};
    Image portrait = AgainstTheMoon(posed, shot, sky, {0.5, 0.45}, 0.37);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // With a radius of 256, a pixel is solid up to 254 from the middle and clear from 255,
            // which gives a soft edge one pixel wide. The half measures from the pixel's centre.
            portrait.At(x, y).a = glm::clamp(Radius - 1.0f - Distance(Vec2(x, y) + 0.5f, Vec2(Radius)), 0.0f, 1.0f);
        }
    }
    return portrait;
}

} // namespace Tarnwick::Bake
