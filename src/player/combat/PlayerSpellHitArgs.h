#pragma once

#include "base/Vector.h"

namespace Tarnwick::Player {

/// A blow of the champion's on everything within a circle.
struct PlayerSpellHitArgs {
    /// The slot of a basic attack.
    static constexpr int NoSpellSlot = -1;

    Vec3 Position{};
    Vec3 Direction = Axis::Forward;
    float Radius = 0.0f;
    float Damage = 0.0f; ///< Before the bonuses of items and augments.
    bool AppliesGloom = false;
    bool TriggersFear = false;
    bool IsSpell = false;
    bool IsEmpoweredBasic = false;
    bool IsDashStrike = false;
    bool Knockback = false; ///< Away from `Position`.
    bool HeavyKnockback = false;
    float KnockbackForce = 0.0f;
    int SpellSlot = NoSpellSlot;
};

} // namespace Tarnwick::Player
