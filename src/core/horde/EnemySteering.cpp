/*
 * Decides where one enemy walks in a step and moves it there. An enemy that perceives the champion
 * pursues him; any other searches between patrol points. Pursuit attacks or holds ground if it
 * can, and otherwise takes a heading from the flow field, the steering style or the patrol target.
 * Both paths blend in a push away from overlapping neighbours and end in StepTowards, which stops
 * the walk at the champion's body. What must last between steps, such as mode, patrol target,
 * pause and stuck timer, is kept in the agent.
 */
#include "core/horde/EnemySteering.h"

#include "core/horde/EnemyAttacks.h"
#include "core/horde/EnemyStore.h"
#include "core/horde/FlowFieldKeeper.h"
#include "core/horde/HordeUtility.h"
#include "core/horde/PatrolPlanner.h"
#include "core/world/ArenaMapData.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Core {
namespace {

constexpr float NeighborRangeInRadii = 2.4f;
constexpr float MaxSeparation = 1.25f;
constexpr float SeparationWeight = 1.15f;

namespace Roam {
constexpr float SpeedFactor = 0.62f;
constexpr float ArrivalDistance = 2.5f;
constexpr float AlertDistance = 34.0f;
constexpr float MaxSeconds = 8.0f;
/// With fewer enemies left than this nobody roams, so that the champion never has to go looking for the last ones.
constexpr int MinWaveRemaining = 13;
} // namespace Roam

namespace Hunt {
/// Nearer than this, and in sight, an enemy leaves the flow field for its own style of approach.
constexpr float TacticalDistance = 15.0f;
constexpr float FlowFlankDeg = 11.0f;
constexpr float KiteDistance = 6.0f;
constexpr float KiteSpeedFactor = 0.78f;
constexpr float HoldShareOfRange = 0.85f;
constexpr float FlankDeg = 36.0f;
constexpr float MinFlankDistance = 6.2f;
constexpr float MaxFlankDistance = 15.5f;
} // namespace Hunt

namespace Slot {
constexpr float RushDistance = 3.2f;
constexpr float ShareOfRange = 0.95f;
constexpr float MinRingRadius = 1.8f;
constexpr float ArrivalDistance = 0.5f;
constexpr float FlankDeg = 12.0f;
} // namespace Slot

namespace Stuck {
constexpr float CheckInterval = 1.8f;
constexpr float MinProgress = 0.6f;
constexpr float SlotShift = 0.9f;
} // namespace Stuck

namespace Search {
constexpr float SpeedFactor = 0.44f;
constexpr float ArrivalDistanceSquared = 3.5f;
constexpr float MaxSeparation = 0.9f;
constexpr float SeparationWeight = 0.65f;
} // namespace Search

/// A sum of urges at unit length. Urges that all but cancel out are left as they are.
Vec2 Blend(Vec2 sum) {
    return DirectionOr(sum, 0.001f, sum);
}

// Kiting lasts only while the champion is nearer than 6; farther out the same enemy approaches and
// attacks like others.
bool IsKiting(const EnemySimAgent& agent, const PlayerBearing& bearing) {
    return agent.Def.Steering == EnemySteeringStyle::RangedKite && bearing.Distance < Hunt::KiteDistance;
}

bool HoldsGround(const EnemySimAgent& agent, const PlayerBearing& bearing) {
    return agent.Def.Steering == EnemySteeringStyle::ArtilleryHold &&
           bearing.Distance <= Hunt::HoldShareOfRange * agent.Def.AttackRange;
}

void TickRoaming(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing) {
    agent.RoamElapsed += frame.Dt;
    // Any one of these ends roaming: the champion close by, time run out, few enemies left, or the
    // enemy revealed. Nothing in the steering turns a hunter back into a roamer.
    if (bearing.Distance <= Roam::AlertDistance || agent.RoamElapsed >= Roam::MaxSeconds ||
        frame.WaveRemainingCount < Roam::MinWaveRemaining || agent.RevealRemaining > 0.0f) {
        agent.MacroMode = EnemyMacroMode::Hunt;
    }
}

/// True when the enemy has got nowhere since the last check; it then tries the other flank and another slot.
bool TickStuckCheck(EnemySimAgent& agent, float dt) {
    agent.StuckTimer += dt;
    if (agent.StuckTimer < Stuck::CheckInterval) {
        return false;
    }
    // Only the straight distance between the two checks counts, so an enemy circling back to where
    // it was is stuck too.
    const bool stuck = Distance(agent.Position, agent.StuckCheckPos) < Stuck::MinProgress;
    if (stuck) {
        agent.FlankSign = -agent.FlankSign;
        agent.SurroundSlotAngle += Stuck::SlotShift;
    }
    agent.StuckTimer = 0.0f;
    agent.StuckCheckPos = agent.Position;
    return stuck;
}

/// Where a step of an enemy's own choosing ends: it may walk up to the champion's body, `touching` from his centre,
/// but not into or through it. One already closer, shoved or leapt there, is not drawn out; it may only sidle.
Vec2 StopAtPlayerBody(Vec2 from, Vec2 move, Vec2 playerPos, float touching) {
    const Vec2 offset = from - playerPos;
    // Negative when the step leads towards the champion. That also proves the step is not zero,
    // which the division by its squared length further down relies on.
    const float closing = Dot(offset, move);
    const float distanceSquared = LengthSquared(offset);
    // From his very centre every way leads out.
    if (closing >= 0.0f || distanceSquared < 1e-12f) {
        return from + move;
    }
    if (distanceSquared <= Square(touching)) {
        // Takes out the part of the step that leads inwards and keeps the sideways part. With the
        // champion at (0, 0), an enemy at (1, 0) and a step of (-1, 1), it ends at (1, 1).
        return from + move - offset * (closing / distanceSquared);
    }
    // The first moment of the step at which the two bodies would meet, if they meet within it.
    const float moveSquared = LengthSquared(move);
    // Solves for the fraction of the step at which the distance equals `touching`. From 3 away
    // with a step of 4 straight at him and a touching distance of 1, this is 144 - 16 * 8 = 16,
    // and the meeting comes at (12 - 4) / 16 = 0.5, so the enemy walks 2 and stops 1 from his
    // centre.
    const float discriminant = Square(closing) - moveSquared * (distanceSquared - Square(touching));
    // The line of the step misses his body or merely grazes it, so nothing shortens the step.
    if (discriminant <= 0.0f) {
        return from + move;
    }
    const float meeting = (-closing - std::sqrt(discriminant)) / moveSquared;
    // A meeting beyond 1 lies past the end of this step, which is then taken in full.
    return from + move * std::min(meeting, 1.0f);
}

void StepTowards(EnemySimAgent& agent, Vec2 move, Vec2 playerPos) {
    agent.Position = StopAtPlayerBody(agent.Position, move, playerPos, HordeFrame::PlayerBodyRadius + agent.Def.Radius);
}

} // namespace

void EnemySteering::Step(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing, float speed) {
    if (_patrols.Perceives(agent.Position, frame, bearing)) {
        Pursue(agent, frame, bearing, speed);
    } else {
        SearchForPlayer(agent, frame.Dt, speed, frame.PlayerPos);
    }
}

void EnemySteering::Pursue(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing, float speed) {
    agent.IsStealthPatrolling = false;
    if (agent.MacroMode == EnemyMacroMode::Roam) {
        TickRoaming(agent, frame, bearing);
    }
    // Read after the roaming tick, which may just have switched the mode, so an alerted enemy can
    // attack in the same step.
    const bool hunting = agent.MacroMode == EnemyMacroMode::Hunt;
    const bool inSight = _map.HasLineOfSight(agent.Position, frame.PlayerPos);
    // A kiting enemy backs away first, even if its attack is ready.
    if (hunting && inSight && !IsKiting(agent, bearing) && EnemyAttacks::IsReady(agent, bearing)) {
        _attacks.BeginEnemyAttack(agent, frame);
        return;
    }
    if (hunting && inSight && HoldsGround(agent, bearing)) {
        agent.StuckTimer += frame.Dt;
        agent.Facing = bearing.Direction;
        return;
    }

    Heading heading = hunting ? HuntHeading(agent, frame.PlayerPos, bearing, inSight) : RoamHeading(agent, bearing);
    // The stuck check has to come first in this condition: it advances the timer, and with the
    // operands swapped it would stand still whenever there is no flow field. A stuck enemy follows
    // the bare flow for this one step; the new flank and slot take effect from the next.
    if (TickStuckCheck(agent, frame.Dt) && _flow.Field()) {
        heading.Direction = _flow.Field()->SampleDirection(agent.Position, frame.PlayerPos);
    }
    // The push can reach 1.25 * 1.15, about 1.44, and so outweigh the heading of length 1 in a
    // dense crowd. Blending brings the sum back to unit length, so crowding changes the direction
    // but not the pace.
    const Vec2 move = Blend(heading.Direction + ComputeNeighborSeparation(agent, MaxSeparation) * SeparationWeight);
    // In sight of the champion the enemy keeps looking at him even while it backs off or moves
    // sideways. Otherwise it looks where it goes, and a step close to zero leaves the old facing
    // alone.
    if (inSight) {
        agent.Facing = bearing.Direction;
    } else if (LengthSquared(move) > 0.001f) {
        agent.Facing = move;
    }
    StepTowards(agent, move * speed * heading.SpeedFactor * frame.Dt, frame.PlayerPos);
}

void EnemySteering::SearchForPlayer(EnemySimAgent& agent, float dt, float speed, Vec2 playerPos) {
    // Runs once each time the champion is lost, because Pursue clears the flag. Resetting the
    // pause keeps one left over from an earlier search from delaying this one.
    if (!agent.IsStealthPatrolling) {
        agent.IsStealthPatrolling = true;
        agent.StealthPatrolPauseRemaining = 0.0f;
        agent.PatrolTarget = _patrols.PickPatrolTarget(agent.Position);
    }
    if (agent.StealthPatrolPauseRemaining > 0.0f) {
        CountDown(agent.StealthPatrolPauseRemaining, dt);
        // The new target is chosen as the pause runs out, but the enemy only sets off on its next
        // step.
        if (agent.StealthPatrolPauseRemaining <= 0.0f) {
            agent.PatrolTarget = _patrols.PickPatrolTarget(agent.Position);
        }
        return;
    }
    const Vec2 toTarget = agent.PatrolTarget - agent.Position;
    // The limit is a squared distance, so arrival means within about 1.87. A target that a wall
    // hides counts as reached too, so the enemy pauses and picks another instead of pushing
    // against the wall.
    if (LengthSquared(toTarget) < Search::ArrivalDistanceSquared ||
        !_map.HasLineOfSight(agent.Position, agent.PatrolTarget)) {
        agent.StealthPatrolPauseRemaining = _patrols.PickPauseSeconds();
        return;
    }
    const Vec2 separation = ComputeNeighborSeparation(agent, Search::MaxSeparation);
    agent.Facing = Blend(Normalize(toTarget) + separation * Search::SeparationWeight);
    StepTowards(agent, agent.Facing * speed * Search::SpeedFactor * dt, playerPos);
}

EnemySteering::Heading EnemySteering::RoamHeading(EnemySimAgent& agent, const PlayerBearing& bearing) {
    // Unlike a searching enemy, a roaming one goes straight on to its next target without a pause.
    if (Distance(agent.PatrolTarget, agent.Position) < Roam::ArrivalDistance ||
        !_map.HasLineOfSight(agent.Position, agent.PatrolTarget)) {
        agent.PatrolTarget = _patrols.PickPatrolTarget(agent.Position);
    }
    return {.Direction = DirectionOr(agent.PatrolTarget - agent.Position, 0.01f, bearing.Direction),
            .SpeedFactor = Roam::SpeedFactor};
}

EnemySteering::Heading EnemySteering::HuntHeading(const EnemySimAgent& agent, Vec2 playerPos,
                                                  const PlayerBearing& bearing, bool inSight) const {
    const QuarnFlowField* flow = _flow.Field();
    // The flow field leads around walls, so it serves enemies that are far off or out of sight.
    // Turning it by 11 degrees to either side splits a crowd into two streams. Without a field
    // even a hidden enemy falls back on its own style.
    if (flow && (!inSight || bearing.Distance > Hunt::TacticalDistance)) {
        return {.Direction = RotateDegrees(flow->SampleDirection(agent.Position, playerPos),
                                           agent.FlankSign * Hunt::FlowFlankDeg)};
    }
    return {.Direction = ComputeTacticalSurroundDir(agent, playerPos, bearing),
            .SpeedFactor = inSight && IsKiting(agent, bearing) ? Hunt::KiteSpeedFactor : 1.0f};
}

Vec2 EnemySteering::ComputeTacticalSurroundDir(const EnemySimAgent& agent, Vec2 playerPos,
                                               const PlayerBearing& bearing) const {
    switch (agent.Def.Steering) {
    case EnemySteeringStyle::DirectSurround:
    case EnemySteeringStyle::SlowJuggernaut: return DirectionToSlot(agent, playerPos, bearing);
    case EnemySteeringStyle::RangedKite: return IsKiting(agent, bearing) ? -bearing.Direction : bearing.Direction;
    case EnemySteeringStyle::FastFlank:
    case EnemySteeringStyle::PounceHunter:
        // Flankers curve in at 36 degrees within this band and go straight at the champion outside
        // it. As the flow field takes over beyond 15, the upper bound matters only when there is
        // no field.
        if (bearing.Distance >= Hunt::MinFlankDistance && bearing.Distance <= Hunt::MaxFlankDistance) {
            return RotateDegrees(bearing.Direction, agent.FlankSign * Hunt::FlankDeg);
        }
        break;
    case EnemySteeringStyle::ArtilleryHold:
    case EnemySteeringStyle::StationaryBurrower: break;
    }
    return bearing.Direction;
}

Vec2 EnemySteering::DirectionToSlot(const EnemySimAgent& agent, Vec2 playerPos, const PlayerBearing& bearing) const {
    // This close, circling to a slot would only delay the attack, so the enemy goes straight in.
    if (bearing.Distance <= Slot::RushDistance) {
        return bearing.Direction;
    }
    // An attack range of 4 puts the ring at 3.8, just inside reach. A range of 1 gives 0.95, which
    // the minimum raises to 1.8.
    const float ringRadius = std::max(Slot::ShareOfRange * agent.Def.AttackRange, Slot::MinRingRadius);
    const Vec2 slot = playerPos + UnitFromRadians(agent.SurroundSlotAngle) * ringRadius;
    const Vec2 toSlot = slot - agent.Position;
    // An enemy at its slot closes in on the champion. A slot that he has no clear line to lies
    // behind a wall and is given up for the direct way.
    if (LengthSquared(toSlot) <= Square(Slot::ArrivalDistance) || !_map.HasLineOfSight(playerPos, slot)) {
        return bearing.Direction;
    }
    return RotateDegrees(Normalize(toSlot), agent.FlankSign * Slot::FlankDeg);
}

Vec2 EnemySteering::ComputeNeighborSeparation(const EnemySimAgent& agent, float maxLength) const {
    Vec2 push{};
    for (const EnemySimAgent* other : _store.Near(agent.Position, NeighborRangeInRadii * agent.Def.Radius)) {
        const Vec2 away = agent.Position - other->Position;
        const float distanceSquared = LengthSquared(away);
        const float touching = agent.Def.Radius + other->Def.Radius;
        // The lower bound also leaves out the enemy itself.
        if (other->Alive && distanceSquared > 0.0001f && distanceSquared < Square(touching)) {
            const float distance = std::sqrt(distanceSquared);
            // The push grows with the overlap: radii of 0.5 and 0.7 at a distance of 0.9 give 0.3.
            // Several neighbours add up, or cancel out when they stand on opposite sides, and the
            // total is capped at the end.
            push += away / distance * (touching - distance);
        }
    }
    return ClampLength(push, maxLength);
}

} // namespace Tarnwick::Core
