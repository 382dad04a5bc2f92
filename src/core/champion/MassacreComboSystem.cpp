/*
 * Holds a point total, from which a table gives the tier and its buffs. Gains go through
 * AddPoints, which refills the decay timer; losses go through StepDownOneTier, which sets the
 * points to the lower tier's threshold. Both signal a change of tier, but neither touches the stat
 * sheet: that follows at the next ApplyStatBuffs.
 */
#include "core/champion/MassacreComboSystem.h"

#include "base/Math.h"
#include "core/champion/ChampionStats.h"

#include <utility>

namespace Tarnwick::Core {

namespace {

struct Tier {
    int Points;
    std::string_view Name;
    float MoveSpeedPercent;
    float AttackSpeedPercent;
    float AreaMultiplier;
    float VfxScaleMultiplier;
};

// Indexed by tier, with Points rising; OverdriveTier must stay the last index, as ComputeTier
// searches down from it.
constexpr Tier Tiers[] = {
    {0, "", 0.0f, 0.0f, 1.0f, 1.0f},
    {10, "SHADOW", 0.07f, 0.07f, 1.0f, 1.1f},
    {25, "GLOOM", 0.14f, 0.13f, 1.08f, 1.18f},
    {50, "DOOM OVERDRIVE", 0.21f, 0.20f, 1.14f, 1.28f},
};

constexpr int PlainKillWorth = 1;
constexpr int EliteKillWorth = 3;
constexpr int BossKillWorth = 10;
constexpr int WallSlamWorth = 2;
constexpr int PerfectDashWorth = 3;
constexpr float DetonationPoints = 0.5f;
constexpr float ChainHopPoints = 0.25f;

} // namespace

int MassacreComboSystem::ComputeTier(float points) {
    int tier = OverdriveTier;
    // 30 points fail 50 and pass 25, which gives tier 2.
    while (tier > 0 && points < static_cast<float>(Tiers[tier].Points)) {
        --tier;
    }
    return tier;
}

float MassacreComboSystem::DecayNormalized() const {
    return Clamp01(_decayTimer / _decayMaxDuration);
}

std::string_view MassacreComboSystem::TierName() const {
    return Tiers[_tier].Name;
}

float MassacreComboSystem::MoveSpeedPercent() const {
    return Tiers[_tier].MoveSpeedPercent;
}

float MassacreComboSystem::AttackSpeedPercent() const {
    return Tiers[_tier].AttackSpeedPercent;
}

float MassacreComboSystem::AreaMultiplier() const {
    return Tiers[_tier].AreaMultiplier;
}

float MassacreComboSystem::VfxScaleMultiplier() const {
    return Tiers[_tier].VfxScaleMultiplier;
}

void MassacreComboSystem::RegisterKill(bool isElite, bool isBoss) {
    Register(isBoss ? BossKillWorth : (isElite ? EliteKillWorth : PlainKillWorth));
}

void MassacreComboSystem::RegisterGloomDetonation(int hopIndex) {
    AddPoints(hopIndex < 1 ? DetonationPoints : ChainHopPoints);
}

void MassacreComboSystem::RegisterWallSlam() {
    Register(WallSlamWorth);
}

void MassacreComboSystem::RegisterPerfectDash() {
    Register(PerfectDashWorth);
}

void MassacreComboSystem::Register(int worth) {
    _count += worth;
    AddPoints(static_cast<float>(worth));
}

void MassacreComboSystem::AddPoints(float points) {
    if (points <= 0.0f) {
        return;
    }
    _points += points;
    // Even a chain hop restores the full 3.8 seconds, also after a step down had left 1.8.
    _decayTimer = _decayMaxDuration = BaseDecayDuration;

    const int tier = ComputeTier(_points);
    // The tier is stored before the signal, so listeners read the new one. A jump over several
    // tiers raises a single signal.
    if (std::exchange(_tier, tier) == tier) {
        return;
    }
    OnTierChanged.Raise(tier);
    // Reaching Overdrive again during the cooldown gives no shockwave, and none follows later.
    if (tier == OverdriveTier && !_shockwaveCooldown.IsRunning()) {
        _shockwaveCooldown.Start(OverdriveShockwaveCooldown);
        OnOverdriveShockwaveTriggered.Raise();
    }
}

void MassacreComboSystem::Tick(float dt, bool decayPaused) {
    _shockwaveCooldown.Tick(dt);
    if (decayPaused || _points <= 0.0f) {
        return;
    }
    _decayTimer -= dt;
    if (_decayTimer <= 0.0f) {
        StepDownOneTier(true);
    }
}

void MassacreComboSystem::StepDownOneTier(bool withGraceTimer) {
    const int previous = std::exchange(_tier, std::max(0, _tier - 1));
    // Detonations add points but no count, so the count may already be lower and must not rise:
    // from tier 3 with a count of 20, points drop to 25 and the count stays 20.
    _count = std::min(_count, Tiers[_tier].Points);
    _points = static_cast<float>(Tiers[_tier].Points);
    // Left alone, tier 3 falls after about 3.8, 5.6 and 7.4 seconds. A step caused by heavy damage
    // allows the full 3.8 again.
    _decayMaxDuration = _tier > 0 && withGraceTimer ? GraceDecayDuration : BaseDecayDuration;
    _decayTimer = _tier > 0 ? _decayMaxDuration : 0.0f;
    if (_tier != previous) {
        OnTierChanged.Raise(_tier);
    }
}

void MassacreComboSystem::OnHeavyDamageTaken() {
    // At tier 0 this still wipes the points gathered towards the first tier.
    if (_points > 0.0f) {
        StepDownOneTier(false);
    }
}

void MassacreComboSystem::ApplyStatBuffs(ChampionStats& stats) {
    // Compares with the tier last applied, not with the sheet: if the modifiers are cleared
    // elsewhere, they return only after a tier change or Reset.
    if (std::exchange(_appliedBuffTier, _tier) == _tier) {
        return;
    }
    stats.RemoveSource(StatBuffSource);
    if (_tier > 0) {
        stats.AddModifier({StatBuffSource, StatType::MoveSpeed, MoveSpeedPercent(), true});
        stats.AddModifier({StatBuffSource, StatType::AttackSpeed, AttackSpeedPercent(), true});
    }
}

void MassacreComboSystem::Reset(ChampionStats* stats) {
    _count = 0;
    _points = 0.0f;
    _tier = 0;
    _decayTimer = 0.0f;
    _decayMaxDuration = BaseDecayDuration;
    _shockwaveCooldown.Stop();
    // Matches no tier, so the next ApplyStatBuffs is sure to refresh the sheet.
    _appliedBuffTier = NoTier;
    if (stats != nullptr) {
        stats->RemoveSource(StatBuffSource);
    }
}

} // namespace Tarnwick::Core
