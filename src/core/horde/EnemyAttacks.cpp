/*
 * Runs an attack in two halves joined by state on the agent. BeginEnemyAttack picks the kind,
 * fixes facing and aim, starts the clocks and sends the warning. StepWindup counts down on each
 * later step and, at zero, has ExecuteEnemyAttack start the action, leave the magma and raise the
 * strike that the profile asks for. PendingAttack and WindupTarget carry the choice from one half
 * to the other, so nothing should change them in between.
 */
#include "core/horde/EnemyAttacks.h"

#include "core/horde/EnemyActions.h"
#include "core/horde/HazardZones.h"
#include "core/horde/HordeUtility.h"
#include "core/horde/PatrolPlanner.h"
#include "core/world/ArenaMapData.h"

#include <algorithm>

namespace Tarnwick::Core {
namespace {

// A champion running at 5 units per second is led by 5 * 0.32 = 1.6 units; one standing still is
// aimed at directly.
constexpr float LeadSeconds = 0.32f;
constexpr float LobWallClearance = 0.55f;
constexpr float MaxLeapDistance = 11.0f;
constexpr float LeapWallClearance = 0.7f;

// Reads Facing and WindupTarget, so both must be set first. The duration is the full wind-up time,
// which fits only when the warning goes out as the wind-up begins.
EnemyTelegraphRequest DescribeWarning(const EnemySimAgent& agent, const AttackWarning& warning, AttackAim aim) {
    return {
        .Shape = warning.Shape,
        .Origin = aim == AttackAim::Champion ? agent.Position : agent.WindupTarget,
        .Direction = warning.Shape == EnemyTelegraphShape::Circle ? Vec2{} : agent.Facing,
        .Radius = warning.Area.Radius,
        .Length = warning.Area.Length,
        .Width = warning.Area.Width,
        .ConeAngleDeg = warning.Area.ConeAngleDeg,
        .Duration = agent.Def.WindupTime,
        .Theme = warning.Theme.value_or(agent.Def.Theme),
    };
}

// Lies around the attacker, not the champion. With 40 scaled damage each tick deals 10, every half
// second.
HazardZoneRequest MagmaPool(const EnemySimAgent& agent) {
    return {
        .Position = agent.Position,
        .Radius = 3.8f,
        .DamagePerTick = agent.ScaledAttackDamage() * 0.25f,
        .TickInterval = 0.5f,
        .SlowFactor = 0.15f,
        .Duration = 3.0f,
        .Theme = EnemyVfxTheme::ChaosFire,
    };
}

// playerPos is the position at release. A Champion strike therefore follows the champion through
// the wind-up, while an Aim strike stays where the wind-up locked it.
Vec2 TargetOf(const EnemySimAgent& agent, const AttackStrike& strike, Vec2 playerPos) {
    switch (strike.Target) {
    case StrikeTarget::Aim: return agent.WindupTarget;
    case StrikeTarget::Self: return agent.Position;
    case StrikeTarget::Ahead: return agent.Position + agent.Facing * strike.Area.Length;
    case StrikeTarget::Champion: break;
    }
    return playerPos;
}

AttackArea AreaOf(const EnemySimAgent& agent, const AttackStrike& strike) {
    AttackArea area = strike.Area;
    area.Radius += strike.FromBodyEdge ? agent.Def.Radius : 0.0f;
    return area;
}

PlayerHitEffect EffectOf(const EnemySimAgent& agent, const AttackStrike& strike, Vec2 playerPos) {
    auto effect = PlayerHitEffect::SimpleDamage(agent.ScaledAttackDamage() * strike.DamageFactor);
    effect.CcKind = strike.CcKind;
    effect.CcDuration = strike.CcDuration;
    if (strike.KnockbackSpeed > 0.0f) {
        const bool outwards = strike.Target == StrikeTarget::Self;
        // A push from a Self strike points from the attacker to the champion. When the two stand
        // almost on one spot that direction means nothing, so the facing is the fallback.
        effect.KnockbackDir = outwards ? DirectionOr(playerPos - agent.Position, 0.01f, agent.Facing) : agent.Facing;
        effect.KnockbackSpeed = strike.KnockbackSpeed;
    }
    if (strike.CcKind == PlayerCcKind::Fear) {
        effect.FearSourcePos = agent.Position;
    }
    return effect;
}

} // namespace

// The order matters: a Landing aim is measured along the new Facing, and the warning is drawn from
// both Facing and WindupTarget.
void EnemyAttacks::BeginEnemyAttack(EnemySimAgent& agent, const HordeFrame& frame) {
    const EnemyAttackProfile& profile = EnemyAttackProfile::Of(SelectAttackKind(agent));
    agent.PendingAttack = profile.Kind;
    agent.Facing = DirectionOr(frame.PlayerPos - agent.Position, 0.001f, agent.Facing);
    agent.WindupTarget = TakeAim(agent, profile.Aim, frame);
    agent.WindupRemaining = agent.Def.WindupTime;
    // Charged at the start, so a wind-up that is given up still costs its cooldown.
    agent.AttackCdRemaining = agent.Def.AttackCooldown;
    agent.Reveal(agent.Def.WindupTime + EnemySimAgent::CombatRevealDuration);

    if (profile.Warning) {
        _announce.EmitTelegraph(agent, DescribeWarning(agent, *profile.Warning, profile.Aim));
    }
    _announce.ActionStarted(agent, profile.Kind);
}

void EnemyAttacks::StepWindup(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing) {
    if (!agent.Def.IsBossTier() && !_patrols.Perceives(agent.Position, frame, bearing)) {
        // Clearing the wind-up without executing drops the attack, and EnemyBehaviour no longer
        // sends the agent here on its next step.
        agent.WindupRemaining = 0.0f;
        agent.IsStealthPatrolling = true;
        agent.PatrolTarget = _patrols.PickPatrolTarget(agent.Position);
        return;
    }
    CountDown(agent.WindupRemaining, frame.Dt);
    if (agent.WindupRemaining <= 0.0f) {
        ExecuteEnemyAttack(agent, frame.PlayerPos);
    }
}

Vec2 EnemyAttacks::TakeAim(const EnemySimAgent& agent, AttackAim aim, const HordeFrame& frame) const {
    switch (aim) {
    case AttackAim::Lead:
        return _map.ClampSpellTargetBeforeWall(agent.Position, frame.PlayerPos + frame.PlayerVel * LeadSeconds,
                                               LobWallClearance);
    case AttackAim::Landing: {
        // Never leaps past the champion: at a distance of 6 it aims 6 ahead, at 15 it stops at 11.
        // The wall clamp may shorten either.
        const float distance = std::min(Distance(frame.PlayerPos, agent.Position), MaxLeapDistance);
        return _map.ClampSpellTargetBeforeWall(agent.Position, agent.Position + agent.Facing * distance,
                                               LeapWallClearance);
    }
    case AttackAim::Champion: break;
    }
    return frame.PlayerPos;
}

void EnemyAttacks::ExecuteEnemyAttack(EnemySimAgent& agent, Vec2 playerPos) {
    const EnemyAttackProfile& profile = EnemyAttackProfile::Of(agent.PendingAttack);
    agent.Reveal(EnemySimAgent::CombatRevealDuration);
    // The attack keeps to the aim it warned of: that is what lets the champion dodge it.
    agent.Facing = DirectionOr(agent.WindupTarget - agent.Position, 0.01f, agent.Facing);

    // An action and a strike do not exclude each other: a SkitterDash row has only the action,
    // while OthMarrekBeam starts its channel and raises a strike in the same call.
    if (profile.Action.State != EnemyActionState::None) {
        _actions.Start(agent, profile.Kind, profile.Action, playerPos);
    }
    if (profile.LeavesMagma) {
        _hazards.Spawn(MagmaPool(agent));
    }
    if (const auto& strike = profile.Strike) {
        // Raised last, because handlers may answer with damage that kills the attacker; nothing
        // here uses the agent afterwards.
        _announce.EmitAttackEvent(agent, profile.Kind, TargetOf(agent, *strike, playerPos), AreaOf(agent, *strike),
                                  EffectOf(agent, *strike, playerPos));
    }
}

} // namespace Tarnwick::Core
