#pragma once

#include "base/Callback.h"
#include "core/horde/EnemySimAgent.h"
#include "core/horde/EnemyTelegraphRequest.h"
#include "core/horde/PlayerHitEffect.h"

namespace Tarnwick::Horde {

/// What the horde host asks of its owner and tells it, in world space. Any of them may be left unassigned.
struct HordeCallbacks {
    Callback<Vec2()> GetPlayerVelocity;
    /// Every hit on the champion, whatever delivered it.
    Callback<void(const Core::PlayerHitEffect&)> OnPlayerHitByEnemy;

    Callback<void(const Core::EnemyTelegraphRequest&, float groundY)> OnEnemyTelegraphShape;
    Callback<void(Vec3 position, float radius, Core::EnemyVfxTheme)> OnMortarOrSlamImpact;
    Callback<void(int enemyId, Vec3 from, Vec3 to, float width, Core::EnemyVfxTheme)> OnEnemyBeamTick;
    Callback<void(const Core::EnemySimAgent&)> OnEnemyShieldBroken;
    /// A wind-up begins.
    Callback<void(const Core::EnemySimAgent&, Core::EnemyAttackKind)> OnEnemyActionStarted;
    Callback<void(Vec3 position)> OnYshTarraUnburrowed;
    Callback<void(Vec3 position, Vec3 normal, int enemyId, float damage)> OnWallSlam;
    /// Also raised where a fission bolt splits in the air.
    Callback<void(Vec3 position)> OnEnemyProjectileWallHit;

    Callback<void()> OnGloomApplied;
    Callback<void(int hop)> OnGloomDetonatedHop;
    Callback<void(Vec3 from, Vec3 to, int hop)> OnGloomChainArc;
};

} // namespace Tarnwick::Horde
