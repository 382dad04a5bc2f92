#pragma once

#include "core/horde/EnemySimAgent.h"
#include "core/horde/HordeFrame.h"

namespace Tarnwick::Core {

class EnemyAttacks;
class EnemyStore;
class FlowFieldKeeper;
class PatrolPlanner;
struct ArenaMapData;

/// Walks an enemy that is free to choose: it hunts or roams while it knows of the champion, and searches when not.
class EnemySteering {
public:
    EnemySteering(const ArenaMapData& map, const EnemyStore& store, const FlowFieldKeeper& flow, PatrolPlanner& patrols,
                  EnemyAttacks& attacks)
        : _map(map), _store(store), _flow(flow), _patrols(patrols), _attacks(attacks) {}

    /// Moves the enemy at up to `speed`, or starts its wind-up.
    void Step(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing, float speed);

private:
    struct Heading {
        Vec2 Direction{};
        float SpeedFactor = 1.0f;
    };

    void Pursue(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing, float speed);
    void SearchForPlayer(EnemySimAgent& agent, float dt, float speed, Vec2 playerPos);

    Heading RoamHeading(EnemySimAgent& agent, const PlayerBearing& bearing);
    Heading HuntHeading(const EnemySimAgent& agent, Vec2 playerPos, const PlayerBearing& bearing, bool inSight) const;
    Vec2 ComputeTacticalSurroundDir(const EnemySimAgent& agent, Vec2 playerPos, const PlayerBearing& bearing) const;
    Vec2 DirectionToSlot(const EnemySimAgent& agent, Vec2 playerPos, const PlayerBearing& bearing) const;
    /// The push away from overlapping neighbours, no longer than `maxLength`.
    Vec2 ComputeNeighborSeparation(const EnemySimAgent& agent, float maxLength) const;

    const ArenaMapData& _map;
    const EnemyStore& _store;
    const FlowFieldKeeper& _flow;
    PatrolPlanner& _patrols;
    EnemyAttacks& _attacks;
};

} // namespace Tarnwick::Core
