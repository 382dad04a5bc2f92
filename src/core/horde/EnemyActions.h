#pragma once

#include "core/horde/EnemyAttackProfile.h"
#include "core/horde/HordeFrame.h"

namespace Tarnwick::Core {

struct ArenaMapData;

/// Plays out the attacks that take time: dashes, leaps, beams, breath and tunnelling. They land their own hits on the
/// champion. An enemy that dashes, leaps or surfaces marks itself with Gloom, which rewards hitting back.
class EnemyActions {
public:
    EnemyActions(const ArenaMapData& map, HordeEvents& events) : _map(map), _announce(events) {}

    /// Commits the enemy to an action in the direction it faces.
    void Start(EnemySimAgent& agent, EnemyAttackKind kind, const AttackAction& action, Vec2 playerPos) const;
    void StepActiveAction(EnemySimAgent& agent, const HordeFrame& frame) const;

private:
    void StepDash(EnemySimAgent& agent, const HordeFrame& frame) const;
    void StartSecondDash(EnemySimAgent& agent, Vec2 playerPos) const;
    void StepLeap(EnemySimAgent& agent, Vec2 playerPos) const;
    void StepBeam(EnemySimAgent& agent, const HordeFrame& frame) const;
    void StepBreath(EnemySimAgent& agent, const HordeFrame& frame) const;
    void StepTunnel(EnemySimAgent& agent, const HordeFrame& frame) const;
    void StepReburrow(EnemySimAgent& agent, Vec2 playerPos) const;

    /// Moves the enemy, stopping `wallGap` short of a wall. False when a wall stopped it.
    bool Advance(EnemySimAgent& agent, Vec2 offset, float wallGap) const;
    bool Reaches(const EnemySimAgent& agent, Vec2 playerPos, float reach) const;
    /// Strikes all around the enemy, and hits the champion if within `radius`.
    void Erupt(const EnemySimAgent& agent, Vec2 playerPos, float radius, const PlayerHitEffect& effect) const;

    const ArenaMapData& _map;
    AttackAnnouncer _announce;
};

} // namespace Tarnwick::Core
