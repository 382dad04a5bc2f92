#pragma once

#include "core/Countdown.h"
#include "core/champion/CombatRequests.h"
#include "core/champion/RateLimit.h"

#include <array>

namespace Tarnwick::Core {

class ChampionStats;
struct ZarnAugmentFlags;

/// The numbers of the four spells, and their cooldowns. Slots must be valid.
class SpellBook {
public:
    static constexpr std::array<float, SpellSlots::Count> BaseSpellCooldowns{4.2f, 8.0f, 7.6f, 16.5f};
    static constexpr float WShieldPerRank = 22.0f;
    static constexpr float WDamagePerRank = 18.0f;
    static constexpr float WShieldDuration = 2.6f;
    static constexpr float RDiveDamagePerRank = 34.0f;

    SpellBook(const ChampionStats& stats, const ZarnAugmentFlags& augments) : _stats(stats), _augments(augments) {}

    float CooldownRemaining(int slot) const { return _slots[slot].Cooldown.Remaining(); }
    /// The cooldown last started; 0 before the first cast.
    float CooldownTotal(int slot) const { return _slots[slot].TotalCooldown; }
    float WShieldPoints() const;

    void Reset();
    void Tick(float dt);

    /// Starts the slot's cooldown and says what the spell lands.
    SpellCastRequest Cast(int slot, Vec2 targetPoint, const AttackPower& power);
    /// The recast of R, which has no cooldown and plays no part in Echoing Hex.
    SpellCastRequest Dive(Vec2 targetPoint, const AttackPower& power, int chainResetsUsed) const;

    void ReduceCooldown(int slot, float seconds) { _slots[slot].Cooldown.Shorten(seconds); }
    /// A Gloom detonation gives back a share of Q, W and E.
    void RefundForDetonation(int hopIndex);

private:
    static constexpr int NoSlot = -1;

    struct Slot {
        Countdown Cooldown;
        float TotalCooldown = 0.0f;
        RateLimit RefundLimit;
    };

    float RanksGained(int slot) const;
    /// Returns the cast's damage scale.
    float ApplyEchoingHex(int slot);

    const ChampionStats& _stats;
    const ZarnAugmentFlags& _augments;
    std::array<Slot, SpellSlots::Count> _slots{};
    int _lastSpellSlot = NoSlot;
};

} // namespace Tarnwick::Core
