#pragma once

#include "core/horde/EnemySimAgent.h"
#include "core/world/QuarnFlowField.h"

#include <optional>

namespace Tarnwick::Core {

struct ArenaMapData;

/// Keeps the flow field aimed at the champion, rebuilding it no more often than it must.
class FlowFieldKeeper {
public:
    explicit FlowFieldKeeper(const ArenaMapData& map);

    void Tick(float dt, Vec2 playerPos, EnemyList enemies);
    /// Forgets the goal, so that the next tick rebuilds.
    void Reset() { _goal.reset(); }

    /// Null on a map without a navigation grid.
    const QuarnFlowField* Field() const { return _field ? &*_field : nullptr; }
    /// Where the champion stood at the last rebuild, if there has been one this run.
    std::optional<Vec2> Goal() const { return _goal; }

private:
    std::optional<QuarnFlowField> _field;
    std::optional<Vec2> _goal;
    float _rebuildTimer = 0.0f;
};

} // namespace Tarnwick::Core
