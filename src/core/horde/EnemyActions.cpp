/*
 * Runs timed attacks as a small state machine kept in the enemy's own action fields. Start fills
 * those fields, StepActiveAction then takes time off and hands over to the handler for the current
 * state, and the handler cancels the action when it ends. Several fields are shared between
 * actions and change meaning with the state, so Start has to run before the first step. Movement
 * goes through the map's wall tests, except for a leap in flight and the Baron's reappearance.
 */
#include "core/horde/EnemyActions.h"

#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Core {
namespace {

constexpr float ActionRevealSeconds = 0.5f;

namespace Dash {
constexpr float WallGap = 0.25f;
constexpr float Reach = 1.05f; ///< From the edge of the body.
constexpr float KnockbackSpeed = 11.0f;
constexpr float ImpactReach = 1.5f; ///< From the edge of the body.
constexpr float ImpactDamageFactor = 0.65f;
} // namespace Dash

namespace SecondDash {
// Multiplied by the enemy's FlankSign, so enemies with opposite signs swerve to opposite sides.
constexpr float SwerveDeg = -22.0f;
constexpr float Seconds = 0.24f;
// The real length is the dash speed times Seconds, so 6.8 m fits a speed of about 28 m/s. Change
// the two together.
constexpr float WarningLength = 6.8f;
constexpr float WarningWidth = 1.6f;
} // namespace SecondDash

namespace Leap {
// Keeps the progress division away from zero when a leap is given no duration.
constexpr float MinSeconds = 0.05f;
constexpr float Radius = 3.2f;
constexpr float DamageFactor = 1.1f;
constexpr float SlowSeconds = 1.2f;
constexpr float SlowFactor = 0.3f;
} // namespace Leap

namespace Channel {
constexpr float TickInterval = 0.22f;
// The tick timer starts here instead of at 0, so the first damage comes after 0.06 s and later
// ticks 0.22 s apart.
constexpr float HeadStart = 0.16f;
} // namespace Channel

namespace Beam {
constexpr float TurnDegPerSecond = 14.0f;
constexpr float PlayerRadius = 0.6f;
constexpr float SlowSeconds = 0.55f;
constexpr float SlowFactor = 0.25f;
} // namespace Beam

namespace Tunnel {
constexpr float Speed = 5.8f;
constexpr float WallGap = 0.15f;
constexpr float TremorInterval = 0.38f;
constexpr float TremorRadius = 2.1f;
// Longer than TremorInterval, so each warning is still showing when the next appears and the trail
// has no gaps.
constexpr float TremorSeconds = 0.42f;
constexpr float SurfaceDistance = 2.4f;
constexpr float Radius = 4.2f;
constexpr float DamageFactor = 1.15f;
constexpr float KnockUpSeconds = 0.45f;
} // namespace Tunnel

namespace Reburrow {
// Slightly smaller than the 4.6 m warning circle that BaronBehaviour shows, so the blow stays
// inside the marked ground.
constexpr float Radius = 4.5f;
constexpr float DamageFactor = 0.8f;
} // namespace Reburrow

Vec2 TurnTowards(Vec2 direction, Vec2 target, float maxDegrees) {
    // The cross and dot products give a signed angle from -180 to 180 degrees, so the turn takes
    // the shorter way round. The target need not be of unit length.
    const float degrees = Degrees(std::atan2(Cross(direction, target), Dot(direction, target)));
    return Normalize(RotateDegrees(direction, std::clamp(degrees, -maxDegrees, maxDegrees)));
}

/// Runs a channel's clock. True when a tick of damage is due.
bool TakeChannelTick(EnemySimAgent& agent, float dt) {
    agent.ActionTickTimer += dt;
    if (agent.ActionTickTimer < Channel::TickInterval) {
        return false;
    }
    // Subtracting keeps the surplus, so the tick rate does not drift with the frame rate: 0.21 +
    // 0.02 gives a tick and leaves 0.01. One call yields at most one tick.
    agent.ActionTickTimer -= Channel::TickInterval;
    return true;
}

// Called after the damage check, so a tick that falls due on the last step still lands.
void EndIfTimeIsUp(EnemySimAgent& agent) {
    if (agent.ActionRemaining <= 0.0f) {
        agent.CancelActiveAction();
    }
}

} // namespace

void EnemyActions::Start(EnemySimAgent& agent, EnemyAttackKind kind, const AttackAction& action, Vec2 playerPos) const {
    agent.ActionState = action.State;
    agent.ActiveActionKind = kind;
    agent.ActionRemaining = agent.ActionDuration = action.Seconds;
    agent.ActionStartPos = agent.Position;
    agent.ActionDir = agent.Facing;
    // Param is the speed of a dash, the length of a beam or the radius of a breath. Width is the
    // beam's width, or the breath's full opening in degrees.
    agent.ActionParam = action.Param;
    agent.ActionWidth = action.Width;

    switch (action.State) {
    case EnemyActionState::Dashing:
        // These may be left over from an earlier dash. A stale hit flag would make this one pass
        // through the champion.
        agent.ActionSubStep = 0;
        agent.ActionHitPlayer = false;
        agent.GloomRemaining = EnemySimAgent::GloomDuration;
        break;
    case EnemyActionState::Leaping:
        // The landing point comes from the wind-up, not from where the champion is now, so moving
        // away in time avoids the leap.
        agent.ActionTargetPos = agent.WindupTarget;
        agent.GloomRemaining = EnemySimAgent::GloomDuration;
        break;
    case EnemyActionState::ChannelingBeam: agent.ActionTickTimer = Channel::HeadStart; break;
    case EnemyActionState::ChannelingCone:
        agent.ActionTickTimer = Channel::HeadStart;
        _announce.EmitTelegraph(agent, {.Shape = EnemyTelegraphShape::Cone,
                                        .Origin = agent.Position,
                                        .Direction = agent.ActionDir,
                                        .Radius = action.Param,
                                        .ConeAngleDeg = action.Width,
                                        .Duration = action.Seconds,
                                        .Theme = EnemyVfxTheme::ChaosFire});
        break;
    case EnemyActionState::Burrowing:
        agent.ActionTargetPos = playerPos;
        agent.ActionTickTimer = 0.0f;
        agent.IsBurrowed = true;
        break;
    case EnemyActionState::None: break;
    }
}

void EnemyActions::StepActiveAction(EnemySimAgent& agent, const HordeFrame& frame) const {
    // Time comes off before the handler runs, so a handler that sees 0 or less is on the action's
    // last step.
    agent.ActionRemaining -= frame.Dt;
    agent.Reveal(ActionRevealSeconds);
    switch (agent.ActionState) {
    case EnemyActionState::Dashing: StepDash(agent, frame); break;
    case EnemyActionState::Leaping: StepLeap(agent, frame.PlayerPos); break;
    case EnemyActionState::ChannelingBeam: StepBeam(agent, frame); break;
    case EnemyActionState::ChannelingCone: StepBreath(agent, frame); break;
    case EnemyActionState::Burrowing:
        // Two different moves share this state: stationary enemies wait and reappear at a chosen
        // spot, others travel underground.
        if (agent.Def.IsStationary()) {
            StepReburrow(agent, frame.PlayerPos);
        } else {
            StepTunnel(agent, frame);
        }
        break;
    case EnemyActionState::None: break;
    }
}

void EnemyActions::StepDash(EnemySimAgent& agent, const HordeFrame& frame) const {
    const EnemyAttackKind kind = agent.ActiveActionKind;
    const bool ranFree = Advance(agent, agent.ActionDir * agent.ActionParam * frame.Dt, Dash::WallGap);
    agent.Facing = agent.ActionDir;

    // Tested after the move and at most once per dash; the flag stops a hit on each frame of
    // contact.
    if (!agent.ActionHitPlayer && Reaches(agent, frame.PlayerPos, agent.Def.Radius + Dash::Reach)) {
        agent.ActionHitPlayer = true;
        _announce.HitPlayer(
            agent, {.Damage = agent.ScaledAttackDamage(),
                    .CanTriggerPerfectDash = true,
                    .CcKind = kind == EnemyAttackKind::CorvessaCharge ? PlayerCcKind::Knockback : PlayerCcKind::None,
                    .KnockbackDir = agent.ActionDir,
                    .KnockbackSpeed = Dash::KnockbackSpeed});
    }
    // The dash goes on only while the way is clear and time remains. The hit above may have killed
    // the enemy, and then nothing further happens.
    if (!agent.Alive || (ranFree && agent.ActionRemaining > 0.0f)) {
        return;
    }
    // Only a first dash that ran its full time leads to a second. A wall ends the attack, and
    // sub-step 1 rules out a third.
    if (kind == EnemyAttackKind::DrevikDoubleDash && agent.ActionSubStep == 0 && ranFree) {
        StartSecondDash(agent, frame.PlayerPos);
        return;
    }
    agent.CancelActiveAction();
    // These charges end with a blow around the body, whether a wall or the clock stopped them.
    // With 100 scaled damage the charge hits for 100 and this blow carries 65.
    if (kind == EnemyAttackKind::CorvessaCharge || kind == EnemyAttackKind::BossCharge) {
        _announce.EmitAttackEvent(agent, kind, frame.PlayerPos, {.Radius = agent.Def.Radius + Dash::ImpactReach},
                                  PlayerHitEffect::SimpleDamage(agent.ScaledAttackDamage() * Dash::ImpactDamageFactor));
    }
}

void EnemyActions::StartSecondDash(EnemySimAgent& agent, Vec2 playerPos) const {
    const Vec2 towardsPlayer = DirectionOr(playerPos - agent.Position, 0.01f, agent.ActionDir);
    agent.ActionDir = RotateDegrees(towardsPlayer, SecondDash::SwerveDeg * agent.FlankSign);
    agent.ActionSubStep = 1;
    // Lets the second dash hit a champion whom the first already struck.
    agent.ActionHitPlayer = false;
    agent.ActionRemaining = agent.ActionDuration = SecondDash::Seconds;
    agent.GloomRemaining = EnemySimAgent::GloomDuration;
    _announce.EmitTelegraph(agent, {.Shape = EnemyTelegraphShape::Line,
                                    .Origin = agent.Position,
                                    .Direction = agent.ActionDir,
                                    .Length = SecondDash::WarningLength,
                                    .Width = SecondDash::WarningWidth,
                                    .Duration = SecondDash::Seconds,
                                    .Theme = agent.Def.Theme});
}

void EnemyActions::StepLeap(EnemySimAgent& agent, Vec2 playerPos) const {
    agent.Facing = agent.ActionDir;
    if (agent.ActionRemaining > 0.0f) {
        agent.LeapProgress = 1.0f - Clamp01(agent.ActionRemaining / std::max(agent.ActionDuration, Leap::MinSeconds));
        // The flight is a straight line that ignores obstacles; only the landing below is resolved
        // against them. With 0.15 s left of 0.6 s, progress is 0.75.
        agent.Position = Lerp(agent.ActionStartPos, agent.ActionTargetPos, agent.LeapProgress);
        return;
    }
    agent.Position = _map.ClampAndResolveObstacles(agent.ActionTargetPos, agent.Def.Radius);
    agent.CancelActiveAction();
    Erupt(agent, playerPos, Leap::Radius,
          {.Damage = agent.ScaledAttackDamage() * Leap::DamageFactor,
           .CanTriggerPerfectDash = true,
           .CcKind = PlayerCcKind::Slow,
           .CcDuration = Leap::SlowSeconds,
           .SlowFactor = Leap::SlowFactor});
}

void EnemyActions::StepBeam(EnemySimAgent& agent, const HordeFrame& frame) const {
    const Vec2 toPlayer = frame.PlayerPos - agent.Position;
    // Within about 0.3 m the direction to the champion is too unsteady to follow, so the beam
    // keeps its heading.
    if (LengthSquared(toPlayer) > 0.1f) {
        agent.ActionDir = TurnTowards(agent.ActionDir, toPlayer, Beam::TurnDegPerSecond * frame.Dt);
    }
    agent.Facing = agent.ActionDir;

    Vec2 end = agent.Position + agent.ActionDir * agent.ActionParam;
    if (const auto wall = _map.RaycastWall(agent.Position, end)) {
        end = wall->Position;
    }
    // Raised on each step, not only when damage is due, so listeners can follow the beam as it
    // turns.
    _announce.BeamTick(agent, end);

    const float hitDistance = agent.ActionWidth * 0.5f + Beam::PlayerRadius;
    // The clock must stay first in this condition. Placed after the distance test, it would stand
    // still while the champion is outside the beam.
    if (TakeChannelTick(agent, frame.Dt) &&
        DistancePointToSegmentSqr(frame.PlayerPos, agent.Position, end) <= Square(hitDistance) &&
        _map.HasLineOfSight(agent.Position, frame.PlayerPos)) {
        _announce.HitPlayer(agent, {.Damage = agent.ScaledAttackDamage() * BeamTickDamageFactor,
                                    .CanTriggerPerfectDash = true,
                                    .CcKind = PlayerCcKind::Slow,
                                    .CcDuration = Beam::SlowSeconds,
                                    .SlowFactor = Beam::SlowFactor});
    }
    EndIfTimeIsUp(agent);
}

void EnemyActions::StepBreath(EnemySimAgent& agent, const HordeFrame& frame) const {
    agent.Facing = agent.ActionDir;
    if (TakeChannelTick(agent, frame.Dt)) {
        const Vec2 toPlayer = frame.PlayerPos - agent.Position;
        const float distance = Length(toPlayer);
        // The distance check prevents a division by zero. A 60 degree opening reaches 30 degrees
        // to each side, so the dot product must be at least 0.866.
        const bool inCone = distance > 0.01f &&
                            Dot(toPlayer / distance, agent.ActionDir) >= std::cos(Radians(agent.ActionWidth * 0.5f));
        if (inCone && Reaches(agent, frame.PlayerPos, agent.ActionParam)) {
            _announce.HitPlayer(agent,
                                PlayerHitEffect::SimpleDamage(agent.ScaledAttackDamage() * BreathTickDamageFactor));
        }
    }
    EndIfTimeIsUp(agent);
}

void EnemyActions::StepTunnel(EnemySimAgent& agent, const HordeFrame& frame) const {
    agent.IsBurrowed = true;
    if (const Vec2 toPlayer = frame.PlayerPos - agent.Position; LengthSquared(toPlayer) > 0.3f) {
        agent.Facing = Normalize(toPlayer);
        Advance(agent, agent.Facing * Tunnel::Speed * frame.Dt, Tunnel::WallGap);
    }
    agent.ActionTickTimer += frame.Dt;
    if (agent.ActionTickTimer >= Tunnel::TremorInterval) {
        agent.ActionTickTimer = 0.0f;
        _announce.EmitTelegraph(agent, {.Origin = agent.Position,
                                        .Radius = Tunnel::TremorRadius,
                                        .Duration = Tunnel::TremorSeconds,
                                        .Theme = agent.Def.Theme});
    }
    // Surfaces when time runs out or the champion is within 2.4 m, well inside the 4.2 m blast.
    if (agent.ActionRemaining > 0.0f && Distance(frame.PlayerPos, agent.Position) > Tunnel::SurfaceDistance) {
        return;
    }
    agent.CancelActiveAction();
    agent.GloomRemaining = EnemySimAgent::GloomDuration;
    Erupt(agent, frame.PlayerPos, Tunnel::Radius,
          {.Damage = agent.ScaledAttackDamage() * Tunnel::DamageFactor,
           .CanTriggerPerfectDash = true,
           .CcKind = PlayerCcKind::KnockUp,
           .CcDuration = Tunnel::KnockUpSeconds});
}

void EnemyActions::StepReburrow(EnemySimAgent& agent, Vec2 playerPos) const {
    if (agent.ActionRemaining > 0.0f) {
        return;
    }
    agent.CancelActiveAction();
    // The body moves only now. This has to come before the facing and the event, which both read
    // the new position.
    agent.Position = agent.ActionTargetPos;
    agent.Facing = DirectionOr(playerPos - agent.Position, 0.01f, {0.0f, -1.0f});
    _announce.EmitAttackEvent(agent, agent.ActiveActionKind, agent.Position, {.Radius = Reburrow::Radius},
                              PlayerHitEffect::SimpleDamage(agent.ScaledAttackDamage() * Reburrow::DamageFactor));
}

bool EnemyActions::Advance(EnemySimAgent& agent, Vec2 offset, float wallGap) const {
    const Vec2 target = agent.Position + offset;
    const auto wall = _map.RaycastWall(agent.Position, target);
    // Only the centre is traced, so it is set back from the wall by the body's radius plus the
    // gap: radius 0.8 and gap 0.25 put it 1.05 m away.
    agent.Position = wall ? wall->Position + wall->Normal * (agent.Def.Radius + wallGap) : target;
    return !wall;
}

bool EnemyActions::Reaches(const EnemySimAgent& agent, Vec2 playerPos, float reach) const {
    return Distance(playerPos, agent.Position) <= reach && _map.HasLineOfSight(agent.Position, playerPos);
}

void EnemyActions::Erupt(const EnemySimAgent& agent, Vec2 playerPos, float radius,
                         const PlayerHitEffect& effect) const {
    // Callers cancel the action first, so the kind sent is whatever CancelActiveAction leaves in
    // the field. If this event kills the enemy, HitPlayer below does nothing.
    _announce.EmitAttackEvent(agent, agent.ActiveActionKind, agent.Position, {.Radius = radius}, effect);
    if (Reaches(agent, playerPos, radius)) {
        _announce.HitPlayer(agent, effect);
    }
}

} // namespace Tarnwick::Core
