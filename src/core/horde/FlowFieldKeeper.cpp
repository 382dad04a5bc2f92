/*
 * Rebuilds the field towards the champion when there is no goal yet, the interval has run out, or
 * he has strayed far enough from the last goal. Without a valid navigation grid it does nothing.
 */
#include "core/horde/FlowFieldKeeper.h"

#include "core/world/ArenaMapData.h"

namespace Tarnwick::Core {
namespace {

constexpr float RebuildInterval = 0.25f;
constexpr float RebuildDistance = 1.8f;

} // namespace

FlowFieldKeeper::FlowFieldKeeper(const ArenaMapData& map) {
    if (map.NavGrid.IsValid()) {
        _field.emplace(map.NavGrid, CoarseGrid::DownsampleFor(map.NavGrid));
    }
}

void FlowFieldKeeper::Tick(float dt, Vec2 playerPos, EnemyList enemies) {
    if (!_field) {
        return;
    }
    _rebuildTimer -= dt;
    // Compares squares: a move of 2 gives 4 against 3.24, which rebuilds before the timer is out.
    if (_goal && _rebuildTimer > 0.0f && DistanceSquared(playerPos, *_goal) < Square(RebuildDistance)) {
        return;
    }
    _rebuildTimer = RebuildInterval;
    _goal = playerPos;
    _field->ClearCongestion();
    for (const EnemySimAgent* enemy : enemies) {
        if (enemy->IsTargetable()) {
            _field->AddAgentCongestion(enemy->Position);
        }
    }
    _field->Rebuild(playerPos);
}

} // namespace Tarnwick::Core
