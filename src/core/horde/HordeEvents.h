#pragma once

#include "base/Signal.h"
#include "core/horde/ActiveHazardZone.h"
#include "core/horde/EnemyAttackEvent.h"
#include "core/horde/EnemyDeathEvent.h"
#include "core/horde/EnemyHitResult.h"
#include "core/horde/EnemySimAgent.h"
#include "core/horde/EnemyTelegraphRequest.h"
#include "core/horde/PlayerHitEffect.h"

namespace Tarnwick::Core {

/// Everything the horde tells the rest of the game. A handler may spawn, damage or clear enemies, but not step them.
/// References are good for the length of the call.
struct HordeEvents {
    Signal<const EnemySimAgent&> OnEnemySpawned;
    Signal<const EnemyHitResult&> OnEnemyDamaged;
    /// Raised once the outermost damage call has landed all its hits.
    Signal<const EnemyDeathEvent&> OnEnemyDied;
    Signal<const EnemySimAgent&> OnEnemyShieldBroken;

    /// A wind-up starts, or a stationary enemy goes underground.
    Signal<const EnemySimAgent&, EnemyAttackKind> OnEnemyActionStarted;
    Signal<const EnemyAttackEvent&> OnEnemyAttackExecuted;
    Signal<const EnemyTelegraphRequest&> OnTelegraphShapeRequested;
    /// (centre, radius, duration): follows `OnTelegraphShapeRequested` for circles.
    Signal<Vec2, float, float> OnTelegraphRequested;
    /// (enemy id, from, to, width, theme): every step of a beam.
    Signal<int, Vec2, Vec2, float, EnemyVfxTheme> OnEnemyBeamTick;
    /// A hit that the simulation itself has found to reach the champion.
    Signal<const PlayerHitEffect&> OnDirectPlayerHit;

    Signal<const ActiveHazardZone&> OnHazardZoneSpawned;
    /// (zone id): it ran out, made room for a newer one, or was cleared.
    Signal<int> OnHazardZoneExpired;

    /// The champion marks an enemy that had no Gloom.
    Signal<> OnGloomApplied;
    /// (hop): a hit consumes a mark. Hop 0 is the champion's own hit; higher hops are links of a chain.
    Signal<int> OnGloomDetonatedHop;
    /// Follows `OnGloomDetonatedHop`.
    Signal<> OnGloomDetonated;
    /// (from, to, hop)
    Signal<Vec2, Vec2, int> OnGloomChainArc;

    /// (position, wall normal, enemy id, damage): at the end of the step, just before the damage is dealt.
    Signal<Vec2, Vec2, int, float> OnWallSlam;
};

} // namespace Tarnwick::Core
