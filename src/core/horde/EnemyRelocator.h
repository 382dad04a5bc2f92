#pragma once

#include "base/Random.h"
#include "core/horde/EnemySimAgent.h"

#include <functional>
#include <utility>

namespace Tarnwick::Core {

struct ArenaMapData;

/// Brings enemies that the champion has left far behind back in through a nearer portal.
class EnemyRelocator {
public:
    /// (champion's position, least safe distance) to the point where an enemy should reappear.
    using PortalPicker = std::function<Vec2(Vec2, float)>;

    EnemyRelocator(const ArenaMapData& map, Random& random) : _map(map), _random(random) {}

    void SetEnabled(bool enabled) { _enabled = enabled; }
    void SetPortalPicker(PortalPicker picker) { _portalPicker = std::move(picker); }

    void RelocateIfFar(EnemySimAgent& agent, Vec2 playerPos);

private:
    Vec2 PickRelocationPosition(Vec2 playerPos, float radius);

    const ArenaMapData& _map;
    Random& _random;
    PortalPicker _portalPicker;
    bool _enabled = true;
    int _nextQuadrant = 0;
};

} // namespace Tarnwick::Core
