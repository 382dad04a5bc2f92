/*
 * Bakes a square, tiling noise tile with four channels and its whole mip chain into one texture.
 * RawTexel builds each texel from lattice noise whose keys wrap at the tile's edge, Normalized
 * moves every channel to a set mean and spread, and ToBytes rounds the result. Halving works on
 * the unrounded tile, so the order is always normalize, halve, then round.
 */
#include "engine/render/Texture.h"
#include "vfx/environment/CellField.h"
#include "vfx/environment/StaticMaps.h"

namespace Tarnwick::VFX {
namespace {

using Core::GridCell;
using Tile = CellField<Vec4>;

// A power of two, so that halving ends at exactly 1 and no level drops a row or column.
constexpr int TileSize = 128;
constexpr Vec4 ChannelMeans{0.506f, 0.504f, 0.5f, 0.5f};
// Standard deviations: a texel one deviation above the mean of the first channel lands at 0.506 +
// 0.215 = 0.721.
constexpr Vec4 ChannelSpreads{0.215f, 0.157f, 0.218f, 0.218f};

/// In [0, 1). It uses no sine, so it is the same on every platform.
float Hash(float x, float y) {
    Vec3 p = glm::fract(Vec3(x, y, x) * 0.1031f);
    p += Dot(p, Vec3(p.y, p.z, p.x) + 33.33f);
    return Frac((p.x + p.y) * p.z);
}

/// Blends `cornerValue(i, j)` of the four whole points around `point`.
float ValueNoise(Vec2 point, auto cornerValue) {
    const int i = FloorToInt(point.x);
    const int j = FloorToInt(point.y);
    const auto row = [&](int rowJ) {
        return SmoothLerp(cornerValue(i, rowJ), cornerValue(i + 1, rowJ), Frac(point.x));
    };
    return SmoothLerp(row(j), row(j + 1), Frac(point.y));
}

float PeriodicAxisNoise(Vec2 uv, int period, float seed) {
    // The lattice has `period` cells across the tile. Wrapping the indices gives column 16 of a
    // 16-cell lattice the hash of column 0, so opposite edges meet.
    return ValueNoise(uv * static_cast<float>(period), [&](int i, int j) {
        return Hash(17.0f * seed + static_cast<float>(Modulo(i, period)),
                    31.0f * seed + static_cast<float>(Modulo(j, period)));
    });
}

/// A lattice turned towards (a, b) still tiles: points a whole tile apart get the same key.
float PeriodicRotatedNoise(Vec2 uv, int a, int b, float seed) {
    const Vec2 axis(a, b);
    return ValueNoise({Dot(axis, uv), Cross(axis, uv)}, [&](int i, int j) {
        // One tile along u moves the lattice point by (a, -b), which adds a² + b² to the key; one
        // along v moves it by (b, a), which adds ab - ba = 0. Both vanish in the modulo. For 15
        // and 34 there are 1381 keys.
        const int key = Modulo(a * i - b * j, a * a + b * b);
        return Hash(19.7f * seed + static_cast<float>(key), 19.7f * seed + static_cast<float>(key % 37));
    });
}

/// Waves bend the lattices, so that no straight rows show.
Vec4 RawTexel(GridCell texel) {
    const Vec2 uv = (Vec2(texel.X, texel.Z) + 0.5f) / static_cast<float>(TileSize);
    // Whole multiples of u and v keep the waves periodic; a fraction here would open a seam.
    const float sharedWave = std::cos(TwoPi * (2.0f * uv.x - uv.y));
    const Vec2 broadWarp = 0.03625f * Vec2(std::sin(TwoPi * (2.0f * uv.y + uv.x)), sharedWave);
    const Vec2 slightWarp = 0.022f * Vec2(std::sin(TwoPi * (uv.y + 2.0f * uv.x)), sharedWave);

    const float blotches = PeriodicAxisNoise(uv + broadWarp, 16, 0.0f);
    const float grain = PeriodicRotatedNoise(uv - 0.31f * broadWarp, 15, 34, 3.0f);
    return {blotches, 0.62f * blotches + 0.38f * grain, PeriodicAxisNoise(uv + slightWarp, 20, 7.0f),
            PeriodicAxisNoise(uv - 0.65f * slightWarp, 20, 13.0f)};
}

Tile Normalized(const Tile& tile) {
    glm::dvec4 sum{};
    glm::dvec4 sumOfSquares{};
    for (const glm::dvec4 texel : tile.Values()) {
        sum += texel;
        sumOfSquares += texel * texel;
    }
    const auto count = static_cast<double>(tile.Values().size());
    const glm::dvec4 mean = sum / count;
    // A flat channel would divide by nothing; it keeps its mean instead.
    constexpr double FlatSpread = 0.0001;
    // Rounding can push the variance of a flat channel just below zero, and its root would be NaN.
    const glm::dvec4 spread = glm::sqrt(glm::max(sumOfSquares / count - mean * mean, 0.0));
    const Vec4 gain = ChannelSpreads / Vec4(glm::max(spread, FlatSpread));
    return MakeField(tile.Size(), [&](GridCell texel) {
        return glm::clamp(ChannelMeans + (tile[texel] - Vec4(mean)) * gain, 0.0f, 1.0f);
    });
}

Tile Halved(const Tile& tile) {
    return MakeField(tile.Size() / 2, [&](GridCell texel) {
        const int x = 2 * texel.X;
        const int z = 2 * texel.Z;
        return (tile[{x, z}] + tile[{x + 1, z}] + tile[{x, z + 1}] + tile[{x + 1, z + 1}]) * 0.25f;
    });
}

std::vector<std::uint8_t> ToBytes(const Tile& tile) {
    std::vector<std::uint8_t> bytes;
    for (const Vec4 texel : tile.Values()) {
        bytes.insert(bytes.end(), {ToByte(texel.x), ToByte(texel.y), ToByte(texel.z), ToByte(texel.w)});
    }
    return bytes;
}

} // namespace

std::shared_ptr<Engine::Texture> BakePainterlyLut() {
    Tile tile = Normalized(MakeField(TileSize, RawTexel));
    const Engine::TextureSpec spec{
        .Width = TileSize, .Height = TileSize, .HasMips = true, .Sampling = {.Wrap = Engine::TextureWrap::Repeat}};
    auto texture = std::make_shared<Engine::Texture>(spec, ToBytes(tile));
    texture->SetName("QuarnPainterlyLut_128_Static");

    // Filtered before rounding, so that the mean does not drift from level to level.
    std::vector<std::vector<std::uint8_t>> mips;
    // Seven levels, from 64 down to 1.
    while (tile.Size() > 1) {
        tile = Halved(tile);
        mips.push_back(ToBytes(tile));
    }
    texture->SetMips(std::move(mips));
    return texture;
}

} // namespace Tarnwick::VFX
