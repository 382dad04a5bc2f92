// The map in the corner of the screen. It is shown about 200 pixels wide under bright markers, so it is painted dark
// and bold: open ground light, walls dark with an inked edge.

#include "bake/arena/Palette.h"
#include "bake/driver/Image.h"
#include "bake/driver/Job.h"
#include "bake/studio/sculpt/Pigment.h"

namespace Tarnwick::Bake {

namespace {

constexpr int Size = 512;
constexpr float MetresPerPixel = 2.0f * Layout::HalfExtent / Size;

/// How much of a pixel lies inside a shape, given the signed distance to it.
float Cover(float distance) {
    return SmoothStep(MetresPerPixel, -MetresPerPixel, distance);
}

Vec3 OpenGround(const Land& land, Vec2 point) {
    const Palette palette = PaletteAt(land, point);
    Vec3 color = Lerp(palette.ShadyTurf, palette.Turf, 0.6f + 0.3f * Mottle(point, 9.0f, 10));
    color = Lerp(color, palette.Drift, 0.3f * DriftAt(point));
    color = Lerp(color, palette.Paving * 0.72f, 0.55f * Cover(land.ToBase(point)));
    color = Lerp(color, palette.Soil, 0.55f * Cover(land.ToTrail(point)));
    color = Lerp(color, palette.Soil * 1.05f, Cover(std::min(land.ToLane(point), land.ToPit(point))));
    color = Lerp(color, palette.Paving * 1.05f, Cover(ToPaving(land, point)));

    const float toWater = land.ToWater(point);
    color = Lerp(color, Rgb(0xA8C8B0), 0.6f * Cover(toWater - 0.7f));
    color = Lerp(color, Lerp(Rgb(0x48A8B4), Rgb(0x24689C), -toWater / 4.0f), Cover(toWater));
    return Lerp(color, Rgb(0x1E6A48), Cover(land.ToBrush(point)));
}

Vec3 ColorAt(const Land& land, Vec2 point) {
    constexpr Vec2 TowardsLight{-1.0f, 1.3f};
    const float toWall = land.ToWall(point);
    const float shadow = SmoothStep(1.6f, -0.6f, land.ToWall(point + TowardsLight));
    const Vec3 ground = OpenGround(land, point) * Lerp(Vec3(0.92f), Vec3(0.55f, 0.56f, 0.68f), shadow);

    const Palette palette = PaletteAt(land, point);
    const float crowns = Mottle(point, 3.6f, 13) - Mottle(point + 0.6f * TowardsLight, 3.6f, 13);
    const Vec3 wood = palette.ShadyTurf * Vec3(0.44f, 0.48f, 0.56f) * (1.0f + 0.3f * crowns);
    const float litEdge = Cover(-land.ToWall(point + TowardsLight));
    const Vec3 wall = Lerp(wood, palette.Rock * Lerp(0.3f, 0.72f, litEdge), Cover(-toWall - 1.3f));
    return Lerp(Lerp(ground, Rgb(0x14121E), 0.7f * Cover(toWall - 0.4f)), wall, Cover(toWall));
}

} // namespace

void BakeMinimap(Job& job) {
    const Land land;
    Image map(Size, Size);
    job.ParallelFor(Size, [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < Size; ++x) {
            map.At(x, y) = {ColorAt(land, (Vec2(x, Size - 1 - y) + 0.5f) * MetresPerPixel - Layout::HalfExtent), 1.0f};
        }
    });
    job.WritePng("UI/Phase7C/Minimap_Quarn_Painted.png", map);
}

} // namespace Tarnwick::Bake
