/*
 * Tells whether an enemy notices the champion and, for a wandering one, draws the next point and
 * the wait there. Both draws advance the shared random generator.
 */
#include "core/horde/PatrolPlanner.h"

#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

namespace Tarnwick::Core {
namespace {

constexpr int MaxTries = 6;
constexpr float MinLegLength = 14.0f;
constexpr float LegLengthSpread = 14.0f;
constexpr float TargetClearance = 0.8f;
/// A point that walls have pushed back nearer than this is not worth the walk.
constexpr float MinResolvedLength = 6.0f;
constexpr float MinPause = 0.85f;
constexpr float PauseSpread = 1.15f;

} // namespace

// The map is asked only when the champion hides and the enemy is beyond the reveal radius.
bool PatrolPlanner::Perceives(Vec2 enemyPos, const HordeFrame& frame, const PlayerBearing& bearing) const {
    return frame.HidingBrushId == 0 || bearing.Distance <= HordeFrame::BrushProximityRevealRadius ||
           _map.GetBrushId(enemyPos) == frame.HidingBrushId;
}

Vec2 PatrolPlanner::PickPatrolTarget(Vec2 origin) {
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const float angle = _random.NextFloat() * TwoPi;
        const float length = MinLegLength + _random.NextFloat() * LegLengthSpread;
        const Vec2 target = _map.ResolveNearestWalkable(origin + UnitFromRadians(angle) * length, TargetClearance);
        // Tested after walls have moved the point: a 20 m leg pushed back to 5 m is drawn again.
        if (Distance(target, origin) >= MinResolvedLength && _map.HasLineOfSight(origin, target)) {
            return target;
        }
    }
    return origin;
}

// A draw of 0.5 gives 0.85 + 0.575 = 1.425 seconds.
float PatrolPlanner::PickPauseSeconds() {
    return MinPause + _random.NextFloat() * PauseSpread;
}

} // namespace Tarnwick::Core
