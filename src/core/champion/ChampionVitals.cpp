/*
 * Keeps health and shield as running totals and splits a hit into small steps: absorbing,
 * mitigating, losing health and claiming the death are separate calls for the caller to combine.
 * Healing from detonations passes through a rate limit that Tick drains. Reset has to come before
 * play, because health starts at zero, which counts as dead and cannot be healed.
 */
#include "core/champion/ChampionVitals.h"

#include "core/champion/ChampionStats.h"
#include "core/champion/ZarnAugmentFlags.h"

#include <utility>

namespace Tarnwick::Core {

namespace {
constexpr float IronResolveHpFraction = 0.45f;
constexpr float SpentShield = 0.001f;
constexpr float AegisMinAbsorbed = 1.0f;
constexpr float AegisCooldown = 4.5f;
// Soul Siphon, in shares of maximum health.
constexpr float SiphonPerDetonation = 0.01f;
constexpr float SiphonPerChainHop = 0.0025f;
constexpr float MaxSiphonPerSecond = 0.045f;
} // namespace

float ChampionVitals::HpFraction() const {
    return _hp / std::max(1.0f, _stats.MaxHp());
}

void ChampionVitals::Reset() {
    _hp = _stats.MaxHp();
    _deathClaimed = false;
    _shield = 0.0f;
    _shieldLife.Stop();
    _aegisCooldown.Stop();
    _siphonLimit = {};
}

bool ChampionVitals::Tick(float dt) {
    _siphonLimit.Drain(dt, SiphonPerSecond());
    _aegisCooldown.Tick(dt);
    // The exchange empties the shield when its time ends; one already at zero ends without a
    // report.
    return _shieldLife.Tick(dt) && std::exchange(_shield, 0.0f) > 0.0f;
}

void ChampionVitals::Heal(float amount) {
    if (amount > 0.0f && !IsDead()) {
        _hp = std::min(_stats.MaxHp(), _hp + amount);
    }
}

float ChampionVitals::SiphonPerSecond() const {
    return MaxSiphonPerSecond * _stats.MaxHp();
}

void ChampionVitals::SiphonFromDetonation(int hopIndex) {
    const float perStack = (hopIndex < 1 ? SiphonPerDetonation : SiphonPerChainHop) * _stats.MaxHp();
    // With 1000 maximum health and two stacks, a struck mark asks for 20 and a chain hop for 5,
    // against a limit of 45. The allowance is spent even at full health.
    Heal(_siphonLimit.Take(perStack * static_cast<float>(_augments.SoulSiphonStacks), SiphonPerSecond()));
}

void ChampionVitals::SyncMaxHp(float previousMaxHp) {
    if (!IsDead()) {
        const float maxHp = _stats.MaxHp();
        // Growth is added in full, a drop merely trims: 300 of 540 becomes 400 of 640, and stays
        // 400 when the maximum returns to 540.
        _hp = std::min(maxHp, _hp + std::max(0.0f, maxHp - previousMaxHp));
    }
}

float ChampionVitals::Mitigate(float rawDamage) const {
    const float damage = rawDamage * 100.0f / (100.0f + std::max(0.0f, _stats.Armor()));
    // Health before the hit decides, so the blow that crosses the line is not reduced.
    return HpFraction() < IronResolveHpFraction
               ? damage * ByStacks(_augments.IronResolveStacks, {1.0f, 0.90f, 0.84f, 0.78f})
               : damage;
}

void ChampionVitals::LoseHp(float amount) {
    _hp = std::max(0.0f, _hp - amount);
}

bool ChampionVitals::ClaimDeath() {
    return IsDead() && !std::exchange(_deathClaimed, true);
}

void ChampionVitals::RaiseShield(float points, float seconds) {
    _shield = points;
    _shieldLife.Start(seconds);
}

float ChampionVitals::Absorb(float damage) {
    const float absorbed = std::min(_shield, damage);
    _shield -= absorbed;
    return absorbed;
}

bool ChampionVitals::TryTriggerAegis(float absorbed) {
    if (absorbed <= AegisMinAbsorbed || !_augments.UmbralAegis || _aegisCooldown.IsRunning()) {
        return false;
    }
    _aegisCooldown.Start(AegisCooldown);
    return true;
}

bool ChampionVitals::DropShieldIfSpent() {
    if (!_shieldLife.IsRunning() || _shield > SpentShield) {
        return false;
    }
    _shield = 0.0f;
    _shieldLife.Stop();
    return true;
}

} // namespace Tarnwick::Core
