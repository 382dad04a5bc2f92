/*
 * Turns an enemy's attack event into its consequences: hits on the champion, impact effects,
 * projectiles, acid pools, summoned enemies and delayed shells. One switch picks the routine for
 * the attack kind, and the routines share the helpers at the end, where a direct hit must pass a
 * line-of-sight test before the host hears of it. Shots go to the projectile flights, which report
 * landed globules back through a signal. Shells wait in a list that must be ticked for them to
 * fall.
 */
#include "horde/attacks/EnemyAttackResolver.h"

#include "core/horde/HordeSimulationCore.h"
#include "core/horde/HordeUtility.h"
#include "core/waves/WaveDirectorLogic.h"

namespace Tarnwick::Horde {
namespace {

using Core::EnemyVfxTheme;
using Core::PlayerHitEffect;

// Metres added to the reach of the cone and line tests. The round test in HitIfWithin compares
// with the bare radius.
constexpr float BodyAllowance = 0.45f;
constexpr float MortarWallClearance = 0.55f;
constexpr int FirstWaveWithSecondShell = 12;

constexpr EnemyShot Orb{.Kind = EnemyProjectileKind::EnergyOrb, .Speed = 12.2f, .Radius = 0.55f, .Lifetime = 2.5f};
constexpr EnemyShot SeekerDart{
    .Kind = EnemyProjectileKind::PlasmaDart, .Speed = 16.5f, .Radius = 0.5f, .Lifetime = 2.1f};
constexpr EnemyShot FissionBolt{
    .Kind = EnemyProjectileKind::SplittingFissionBolt, .Speed = 14.2f, .Radius = 0.6f, .Lifetime = 1.85f};
constexpr EnemyShot Tornado{
    .Kind = EnemyProjectileKind::PiercingTornado, .Speed = 15.2f, .Radius = 1.15f, .Lifetime = 1.45f};

struct BreathRow {
    float AngleDeg;
    float Distance;
    float ImpactRadius;
};
constexpr std::array BreathRows{BreathRow{-22.0f, 3.5f, 2.5f}, BreathRow{0.0f, 6.8f, 3.0f},
                                BreathRow{22.0f, 9.4f, 3.5f}};

Vec2 Unit(Vec2 direction) {
    return Core::DirectionOr(direction, 0.001f, {1.0f, 0.0f});
}

// Only builds the request; the pool is spawned when the globule that carries it lands.
Core::HazardZoneRequest AcidPool(Vec2 position, float radius, float damagePerTick, float seconds) {
    return {.Position = position,
            .Radius = radius,
            .DamagePerTick = damagePerTick,
            .TickInterval = 0.45f,
            .SlowFactor = 0.3f,
            .Duration = seconds,
            .Theme = EnemyVfxTheme::ToxicAcid};
}

} // namespace

// The angle is the full opening, so half of it is compared: at 90 degrees the dot product must
// reach cos 45, about 0.71. With a radius of 4 the reach is 4.45 m. Walls are not considered here;
// Cleave tests sight afterwards.
bool IsPlayerInForwardCone(Vec2 origin, Vec2 direction, float radius, float angleDeg, Vec2 playerPos) {
    constexpr float PointBlank = 0.5f;
    const Vec2 offset = playerPos - origin;
    if (LengthSquared(offset) > Square(radius + BodyAllowance)) {
        return false;
    }
    // Within half a metre the direction means little, so the champion counts as hit whichever way
    // the enemy faces. This test comes first, so Normalize is not reached for a zero offset.
    return LengthSquared(offset) < Square(PointBlank) ||
           Dot(Unit(direction), Normalize(offset)) >= std::cos(Radians(angleDeg * 0.5f));
}

bool IsPlayerInForwardLine(Vec2 origin, Vec2 direction, float length, float width, Vec2 playerPos) {
    constexpr float ReachBehind = 0.4f;
    const Vec2 forward = Unit(direction);
    const Vec2 offset = playerPos - origin;
    const float along = Dot(offset, forward);
    return along >= -ReachBehind && along <= length + BodyAllowance &&
           std::abs(Cross(forward, offset)) <= width * 0.5f + BodyAllowance;
}

// Acid pools come into being here: when a globule lands, the handler shows the impact and gives
// the pool to the simulation. It captures this, so the resolver must stay at one address while
// connected.
EnemyAttackResolver::EnemyAttackResolver(const Services& services)
    : _field(services.Field), _sim(services.Sim), _waves(services.Waves), _projectiles(services.Projectiles),
      _host(services.Host), _random(services.Chance) {
    _delayedMortars.reserve(24);
    _landed = _projectiles.OnLanded.Connect([this](const Core::HazardZoneRequest& pool) {
        Impact(pool.Position, pool.Radius, pool.Theme);
        _sim.SpawnHazardZone(pool);
    });
}

// Grouped cases share a body. A kind with no case passes through without effect, so a new kind
// needs its own entry.
void EnemyAttackResolver::HandleEnemyAttack(const Attack& attack, PlayerMotion player) {
    using enum Core::EnemyAttackKind;
    switch (attack.Kind) {
    case MeleeStrike:
    case SkitterDash:
    case WolfPounce:
    case DrevikDoubleDash: HitIfWithin(attack.Origin, attack.Radius, attack.HitEffect, player.Position); break;
    case GolemSlam:
    case MagmaSlam:
    case CorvessaScream:
    case HaldruneHowl: Slam(attack, attack.Origin, player.Position); break;
    // These only show an impact, at least 2.2 m in radius, and test no hit.
    case BossCharge:
    case CorvessaCharge:
    case OthMarrekBeam:
    case HaldruneLeap: Impact(attack.Origin, std::max(attack.Radius, 2.2f), attack.Theme); break;
    case MechaCleave:
    case CorvessaChomp: Cleave(attack, player.Position); break;
    case OthMarrekQuarn:
    case BaronTentacleSlam: StrikeLine(attack, player.Position); break;
    case CasterOrb: Fire(attack, attack.Target - attack.Origin, Orb); break;
    case OthMarrekFission: Fire(attack, attack.Direction, FissionBolt); break;
    case DrevikTornado: Fire(attack, attack.Direction, Tornado); break;
    case YshTarraPreySeeker: FireDarts(attack); break;
    case CannonMortar: FireCannon(attack, player); break;
    case DragonMeteor: CallMeteors(attack, player); break;
    case DragonBreath: Breathe(attack); break;
    case AcidSpit: SpitAcid(attack); break;
    case BaronAcidBarrage: SpitAcidBarrage(attack); break;
    case YshTarraBurrow:
        Impact(attack.Origin, attack.Radius, attack.Theme);
        _host.OnYshTarraUnburrowed(_field.AboveGround(attack.Origin));
        break;
    case BossOrbNova:
        SpawnOrbRing(attack, {.Speed = 10.8f, .Radius = 0.64f, .DamageShare = 0.75f});
        Impact(attack.Origin, 4.5f, attack.Theme);
        break;
    case BossSummon:
        Summon(attack.Origin, {.Count = 3, .Distance = 3.5f, .HpShare = 0.8f});
        Impact(attack.Origin, 3.8f, attack.Theme);
        break;
    case DragonWingGust:
        SpawnOrbRing(attack, {.Speed = 11.5f, .Radius = 0.65f, .DamageShare = 0.65f});
        Slam(attack, attack.Origin, player.Position);
        break;
    case BaronVoidSwarm:
        SpawnOrbRing(attack, {.Speed = 10.4f, .Radius = 0.64f, .DamageShare = 0.6f});
        Summon(attack.Origin, {.Count = 4, .Distance = 4.2f, .HpShare = 0.75f});
        Impact(attack.Origin, 4.8f, attack.Theme);
        break;
    }
}

void EnemyAttackResolver::DetonateVolatileElite(Vec2 position, Vec2 playerPos) const {
    constexpr float BlastRadius = 3.6f;
    constexpr float BlastDamage = 45.0f;
    HitIfWithin(position, BlastRadius, PlayerHitEffect::SimpleDamage(BlastDamage), playerPos);
    Impact(position, BlastRadius, EnemyVfxTheme::ChaosFire);
}

// Counts the waiting shells down and lands those that reach zero, testing the champion's position
// at that moment, not at queueing. Going backwards lets a shell be erased without skipping
// another, and the second loop condition ends the loop when a hit has emptied the list.
void EnemyAttackResolver::TickDelayedMortars(float dt, Vec2 playerPos) {
    // A shell leaves the list before it lands, since its hit may end in the list being cleared.
    for (std::size_t index = _delayedMortars.size(); index-- > 0 && index < _delayedMortars.size();) {
        _delayedMortars[index].Remaining -= dt;
        // Taken by value, because after the erase below a reference would point at another shell
        // or past the end.
        if (const PendingDelayedMortar mortar = _delayedMortars[index]; mortar.Remaining <= 0.0f) {
            _delayedMortars.erase(_delayedMortars.begin() + static_cast<std::ptrdiff_t>(index));
            Impact(mortar.Target, mortar.Radius, mortar.Theme);
            HitIfWithin(mortar.Target, mortar.Radius, PlayerHitEffect::SimpleDamage(mortar.Damage), playerPos);
        }
    }
}

void EnemyAttackResolver::Slam(const Attack& attack, Vec2 center, Vec2 playerPos) const {
    Impact(center, attack.Radius, attack.Theme);
    HitIfWithin(center, attack.Radius, attack.HitEffect, playerPos);
}

void EnemyAttackResolver::Cleave(const Attack& attack, Vec2 playerPos) const {
    Impact(attack.Origin + attack.Direction * (0.55f * attack.Radius), 0.75f * attack.Radius, attack.Theme);
    if (IsPlayerInForwardCone(attack.Origin, attack.Direction, attack.Radius, attack.ConeAngleDeg, playerPos)) {
        HitIfInSight(attack.Origin, attack.HitEffect, playerPos);
    }
}

void EnemyAttackResolver::StrikeLine(const Attack& attack, Vec2 playerPos) const {
    // Without a usable length there is no line, so the strike becomes a slam around the origin.
    if (attack.Length <= 0.1f) {
        Slam(attack, attack.Origin, playerPos);
        return;
    }
    // For a length of 8 the impacts stand at 2, 4, 6 and 8 m. The first point out of sight ends
    // the row, so none shows beyond a wall.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const Vec2 point = attack.Origin + attack.Direction * (share * attack.Length);
        if (!_field.Map.HasLineOfSight(attack.Origin, point)) {
            break;
        }
        Impact(point, std::max(0.9f * attack.Width, 1.6f), attack.Theme);
    }
    if (IsPlayerInForwardLine(attack.Origin, attack.Direction, attack.Length, attack.Width, playerPos)) {
        HitIfInSight(attack.Origin, attack.HitEffect, playerPos);
    }
}

// Shows fire only, and tests no hit. Each burst checks its own sight line, so a wall on one side
// leaves the others burning.
void EnemyAttackResolver::Breathe(const Attack& attack) const {
    for (const BreathRow& row : BreathRows) {
        const Vec2 point = attack.Origin + RotateDegrees(Unit(attack.Direction), row.AngleDeg) * row.Distance;
        if (_field.Map.HasLineOfSight(attack.Origin, point)) {
            Impact(point, row.ImpactRadius, EnemyVfxTheme::ChaosFire);
        }
    }
}

// The first shell lands at once on the attack's target. From wave 12 on, a second follows 0.55 s
// later, aimed where the champion would be after 0.45 s: at 6 m/s that is 2.7 m ahead.
void EnemyAttackResolver::FireCannon(const Attack& attack, PlayerMotion player) {
    Slam(attack, attack.Target, player.Position);
    if (_waves.CurrentWave() >= FirstWaveWithSecondShell) {
        const Vec2 lead = player.Position + 0.45f * player.Velocity;
        QueueMortar({.Target = _field.Map.ClampSpellTargetBeforeWall(attack.Origin, lead, MortarWallClearance),
                     .Radius = 0.9f * attack.Radius,
                     .Damage = 0.85f * attack.Damage,
                     .Remaining = 0.55f,
                     .Theme = attack.Theme});
    }
}

// One meteor lands at once and three follow after 0.42, 0.84 and 1.26 s. Their leads grow as well,
// to 0.28, 0.56 and 0.84 s of the champion's movement, plus a random shift of up to 2.5 m on each
// axis.
void EnemyAttackResolver::CallMeteors(const Attack& attack, PlayerMotion player) {
    constexpr float Scatter = 2.5f;
    Slam(attack, attack.Target, player.Position);
    for (const float turn : {1.0f, 2.0f, 3.0f}) {
        const Vec2 scatter{_random.Range(-Scatter, Scatter), _random.Range(-Scatter, Scatter)};
        const Vec2 lead = player.Position + player.Velocity * (0.28f * turn) + scatter;
        QueueMortar({.Target = _field.Map.ClampSpellTargetBeforeWall(attack.Origin, lead, MortarWallClearance),
                     .Radius = 0.92f * attack.Radius,
                     .Damage = 0.8f * attack.Damage,
                     .Remaining = 0.42f * turn,
                     .Theme = attack.Theme});
    }
}

// Each of the three darts carries the attack's whole hit effect; the damage is not shared among
// them.
void EnemyAttackResolver::FireDarts(const Attack& attack) {
    for (const float degrees : {-16.0f, 0.0f, 16.0f}) {
        Fire(attack, RotateDegrees(Unit(attack.Direction), degrees), SeekerDart);
    }
}

// The damage is dealt by the pool, not the globule: an attack of 50 leaves a pool of 12 per tick
// for 4 s.
void EnemyAttackResolver::SpitAcid(const Attack& attack) {
    Lob(attack.Origin, {.FlightDuration = 0.62f,
                        .ArcHeight = 3.2f,
                        .Radius = 0.58f,
                        .Pool = AcidPool(attack.Target, 2.7f, 0.24f * attack.Damage, 4.0f)});
}

void EnemyAttackResolver::SpitAcidBarrage(const Attack& attack) {
    const Vec2 aside = Perpendicular(Unit(attack.Direction)) * 4.4f;
    float turn = 0.0f;
    for (const Vec2 target : {attack.Target, attack.Target + aside, attack.Target - aside}) {
        const Vec2 landing = _field.Map.ClampSpellTargetBeforeWall(attack.Origin, target, 0.6f);
        // The postfix increment staggers the landings at 0.68, 0.82 and 0.96 s.
        Lob(attack.Origin, {.FlightDuration = 0.68f + 0.14f * turn++,
                            .ArcHeight = 4.5f,
                            .Radius = 0.68f,
                            .Pool = AcidPool(landing, 2.8f, 0.3f * attack.Damage, 4.5f)});
    }
}

// The shot names no kind, so it defaults to EnergyOrb. Ten orbs leave 36 degrees apart, and the
// ring ignores the attack's direction.
void EnemyAttackResolver::SpawnOrbRing(const Attack& attack, OrbRing ring) {
    constexpr int OrbCount = 10;
    const EnemyShot orb{.Speed = ring.Speed, .Radius = ring.Radius, .Lifetime = 3.0f};
    // The orbs carry none of the attack's crowd control.
    const auto hit = PlayerHitEffect::SimpleDamage(ring.DamageShare * attack.Damage);
    for (int index = 0; index < OrbCount; ++index) {
        const Vec2 outwards = UnitFromRadians(TwoPi * static_cast<float>(index) / OrbCount);
        _projectiles.SpawnProjectile(attack.Origin, outwards, orb, attack.Theme, hit);
    }
}

// Health is a share of the wave's: a share of 0.8 and a wave multiplier of 2 give a scale of 1.6.
// Damage takes the wave's multiplier in full. Three newcomers stand 120 degrees apart.
void EnemyAttackResolver::Summon(Vec2 origin, Summoning summoning) {
    const auto skitterer = Core::EnemyArchetypeDefinition::CreatePreset(Core::EnemyArchetypeId::VoidSkitterer);
    const Core::EnemyStrength strength{.HpScale = summoning.HpShare * _waves.ActiveSpec().HpMultiplier,
                                       .DamageScale = _waves.ActiveSpec().DamageMultiplier};
    for (int index = 0; index < summoning.Count; ++index) {
        const Vec2 outwards = UnitFromRadians(TwoPi * static_cast<float>(index) / static_cast<float>(summoning.Count));
        _sim.SpawnEnemy(skitterer, origin + outwards * summoning.Distance, strength);
    }
}

void EnemyAttackResolver::Fire(const Attack& attack, Vec2 direction, const EnemyShot& shot) {
    _projectiles.SpawnProjectile(attack.Origin, direction, shot, attack.Theme, attack.HitEffect);
}

// The warning lasts as long as the flight, so it runs out as the globule lands.
void EnemyAttackResolver::Lob(Vec2 origin, const EnemyLob& lob) {
    Telegraph(lob.Pool.Position, lob.Pool.Radius, lob.FlightDuration, lob.Pool.Theme);
    _projectiles.SpawnLobbedProjectile(origin, lob);
}

void EnemyAttackResolver::QueueMortar(const PendingDelayedMortar& mortar) {
    Telegraph(mortar.Target, mortar.Radius, mortar.Remaining, mortar.Theme);
    _delayedMortars.push_back(mortar);
}

void EnemyAttackResolver::Telegraph(Vec2 point, float radius, float seconds, EnemyVfxTheme theme) const {
    _host.OnEnemyTelegraphShape({.Origin = point, .Radius = radius, .Duration = seconds, .Theme = theme},
                                _field.Map.SampleHeight(point));
}

void EnemyAttackResolver::Impact(Vec2 point, float radius, EnemyVfxTheme theme) const {
    _host.OnMortarOrSlamImpact(_field.AboveGround(point), radius, theme);
}

// The last gate for hits dealt by this class: a champion whom a wall hides from the given point is
// not hit.
void EnemyAttackResolver::HitIfInSight(Vec2 from, const PlayerHitEffect& hit, Vec2 playerPos) const {
    if (_field.Map.HasLineOfSight(from, playerPos)) {
        _host.OnPlayerHitByEnemy(hit);
    }
}

void EnemyAttackResolver::HitIfWithin(Vec2 center, float radius, const PlayerHitEffect& hit, Vec2 playerPos) const {
    if (DistanceSquared(center, playerPos) <= Square(radius)) {
        HitIfInSight(center, hit, playerPos);
    }
}

} // namespace Tarnwick::Horde
