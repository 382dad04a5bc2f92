#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {

/// What one hit does to each enemy it reaches.
struct DamagePayload {
    float Damage = 0.0f;
    float MagicPen = 0.0f; ///< Raises the damage and wears down the enemy's damage reduction.
    bool AppliesGloom = false;
    bool TriggersFear = false;
    bool IsSpell = false;
    bool IsBasicAttack = false;
    /// Passes shields and reductions, leaves Gloom unspent, and gains from no bonus but `UmberlashCrit`.
    bool IsTrueDamage = false;
    bool ApplySlow = false;
    float SlowDuration = 0.0f; ///< Seconds; 0 for the usual length.
    bool Knockback = false;
    bool HeavyKnockback = false; ///< Makes `Knockback` strong enough to move bosses.
    Vec2 KnockbackOrigin{};
    float KnockbackForce = 0.0f;       ///< Metres per second, before the enemy's resistance.
    bool UmberlashCrit = false;        ///< Crits enemies that are nearly dead.
    bool ChainDreadActive = false;     ///< Feared enemies among the next to die blast their neighbours.
    float ChainDreadMaxCap = 0.0f;     ///< The most damage of one such blast; 0 for the usual limit.
    float BonusVsLowHpOrShield = 0.0f; ///< Extra fraction of damage.
    float BonusVsFeared = 0.0f;        ///< Extra fraction of damage.
    float TerrorPostFearSlow = 0.0f;   ///< Seconds of slow once this hit's fear ends.
};

} // namespace Tarnwick::Core
