#pragma once

#include "bake/arena/Land.h"

namespace Tarnwick::Bake {

/// The parts of the map that have a look of their own, so that a player knows where they are.
enum class Region { Green, Pinewood, Amberwood, Fen, Heath, BlueBase, RedBase, BaronPit, DragonPit };
inline constexpr std::size_t RegionCount = 9;

/// sRGB-encoded.
struct Palette {
    Vec3 ShadyTurf;
    Vec3 Turf;
    /// Drifts of something else in the turf: dry grass, heather, fallen leaves.
    Vec3 Drift;
    Vec3 Soil;
    Vec3 Rock;
    Vec3 Paving;
};

/// The regions' palettes, blended across their borders.
Palette PaletteAt(const Land& land, Vec2 point);
/// One of the regions that meet at the point, each as likely as it is strong there, for a roll from 0 to 1.
Region RegionAt(const Land& land, Vec2 point, float roll);

/// Signed distance to bare ground: roads, banks, courts and pits. Turf grows where it is positive.
float ToBareGround(const Land& land, Vec2 point);
/// Signed distance to ground that is paved all over.
float ToPaving(const Land& land, Vec2 point);
/// From 0 to 1: how thickly the region's drift lies.
float DriftAt(Vec2 point);

/// The two coats of the ground, with the shade of whatever stands near painted in.
Vec3 TurfColor(const Land& land, Vec2 point);
Vec3 SoilColor(const Land& land, Vec2 point);
/// That shade alone, to multiply by.
Vec3 GroundShade(const Land& land, Vec2 point);

} // namespace Tarnwick::Bake
