/*
 * Drives an enemy that stands still, attacks whatever comes into reach, and burrows to a new place
 * when the champion stays too far away. Each step either gathers impatience or tries an attack,
 * never both. Burrowing only fills in the action fields and picks the exit; EnemyActions then runs
 * the clock and moves the body when time is up.
 */
#include "core/horde/BaronBehaviour.h"

#include "core/horde/EnemyAttacks.h"
#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace Tarnwick::Core {
namespace {

constexpr float OutOfReachDistance = 34.0f;
constexpr float PatienceSeconds = 2.5f;
// Serves as both the length of the action and the length of the warning, so the warning ends as
// the Baron surfaces.
constexpr float BurrowSeconds = 0.85f;
constexpr float WarningRadius = 4.6f;

constexpr float FountainMargin = 3.0f;
constexpr float IdealDistance = 16.5f;
constexpr float MinDistance = 8.0f;
// Less than OutOfReachDistance (27 against 34), so a spot found on a ring puts the champion back
// within reach.
constexpr float MaxDistance = 27.0f;
// Tried in this order. The first ring with a usable spot wins, even if a later one has a spot
// closer to the ideal distance.
constexpr std::array RingDistances{IdealDistance, 12.0f, 22.0f};
constexpr int SpotsPerRing = 16;
constexpr std::array InwardOffsets{12.0f, 18.0f, 24.0f, 30.0f, 36.0f, 42.0f, 48.0f};

float FountainSafeRadius(const ArenaMapData& map, float radius) {
    return map.FountainRadius + radius + FountainMargin;
}

bool IsValidBaronSpot(const ArenaMapData& map, Vec2 spot, float radius) {
    if (DistanceSquared(spot, map.FountainCenter) < Square(FountainSafeRadius(map, radius))) {
        return false;
    }
    return !map.NavGrid.IsValid() || map.NavGrid.IsWalkableAt(spot);
}

std::optional<Vec2> BestSpotOnRing(const ArenaMapData& map, Vec2 playerPos, float ringDistance, float radius) {
    std::optional<Vec2> best;
    float bestError = std::numeric_limits<float>::max();
    for (int index = 0; index < SpotsPerRing; ++index) {
        const float angle = static_cast<float>(index) / SpotsPerRing * TwoPi;
        // Sixteen directions, 22.5 degrees apart. Resolving can shift a spot off its ring, so the
        // distance is measured again below and judged against the ideal, not against ringDistance.
        const Vec2 spot = map.ResolveNearestWalkable(playerPos + UnitFromRadians(angle) * ringDistance, radius);
        const float distance = Distance(spot, playerPos);
        const float error = std::abs(distance - IdealDistance);
        if (distance >= MinDistance && distance <= MaxDistance && error < bestError &&
            IsValidBaronSpot(map, spot, radius)) {
            best = spot;
            bestError = error;
        }
    }
    return best;
}

/// For a cornered champion: the first spot on the way to the middle of the map.
std::optional<Vec2> FirstSpotInwards(const ArenaMapData& map, Vec2 playerPos, float radius) {
    const bool inFountain = map.IsInFountain(playerPos);
    const Vec2 anchor = inFountain ? map.FountainCenter : playerPos;
    // The middle of the map is the origin, so the way inwards is the negated anchor. An anchor on
    // the origin itself has no direction and takes the diagonal.
    const Vec2 inwards = DirectionOr(-anchor, 0.01f, Normalize(Vec2{1.0f, 1.0f}));
    for (const float offset : InwardOffsets) {
        // From inside the fountain the search starts at its safe edge and uses half steps: 6 m
        // beyond the edge first, 24 m last.
        const float distance = inFountain ? FountainSafeRadius(map, radius) + offset * 0.5f : offset;
        const Vec2 spot = map.ResolveNearestWalkable(anchor + inwards * distance, radius);
        if (IsValidBaronSpot(map, spot, radius)) {
            return spot;
        }
    }
    return std::nullopt;
}

} // namespace

void BaronBehaviour::Step(EnemySimAgent& baron, const HordeFrame& frame, const PlayerBearing& bearing) {
    baron.Facing = bearing.Direction;
    if (bearing.Distance > OutOfReachDistance) {
        baron.BurrowFleeTimer += frame.Dt;
        if (baron.BurrowFleeTimer >= PatienceSeconds) {
            baron.BurrowFleeTimer = 0.0f;
            StartBaronReburrow(baron, frame.PlayerPos);
        }
        return;
    }
    // Time within reach is counted off the timer instead of clearing it, so stepping briefly into
    // reach does not restore full patience.
    CountDown(baron.BurrowFleeTimer, frame.Dt);
    if (EnemyAttacks::IsReady(baron, bearing) && _map.HasLineOfSight(baron.Position, frame.PlayerPos)) {
        _attacks.BeginEnemyAttack(baron, frame);
    }
}

void BaronBehaviour::StartBaronReburrow(EnemySimAgent& baron, Vec2 playerPos) const {
    baron.ActionState = EnemyActionState::Burrowing;
    baron.ActiveActionKind = EnemyAttackKind::BaronTentacleSlam;
    baron.ActionRemaining = baron.ActionDuration = BurrowSeconds;
    baron.ActionStartPos = baron.Position;
    // The exit is fixed now, not when the Baron surfaces, which gives the champion 0.85 s to walk
    // out of the marked circle.
    baron.ActionTargetPos = PickSafeBaronEmergencePos(_map, playerPos, baron.Def.Radius);
    baron.IsBurrowed = true;
    _announce.EmitTelegraph(baron, {.Origin = baron.ActionTargetPos,
                                    .Radius = WarningRadius,
                                    .Duration = BurrowSeconds,
                                    .Theme = baron.Def.Theme});
    _announce.ActionStarted(baron, baron.ActiveActionKind);
}

Vec2 PickSafeBaronEmergencePos(const ArenaMapData& map, Vec2 playerPos, float radius) {
    for (const float ringDistance : RingDistances) {
        if (const std::optional<Vec2> spot = BestSpotOnRing(map, playerPos, ringDistance, radius)) {
            return *spot;
        }
    }
    const std::optional<Vec2> spot = FirstSpotInwards(map, playerPos, radius);
    // With no valid spot anywhere, it settles for the walkable ground nearest the middle of the
    // map.
    return spot ? *spot : map.ResolveNearestWalkable({}, radius);
}

} // namespace Tarnwick::Core
