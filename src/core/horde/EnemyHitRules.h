#pragma once

#include "core/horde/DamagePayload.h"
#include "core/horde/EnemySimAgent.h"

namespace Tarnwick::Core {

/// What a hit is worth against one enemy.
struct WeighedDamage {
    float Amount = 0.0f;
    bool IsCrit = false;
};

/// Puts the payload's bonuses and the enemy's defences, all but its shield, on `damage`.
WeighedDamage WeighDamage(float damage, const DamagePayload& payload, const EnemySimAgent& target, bool detonatedGloom);

/// Fears, slows and knocks back the enemy, as far as the payload asks and the enemy's rank allows.
void ApplyCrowdControl(const DamagePayload& payload, EnemySimAgent& target);

} // namespace Tarnwick::Core
