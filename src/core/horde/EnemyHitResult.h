#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {

/// What one hit did to one enemy.
struct EnemyHitResult {
    int EnemyId = 0;
    Vec2 Position{};
    float FinalDamage = 0.0f; ///< After every bonus and reduction, including what the shield took.
    bool DetonatedGloom = false;
    bool WasBasicAttack = false;
    bool WasCrit = false;
    bool Killed = false;
};

} // namespace Tarnwick::Core
