/*
 * Turns each frame's raw run state into the smoothed values that the HUD draws. Step stores the
 * frame time first, because MeasureRegen reads it, then updates health, experience and wave
 * progress in turn.
 */
#include "ui/hud/HudMotion.h"

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/ExperienceSystem.h"
#include "core/waves/WaveDirectorLogic.h"

namespace Tarnwick::UI {

namespace {

constexpr double PulseRate = 6.2;
constexpr float XpEaseRate = 10.0f;
constexpr float RegenWindowSeconds = 1.0f;
constexpr float LeastWaveProgress = 0.06f;

} // namespace

void HudMotion::Step(const HudFrame& frame, float dt, double now) {
    _dt = dt;
    _pulse = 0.65f + 0.35f * static_cast<float>(std::sin(PulseRate * now));
    _health = HealthReading::Of(frame.Logic.CurrentHp(), frame.Logic.Stats().MaxHp(), frame.Logic.CurrentShield());
    MeasureRegen(_trail.Step(_health, dt));
    _displayedXp = Lerp(_displayedXp, frame.Xp.ProgressNormalized(), XpEaseRate * dt);
    MeasureWave(frame);
}

void HudMotion::MeasureRegen(float gained) {
    _regenGained += gained;
    _regenWindow += _dt;
    if (_regenWindow >= RegenWindowSeconds) {
        // Dividing by the time really gathered corrects for the overshoot: 30 health over 1.2
        // seconds reads as 25 per second. Both sums restart from zero.
        _regenRate = std::exchange(_regenGained, 0.0f) / std::exchange(_regenWindow, 0.0f);
    }
}

void HudMotion::MeasureWave(const HudFrame& frame) {
    const Core::WaveDirectorLogic& waves = frame.Waves;
    if (waves.CurrentWave() != _wave || waves.EndlessUnlocked() != _endless) {
        _wave = waves.CurrentWave();
        _endless = waves.EndlessUnlocked();
        // A new wave, or the switch to endless, forgets the old peak. Starting at 1 also keeps the
        // division below from dividing by zero.
        _mostEnemies = 1;
    }
    _enemiesRemaining = waves.RemainingToSpawn() + frame.ActiveEnemies;
    _mostEnemies = std::max(_mostEnemies, _enemiesRemaining);

    // With a peak of 20 and 5 remaining, this gives 0.75.
    const float slain = 1.0f - static_cast<float>(_enemiesRemaining) / static_cast<float>(_mostEnemies);
    _waveProgress = waves.Phase() == Core::WavePhase::Intermission ? 1.0f : std::max(LeastWaveProgress, slain);
}

} // namespace Tarnwick::UI
