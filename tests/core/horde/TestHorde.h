#pragma once

#include "core/horde/HordeSimulationCore.h"
#include "core/world/ArenaMapData.h"
#include "support/Matchers.h"

#include <string>
#include <vector>

namespace Tarnwick::Testing {

inline constexpr float Frame = 0.01f;

/// Flat ground with no grid, 200 m across.
inline Core::ArenaMapData OpenMap() {
    Core::ArenaMapData map;
    map.HalfExtent = 100.0f;
    return map;
}

/// The open map with a pillar of radius 1.
inline Core::ArenaMapData PillarMap(Vec2 center) {
    Core::ArenaMapData map = OpenMap();
    map.Obstacles.push_back({"Pillar", center, 1.0f});
    return map;
}

/// The open map on a grid of 2 m cells, with a wall that fills x 4..8 for z -20..20.
inline Core::ArenaMapData WallMap() {
    Core::ArenaMapData map = OpenMap();
    Core::QuarnNavGridData& grid = map.NavGrid;
    grid.Resolution = 100;
    grid.MinX = grid.MinZ = -100.0f;
    grid.Span = 200.0f;
    grid.HeightY.assign(grid.CellCount(), 0.0f);
    for (int z = 0; z < grid.Resolution; ++z) {
        for (int x = 0; x < grid.Resolution; ++x) {
            const Vec2 center = grid.CellToWorld({x, z});
            grid.Walkable.push_back(center.x > 4.0f && center.x < 8.0f && std::abs(center.y) < 20.0f ? 0 : 1);
        }
    }
    return map;
}

inline Core::EnemyArchetypeDefinition Preset(Core::EnemyArchetypeId id) {
    return Core::EnemyArchetypeDefinition::CreatePreset(id);
}

/// An enemy with no defences that neither walks nor attacks.
inline Core::EnemyArchetypeDefinition Dummy(float hp = 1000.0f) {
    return {.BaseHp = hp, .Radius = 0.5f, .AttackRange = -1.0f};
}

/// A simulation, its map and a record of what it raised. The champion stands at the origin until moved.
class TestHorde {
public:
    explicit TestHorde(Core::ArenaMapData map = OpenMap()) : Map(std::move(map)), Sim(Map) {
        Keep(Sim.OnEnemyDamaged, Hits);
        Keep(Sim.OnEnemyDied, Deaths);
        Keep(Sim.OnEnemyAttackExecuted, Attacks);
        Keep(Sim.OnTelegraphShapeRequested, Warnings);
        Keep(Sim.OnDirectPlayerHit, PlayerHits);
        On(Sim.OnEnemySpawned, [this](const auto& agent) { Note("spawn", agent.Id); });
        On(Sim.OnEnemyDamaged, [this](const auto& hit) { Note("hit", hit.EnemyId); });
        On(Sim.OnEnemyDied, [this](const auto& death) { Note("die", death.EnemyId); });
        On(Sim.OnEnemyShieldBroken, [this](const auto& agent) { Note("break", agent.Id); });
        On(Sim.OnGloomDetonatedHop, [this](int hop) { Note("pop", hop); });
        On(Sim.OnWallSlam, [this](Vec2, Vec2, int id, float) { Note("slam", id); });
    }

    template <typename Event, typename Handler>
    void On(const Event& event, Handler handler) {
        _connections += event.Connect(std::move(handler));
    }

    Core::EnemySimAgent& Spawn(const Core::EnemyArchetypeDefinition& def, Vec2 position,
                               Core::EnemyStrength strength = {}) {
        return *Sim.GetEnemy(Sim.SpawnEnemy(def, position, strength));
    }

    /// An enemy of radius 0.5 that deals 100 with that attack, once, after a wind-up of 0.5 s that has just begun.
    Core::EnemySimAgent& WindUp(Core::EnemyAttackKind kind, Vec2 position) {
        Core::EnemySimAgent& agent = Spawn({.BaseHp = 1000.0f,
                                            .Radius = 0.5f,
                                            .AttackRange = 30.0f,
                                            .AttackDamage = 100.0f,
                                            .AttackCooldown = 60.0f,
                                            .WindupTime = 0.5f,
                                            .PrimaryAttack = kind},
                                           position);
        agent.AttackCdRemaining = 0.0f;
        Step(0.0f);
        return agent;
    }

    /// The same, with the wind-up run out.
    Core::EnemySimAgent& Release(Core::EnemyAttackKind kind, Vec2 position) {
        Core::EnemySimAgent& agent = WindUp(kind, position);
        Step(0.5f);
        return agent;
    }

    void Step(float dt = Frame) { Sim.Step(dt, PlayerPos, PlayerVel); }

    void Run(float seconds) {
        for (int frame = RoundToInt(seconds / Frame); frame > 0; --frame) {
            Step();
        }
    }

    /// The events since the last call, in short: "hit1 die1".
    std::string TakeLog() { return std::exchange(_log, {}); }

    Core::ArenaMapData Map;
    Core::HordeSimulationCore Sim;
    Vec2 PlayerPos{};
    Vec2 PlayerVel{};

    std::vector<Core::EnemyHitResult> Hits;
    std::vector<Core::EnemyDeathEvent> Deaths;
    std::vector<Core::EnemyAttackEvent> Attacks;
    std::vector<Core::EnemyTelegraphRequest> Warnings;
    std::vector<Core::PlayerHitEffect> PlayerHits;

private:
    template <typename Record>
    void Keep(const Signal<const Record&>& event, std::vector<Record>& records) {
        On(event, [&records](const Record& record) { records.push_back(record); });
    }

    void Note(const char* what, int number) { _log += (_log.empty() ? "" : " ") + (what + std::to_string(number)); }

    std::string _log;
    Connections _connections;
};

} // namespace Tarnwick::Testing
