#pragma once

#include "core/Countdown.h"
#include "core/champion/RateLimit.h"

namespace Tarnwick::Core {

class ChampionStats;
struct ZarnAugmentFlags;

/// The champion's health and the shield of his W.
class ChampionVitals {
public:
    ChampionVitals(const ChampionStats& stats, const ZarnAugmentFlags& augments) : _stats(stats), _augments(augments) {}

    float Hp() const { return _hp; }
    float HpFraction() const;
    bool IsDead() const { return _hp <= 0.0f; }
    float Shield() const { return _shield; }
    float ShieldRemaining() const { return _shieldLife.Remaining(); }

    void Reset();
    /// True when a shield that still held points ran out of time.
    bool Tick(float dt);

    /// These three do nothing for the dead.
    void Heal(float amount);
    void SiphonFromDetonation(int hopIndex);
    void SyncMaxHp(float previousMaxHp);

    /// What is left of a hit after armour and Iron Resolve.
    float Mitigate(float rawDamage) const;
    void LoseHp(float amount);
    /// True the first time it is asked after a death, however many hits were under way at that moment.
    bool ClaimDeath();

    /// Replaces any shield left.
    void RaiseShield(float points, float seconds);
    /// Returns how much of the damage the shield took.
    float Absorb(float damage);
    /// Starts Umbral Aegis' cooldown, if absorbing this much sets it off.
    bool TryTriggerAegis(float absorbed);
    /// True when the shield was up and has nothing left.
    bool DropShieldIfSpent();

private:
    float SiphonPerSecond() const;

    const ChampionStats& _stats;
    const ZarnAugmentFlags& _augments;
    float _hp = 0.0f;
    bool _deathClaimed = false;
    float _shield = 0.0f;
    Countdown _shieldLife;
    Countdown _aegisCooldown;
    RateLimit _siphonLimit;
};

} // namespace Tarnwick::Core
