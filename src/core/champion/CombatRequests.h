#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {

namespace SpellSlots {
inline constexpr int Q = 0; ///< Sorrowind Bolt
inline constexpr int W = 1; ///< Hollowmere Ward
inline constexpr int E = 2; ///< Brevane Pall
inline constexpr int R = 3; ///< Vorrak Dive
inline constexpr int Count = 4;

constexpr bool IsValid(int slot) {
    return slot >= 0 && slot < Count;
}
} // namespace SpellSlots

/// What a spell lands. Damage and radius include every multiplier.
struct SpellCastRequest {
    int SpellSlot = SpellSlots::Q;
    Vec2 TargetPoint{}; ///< The aim as it was passed in: an offset from the champion.
    Vec2 Direction{};
    bool TriggersFear = false; ///< The cast spent a full Doom meter.
    bool IsRecastDive = false;
    float Damage = 0.0f;
    float Radius = 0.0f;
};

/// What a basic attack lands. Damage and radius include every multiplier.
struct BasicAttackRequest {
    int ComboIndex = 0; ///< 0 to 2.
    Vec2 Direction{};
    bool AppliesGloom = false;
    bool IsEmpoweredPassiveCleave = false;
    bool IsDashStrike = false;
    bool IsOverdriveCrescent = false;
    bool TriggersShadowVolley = false;
    float ShadowVolleyBoltDamage = 0.0f; ///< Of each of the two bolts.
    float Damage = 0.0f;
    float Radius = 0.0f;
};

/// The champion's strength at the moment an action starts.
struct AttackPower {
    float AbilityPower = 0.0f;
    float DamageMult = 1.0f;
    float AreaMult = 1.0f;
};

/// The unit direction of an aim, or `fallback` when it is too short to have one.
inline Vec2 AimDirection(Vec2 aim, Vec2 fallback = {1.0f, 0.0f}) {
    return LengthSquared(aim) > 0.001f ? Normalize(aim) : fallback;
}

} // namespace Tarnwick::Core
