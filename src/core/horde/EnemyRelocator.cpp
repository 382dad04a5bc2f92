/*
 * Moves an enemy that is too far from the player to a walkable point by a portal and sets it
 * hunting again. The portal comes from the picker if one is set, otherwise from the map, with a
 * quadrant counter that advances on each such pick.
 */
#include "core/horde/EnemyRelocator.h"

#include "core/world/ArenaMapData.h"

namespace Tarnwick::Core {
namespace {

constexpr float StrayDistance = 85.0f;
constexpr float BossStrayDistance = 115.0f;
constexpr float MinPortalDistance = 24.0f;
constexpr float PreferredMaxPortalDistance = 64.0f;
constexpr float Jitter = 2.0f;

} // namespace

void EnemyRelocator::RelocateIfFar(EnemySimAgent& agent, Vec2 playerPos) {
    const bool strayed =
        Distance(playerPos, agent.Position) > (agent.Def.IsBossTier() ? BossStrayDistance : StrayDistance);
    // An enemy in mid-attack stays, since its aim and path were fixed for the place where it
    // stands.
    const bool attacking = agent.WindupRemaining > 0.0f || agent.ActionState != EnemyActionState::None;
    if (!strayed || attacking || agent.Def.IsStationary() || !_enabled || !_map.NavGrid.IsValid()) {
        return;
    }
    agent.Position = PickRelocationPosition(playerPos, agent.Def.Radius);
    agent.MacroMode = EnemyMacroMode::Hunt;
    agent.KnockbackVel = {};
    agent.StuckCheckPos = agent.Position;
    agent.StuckTimer = 0.0f;
}

Vec2 EnemyRelocator::PickRelocationPosition(Vec2 playerPos, float radius) {
    Vec2 point = _portalPicker ? _portalPicker(playerPos, MinPortalDistance)
                               : _map.PickSafeSpawnPortal(playerPos, MinPortalDistance, &_random,
                                                          PreferredMaxPortalDistance, _nextQuadrant++);
    // The jitter keeps enemies that share a portal from stacking up. It can land inside an
    // obstacle, so the walkable point is resolved last.
    point.x += _random.Range(-Jitter, Jitter);
    point.y += _random.Range(-Jitter, Jitter);
    return _map.ResolveNearestWalkable(point, radius);
}

} // namespace Tarnwick::Core
