/*
 * Works out what a spell lands from its rank and the caster's power, and keeps the cooldown of
 * each slot. Cast runs in a fixed order: it settles the Echoing Hex bonus against the slot cast
 * before, starts the cooldown, then fills in the request. Dive only reads, and leaves the timers
 * alone. Ranks are read from the shared augment flags at each call, so a new rank counts from the
 * next cast. Cast does not check that the slot is off cooldown; its caller must.
 */
#include "core/champion/SpellBook.h"

#include "core/champion/ChampionStats.h"
#include "core/champion/ZarnAugmentFlags.h"

#include <utility>

namespace Tarnwick::Core {

namespace {

/// An amount that grows with the spell's rank and with ability power.
struct Scaling {
    float Base;
    float PerRank;
    float PerAbilityPower;

    // Rank 1 counts as no ranks gained, so it gives the base alone. The first spell at rank 3 with
    // 100 ability power: 52 + 18 * 2 + 0.56 * 100 = 144.
    float At(float ranksGained, float abilityPower) const {
        return Base + PerRank * ranksGained + PerAbilityPower * abilityPower;
    }
};

struct SpellHit {
    Scaling Damage;
    float Radius;
};

constexpr SpellHit SpellHits[SpellSlots::Count] = {
    {.Damage = {52.0f, 18.0f, 0.56f}, .Radius = 2.2f},
    {.Damage = {56.0f, SpellBook::WDamagePerRank, 0.5f}, .Radius = 5.2f},
    {.Damage = {48.0f, 16.0f, 0.5f}, .Radius = 5.4f},
    {.Damage = {54.0f, 18.0f, 0.42f}, .Radius = 2.5f},
};
constexpr SpellHit DiveHit{.Damage = {102.0f, SpellBook::RDiveDamagePerRank, 0.76f}, .Radius = 6.0f};
constexpr Scaling WShield{78.0f, SpellBook::WShieldPerRank, 0.46f};

constexpr float AegisShieldMult = 1.28f;
constexpr float SurgeRadiusPerDive = 0.12f;
constexpr float CooldownCutPerRank = 0.07f;
constexpr float MinCooldownShare = 0.6f;
constexpr float RefundPerDetonation = 0.08f;
constexpr float RefundPerChainHop = 0.025f;
constexpr float MaxRefundPerSecond = 1.4f;

} // namespace

float SpellBook::RanksGained(int slot) const {
    return static_cast<float>(_augments.SpellRanks[slot] - 1);
}

float SpellBook::WShieldPoints() const {
    return WShield.At(RanksGained(SpellSlots::W), _stats.AbilityPower()) *
           (_augments.UmbralAegis ? AegisShieldMult : 1.0f);
}

void SpellBook::Reset() {
    _slots = {};
    _lastSpellSlot = NoSlot;
}

void SpellBook::Tick(float dt) {
    for (Slot& slot : _slots) {
        slot.Cooldown.Tick(dt);
        slot.RefundLimit.Drain(dt, MaxRefundPerSecond);
    }
}

SpellCastRequest SpellBook::Cast(int slot, Vec2 targetPoint, const AttackPower& power) {
    const float hexScale = ApplyEchoingHex(slot);
    // Each rank gained takes 7% off, down to a floor of 60%. Rank 3 leaves 0.86, so a base of 4.2
    // s becomes 3.612 s before haste; the floor holds from rank 7 on.
    const float cooldownShare = std::max(MinCooldownShare, 1.0f - CooldownCutPerRank * RanksGained(slot));
    _slots[slot].TotalCooldown = _stats.ApplyCooldownHaste(cooldownShare * BaseSpellCooldowns[slot]);
    _slots[slot].Cooldown.Start(_slots[slot].TotalCooldown);
    return {
        .SpellSlot = slot,
        .TargetPoint = targetPoint,
        .Direction = AimDirection(targetPoint),
        .Damage = hexScale * SpellHits[slot].Damage.At(RanksGained(slot), power.AbilityPower) * power.DamageMult,
        .Radius = SpellHits[slot].Radius * power.AreaMult,
    };
}

SpellCastRequest SpellBook::Dive(Vec2 targetPoint, const AttackPower& power, int chainResetsUsed) const {
    const float chainScale =
        _augments.RelentlessSurge ? 1.0f + SurgeRadiusPerDive * static_cast<float>(chainResetsUsed) : 1.0f;
    return {
        .SpellSlot = SpellSlots::R,
        .TargetPoint = targetPoint,
        .Direction = AimDirection(targetPoint),
        .IsRecastDive = true,
        .Damage = DiveHit.Damage.At(RanksGained(SpellSlots::R), power.AbilityPower) * power.DamageMult,
        .Radius = DiveHit.Radius * power.AreaMult * chainScale,
    };
}

float SpellBook::ApplyEchoingHex(int slot) {
    const int previous = std::exchange(_lastSpellSlot, slot);
    // The first cast and a repeat of the same slot earn nothing, but both are still remembered for
    // the next comparison.
    if (previous == NoSlot || previous == slot) {
        return 1.0f;
    }
    // The slot being cast is shaved too, harmlessly: its cooldown starts afterwards.
    for (Slot& each : _slots) {
        each.Cooldown.Shorten(ByStacks(_augments.EchoingHexStacks, {0.0f, 0.35f, 0.6f}));
    }
    return ByStacks(_augments.EchoingHexStacks, {1.0f, 1.12f, 1.22f});
}

void SpellBook::RefundForDetonation(int hopIndex) {
    // The share is of the cooldown last started, so a slot not yet cast asks for nothing. With a
    // total of 8 s, the struck mark asks for 0.64 s and each later hop for 0.2 s, before the
    // slot's own limit is applied.
    const float share = hopIndex < 1 ? RefundPerDetonation : RefundPerChainHop;
    for (const int index : {SpellSlots::Q, SpellSlots::W, SpellSlots::E}) {
        Slot& slot = _slots[index];
        slot.Cooldown.Shorten(slot.RefundLimit.Take(share * slot.TotalCooldown, MaxRefundPerSecond));
    }
}

} // namespace Tarnwick::Core
