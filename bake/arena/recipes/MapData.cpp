// What the rules know of the arena: the navigation grid and the lists of places.

#include "bake/arena/Land.h"
#include "bake/driver/Job.h"
#include "core/world/ArenaMapFile.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

namespace {

/// Rocks stand a little proud of the turf that they carry.
constexpr float RockLip = 0.3f;

// Meant for blocked points. The cliff is tested first, so a rampart that stands on blocked cliff
// ground takes the cliff's top. What is neither cliff nor rampart counts as a fixture: over ground
// at 1 m its top is 3.5 m.
float WallTopAt(const Land& land, Vec2 point) {
    constexpr float FixtureHeight = 2.5f;
    if (land.ToCliff(point) < 0.0f) {
        return std::max(land.HeightAt(point), land.CliffTopAt(point)) + RockLip;
    }
    return land.HeightAt(point) + (land.ToRampart(point) < 0.0f ? Base::RampartHeight : FixtureHeight);
}

// Zero means no brush, so no zone may use it as its id. Where zones overlap, the first in the plan
// wins.
std::uint8_t BrushAt(const Layout& plan, Vec2 point) {
    const auto zone = std::ranges::find_if(plan.Brushes, [&](const auto& brush) { return brush.ContainsPoint(point); });
    return zone == plan.Brushes.end() ? std::uint8_t{0} : zone->Id;
}

Core::QuarnNavGridData NavGridOf(const Land& land) {
    Core::QuarnNavGridData grid;
    for (int z = 0; z < grid.Resolution; ++z) {
        for (int x = 0; x < grid.Resolution; ++x) {
            const Vec2 point = grid.CellToWorld({x, z});
            const bool isOpen = land.IsOpen(point);
            const float ground = land.HeightAt(point);
            // The river is waded at its surface, where the ripples are drawn.
            const float height = std::max(ground, Layout::WaterLevel);
            // The five lists are filled in step, row by row, so a cell's index is z * Resolution +
            // x in each of them. A push that is skipped for one cell would shift the rest of that
            // list.
            grid.Walkable.push_back(isOpen ? 1 : 0);
            grid.HeightY.push_back(height);
            grid.WallTopY.push_back(isOpen ? height : WallTopAt(land, point));
            grid.BrushId.push_back(isOpen ? BrushAt(land.Plan(), point) : std::uint8_t{0});
            // Tested on the bed and not on `height`, which has been raised to the water level and
            // can no longer lie below it.
            grid.IsWater.push_back(ground < Layout::WaterLevel ? 1 : 0);
        }
    }
    // This comes after the loops because it works from the finished cells.
    grid.ComputeDistanceFieldAndNormals();
    return grid;
}

} // namespace

void BakeMapData(Job& job) {
    const Land land;
    const Layout& plan = land.Plan();
    Core::ArenaMapData map{
        .HalfExtent = Layout::HalfExtent,
        .FountainCenter = plan.Blue.Fountain,
        .FountainRadius = Base::FountainRadius,
        .SpawnPortals = plan.Portals,
        .Obstacles = {},
        .BlastConeSpots = plan.Cones,
        .Brushes = plan.Brushes,
        .NavGrid = NavGridOf(land),
    };
    for (const Fixture& fixture : plan.Fixtures) {
        // A fixture without a radius does not block the way, so it is left out of the obstacles.
        if (fixture.Radius() > 0.0f) {
            map.Obstacles.push_back({fixture.Name, fixture.At, fixture.Radius()});
        }
    }
    job.Write(fmt::format("{}.json", Core::DefaultArenaMapName), Core::ArenaMapToText(map));
}

} // namespace Tarnwick::Bake
