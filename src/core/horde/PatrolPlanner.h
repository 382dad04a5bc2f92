#pragma once

#include "base/Random.h"
#include "core/horde/HordeFrame.h"

namespace Tarnwick::Core {

struct ArenaMapData;

/// Decides whether an enemy has the champion in mind, and where it wanders when it has not.
class PatrolPlanner {
public:
    PatrolPlanner(const ArenaMapData& map, Random& random) : _map(map), _random(random) {}

    /// False only when the champion hides in a brush that the enemy is neither in nor next to.
    bool Perceives(Vec2 enemyPos, const HordeFrame& frame, const PlayerBearing& bearing) const;

    /// A walkable point some way off and in sight of `origin`; `origin` itself when none turns up.
    Vec2 PickPatrolTarget(Vec2 origin);
    /// How long to stand and look around at a patrol point.
    float PickPauseSeconds();

private:
    const ArenaMapData& _map;
    Random& _random;
};

} // namespace Tarnwick::Core
