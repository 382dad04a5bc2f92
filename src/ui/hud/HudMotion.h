#pragma once

#include "ui/hud/HealthTrail.h"
#include "ui/hud/HudFrame.h"

namespace Tarnwick::UI {

/// What the HUD works out over several frames. Both layouts draw from the one, so nothing jumps when they change over.
class HudMotion {
public:
    /// On the unscaled clock.
    void Step(const HudFrame& frame, float dt, double now);

    float DeltaTime() const { return _dt; }
    /// The beat that everything throbs to, between 0.3 and 1.
    float Pulse() const { return _pulse; }

    const HealthReading& Health() const { return _health; }
    const HealthTrail& Trail() const { return _trail; }
    /// Health gained per second, from any source, over the last full second.
    float RegenRate() const { return _regenRate; }
    float DisplayedXp() const { return _displayedXp; }

    /// Alive or still to come.
    int EnemiesRemaining() const { return _enemiesRemaining; }
    /// Measured against the most enemies that the wave has held, and never quite empty.
    float WaveProgress() const { return _waveProgress; }

private:
    void MeasureRegen(float gained);
    void MeasureWave(const HudFrame& frame);

    float _dt = 0.0f;
    float _pulse = 1.0f;

    HealthReading _health;
    HealthTrail _trail{{.EaseRate = 14.0f, .DrainPerSecond = 0.56f, .FullFlash = 0.85f}};
    float _regenGained = 0.0f;
    float _regenWindow = 0.0f;
    float _regenRate = 0.0f;
    float _displayedXp = 0.0f;

    int _wave = -1;
    bool _endless = false;
    int _enemiesRemaining = 0;
    int _mostEnemies = 1;
    float _waveProgress = 0.0f;
};

} // namespace Tarnwick::UI
