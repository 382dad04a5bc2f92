/*
 * Hashes the whole-number corners around a point to fixed gradients and blends their four
 * contributions, so equal coordinates give equal noise without stored state.
 */
#include "base/Noise.h"

#include "base/Vector.h"

#include <array>

namespace Tarnwick {
namespace {

// None lies along an axis, so the noise also varies along a line of whole x or y.
constexpr std::array<Vec2, 8> Gradients{{
    {0.924f, 0.383f},
    {0.383f, 0.924f},
    {-0.383f, 0.924f},
    {-0.924f, 0.383f},
    {-0.924f, -0.383f},
    {-0.383f, -0.924f},
    {0.383f, -0.924f},
    {0.924f, -0.383f},
}};

// Its slope and curvature are 0 at both ends, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float PerlinNoise(float x, float y) {
    const IVec2 cell{FloorToInt(x), FloorToInt(y)};
    const Vec2 within{Frac(x), Frac(y)};
    const auto corner = [&](int dx, int dy) {
        // Saturating keeps the far corner from overflowing when the cell is already the largest
        // int.
        const std::uint32_t hash = HashCell(SaturatingAdd(cell.x, dx), SaturatingAdd(cell.y, dy));
        return Dot(Gradients[hash % Gradients.size()], within - Vec2(dx, dy));
    };
    const float south = LerpUnclamped(corner(0, 0), corner(1, 0), Fade(within.x));
    const float north = LerpUnclamped(corner(0, 1), corner(1, 1), Fade(within.x));

    constexpr float AmplitudeToHalf = 0.75f;
    // At whole x and y the offset and both fades are 0, giving exactly 0.5.
    return Clamp01(0.5f + AmplitudeToHalf * LerpUnclamped(south, north, Fade(within.y)));
}

} // namespace Tarnwick
