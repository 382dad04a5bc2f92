#pragma once

#include "core/horde/EnemyAttackProfile.h"
#include "core/horde/HordeFrame.h"

namespace Tarnwick::Core {

class EnemyActions;
class HazardZones;
class PatrolPlanner;
struct ArenaMapData;

/// Takes an attack from the start of its wind-up to its release, as its `EnemyAttackProfile` says.
class EnemyAttacks {
public:
    EnemyAttacks(const ArenaMapData& map, HordeEvents& events, const EnemyActions& actions, HazardZones& hazards,
                 PatrolPlanner& patrols)
        : _map(map), _announce(events), _actions(actions), _hazards(hazards), _patrols(patrols) {}

    /// Whether range and cooldown allow an attack. Sight is the caller's to test.
    static bool IsReady(const EnemySimAgent& agent, const PlayerBearing& bearing) {
        return bearing.Distance <= agent.Def.AttackRange && agent.AttackCdRemaining <= 0.0f;
    }

    /// Picks the attack, locks its aim and warns of it.
    void BeginEnemyAttack(EnemySimAgent& agent, const HordeFrame& frame);
    /// Releases the attack when its time is up. An ordinary enemy gives up if the champion slips into a brush.
    void StepWindup(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing);

private:
    Vec2 TakeAim(const EnemySimAgent& agent, AttackAim aim, const HordeFrame& frame) const;
    void ExecuteEnemyAttack(EnemySimAgent& agent, Vec2 playerPos);

    const ArenaMapData& _map;
    AttackAnnouncer _announce;
    const EnemyActions& _actions;
    HazardZones& _hazards;
    PatrolPlanner& _patrols;
};

} // namespace Tarnwick::Core
