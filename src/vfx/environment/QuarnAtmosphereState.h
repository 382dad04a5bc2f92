#pragma once

#include "base/Random.h"
#include "base/Signal.h"
#include "vfx/environment/QuarnAtmosphereSample.h"

#include <optional>

namespace Tarnwick::Engine {
class ShaderGlobals;
}

namespace Tarnwick::VFX {

/// An hour and a weather to show at once, for captures.
struct AtmospherePreview {
    float TimeOfDay01 = 0.38f;
    QuarnWeatherKind Weather = QuarnWeatherKind::Clear;
    float Wetness = -1.0f; ///< negative: as wet as that weather leaves the ground
    float LightningFlash = 0.0f;
};

/// Decides the hour and the weather. Each wave moves the day on and may change the weather; the clock eases after it
/// and never runs backwards.
class QuarnAtmosphereState {
public:
    static constexpr std::uint32_t DefaultSeed = 1337;
    static constexpr float MaxLightningIntensity = 0.55f;

    explicit QuarnAtmosphereState(std::uint32_t seed = DefaultSeed);

    /// As a fraction of a day.
    static float GetTargetHourForWave(int waveNumber);
    /// `roll` is in [0, 1).
    static QuarnWeatherKind RollWeatherForWave(int wave, bool isBoss, float roll);
    /// Plain light and no local lights, for a scene without an atmosphere.
    static void ResetGlobalShaderDefaults(Engine::ShaderGlobals& globals);

    float CurrentTimeOfDay01() const { return _timeOfDay; }
    float TargetTimeOfDay01() const { return Frac(_waveHour + _intraWaveDrift); }
    QuarnWeatherKind ActiveWeather() const { return _weather.ActiveWeather; }
    int CurrentWave() const { return _wave; }

    /// Back to a clear morning.
    void ResetForNewRun(std::optional<std::uint32_t> newSeed = std::nullopt);
    void NotifyWaveStarted(int waveNumber, bool isBossWave);
    void ForceStateForPreview(const AtmospherePreview& preview);

    /// Advances by a quarter of a second at most.
    QuarnAtmosphereSample Tick(float dt);
    QuarnAtmosphereSample EvaluateSample() const { return EvaluateAtmosphere(_timeOfDay, _weather); }

    /// Once for each strike, with the brightness that it will reach.
    Signal<float> OnLightningFlash;

private:
    struct Strike {
        float Age = 0.0f;
        float Peak = 0.0f;
    };

    void TickClock(float dt);
    void TickWeather(float dt);
    void TickLightning(float dt);
    void RollLightningCooldown();

    std::uint32_t _seed;
    Random _random;
    int _wave = 1;
    float _timeOfDay = 0.0f;
    float _waveHour = 0.0f;
    float _intraWaveDrift = 0.0f;
    WeatherConditions _weather;
    float _weatherDwellRemaining = 0.0f;
    float _lightningCooldown = 0.0f;
    std::optional<Strike> _strike;
};

} // namespace Tarnwick::VFX
