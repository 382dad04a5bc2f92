#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {

/// Crowd control that a hit puts on the champion.
enum class PlayerCcKind { None, Slow, Knockback, Fear, KnockUp };

/// One enemy hit on the champion, whatever delivered it.
struct PlayerHitEffect {
    float Damage = 0.0f; ///< Before the champion's own mitigation.
    bool CanTriggerPerfectDash = false;
    bool IsHazardDot = false; ///< The tick of a hazard zone.
    PlayerCcKind CcKind = PlayerCcKind::None;
    float CcDuration = 0.0f; ///< Seconds.
    float SlowFactor = 0.0f; ///< Fraction of speed taken away.
    Vec2 KnockbackDir{};
    float KnockbackSpeed = 0.0f; ///< Metres per second.
    Vec2 FearSourcePos{};        ///< The point a feared champion flees from.

    /// Damage and nothing else.
    static PlayerHitEffect SimpleDamage(float damage, bool canPerfectDash = true) {
        return {.Damage = damage, .CanTriggerPerfectDash = canPerfectDash};
    }
};

} // namespace Tarnwick::Core
