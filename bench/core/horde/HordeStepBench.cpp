/*
 * Times one simulation step of a horde that chases a champion round a circular track, with 180 and
 * with 1800 enemies. The arena and crowd are built from fixed numbers, then an untimed half lap
 * brings the crowd into motion. The timed steps carry on from there, so each one works on the
 * state the last one left. The track radius ties it together: it clears the walls, places the
 * obstacles and steers the champion.
 */
#include "core/horde/HordeSimulationCore.h"
#include "core/world/ArenaMapData.h"
#include "support/AllocationCounter.h"

namespace Tarnwick::Core {
namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr float TrackRadius = 45.0f;
constexpr float RunSpeed = 7.0f;
// A lap of 2 pi * 45 at speed 7 takes about 40.4 seconds, which is 2423 whole steps. This keeps
// the champion's position in keeping with the velocity passed beside it.
constexpr int StepsPerLap = static_cast<int>(TwoPi * TrackRadius / RunSpeed / Dt);

/// Square walls on a lattice, but for the champion's circular track, and as many round obstacles as the real arena.
ArenaMapData WalledArena() {
    constexpr int LatticeCells = 24;
    constexpr int WallCells = 11;
    constexpr int ObstacleCount = 32;

    ArenaMapData map;
    map.InitializeDefaultQuarnLayout();
    map.HalfExtent = 110.0f;
    map.Obstacles.clear();
    for (int index = 0; index < ObstacleCount; ++index) {
        // Obstacles stand at 33 and 57 from the middle in turn, clear of the track, which covers
        // 40 to 50. Angles of whole radians never repeat, so no two share a spot.
        const float distance = TrackRadius + (index % 2 == 0 ? -12.0f : 12.0f);
        map.Obstacles.push_back({"Turret", UnitFromRadians(static_cast<float>(index)) * distance, 2.0f});
    }

    QuarnNavGridData& grid = map.NavGrid;
    for (int z = 0; z < grid.Resolution; ++z) {
        for (int x = 0; x < grid.Resolution; ++x) {
            const bool onTrack = std::abs(Length(grid.CellToWorld({x, z})) - TrackRadius) < 5.0f;
            // A wall fills 11 by 11 of each 24 by 24 cells, about a fifth of the ground before the
            // track is cut through.
            const bool inWall = x % LatticeCells < WallCells && z % LatticeCells < WallCells;
            grid.Walkable.push_back(onTrack || !inWall ? 1 : 0);
        }
    }
    grid.HeightY.assign(grid.CellCount(), 0.0f);
    grid.ComputeDistanceFieldAndNormals();
    return map;
}

/// Every kind in turn, with each boss and mini-boss only once.
void SpawnCrowd(HordeSimulationCore& horde, const ArenaMapData& map, int count) {
    Random random(1);
    // Counts living enemies and not passes, because later rounds skip the bosses. The spawn cap is
    // bypassed below, since a cap under `count` would keep this loop from ending.
    for (int index = 0; horde.ActiveCount() < count; ++index) {
        const auto def =
            EnemyArchetypeDefinition::CreatePreset(static_cast<EnemyArchetypeId>(index % EnemyArchetypeCount));
        if (!def.IsBossTier() || index < EnemyArchetypeCount) {
            horde.SpawnEnemy(def, map.ResolveNearestWalkable(random.InsideUnitCircle() * 70.0f, def.Radius), {},
                             SpawnCap::Bypass);
        }
    }
}

void HordeStep(benchmark::State& state) {
    const ArenaMapData map = WalledArena();
    HordeSimulationCore horde(map);
    SpawnCrowd(horde, map, static_cast<int>(state.range(0)));

    int stepCount = 0;
    const auto step = [&] {
        // One step turns the champion by 1 / 2423 of a circle, about 0.117 along the track, which
        // is the 7 / 60 that the velocity promises.
        const Vec2 outwards = UnitFromRadians(static_cast<float>(stepCount++ % StepsPerLap) * TwoPi / StepsPerLap);
        horde.Step(Dt, outwards * TrackRadius, Perpendicular(outwards) * RunSpeed);
    };
    // Half a lap gathers the scattered enemies into the packs of a real chase.
    while (stepCount < StepsPerLap / 2) {
        step();
    }

    const Bench::AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        step();
    }
    allocations.Report(state);
}

BENCHMARK(HordeStep)->Arg(180)->Arg(1800)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::Core
