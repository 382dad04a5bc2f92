/*
 * Turns one hit into an amount of damage and into crowd control on one enemy. Weighing settles the
 * crit first, then lets true damage through almost untouched, while other damage gains the
 * attacker's bonuses before the enemy's reduction cuts it. Weighing only reads the target; the
 * crowd control writes its timers and knockback velocity. Neither changes health or shield, so the
 * caller has to take the damage off.
 */
#include "core/horde/EnemyHitRules.h"

#include "core/horde/HordeUtility.h"

#include <algorithm>
#include <optional>

namespace Tarnwick::Core {
namespace {

constexpr float LowHpFraction = 0.4f;
constexpr float CritHpFraction = 0.35f;
constexpr float CritFactor = 1.2f;
constexpr float MaxDamageReduction = 0.5f;
constexpr float BonusPerMagicPen = 0.003f;
constexpr float MaxMagicPenBonus = 0.15f;
constexpr float ReductionLostPerMagicPen = 0.008f;
constexpr float DetonationReductionFactor = 0.5f;
constexpr float BurrowedDamageFactor = 0.35f;

constexpr float BossFearSeconds = 0.55f;
constexpr float MiniBossFearSeconds = 0.85f;
constexpr float FearSeconds = 1.25f;
constexpr float DefaultSlowSeconds = 1.6f;

constexpr float BossHeavyKnockback = 0.55f;
constexpr float MiniBossHeavyKnockback = 0.85f;
constexpr float MiniBossMinKnockback = 0.25f;
constexpr float MinHeavyKnockback = 0.55f;
/// How much of its resistance an ordinary enemy keeps against a heavy blow.
constexpr float HeavyResistanceShare = 0.4f;

float HpFraction(const EnemySimAgent& agent) {
    // The floor of 1 keeps an enemy without maximum health from causing a division by zero.
    return agent.Hp / std::max(agent.MaxHp, 1.0f);
}

float AddBonuses(float damage, const DamagePayload& payload, const EnemySimAgent& target) {
    if (payload.BonusVsFeared > 0.0f && target.FearRemaining > 0.0f) {
        damage *= 1.0f + payload.BonusVsFeared;
    }
    // The two bonuses multiply: 100 damage with 0.5 for each becomes 225 when both apply. Any
    // shield at all satisfies this one, whatever the health.
    if (payload.BonusVsLowHpOrShield > 0.0f && (target.Shield > 0.0f || HpFraction(target) < LowHpFraction)) {
        damage *= 1.0f + payload.BonusVsLowHpOrShield;
    }
    return damage;
}

// Magic penetration counts twice, raising the damage and wearing the reduction down. With 100
// damage, 50 penetration and a reduction of 0.5, the damage rises to 115 and the reduction falls
// to 0.1, leaving 103.5, or 109.25 if the hit detonated Gloom.
float Mitigate(float damage, float magicPen, const EnemySimAgent& target, bool detonatedGloom) {
    float reduction = std::clamp(target.Def.DamageReduction, 0.0f, MaxDamageReduction);
    if (magicPen > 0.0f) {
        damage *= 1.0f + std::min(BonusPerMagicPen * magicPen, MaxMagicPenBonus);
        reduction -= ReductionLostPerMagicPen * magicPen;
    }
    // Penetration can push the reduction below zero; this check keeps that from turning into extra
    // damage.
    if (reduction > 0.0f) {
        damage *= 1.0f - (detonatedGloom ? reduction * DetonationReductionFactor : reduction);
    }
    return target.IsBurrowed ? damage * BurrowedDamageFactor : damage;
}

float FearDuration(const EnemyArchetypeDefinition& def) {
    if (def.IsBoss) {
        return BossFearSeconds;
    }
    return def.IsMiniBoss ? MiniBossFearSeconds : FearSeconds;
}

/// The share of a knockback that moves the enemy; 0 or less when it stands firm.
float KnockbackFactor(const EnemyArchetypeDefinition& def, bool heavy) {
    if (def.IsStationary()) {
        return 0.0f;
    }
    if (def.IsBoss) {
        return heavy ? BossHeavyKnockback : 0.0f;
    }
    if (def.IsMiniBoss) {
        return heavy ? MiniBossHeavyKnockback : std::clamp(1.0f - def.KnockbackResistance, MiniBossMinKnockback, 1.0f);
    }
    // With a resistance of 1 a light blow does not move a common enemy, while a heavy one keeps
    // 0.6 of its force.
    return heavy ? std::clamp(1.0f - HeavyResistanceShare * def.KnockbackResistance, MinHeavyKnockback, 1.0f)
                 : std::min(1.0f - def.KnockbackResistance, 1.0f);
}

} // namespace

WeighedDamage WeighDamage(float damage, const DamagePayload& payload, const EnemySimAgent& target,
                          bool detonatedGloom) {
    const bool isCrit = payload.UmberlashCrit && HpFraction(target) < CritHpFraction;
    const float critFactor = isCrit ? CritFactor : 1.0f;
    // True damage skips the bonuses, the reduction and the burrowed factor, but it can still crit.
    if (payload.IsTrueDamage) {
        return {.Amount = damage * critFactor, .IsCrit = isCrit};
    }
    const float raised = AddBonuses(damage, payload, target) * critFactor;
    return {.Amount = Mitigate(raised, payload.MagicPen, target, detonatedGloom), .IsCrit = isCrit};
}

void ApplyCrowdControl(const DamagePayload& payload, EnemySimAgent& target) {
    if (payload.TriggersFear) {
        // Fear restarts at the length for the enemy's rank and does not add up, whereas both slows
        // keep the longer time.
        target.FearRemaining = FearDuration(target.Def);
        target.PostFearSlowDuration = std::max(target.PostFearSlowDuration, payload.TerrorPostFearSlow);
        target.Interrupt();
    }
    if (payload.ApplySlow) {
        const float seconds = payload.SlowDuration > 0.0f ? payload.SlowDuration : DefaultSlowSeconds;
        target.SlowRemaining = std::max(target.SlowRemaining, seconds);
    }
    const float factor = payload.Knockback ? KnockbackFactor(target.Def, payload.HeavyKnockback) : 0.0f;
    if (factor > 0.0f) {
        target.LastHitDir = DirectionOr(target.Position - payload.KnockbackOrigin, 0.001f, {1.0f, 0.0f});
        // Velocity is added, so several hits stack. An enemy standing on the origin itself is
        // pushed along +x.
        target.KnockbackVel += target.LastHitDir * factor * payload.KnockbackForce;
    }
}

} // namespace Tarnwick::Core
