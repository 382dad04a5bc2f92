#include "core/world/ArenaMapData.h"
#include "engine/render/Texture.h"
#include "vfx/environment/StaticMaps.h"
#include "vfx/environment/TerrainRelief.h"

namespace Tarnwick::VFX {
namespace {

using Core::GridCell;

constexpr float MinWallRise = 1.45f;
constexpr float Negligible = 0.001f;

// Where foliage may grow is Quarnmoor's own layout, and not part of the map's data.

/// 1 within the north-east base: a disc around the corner, and the wedge behind its gates.
float InRedBase(Vec2 point) {
    const float disc = SmoothStep(72.0f, 62.0f, Distance(point, Vec2(112.0f)));
    const float wedge = SmoothStep(108.0f, 120.0f, point.x + point.y) * SmoothStep(44.0f, 54.0f, point.x) *
                        SmoothStep(44.0f, 54.0f, point.y);
    return std::max(disc, wedge);
}

float OutsideBases(Vec2 point) {
    return 1.0f - std::max(InRedBase(point), InRedBase(-point));
}

/// 0 in the centre pit and along the middle lane beside it.
float OffTheLane(Vec2 point) {
    const float across = std::abs(point.x - point.y) / std::numbers::sqrt2_v<float>;
    const float along = std::abs(point.x + point.y) * 0.5f;
    const float middleLane = SmoothStep(7.2f, 4.8f, across) * SmoothStep(36.0f, 28.0f, along);
    return SmoothStep(7.6f, 11.2f, Length(point)) * (1.0f - middleLane);
}

/// A taller wall carries thicker foliage, which reaches further.
float CoverageBeside(NearestSeed wall) {
    constexpr float FullWithin = 2.4f;
    const float reach = Clamp((wall.Value - MinWallRise) * 0.52f + 7.6f, 7.6f, 9.0f);
    return Clamp((wall.Value - 1.1f) / 2.1f, 0.64f, 1.0f) * SmoothStep(reach, FullWithin, wall.Distance);
}

void ClearAroundObstacles(FloatField& coverage, const Core::ArenaMapData& map) {
    for (const Core::CircleObstacle& obstacle : map.Obstacles) {
        const float reach = obstacle.Radius + 1.5f;
        CellsAround(map.NavGrid, obstacle.Center, obstacle.Center, reach).ForEach([&](GridCell cell) {
            const float distance = Distance(map.NavGrid.CellToWorld(cell), obstacle.Center);
            coverage[cell] *= SmoothStep(0.75f * obstacle.Radius, reach, distance);
        });
    }
}

} // namespace

std::shared_ptr<Engine::Texture> BakeCanopyMap(const Core::ArenaMapData& map, const TerrainRelief& relief) {
    const Core::QuarnNavGridData& grid = map.NavGrid;
    const int size = grid.Resolution;
    const auto isWater = [&](GridCell cell) {
        return grid.Covers(grid.IsWater) && grid.IsWater[cell.Index(size)] != 0;
    };
    const FloatField jungle = MakeField(size, [&](GridCell cell) { return OutsideBases(grid.CellToWorld(cell)); });
    const FloatField offLane = MakeField(size, [&](GridCell cell) { return OffTheLane(grid.CellToWorld(cell)); });
    const auto isJungle = MakeField(size, [&](GridCell cell) -> std::uint8_t { return jungle[cell] > 0.25f; });
    const auto walls = relief.NearestWall(MinWallRise, 2.05f, &isJungle);

    FloatField coverage = MakeField(size, [&](GridCell cell) {
        const float allowed = jungle[cell] * offLane[cell];
        return isWater(cell) || allowed <= Negligible ? 0.0f : CoverageBeside(walls[cell]) * allowed;
    });
    ClearAroundObstacles(coverage, map);
    coverage = Smoothed(Smoothed(coverage));

    // Smoothing bleeds into the places that must stay open, so they are cut out again.
    const auto bytes = MakeField(size, [&](GridCell cell) {
        const float shade = coverage[cell] * offLane[cell];
        return ToByte(isWater(cell) || shade < 0.004f || jungle[cell] <= Negligible ? 0.0f : shade);
    });
    auto texture = std::make_shared<Engine::Texture>(
        Engine::TextureSpec{.Width = size, .Height = size, .Format = Engine::TextureFormat::R8}, bytes.Values());
    texture->SetName("QuarnCanopyMap_256_Static");
    return texture;
}

} // namespace Tarnwick::VFX
