#pragma once

#include "base/Signal.h"
#include "core/horde/ActiveHazardZone.h"

#include "core/horde/PlayerHitEffect.h"
#include <array>
#include <functional>

#include <span>
#include <vector>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Horde {

enum class EnemyProjectileKind {
    EnergyOrb,
    PlasmaDart,
    SplittingFissionBolt, ///< becomes two darts halfway, or at a wall
    PiercingTornado,      ///< hits the champion once and flies on
    LobbedAcidGlobule,    ///< passes over everything and leaves a pool
};
inline constexpr std::array EnemyProjectileKinds{
    EnemyProjectileKind::EnergyOrb, EnemyProjectileKind::PlasmaDart, EnemyProjectileKind::SplittingFissionBolt,
    EnemyProjectileKind::PiercingTornado, EnemyProjectileKind::LobbedAcidGlobule};

/// How a kind of straight shot flies.
struct EnemyShot {
    EnemyProjectileKind Kind = EnemyProjectileKind::EnergyOrb;
    float Speed = 0.0f;
    float Radius = 0.0f;
    float Lifetime = 2.4f; ///< at least 0.15 s
};

struct EnemyLob {
    float FlightDuration = 0.0f; ///< at least 0.15 s
    float ArcHeight = 0.0f;      ///< at least 1 m
    float Radius = 0.0f;
    /// Its position is where the globule lands, and its theme colours the globule.
    Core::HazardZoneRequest Pool;
};

struct EnemyProjectile {
    int Id = 0; ///< rises with every launch
    EnemyProjectileKind Kind{};
    Core::EnemyVfxTheme Theme{};
    Vec2 Pos{};
    Vec2 StartPos{};
    Vec2 Vel{};
    float Radius = 0.0f;
    float Age = 0.0f;
    float Lifetime = 0.0f;
    float ArcHeight = 0.0f;
    bool HasHitPlayer = false;
    Core::PlayerHitEffect HitEffect;
    Core::HazardZoneRequest Pool;

    float Progress() const { return Clamp01(Age / Lifetime); }
    float HeightAboveGround() const;
};

/// Flies the enemies' projectiles over the ground plane. It draws nothing.
class EnemyProjectileFlights {
public:
    explicit EnemyProjectileFlights(const Core::ArenaMapData& map);

    /// Without a direction it flies east.
    void SpawnProjectile(Vec2 origin, Vec2 direction, const EnemyShot& shot, Core::EnemyVfxTheme theme,
                         const Core::PlayerHitEffect& hitEffect);
    void SpawnLobbedProjectile(Vec2 origin, const EnemyLob& lob);

    using HitSink = std::function<void(const Core::PlayerHitEffect&)>;

    /// What a handler launches meanwhile waits for the next tick. Each hit on the champion raises `OnHitPlayer`.
    void Tick(float dt, Vec2 playerPos, float playerRadius);
    /// The same, handing each hit on the champion to `onHitPlayer` alone, when one is given.
    void Tick(float dt, Vec2 playerPos, float playerRadius, const HitSink& onHitPlayer);
    /// Globules in the air leave no pool.
    void ClearAll() { _active.clear(); }

    /// In order of launch.
    std::span<const EnemyProjectile> Active() const { return _active; }
    /// Null once it has ended.
    const EnemyProjectile* Find(int id) const;

    Signal<const EnemyProjectile&> OnLaunched;
    Signal<const Core::PlayerHitEffect&> OnHitPlayer;
    /// Also raised where a fission bolt splits in the air.
    Signal<Vec3> OnWallHit;
    Signal<const Core::HazardZoneRequest&> OnLanded;

private:
    /// These return whether the projectile flies on.
    bool FlyLobbed(EnemyProjectile& globule);
    bool FlyStraight(EnemyProjectile& projectile, float dt);
    bool StrikePlayer(EnemyProjectile& projectile, Vec2 playerPos, float playerRadius, const HitSink& onHitPlayer);

    void Launch(EnemyProjectile projectile);
    void Split(const EnemyProjectile& bolt, Vec2 origin);

    const Core::ArenaMapData& _map;
    std::vector<EnemyProjectile> _active;
    int _lastId = 0;
};

} // namespace Tarnwick::Horde
