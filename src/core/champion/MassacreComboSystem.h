#pragma once

#include "base/Signal.h"
#include "core/Countdown.h"

#include <string_view>

namespace Tarnwick::Core {

class ChampionStats;

/// The kill combo. Points climb through three tiers of buffs; when the killing stops it falls a tier at a time.
class MassacreComboSystem {
public:
    static constexpr float BaseDecayDuration = 3.8f;
    static constexpr float GraceDecayDuration = 1.8f;
    static constexpr float OverdriveShockwaveCooldown = 10.0f;
    static constexpr int OverdriveTier = 3;
    static constexpr std::string_view StatBuffSource = "MassacreBuff";

    static int ComputeTier(float points);

    /// The number on the HUD. Gloom detonations add points without adding to it.
    int ComboCount() const { return _count; }
    float ComboPoints() const { return _points; }
    int CurrentTier() const { return _tier; }
    float DecayTimer() const { return _decayTimer; }
    float DecayMaxDuration() const { return _decayMaxDuration; }
    float DecayNormalized() const;
    float OverdriveShockwaveCdRemaining() const { return _shockwaveCooldown.Remaining(); }

    /// Of the current tier. The name is empty at tier 0.
    std::string_view TierName() const;
    float MoveSpeedPercent() const;
    float AttackSpeedPercent() const;
    float AreaMultiplier() const;
    float VfxScaleMultiplier() const;

    void RegisterKill(bool isElite, bool isBoss);
    /// Hop 0 is the mark that was struck; the rest are its chain.
    void RegisterGloomDetonation(int hopIndex = 0);
    void RegisterWallSlam();
    void RegisterPerfectDash();
    void AddPoints(float points);

    /// The shockwave's cooldown runs even while decay is paused.
    void Tick(float dt, bool decayPaused);
    void StepDownOneTier(bool withGraceTimer);
    /// Costs a tier at once.
    void OnHeavyDamageTaken();

    /// Brings the sheet in line with the tier. Cheap enough to call every frame.
    void ApplyStatBuffs(ChampionStats& stats);
    /// Raises nothing. Takes the buffs off `stats`, when given.
    void Reset(ChampionStats* stats = nullptr);

    Signal<int> OnTierChanged;
    Signal<> OnOverdriveShockwaveTriggered;

private:
    static constexpr int NoTier = -1;

    void Register(int worth);

    int _count = 0;
    float _points = 0.0f;
    int _tier = 0;
    float _decayTimer = 0.0f;
    float _decayMaxDuration = BaseDecayDuration;
    Countdown _shockwaveCooldown;
    int _appliedBuffTier = NoTier;
};

} // namespace Tarnwick::Core
