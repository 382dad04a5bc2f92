// The brushwork of the ground: one tile that repeats every 16 m, with mid-grey for "no change".
// Red shades the turf, green pushes the turf's edge in and out blade by blade, and blue shades the soil.

#include "bake/driver/Image.h"
#include "bake/driver/Job.h"
#include "base/Random.h"

namespace Tarnwick::Bake {

namespace {

constexpr int Size = 1024;
constexpr float TileMetres = 16.0f;
constexpr float PixelsPerMetre = Size / TileMetres;

enum Channel { Turf, Edge, Soil };

/// An oval of paint. Lengths are half its extent, in metres, and y runs down the picture.
struct Dab {
    Vec2 At;
    /// From lying across the picture.
    float Degrees;
    float Length;
    float Width;
    float Value;
    float Opacity = 1.0f;
    /// From 0 for an oval to 1 for a rounded box.
    float Squareness = 0.0f;
};

void Paint(Image& tile, Channel channel, const Dab& dab) {
    const Vec2 center = dab.At * PixelsPerMetre;
    const Vec2 radii = Vec2(dab.Length, dab.Width) * PixelsPerMetre;
    const Vec2 along = UnitFromRadians(Radians(dab.Degrees));
    const int reach = CeilToInt(radii.x) + 1;
    for (int y = FloorToInt(center.y) - reach; y <= FloorToInt(center.y) + reach; ++y) {
        for (int x = FloorToInt(center.x) - reach; x <= FloorToInt(center.x) + reach; ++x) {
            const Vec2 offset = Vec2(x, y) - center;
            const float u = Square(Dot(offset, along) / radii.x);
            const float v = Square(Cross(along, offset) / radii.y);
            const float cover = Clamp01((1.0f - Lerp(u + v, u * u + v * v, dab.Squareness)) * radii.y * 0.5f);
            float& value = tile.At(Modulo(x, Size), Modulo(y, Size))[channel];
            value = Lerp(value, dab.Value, cover * dab.Opacity);
        }
    }
}

Vec2 Anywhere(Random& random) {
    return Vec2{random.NextFloat(), random.NextFloat()} * TileMetres;
}

void Wash(Image& tile, Channel channel, Random& random, float contrast) {
    for (int index = 0; index < 3200; ++index) {
        Paint(tile, channel,
              {Anywhere(random), random.Range(-20.0f, 20.0f), random.Range(0.3f, 0.7f), random.Range(0.13f, 0.28f),
               0.5f + random.Range(-contrast, contrast), 0.6f, 0.3f});
    }
}

/// Blades come in fans, a dark one behind a light one.
void PaintGrass(Image& tile, Random& random) {
    for (int fan = 0; fan < 1700; ++fan) {
        const Vec2 root = Anywhere(random);
        const float value = random.Chance(0.6) ? random.Range(0.62f, 0.8f) : random.Range(0.24f, 0.38f);
        const float length = random.Range(0.09f, 0.19f);
        for (int blade = random.Range(-2, 0); blade < 2; ++blade) {
            const float degrees = -90.0f + 24.0f * static_cast<float>(blade) + random.Range(-4.0f, 16.0f);
            const Vec2 at = root + UnitFromRadians(Radians(degrees)) * length * 1.3f;
            Paint(tile, Turf, {at, degrees, length, random.Range(0.028f, 0.045f), value, 0.75f});
        }
    }
}

void PaintEdge(Image& tile, Random& random) {
    for (int index = 0; index < 30000; ++index) {
        const float length = random.Range(0.12f, 0.24f);
        Paint(tile, Edge,
              {Anywhere(random), 90.0f + random.Range(-38.0f, 38.0f), length, 0.3f * length, random.NextFloat()});
    }
}

void PaintPebbles(Image& tile, Random& random) {
    for (int cluster = 0; cluster < 110; ++cluster) {
        const Vec2 center = Anywhere(random);
        for (int index = random.Range(1, 5); index > 0; --index) {
            const Vec2 at = center + random.InsideUnitCircle() * 0.5f;
            const float size = random.Range(0.035f, 0.1f);
            const float degrees = random.Range(-40.0f, 40.0f);
            Paint(tile, Soil, {at + Vec2(0.012f, 0.03f), degrees, size * 1.5f, size * 1.15f, 0.08f, 0.7f, 0.5f});
            Paint(tile, Soil, {at, degrees, size * 1.3f, size, 0.95f, 1.0f, 0.5f});
            Paint(tile, Soil, {at + 0.014f, degrees, size * 1.15f, size * 0.85f, 0.76f, 1.0f, 0.5f});
        }
    }
}

} // namespace

void BakeDabs(Job& job) {
    Image tile(Size, Size, {0.5f, 0.5f, 0.5f, 1.0f});
    Random random(11);
    Wash(tile, Turf, random, 0.16f);
    PaintGrass(tile, random);
    PaintEdge(tile, random);
    Wash(tile, Soil, random, 0.13f);
    PaintPebbles(tile, random);
    job.WritePng("Arena/Dabs.png", tile);
}

} // namespace Tarnwick::Bake
