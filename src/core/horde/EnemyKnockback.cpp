/*
 * Carries enemies along their knockback, pulls them towards a point and turns hard contact with a
 * wall into a slam. Slide opens an enemy's step and hands its starting speed and any wall it met
 * to Settle, which closes the step. A slam stuns and bounces the enemy at once, but its event and
 * damage wait in a queue until ApplyWallSlams runs.
 */
#include "core/horde/EnemyKnockback.h"

#include "core/horde/EnemyDamage.h"
#include "core/horde/EnemyStore.h"
#include "core/horde/HordeEvents.h"
#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

#include <algorithm>

namespace Tarnwick::Core {
namespace {

constexpr float MinSlideSpeed = 0.05f;
constexpr float SlideDeceleration = 26.0f;
constexpr float WallGap = 0.12f;
constexpr float BounceSpeed = 4.5f;
constexpr float MinSlamDamageMultiplier = 0.5f;
constexpr std::size_t ExpectedSlams = 16;

constexpr float MinPullDistance = 0.6f;
constexpr float PullStopDistance = 0.5f;
constexpr float PullResistanceShare = 0.65f;

struct SlamSeverity {
    float StunSeconds;
    float ShareOfMaxHp;
    float FlatDamage;
};

constexpr SlamSeverity BossSlam{.StunSeconds = 0.35f, .ShareOfMaxHp = 0.035f, .FlatDamage = 60.0f};
constexpr SlamSeverity MiniBossSlam{.StunSeconds = 0.5f, .ShareOfMaxHp = 0.08f, .FlatDamage = 40.0f};
constexpr SlamSeverity CommonSlam{.StunSeconds = 0.65f, .ShareOfMaxHp = 0.18f, .FlatDamage = 25.0f};

SlamSeverity SeverityFor(const EnemyArchetypeDefinition& def) {
    if (def.IsBoss) {
        return BossSlam;
    }
    return def.IsMiniBoss ? MiniBossSlam : CommonSlam;
}

} // namespace

EnemyKnockback::EnemyKnockback(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, EnemyDamage& damage)
    : _map(map), _events(events), _store(store), _damage(damage) {
    _slams.reserve(ExpectedSlams);
}

KnockbackSlide EnemyKnockback::Slide(EnemySimAgent& agent, float dt) const {
    KnockbackSlide slide{.Speed = Length(agent.KnockbackVel)};
    if (slide.Speed <= MinSlideSpeed) {
        return slide;
    }
    Vec2 target = agent.Position + agent.KnockbackVel * dt;
    // The ray follows the enemy's centre, so the end point is set back by its radius and a small
    // gap. Without the ray a fast slide could jump a thin wall within one step.
    if (const auto wall = _map.RaycastWall(agent.Position, target)) {
        target = wall->Position + wall->Normal * (agent.Def.Radius + WallGap);
        slide.WallNormal = wall->Normal;
    }
    agent.Position = target;
    agent.KnockbackVel = MoveTowards(agent.KnockbackVel, Vec2{}, SlideDeceleration * dt);
    return slide;
}

void EnemyKnockback::Settle(EnemySimAgent& agent, const KnockbackSlide& slide) {
    const auto resolved = _map.ClampAndResolveWithContact(agent.Position, agent.Def.Radius);
    agent.Position = resolved.Position;
    // Slide has already set the enemy clear of the wall it met, so resolving may find no contact;
    // the normal it remembered then stands in.
    const std::optional<Vec2> wallNormal = resolved.HitWall ? resolved.WallNormal : slide.WallNormal;
    // The speed is the one from before this step's deceleration, so a hit at the threshold still
    // counts.
    if (wallNormal && slide.Speed >= WallSlamMinKnockbackSpeed && agent.WallSlamCooldown <= 0.0f) {
        Slam(agent, *wallNormal);
    }
}

void EnemyKnockback::ApplyWallSlams() {
    // Each slam is taken off the queue before its event and damage go out, so one queued by a
    // handler is dealt within this same call.
    while (const std::optional<PendingWallSlam> slam = TakeFront(_slams)) {
        _events.OnWallSlam.Raise(slam->Pos, slam->Normal, slam->EnemyId, slam->Damage);
        _damage.Single(slam->EnemyId,
                       {.Damage = slam->Damage, .IsTrueDamage = true, .KnockbackOrigin = slam->Pos - slam->Normal});
    }
}

void EnemyKnockback::PullTowards(Vec2 center, float radius, float pullStep) {
    for (EnemySimAgent* agent : _store.Near(center, radius)) {
        const EnemyArchetypeDefinition& def = agent->Def;
        const Vec2 offset = center - agent->Position;
        const float distance = Length(offset);
        if (!agent->Alive || def.IsBoss || def.IsStationary() || distance <= MinPullDistance ||
            !_map.HasLineOfSight(center, agent->Position)) {
            continue;
        }
        // Even full resistance leaves 35% of the pull: a pull step of 0.4 becomes 0.14. The second
        // bound stops the enemy 0.5 short of the centre, so it is not dragged across and back.
        const float step =
            std::min((1.0f - PullResistanceShare * def.KnockbackResistance) * pullStep, distance - PullStopDistance);
        agent->Position = _map.ClampAndResolveObstacles(agent->Position + offset / distance * step, def.Radius);
    }
}

void EnemyKnockback::Slam(EnemySimAgent& agent, Vec2 wallNormal) {
    const SlamSeverity severity = SeverityFor(agent.Def);
    agent.WallSlamCooldown = WallSlamCooldownDuration;
    agent.StunRemaining = std::max(agent.StunRemaining, severity.StunSeconds + _slamBonusStun);
    agent.Interrupt();
    // The bounce replaces the knockback, and at 4.5 it is below the slam threshold of 5.5, so it
    // cannot cause another slam by itself.
    agent.KnockbackVel = wallNormal * BounceSpeed;
    // A common enemy with 100 maximum health takes 100 * 0.18 + 25 = 43. A multiplier below 0.5
    // counts as 0.5, which gives 21.5.
    const float damage = (agent.MaxHp * severity.ShareOfMaxHp + severity.FlatDamage) *
                         std::max(_slamDamageMultiplier, MinSlamDamageMultiplier);
    _slams.push_back({.EnemyId = agent.Id, .Pos = agent.Position, .Normal = wallNormal, .Damage = damage});
}

} // namespace Tarnwick::Core
