#pragma once

#include "core/horde/BaronBehaviour.h"
#include "core/horde/EnemyActions.h"
#include "core/horde/EnemyAttacks.h"
#include "core/horde/EnemySteering.h"

namespace Tarnwick::Core {

/// Chooses the one thing an enemy does with its step, and does it.
class EnemyBehaviour {
public:
    EnemyBehaviour(const ArenaMapData& map, HordeEvents& events, const EnemyStore& store, const FlowFieldKeeper& flow,
                   PatrolPlanner& patrols, HazardZones& hazards);

    EnemyBehaviour(const EnemyBehaviour&) = delete;
    EnemyBehaviour& operator=(const EnemyBehaviour&) = delete;

    /// The enemy may be dead afterwards: its attack can provoke an answer.
    void Step(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing, float knockbackSpeed);

private:
    EnemyActions _actions;
    EnemyAttacks _attacks;
    BaronBehaviour _baron;
    EnemySteering _steering;
};

} // namespace Tarnwick::Core
