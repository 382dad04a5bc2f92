/*
 * Derives from the navigation grid and the obstacles where the floor lies, which blocked cells are
 * walls and how far those rise. The constructor fills the fields one from another, and NearestWall
 * then answers distance queries from them. Both the floor and the wall queries work by seeding
 * cells with distance zero and a height, and letting SpreadSeeds carry that to the rest.
 */
#include "vfx/environment/TerrainRelief.h"

#include "core/world/ArenaMapData.h"

namespace Tarnwick::VFX {

using Core::GridCell;
using Core::QuarnNavGridData;

namespace {

constexpr float PlayfieldHalfExtent = 114.2f;
constexpr float ObstacleMargin = 1.25f;
constexpr int NearbyCells = 3;

CellField<NearestSeed> FindFloor(const QuarnNavGridData& grid) {
    const auto seed = [&grid](GridCell cell) {
        const std::size_t index = cell.Index(grid.Resolution);
        return grid.Walkable[index] != 0 ? NearestSeed{0.0f, grid.HeightY[index]} : NearestSeed{};
    };
    return SpreadSeeds(MakeField(grid.Resolution, seed), grid.CellSize());
}

CellField<std::uint8_t> MarkObstacles(const Core::ArenaMapData& map) {
    CellField<std::uint8_t> marks(map.NavGrid.Resolution);
    for (const Core::CircleObstacle& obstacle : map.Obstacles) {
        // An obstacle of radius 2 marks cells up to 3.25 from its center. CellsAround yields the
        // candidates, and the distance test trims them to a disc.
        const float reach = obstacle.Radius + ObstacleMargin;
        CellsAround(map.NavGrid, obstacle.Center, obstacle.Center, reach).ForEach([&](GridCell cell) {
            if (DistanceSquared(map.NavGrid.CellToWorld(cell), obstacle.Center) <= Square(reach)) {
                marks[cell] = 1;
            }
        });
    }
    return marks;
}

CellField<std::uint8_t> MarkWalls(const QuarnNavGridData& grid, const CellField<std::uint8_t>& nearObstacle) {
    return MakeField(grid.Resolution, [&](GridCell cell) -> std::uint8_t {
        // The larger of the two offsets makes the limit a square: a blocked cell at (100, 115)
        // lies beyond 114.2 and is no wall.
        const Vec2 fromCenter = glm::abs(grid.CellToWorld(cell));
        return grid.Walkable[cell.Index(grid.Resolution)] == 0 && nearObstacle[cell] == 0 &&
               std::max(fromCenter.x, fromCenter.y) <= PlayfieldHalfExtent;
    });
}

float WallTop(const QuarnNavGridData& grid, GridCell cell) {
    const std::size_t index = cell.Index(grid.Resolution);
    // Without wall tops for the grid, the cell's own height stands in. With them, the top is never
    // taken below that height.
    return grid.Covers(grid.WallTopY) ? std::max(grid.WallTopY[index], grid.HeightY[index]) : grid.HeightY[index];
}

} // namespace

// The initializers run in the order in which the header declares the members: IsWall reads
// NearObstacle, and the last three take their size from Floor, so those must stay declared first.
TerrainRelief::TerrainRelief(const Core::ArenaMapData& map)
    : CellSize(map.NavGrid.CellSize()), Floor(FindFloor(map.NavGrid)), NearObstacle(MarkObstacles(map)),
      IsWall(MarkWalls(map.NavGrid, NearObstacle)), HorizonHeight(Floor.Size()), WallRise(Floor.Size()),
      RiseNearby(Floor.Size()) {
    Floor.Cells().ForEach([&](GridCell cell) {
        HorizonHeight[cell] = IsWall[cell] != 0 ? WallTop(map.NavGrid, cell) : Floor[cell].Value;
        // A wall top at 6 over a floor at 1.5 rises 4.5. Cells that are not walls get 0, as does a
        // wall lower than the floor nearest to it.
        WallRise[cell] = std::max(0.0f, HorizonHeight[cell] - Floor[cell].Value);
    });
    // Needs the finished WallRise of all cells, so it cannot join the loop above.
    RiseNearby = Dilated(WallRise, NearbyCells);
}

CellField<NearestSeed> TerrainRelief::NearestWall(float minRise, float minRiseNearby,
                                                  const CellField<std::uint8_t>* allowed) const {
    // With minRise 3 and minRiseNearby 4, a wall cell that rises 1 near a cliff of 6 still counts,
    // and its value is 5.1, not 1.
    const auto seed = [&](GridCell cell) {
        const bool counts = IsWall[cell] != 0 && (allowed == nullptr || (*allowed)[cell] != 0) &&
                            (WallRise[cell] >= minRise || RiseNearby[cell] >= minRiseNearby);
        // The foot of a cliff takes most of the height of the cliff behind it.
        return counts ? NearestSeed{0.0f, std::max(WallRise[cell], 0.85f * RiseNearby[cell])} : NearestSeed{};
    };
    return SpreadSeeds(MakeField(Floor.Size(), seed), CellSize);
}

} // namespace Tarnwick::VFX
