#pragma once

#include "base/Vector.h"
#include "core/horde/EnemyArchetypeId.h"
#include "core/horde/EnemyVfxTheme.h"

namespace Tarnwick::Core {

/// All there is to know of a death: by the time it is raised the enemy can no longer be looked up.
struct EnemyDeathEvent {
    int EnemyId = 0;
    EnemyArchetypeId Archetype{};
    Vec2 Position{};
    Vec2 KillingBlowDir{};
    int GoldReward = 0; ///< Includes the elite bonus.
    int XpReward = 0;   ///< Includes the elite bonus.
    bool WasFeared = false;
    bool WasGloomed = false;
    bool IsElite = false;
    bool IsMiniBoss = false;
    bool IsBoss = false;
    bool IsVolatileElite = false;
    EnemyVfxTheme Theme{};
};

} // namespace Tarnwick::Core
