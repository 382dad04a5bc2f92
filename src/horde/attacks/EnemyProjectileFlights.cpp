/*
 * Moves enemy projectiles over the ground plane and reports through signals when one launches,
 * strikes a wall, lands or hits the champion. Both spawn calls fill in a projectile and pass it to
 * Launch, which numbers and appends it, so the list stays sorted by number. A tick ages each
 * projectile, flies it by the lobbed or the straight rule, and then keeps or erases it.
 */
#include "horde/attacks/EnemyProjectileFlights.h"

#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

namespace Tarnwick::Horde {
namespace {

using Kind = EnemyProjectileKind;

constexpr Vec2 East{1.0f, 0.0f};
// Keeps a lifetime above zero, since velocity and progress divide by it.
constexpr float ShortestLifetime = 0.15f;
constexpr float FlightHeight = 0.95f;
constexpr float SplitAtShareOfLife = 0.52f;
constexpr float SplitClearanceFromWall = 0.4f;

} // namespace

float EnemyProjectile::HeightAboveGround() const {
    switch (Kind) {
    case EnemyProjectileKind::LobbedAcidGlobule:
        // Sinks from 0.9 m to the ground while the sine adds the arc: halfway, with an arc of 3.2,
        // the height is 0.45 + 3.2 = 3.65 m.
        return Age > 0.0f ? (1.0f - Progress()) * 0.9f + std::sin(Progress() * Pi) * ArcHeight : 1.05f;
    case EnemyProjectileKind::PiercingTornado: return 0.05f;
    default: return FlightHeight;
    }
}

EnemyProjectileFlights::EnemyProjectileFlights(const Core::ArenaMapData& map) : _map(map) {
    _active.reserve(128);
}

void EnemyProjectileFlights::SpawnProjectile(Vec2 origin, Vec2 direction, const EnemyShot& shot,
                                             Core::EnemyVfxTheme theme, const Core::PlayerHitEffect& hitEffect) {
    Launch({.Kind = shot.Kind,
            .Theme = theme,
            .Pos = origin,
            .StartPos = origin,
            .Vel = Core::DirectionOr(direction, 0.0001f, East) * shot.Speed,
            .Radius = shot.Radius,
            .Lifetime = std::max(shot.Lifetime, ShortestLifetime),
            .HitEffect = hitEffect});
}

// FlyLobbed places the globule by its progress, so the velocity set here does not move it.
void EnemyProjectileFlights::SpawnLobbedProjectile(Vec2 origin, const EnemyLob& lob) {
    const float lifetime = std::max(lob.FlightDuration, ShortestLifetime);
    Launch({.Kind = Kind::LobbedAcidGlobule,
            .Theme = lob.Pool.Theme,
            .Pos = origin,
            .StartPos = origin,
            .Vel = (lob.Pool.Position - origin) / lifetime,
            .Radius = lob.Radius,
            .Lifetime = lifetime,
            .ArcHeight = std::max(lob.ArcHeight, 1.0f),
            .Pool = lob.Pool});
}

void EnemyProjectileFlights::Tick(float dt, Vec2 playerPos, float playerRadius) {
    Tick(dt, playerPos, playerRadius, [this](const Core::PlayerHitEffect& hit) { OnHitPlayer.Raise(hit); });
}

void EnemyProjectileFlights::Tick(float dt, Vec2 playerPos, float playerRadius, const HitSink& onHitPlayer) {
    if (dt <= 0.0f) {
        return;
    }
    // Each flies as a copy: a split or a handler may grow the list, or clear it, before we are done with it.
    for (std::size_t index = _active.size(); index-- > 0;) {
        EnemyProjectile projectile = _active[index];
        projectile.Age += dt;
        const bool fliesOn =
            projectile.Kind == Kind::LobbedAcidGlobule
                ? FlyLobbed(projectile)
                : FlyStraight(projectile, dt) && StrikePlayer(projectile, playerPos, playerRadius, onHitPlayer);
        // Gone means a handler cleared the list, so the index no longer holds. Numbers are not
        // reused, so a list refilled meanwhile is not mistaken for the old one.
        if (Find(projectile.Id) == nullptr) {
            return;
        }
        if (fliesOn && projectile.Age < projectile.Lifetime) {
            _active[index] = projectile;
        } else {
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

// The binary search relies on rising numbers, which Launch and the order-keeping erase preserve.
// The pointer holds only until the list next changes.
const EnemyProjectile* EnemyProjectileFlights::Find(int id) const {
    const auto found = std::ranges::lower_bound(_active, id, {}, &EnemyProjectile::Id);
    return found != _active.end() && found->Id == id ? &*found : nullptr;
}

bool EnemyProjectileFlights::FlyLobbed(EnemyProjectile& globule) {
    globule.Pos = Lerp(globule.StartPos, globule.Pool.Position, globule.Progress());
    if (globule.Age < globule.Lifetime) {
        return true;
    }
    OnLanded.Raise(globule.Pool);
    return false;
}

bool EnemyProjectileFlights::FlyStraight(EnemyProjectile& projectile, float dt) {
    const Vec2 previous = projectile.Pos;
    projectile.Pos += projectile.Vel * dt;
    const bool splits = projectile.Kind == Kind::SplittingFissionBolt;

    // Checks the whole step rather than its end, so a fast shot cannot skip a thin wall. A wall
    // ends the flight before StrikePlayer is reached.
    if (const auto wall = _map.RaycastWall(previous, projectile.Pos)) {
        OnWallHit.Raise(ToWorld(wall->Position, _map.SampleHeight(previous) + FlightHeight));
        if (splits) {
            // Without a usable normal the darts start from where the bolt stood before this step.
            const bool hasNormal = LengthSquared(wall->Normal) > 0.01f;
            Split(projectile, hasNormal ? wall->Position + Normalize(wall->Normal) * SplitClearanceFromWall : previous);
        }
        return false;
    }
    if (splits && projectile.Age >= SplitAtShareOfLife * projectile.Lifetime) {
        OnWallHit.Raise(ToWorld(projectile.Pos, _map.SampleHeight(projectile.Pos) + FlightHeight));
        Split(projectile, projectile.Pos);
        return false;
    }
    return true;
}

// The hit counts even when no sink was given. A tornado flies on, and the flag spares the champion
// a second hit; other straight shots end here.
bool EnemyProjectileFlights::StrikePlayer(EnemyProjectile& projectile, Vec2 playerPos, float playerRadius,
                                          const HitSink& onHitPlayer) {
    if (projectile.HasHitPlayer ||
        DistanceSquared(projectile.Pos, playerPos) > Square(projectile.Radius + playerRadius)) {
        return true;
    }
    Core::PlayerHitEffect hit = projectile.HitEffect;
    if (LengthSquared(hit.KnockbackDir) < 0.001f) {
        hit.KnockbackDir = Core::DirectionOr(projectile.Vel, 0.001f, hit.KnockbackDir);
    }
    hit.FearSourcePos = projectile.Pos;
    if (onHitPlayer) {
        onHitPlayer(hit);
    }
    projectile.HasHitPlayer = true;
    return projectile.Kind == Kind::PiercingTornado;
}

// The signal passes the parameter, not the list element, so a handler may launch more without
// invalidating it.
void EnemyProjectileFlights::Launch(EnemyProjectile projectile) {
    projectile.Id = ++_lastId;
    _active.push_back(projectile);
    OnLaunched.Raise(projectile);
}

// The darts leave to both sides at right angles to the bolt. A bolt at 14.2 m/s gives darts of
// 15.9 m/s, and 100 damage becomes 85 for each.
void EnemyProjectileFlights::Split(const EnemyProjectile& bolt, Vec2 origin) {
    const EnemyShot dart{.Kind = Kind::PlasmaDart,
                         .Speed = std::max(1.12f * Length(bolt.Vel), 14.0f),
                         .Radius = 0.48f,
                         .Lifetime = 1.35f};
    Core::PlayerHitEffect hit = bolt.HitEffect;
    hit.Damage *= 0.85f;
    hit.FearSourcePos = origin;

    const Vec2 left = Perpendicular(Core::DirectionOr(bolt.Vel, 0.001f, East));
    SpawnProjectile(origin, left, dart, bolt.Theme, hit);
    SpawnProjectile(origin, -left, dart, bolt.Theme, hit);
}

} // namespace Tarnwick::Horde
