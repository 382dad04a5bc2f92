/*
 * Runs one step of the horde in a fixed order: chains and hazards first, then the flow field, each
 * living enemy in turn, and finally the wall slams. The members share one store, and raise their
 * events through this object, which is itself the HordeEvents they are given. Spawning, searching
 * and clearing may also happen between steps.
 */
#include "core/horde/HordeSimulationCore.h"

#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"

#include <algorithm>

namespace Tarnwick::Core {
namespace {

constexpr int RandomSeed = 1337;
constexpr int MinStartingCap = 10;
/// Shorter steps are too short to measure a speed over.
constexpr float MinMeasurableDt = 0.0001f;

void TickTimers(EnemySimAgent& agent, float dt) {
    CountDown(agent.HitFlashRemaining, dt);
    CountDown(agent.GloomRemaining, dt);
    CountDown(agent.SlowRemaining, dt);
    CountDown(agent.AttackCdRemaining, dt);
    CountDown(agent.WallSlamCooldown, dt);
    CountDown(agent.RevealRemaining, dt);
}

} // namespace

// Members are built in the order of their declaration, so each must be declared after those it is
// handed here. The minimum applies only to this starting cap: 5 becomes 10.
HordeSimulationCore::HordeSimulationCore(const ArenaMapData& map, int maxSimultaneous)
    : _map(map), _random(RandomSeed), _flow(map), _patrols(map, _random), _relocator(map, _random),
      _spawner(map, *this, _store, _flow, _patrols), _hazards(*this), _damage(map, *this, _store, _spawner),
      _knockback(map, *this, _store, _damage), _behaviour(map, *this, _store, _flow, _patrols, _hazards),
      _maxSimultaneous(std::max(MinStartingCap, maxSimultaneous)) {}

void HordeSimulationCore::Step(float dt, Vec2 playerPos, Vec2 playerVel) {
    CountDown(_playerStealthRevealRemaining, dt);
    const HordeFrame frame{
        .Dt = dt,
        .PlayerPos = playerPos,
        .PlayerVel = playerVel,
        .HidingBrushId = _playerStealthRevealRemaining > 0.0f ? std::uint8_t{0} : _playerBrushId,
        .WaveRemainingCount = _waveRemainingCount,
    };

    // Must come first, as it recycles the agents that died since the last step and files the
    // living for the area queries that chains make.
    _store.BeginStep();
    _damage.TickGloomChains(dt);
    _hazards.Tick(dt, playerPos);
    _store.Reindex(); // chains and hazard ticks may have killed and spawned

    _knockback.ClearWallSlams();
    // Precedes the enemies, so that they all steer by the same field.
    _flow.Tick(dt, playerPos, _store.Active());
    _store.ForEachLiving([&](EnemySimAgent& agent) { StepAgent(agent, frame); });
    _knockback.ApplyWallSlams();
}

void HordeSimulationCore::StepAgent(EnemySimAgent& agent, const HordeFrame& frame) {
    const Vec2 start = agent.Position;
    TickTimers(agent, frame.Dt);
    // Relocation comes before the bearing, which would otherwise be measured from the place the
    // enemy has left.
    _relocator.RelocateIfFar(agent, frame.PlayerPos);

    const PlayerBearing bearing = PlayerBearing::Between(agent.Position, frame.PlayerPos);
    const KnockbackSlide slide = _knockback.Slide(agent, frame.Dt);
    _behaviour.Step(agent, frame, bearing, slide.Speed);
    // Its own behaviour can get an enemy killed through an event handler. The agent is still
    // readable then, but must be left as it died.
    if (!agent.Alive) {
        return;
    }
    _knockback.Settle(agent, slide);
    // Measures the distance actually covered: 0.1 in 0.02 seconds gives 5.
    agent.MoveSpeedCurrent = frame.Dt > MinMeasurableDt ? Distance(agent.Position, start) / frame.Dt : 0.0f;
}

void HordeSimulationCore::ClearAll() {
    // Marks the agents dead first, so a step in progress skips them, and handlers of the hazard
    // expiries below find no enemies left.
    _store.Clear();
    _damage.Clear();
    _knockback.ClearWallSlams();
    _flow.Reset();
    _hazards.Clear();
}

int HordeSimulationCore::SpawnEnemy(const EnemyArchetypeDefinition& def, Vec2 position, const EnemyStrength& strength,
                                    SpawnCap cap) {
    if (cap == SpawnCap::Respect && !def.IsBossTier() && ActiveCount() >= _maxSimultaneous) {
        return NoEnemy;
    }
    return _spawner.Spawn(def, position, strength);
}

int HordeSimulationCore::CountActiveByArchetype(EnemyArchetypeId archetype) const {
    return static_cast<int>(std::ranges::count_if(ActiveAgents(), [archetype](const EnemySimAgent* agent) {
        return agent->IsTargetable() && agent->Def.Id == archetype;
    }));
}

std::optional<NearestEnemy> HordeSimulationCore::FindNearestEnemyId(Vec2 position, float maxRange,
                                                                    const EnemySearchFilter& filter) const {
    std::optional<NearestEnemy> nearest;
    // Shrinks with each match, so that farther enemies fail before the costlier sight tests. From
    // a range of 10 it starts at 100; a match at 6 lowers it to 36, and one at 7 is then passed
    // over.
    float nearestSquared = Square(maxRange);
    for (const EnemySimAgent* agent : _store.Near(position, maxRange)) {
        const float distanceSquared = DistanceSquared(agent->Position, position);
        if (agent->IsTargetable() && distanceSquared < nearestSquared &&
            (!filter.RequireLineOfSight || _map.HasLineOfSight(position, agent->Position)) &&
            (!filter.Fog || filter.Fog->IsWorldPosVisible(agent->Position, agent->RevealRemaining))) {
            nearest = {.Id = agent->Id, .Position = agent->Position};
            nearestSquared = distanceSquared;
        }
    }
    return nearest;
}

void HordeSimulationCore::NotifyPlayerCombatAction(float revealDuration) {
    if (_playerBrushId != 0) {
        // Never shortens a running reveal: with 1 second left, a call for 0.5 changes nothing and
        // one for 1.75 extends it.
        _playerStealthRevealRemaining = std::max(_playerStealthRevealRemaining, revealDuration);
    }
}

} // namespace Tarnwick::Core
