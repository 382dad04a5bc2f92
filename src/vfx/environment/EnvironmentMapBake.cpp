/*
 * Bakes four properties of the ground into the channels of one texture, a pixel for each cell of
 * the navigation grid: water depth, occlusion, floor height and the shadow of the banks on the
 * water. Each is first computed as a field of its own, from the map's brushes and obstacles and
 * the heights in the relief. Water depth has to come before the bank shadow, which is worked out
 * only where there is water. The relief must match the map's grid, since both are read with the
 * same cell indices.
 */
#include "base/Text.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/Texture.h"
#include "vfx/environment/StaticMaps.h"
#include "vfx/environment/TerrainRelief.h"

namespace Tarnwick::VFX {
namespace {

using Core::ArenaMapData;
using Core::GridCell;
using Core::QuarnNavGridData;

// Floor heights from -3 to 5 are stored as 0 to 1, so a floor at 1 becomes 0.5. Whoever turns the
// channel back into metres needs the same two numbers.
constexpr float EnvFloorMinY = -3.0f;
constexpr float EnvFloorSpanY = 8.0f;

/// A soft-edged patch around a segment: `Strength` within `Inner` of it, and nothing beyond `Outer`.
struct Patch {
    Vec2 Start{};
    Vec2 End{};
    float Inner = 0.0f;
    float Outer = 0.0f;
    float Strength = 0.0f;
};

// Takes the larger of the old value and the patch, so overlapping patches do not add up and their
// order does not matter. Equal ends make the patch a disc.
void RaiseTo(FloatField& field, const QuarnNavGridData& grid, const Patch& patch) {
    CellsAround(grid, patch.Start, patch.End, patch.Outer).ForEach([&](GridCell cell) {
        const Vec2 point = grid.CellToWorld(cell);
        const float distance = Distance(point, ClosestPointOnSegment(point, patch.Start, patch.End));
        field[cell] = std::max(field[cell], SmoothStep(patch.Outer, patch.Inner, distance) * patch.Strength);
    });
}

/// The patch fades from `inside` metres within the brush's edge to `outside` metres beyond it.
Patch BrushPatch(const Core::BrushZone& brush, float inside, float outside, float strength) {
    const float radius = brush.HalfWidth > 0.01f ? brush.HalfWidth : brush.Radius;
    // With a radius of 2, an inside of 0.4 and an outside of 0.22, the patch is full up to 1.6 m
    // and gone at 2.22 m. The lower limit of 0 serves brushes narrower than `inside`.
    return {brush.Start, brush.End, std::max(0.0f, radius - inside), radius + outside, strength};
}

// Goes by the label alone: an obstacle whose label holds none of these words gets no contact shade
// in Occlusion.
bool IsStructure(const Core::CircleObstacle& obstacle) {
    return std::ranges::any_of(std::array{"Turret", "Inhibitor", "Nexus"},
                               [&](const char* word) { return Text::ContainsIgnoreCase(obstacle.Label, word); });
}

/// How much of the sky is hidden in one direction: the sine of the steepest rise, near ones counting for more.
float HorizonTowards(const TerrainRelief& relief, GridCell from, GridCell direction) {
    constexpr int Steps = 6;
    constexpr float EyeHeight = 0.34f;

    const float eye = relief.Floor[from].Value + EyeHeight;
    // A diagonal step is longer, and the distance has to reflect that or walls on the diagonal
    // would seem too steep.
    const float stride = relief.CellSize * (direction.X != 0 && direction.Z != 0 ? std::numbers::sqrt2_v<float> : 1.0f);
    float steepest = 0.0f;
    GridCell cell = from + direction;
    // The walk ends at the border of the grid, so what lies beyond counts as open sky.
    for (int step = 1; step <= Steps && relief.Floor.Contains(cell); ++step, cell = cell + direction) {
        if (const float rise = relief.HorizonHeight[cell] - eye; rise > 0.0f) {
            const float distance = static_cast<float>(step) * stride;
            // The weight is 1 up to 0.9 m and falls to 0.36 at 6.5 m. A rise of 2 at a distance of
            // 1.5 has a sine of 0.8 and a weight of about 0.93, which gives 0.74.
            const float weight = 0.36f + 0.64f * Clamp01(1.0f - (distance - 0.9f) / 5.6f);
            steepest = std::max(steepest, rise / Length(Vec2(rise, distance)) * weight);
        }
    }
    return steepest;
}

float HorizonOcclusion(const TerrainRelief& relief, GridCell cell) {
    constexpr float MaxDepthInWall = 4.6f;
    // A cell this far from the nearest floor is deep within a wall and skips the search.
    if (relief.Floor[cell].Distance > MaxDepthInWall) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const GridCell direction : Core::NeighbourOffsets) {
        sum += HorizonTowards(relief, cell, direction);
    }
    // The gain makes an average of about 0.6 over the directions count as fully hidden.
    return Clamp01(sum / Core::NeighbourCount * 1.66f);
}

/// The dark line where a wall meets the ground, deeper under a taller wall.
float WallContactShade(NearestSeed wall) {
    constexpr float Reach = 2.1f;
    if (wall.Distance >= Reach) {
        return 0.0f;
    }
    // Right at the wall this gives 0.58 for a wall value of 3.9 or more, and about 0.26 for 2.16
    // or less.
    return std::pow(Smooth01(1.0f - wall.Distance / Reach), 1.35f) * Clamp((wall.Value - 0.8f) / 3.1f, 0.44f, 1.0f) *
           0.58f;
}

FloatField Occlusion(const ArenaMapData& map, const TerrainRelief& relief) {
    const auto walls = relief.NearestWall(1.15f, 1.85f);
    FloatField occlusion = MakeField(walls.Size(), [&](GridCell cell) {
        // Multiplies the light that each effect lets through, so the sum cannot pass 1. A contact
        // shade of 0.5 under a full horizon gives 1 - 0.5 * 0.52 = 0.74.
        return 1.0f - (1.0f - WallContactShade(walls[cell])) * (1.0f - 0.48f * HorizonOcclusion(relief, cell));
    });
    for (const Core::BrushZone& brush : map.Brushes) {
        RaiseTo(occlusion, map.NavGrid, BrushPatch(brush, 0.4f, 0.22f, 0.52f));
    }
    for (const Core::CircleObstacle& obstacle : map.Obstacles) {
        if (IsStructure(obstacle)) {
            RaiseTo(occlusion, map.NavGrid,
                    {obstacle.Center, obstacle.Center, 0.86f * obstacle.Radius, obstacle.Radius + 0.55f, 0.54f});
        }
    }
    return Smoothed(occlusion);
}

FloatField WaterDepth(const QuarnNavGridData& grid) {
    constexpr float ShelfWidth = 1.2f;
    constexpr float SlopeWidth = 6.8f;

    const int size = grid.Resolution;
    if (!grid.Covers(grid.IsWater)) {
        return FloatField(size);
    }
    const auto isWater = [&](GridCell cell) { return grid.IsWater[cell.Index(size)] != 0; };
    // Land is the seed and water starts out far away, so the spread leaves each water cell with
    // its distance to the shore.
    const auto landSeed = [&](GridCell cell) { return isWater(cell) ? NearestSeed{} : NearestSeed{.Distance = 0.0f}; };
    const auto shore = SpreadSeeds(MakeField(size, landSeed), grid.CellSize());
    return Smoothed(MakeField(size, [&](GridCell cell) {
        const float out = shore[cell].Distance;
        // Depth rises quickly on the shelf and slowly after it: 0.27 at 0.6 m from land, 0.36 at
        // 1.2 m, 0.68 at 4.6 m and 1 at 8 m.
        const float depth = out <= ShelfWidth ? Lerp(0.18f, 0.36f, out / ShelfWidth)
                                              : Lerp(0.36f, 1.0f, (out - ShelfWidth) / SlopeWidth);
        return isWater(cell) ? depth : 0.0f;
    }));
}

// Walks up to 16.8 m from a water cell and keeps the strongest shadow it meets, not the sum, so a
// broad bank is no darker than its most prominent point.
float BankShadowTowards(const TerrainRelief& relief, const FloatField& grassHeight, GridCell from, Vec2 direction) {
    constexpr int Steps = 16;
    constexpr float Stride = 1.05f;
    constexpr float MinRise = 0.35f;

    float darkest = 0.0f;
    for (int step = 1; step <= Steps; ++step) {
        const float distance = Stride * static_cast<float>(step);
        // Cell indices serve as coordinates here, so the distance in metres is divided by the cell
        // size.
        const Vec2 place = Vec2(from.X, from.Z) + direction * distance / relief.CellSize;
        const GridCell cell{RoundToInt(place.x), RoundToInt(place.y)};
        if (!grassHeight.Contains(cell)) {
            break;
        }
        const float rise = relief.HorizonHeight[cell] + grassHeight[cell] - relief.Floor[from].Value;
        // Cells near obstacles are passed over, and the walk goes on behind them.
        if (rise > MinRise && relief.NearObstacle[cell] == 0) {
            const float nearness = 0.35f + 0.65f * Clamp01(1.0f - (distance - 1.5f) / 16.5f);
            // A slope of 0.08 gives nothing and 0.8 gives full shade. A rise of 2 at 4.2 m has a
            // slope of 0.476 and a nearness of 0.89, which makes 0.49.
            darkest = std::max(darkest, nearness * Clamp01((rise / distance - 0.08f) / 0.72f));
        }
    }
    return darkest;
}

/// The water mirrors whatever stands beyond it as the camera sees it, which is to the north-north-east.
FloatField BankShadow(const ArenaMapData& map, const TerrainRelief& relief, const FloatField& waterDepth) {
    constexpr float BrushHeight = 1.45f;
    const struct {
        Vec2 Direction;
        // The weights add up to 1, so a bank seen in the middle direction alone gives at most 0.5.
        float Weight;
    } fan[] = {{DirectionOfYaw(0.0f), 0.25f}, {DirectionOfYaw(15.0f), 0.5f}, {DirectionOfYaw(30.0f), 0.25f}};

    FloatField grassHeight(waterDepth.Size());
    for (const Core::BrushZone& brush : map.Brushes) {
        RaiseTo(grassHeight, map.NavGrid, BrushPatch(brush, 0.25f, 0.35f, BrushHeight));
    }
    return Smoothed(Smoothed(MakeField(waterDepth.Size(), [&](GridCell cell) {
        float shadow = 0.0f;
        // The depth is already smoothed, so land cells touching the water can pass this test as
        // well.
        if (waterDepth[cell] > 0.01f) {
            for (const auto& [direction, weight] : fan) {
                shadow += weight * BankShadowTowards(relief, grassHeight, cell, direction);
            }
        }
        return Clamp01(shadow);
    })));
}

} // namespace

std::shared_ptr<Engine::Texture> BakeEnvironmentMap(const ArenaMapData& map, const TerrainRelief& relief) {
    const FloatField waterDepth = WaterDepth(map.NavGrid);
    const FloatField occlusion = Occlusion(map, relief);
    const FloatField bankShadow = BankShadow(map, relief, waterDepth);

    const int size = map.NavGrid.Resolution;
    auto texture = std::make_shared<Engine::Texture>(Engine::TextureSpec{.Width = size, .Height = size});
    texture->SetName("QuarnEnvMap_256_Static");
    occlusion.Cells().ForEach([&](GridCell cell) {
        const float floor = (relief.Floor[cell].Value - EnvFloorMinY) / EnvFloorSpanY;
        texture->SetPixel(cell.X, cell.Z, {waterDepth[cell], occlusion[cell], floor, bankShadow[cell]});
    });
    return texture;
}

} // namespace Tarnwick::VFX
