/*
 * Declares the resolver that turns enemy attacks into hits, effects and projectiles, with two
 * shape tests usable on their own. The owner passes attack events in as they happen and ticks the
 * delayed shells as time goes by. Between calls the resolver keeps only those shells, its
 * references and the landing connection.
 */
#pragma once

#include "base/Random.h"
#include "core/horde/EnemyAttackEvent.h"
#include "horde/Battlefield.h"
#include "horde/HordeCallbacks.h"
#include "horde/attacks/EnemyProjectileFlights.h"

namespace Tarnwick::Core {
class HordeSimulationCore;
class WaveDirectorLogic;
} // namespace Tarnwick::Core

namespace Tarnwick::Horde {

// Direct hits use the position; the velocity serves to aim delayed shells ahead.
struct PlayerMotion {
    Vec2 Position{};
    Vec2 Velocity{};
};

/// Both allow 0.45 m for the champion's body. A zero direction means east.
bool IsPlayerInForwardCone(Vec2 origin, Vec2 direction, float radius, float angleDeg, Vec2 playerPos);
// Length runs from the origin, and width is the full width, half to each side.
bool IsPlayerInForwardLine(Vec2 origin, Vec2 direction, float length, float width, Vec2 playerPos);

/// Carries out the attacks that the simulation announces: hit tests, impacts, projectiles, summons and the shells
/// that follow a moment later. Dashes, leaps and channels land their own hits, and only show an impact here.
class EnemyAttackResolver {
public:
    // The resolver keeps these as references, so each must outlive it.
    struct Services {
        const Battlefield& Field;
        Core::HordeSimulationCore& Sim;
        const Core::WaveDirectorLogic& Waves;
        EnemyProjectileFlights& Projectiles;
        const HordeCallbacks& Host;
        Random& Chance;
    };

    explicit EnemyAttackResolver(const Services& services);

    void HandleEnemyAttack(const Core::EnemyAttackEvent& attack, PlayerMotion player);
    void DetonateVolatileElite(Vec2 position, Vec2 playerPos) const;
    // Needs the champion's current position, since a shell is tested against it on landing.
    void TickDelayedMortars(float dt, Vec2 playerPos);
    // Drops waiting shells without impact or hit. Projectiles in the air belong to the flights and
    // are cleared there.
    void ClearAll() { _delayedMortars.clear(); }

private:
    using Attack = Core::EnemyAttackEvent;

    struct PendingDelayedMortar {
        Vec2 Target{};
        float Radius = 0.0f;
        float Damage = 0.0f;
        float Remaining = 0.0f;
        Core::EnemyVfxTheme Theme{};
    };

    // DamageShare is a fraction of the attack's damage, given to each orb rather than divided
    // among them.
    struct OrbRing {
        float Speed;
        float Radius;
        float DamageShare;
    };

    struct Summoning {
        int Count;
        float Distance;
        float HpShare;
    };

    void Slam(const Attack& attack, Vec2 center, Vec2 playerPos) const;
    void Cleave(const Attack& attack, Vec2 playerPos) const;
    void StrikeLine(const Attack& attack, Vec2 playerPos) const;
    void Breathe(const Attack& attack) const;
    void FireCannon(const Attack& attack, PlayerMotion player);
    void CallMeteors(const Attack& attack, PlayerMotion player);
    void FireDarts(const Attack& attack);
    void SpitAcid(const Attack& attack);
    void SpitAcidBarrage(const Attack& attack);
    void SpawnOrbRing(const Attack& attack, OrbRing ring);
    void Summon(Vec2 origin, Summoning summoning);

    void Fire(const Attack& attack, Vec2 direction, const EnemyShot& shot);
    void Lob(Vec2 origin, const EnemyLob& lob);
    void QueueMortar(const PendingDelayedMortar& mortar);
    void Telegraph(Vec2 point, float radius, float seconds, Core::EnemyVfxTheme theme) const;
    void Impact(Vec2 point, float radius, Core::EnemyVfxTheme theme) const;
    void HitIfInSight(Vec2 from, const Core::PlayerHitEffect& hit, Vec2 playerPos) const;
    void HitIfWithin(Vec2 center, float radius, const Core::PlayerHitEffect& hit, Vec2 playerPos) const;

    const Battlefield& _field;
    Core::HordeSimulationCore& _sim;
    const Core::WaveDirectorLogic& _waves;
    EnemyProjectileFlights& _projectiles;
    const HordeCallbacks& _host;
    Random& _random;
    std::vector<PendingDelayedMortar> _delayedMortars;
    // Declared last, so it is destroyed first, while the members its handler uses still exist.
    Connection _landed;
};

} // namespace Tarnwick::Horde
