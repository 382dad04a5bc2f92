#pragma once

#include "base/Callback.h"
#include "player/combat/PlayerSpellHitArgs.h"
#include "player/projectiles/ProjectileShot.h"
#include "vfx/combat/SlashStyle.h"

namespace Tarnwick::Core {
class EnemyIdSet;
}

namespace Tarnwick::Player {

enum class SpellVisual {
    QCast,
    WBlast, ///< Also the overdrive shockwave and a phantom decoy.
    EEruption,
    RDiveLanding,
    RCometLaunch,
    RDiveCast,
    RDiveTakeOff,
};

/// The first three are the steps of the attack chain, numbered as the combat rules number them.
enum class BasicVisual {
    FirstBolt,
    SecondBolt,
    ThirdBolt,
    Cleave, ///< Also a dash strike.
    Crescent,
};

/// What the champion asks of whoever stages the fight: it hurts nobody, and plays no effect or sound, by itself.
/// Any of these may stay empty. They are called in the middle of the champion's step, and may call back into it.
struct ChampionCallbacks {
    Callback<void(PlayerSpellHitArgs hit)> OnAreaHit;
    /// Every frame of a flight. Hit the enemies in the shot's radius that are not in `hitIds`, and add them to it.
    Callback<void(const ProjectileShot& shot, Vec3 position, Core::EnemyIdSet& hitIds)> OnProjectileQuery;
    /// Just before each of those two, but for the overdrive shockwave.
    Callback<void(Vec3 center, float radius)> OnBlastConeHitQuery;
    Callback<void(Vec3 center, float radius, float metres)> OnPullEnemies;
    /// A dash has begun with the Shadow Step augment.
    Callback<void(Vec3 start, Vec3 direction)> OnShadowStepDash;

    Callback<void(int comboIndex, bool heavy, Vec3 position)> OnBasicCastStart;
    Callback<void(BasicVisual visual, Vec3 position)> OnBasicVisual;
    Callback<void(Vec3 position, Vec3 direction, float scale, VFX::SlashStyle style)> OnSlashArcVisual;

    Callback<void(int slot, Vec3 position, bool feared, bool isRecastDive)> OnSpellCastStart;
    Callback<void(SpellVisual visual, Vec3 position, bool feared)> OnSpellVisual;
    /// The fuse of E has been lit.
    Callback<void(Vec3 center, float radius)> OnDelayedEZone;

    /// A dash begins or a leap lands. It also stands in for an empty `OnBlastLeapVisual`.
    Callback<void(Vec3 position)> OnDashVisual;
    Callback<void(Vec3 position)> OnBlastLeapVisual;
    Callback<void()> OnPerfectDashVisual;

    Callback<void(ProjectileFxEvent event, PlayerProjectileKind kind, Vec3 position, Vec3 direction, Color rimColor)>
        OnProjectileFx;
    Callback<void(PlayerProjectileKind kind, bool triggersFear, Vec3 position)> OnProjectileIgniteAudio;
    Callback<void(Vec3 point)> OnProjectileWallHit;

    void HitConesAndEnemies(const PlayerSpellHitArgs& hit) const {
        OnBlastConeHitQuery(hit.Position, hit.Radius);
        OnAreaHit(hit);
    }
};

} // namespace Tarnwick::Player
