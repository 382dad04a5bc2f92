/*
 * Times three pieces of world code on a made-up arena: rebuilding the flow field, updating the fog
 * of war and reading a map from text. The grid comes from a fixed seed, so each benchmark meets
 * the same walls and brush in each run. The first two move one step along a precomputed lap per
 * iteration, which keeps them from answering for the same spot twice running. Grid, path and text
 * are made before the timed loops.
 */
#include "base/Random.h"
#include "core/world/ArenaMapFile.h"
#include "core/world/QuarnFlowField.h"
#include "core/world/QuarnFogOfWar.h"
#include "support/AllocationCounter.h"
#include "support/NavGrids.h"

namespace Tarnwick::Bench {
namespace {

using namespace Core;

/// The real arena's size, with bumpy ground, brush, and walls on a fifth of it. Few walls make the most work.
QuarnNavGridData ArenaSizedGrid() {
    QuarnNavGridData grid = Testing::OpenGrid(256);
    // The grid is centred on the origin and reaches from -116 to 116, which makes a cell 232 /
    // 256, or about 0.91, wide.
    grid.MinX = grid.MinZ = -116.0f;
    grid.Span = 232.0f;
    Random random(1);
    // 232 is the resolution of 256 less the largest wall size of 24, which leaves room for a wall
    // that starts near the far edge.
    const auto corner = [&] { return GridCell{random.NextInt(232), random.NextInt(232)}; };
    for (std::uint8_t patch = 1; patch <= 80; ++patch) {
        const GridCell wall = corner();
        Testing::BuildWall(grid, wall, wall + GridCell{random.Range(3, 24), random.Range(3, 24)});
        const GridCell brush = corner();
        Testing::PlantBrush(grid, brush, brush + GridCell{6, 6}, patch);
    }
    std::ranges::generate(grid.HeightY, [&] { return random.NextFloat(); });
    grid.WallTopY = grid.HeightY;
    // Comes last, when the walls and heights it may draw on are final.
    grid.ComputeDistanceFieldAndNormals();
    return grid;
}

/// A lap round the middle of the map, from where a search covers nearly all of it.
std::vector<Vec2> ChampionPath(const QuarnNavGridData& grid) {
    constexpr int Steps = 64;
    std::vector<Vec2> path;
    path.reserve(Steps);
    for (int step = 0; step < Steps; ++step) {
        // The 64 points lie about 2 apart on a circle of radius 20. One that falls in a wall is
        // moved to the nearest walkable place.
        path.push_back(grid.ResolveNearestWalkable(
            20.0f * UnitFromRadians(TwoPi * static_cast<float>(step) / static_cast<float>(Steps)), 0.5f));
    }
    return path;
}

void FlowFieldRebuild(benchmark::State& state) {
    const QuarnNavGridData grid = ArenaSizedGrid();
    const std::vector<Vec2> path = ChampionPath(grid);
    QuarnFlowField field(grid);
    Random random(2);
    for (int enemy = 0; enemy < 180; ++enemy) {
        // The crowd is added once, before the timing, so the loop measures rebuilding alone.
        field.AddAgentCongestion(50.0f * random.InsideUnitCircle());
    }

    std::size_t step = 0;
    const AllocationCounter allocations;
    for (auto _ : state) {
        field.Rebuild(path[step++ % path.size()]);
        benchmark::DoNotOptimize(field.GetCellCost({}));
    }
    allocations.Report(state);
}
BENCHMARK(FlowFieldRebuild)->Unit(benchmark::kMicrosecond);

void FogUpdate(benchmark::State& state) {
    const QuarnNavGridData grid = ArenaSizedGrid();
    const std::vector<Vec2> path = ChampionPath(grid);
    QuarnFogOfWar fog(grid);

    std::size_t step = 0;
    const AllocationCounter allocations;
    for (auto _ : state) {
        fog.UpdateVision(path[step++ % path.size()], 0.05f);
        benchmark::DoNotOptimize(fog.DisplayAlpha().data());
    }
    allocations.Report(state);
}
BENCHMARK(FogUpdate)->Unit(benchmark::kMicrosecond);

void ArenaMapLoad(benchmark::State& state) {
    // Written out once beforehand, so that only the parsing is timed. The size is reported below
    // to set the time against.
    const std::string text = ArenaMapToText({.NavGrid = ArenaSizedGrid()});
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArenaMapFromText(text));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ArenaMapLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarnwick::Bench
