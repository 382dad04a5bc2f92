/*
 * Chooses the hour and the weather of a run and eases the shown values towards them. A wave start
 * sets the goals: an hour from a table and, once the current weather has lasted long enough, a
 * newly rolled kind. Tick then moves the clock, the weather weights and the lightning by one small
 * step and evaluates the sample from the result. Weather and lightning draw from one seeded random
 * stream, so adding or reordering a draw changes what a given seed plays out.
 */
#include "vfx/environment/QuarnAtmosphereState.h"

#include "engine/render/ShaderGlobals.h"
#include "vfx/environment/EnvironmentGlobals.h"
#include "vfx/environment/LocalLights.h"

namespace Tarnwick::VFX {
namespace {

using enum QuarnWeatherKind;

// Fractions of a day, wave 1 first. The drop from 0.97 to 0.04 is midnight passing between waves 8
// and 9; Frac in TickClock turns it into a short step forwards.
constexpr std::array WaveTargetHours{0.38f, 0.48f, 0.62f, 0.71f, 0.77f, 0.83f,
                                     0.90f, 0.97f, 0.04f, 0.08f, 0.19f, 0.27f};
constexpr float DayPerEndlessWave = 0.08f;
// In days per second: a gap of 0.1 day takes about 45 seconds to close. It must stay above the
// drift rate, or the clock would fall behind its own target.
constexpr float MaxTimeRatePerSec = 0.0022f;
constexpr float IntraWaveDriftPerSec = 0.00035f;
// At the drift rate above, this cap is reached after about 143 seconds in one wave.
constexpr float MaxIntraWaveDriftLead = 0.05f;
/// A target further ahead than this is really a little behind, and is waited for.
constexpr float MaxLeadToChase = 0.85f;
constexpr float MaxStepSeconds = 0.25f;

constexpr float MinWeatherDwellSec = 38.0f;
constexpr float MaxWeatherDwellSec = 56.0f;
constexpr int FirstLateWave = 10;

constexpr float MinLightningCooldownSec = 11.0f;
constexpr float MaxLightningCooldownSec = 22.0f;
constexpr float StormWeightForLightning = 0.35f;
constexpr float SecondsToFirstStrike = 4.5f;
constexpr float StrikeSeconds = 0.38f;

/// Each kind at its height, in the order of the enum.
constexpr WeatherConditions WeatherTargets[] = {
    {.ActiveWeather = Clear, .WindStrength = 0.24f},
    {.ActiveWeather = RiverMist, .MistWeight = 1.0f, .WindStrength = 0.32f},
    {.ActiveWeather = LightRain, .MistWeight = 0.35f, .RainWeight = 0.68f, .WindStrength = 0.6f},
    {.ActiveWeather = ArcaneStorm, .MistWeight = 0.45f, .RainWeight = 1.0f, .StormWeight = 1.0f, .WindStrength = 1.0f},
};

const WeatherConditions& TargetOf(QuarnWeatherKind kind) {
    return WeatherTargets[static_cast<std::size_t>(kind)];
}

/// The first row that the roll is below wins.
struct WeatherOdds {
    // Upper bound of a running total, so a row's chance is its bound less the one before:
    // RiverMist in EarlyOdds has 0.62 - 0.36 = 26%. Rows must rise and end at 1.
    float Below;
    QuarnWeatherKind Kind;
};

constexpr WeatherOdds OpeningOdds[] = {{0.62f, Clear}, {1.0f, RiverMist}};
constexpr WeatherOdds EarlyOdds[] = {{0.36f, Clear}, {0.62f, RiverMist}, {1.0f, LightRain}};
constexpr WeatherOdds MiddleOdds[] = {{0.24f, Clear}, {0.48f, RiverMist}, {0.78f, LightRain}, {1.0f, ArcaneStorm}};
constexpr WeatherOdds LateOdds[] = {{0.46f, ArcaneStorm}, {0.76f, LightRain}, {1.0f, RiverMist}};

// The wave number is tested before the boss flag, so a boss changes the odds just for waves 7 to
// 9. At wave 8 a roll of 0.3 gives RiverMist, but ArcaneStorm with a boss.
std::span<const WeatherOdds> OddsFor(int wave, bool isBoss) {
    if (wave <= 3) {
        return OpeningOdds;
    }
    if (wave <= 6) {
        return EarlyOdds;
    }
    if (wave < FirstLateWave && !isBoss) {
        return MiddleOdds;
    }
    return LateOdds;
}

/// A sharp stroke, then a weaker second flicker.
float StrikeEnvelope(float age) {
    constexpr float RiseSeconds = 0.06f;
    // The stroke climbs linearly to 1 and then decays; the flicker peaks at 0.52 when the age is
    // 0.19. By StrikeSeconds both are near 0.01, so dropping the strike there leaves no visible
    // jump.
    const float stroke = age < RiseSeconds ? age / RiseSeconds : std::exp(-16.0f * (age - RiseSeconds));
    const float flicker = age > 0.14f ? 0.52f * std::exp(-20.0f * std::abs(age - 0.19f)) : 0.0f;
    return Clamp01(std::max(stroke, flicker));
}

} // namespace

QuarnAtmosphereState::QuarnAtmosphereState(std::uint32_t seed) : _seed(seed) {
    ResetForNewRun();
}

float QuarnAtmosphereState::GetTargetHourForWave(int waveNumber) {
    constexpr int LastListed = WaveTargetHours.size();
    // Beyond the table each wave adds a fixed step and wraps at midnight: wave 22 is ten past the
    // last, so 0.27 + 0.8 = 1.07 becomes 0.07.
    if (waveNumber > LastListed) {
        return Frac(WaveTargetHours.back() + DayPerEndlessWave * static_cast<float>(waveNumber - LastListed));
    }
    return WaveTargetHours[static_cast<std::size_t>(std::max(1, waveNumber) - 1)];
}

QuarnWeatherKind QuarnAtmosphereState::RollWeatherForWave(int wave, bool isBoss, float roll) {
    const auto odds = OddsFor(wave, isBoss);
    // The search stops before the last row, so when nothing matches it yields that row instead of
    // an end iterator. The table therefore must not be empty.
    return std::find_if(odds.begin(), odds.end() - 1, [roll](WeatherOdds row) { return roll < row.Below; })->Kind;
}

void QuarnAtmosphereState::ResetGlobalShaderDefaults(Engine::ShaderGlobals& globals) {
    globals.SetVector(EnvironmentGlobals::AtmoLightTint, {1.0f, 1.0f, 1.0f, 0.0f});
    globals.SetVector(EnvironmentGlobals::AtmoShadowTint, {0.76f, 0.78f, 0.88f, 0.0f});
    globals.SetVector(EnvironmentGlobals::AtmoWeather, {0.0f, 0.15f, 0.2f, 0.0f});
    globals.SetVector(EnvironmentGlobals::AtmoAir, Vec4(0.0f));
    globals.SetFloat(EnvironmentGlobals::WorldTextGain, 1.0f);
    ShaderLights{}.Upload(globals);
}

void QuarnAtmosphereState::ResetForNewRun(std::optional<std::uint32_t> newSeed) {
    _seed = newSeed.value_or(_seed);
    _random.Reseed(_seed);
    // Has to come before the clock is set, because it fills _waveHour. For wave 1 it draws no
    // random number, which makes the lightning cooldown below the first draw after reseeding.
    NotifyWaveStarted(1, false);
    _timeOfDay = _waveHour;
    _weather = TargetOf(Clear);
    _strike.reset();
    RollLightningCooldown();
}

void QuarnAtmosphereState::NotifyWaveStarted(int waveNumber, bool isBossWave) {
    _wave = std::max(1, waveNumber);
    _waveHour = GetTargetHourForWave(_wave);
    _intraWaveDrift = 0.0f;

    // LateOdds holds no Clear row, so this early reroll is certain to end the fair weather.
    const bool isTooFairForBoss = isBossWave && _wave >= FirstLateWave && ActiveWeather() == Clear;
    if (_wave == 1) {
        _weather.ActiveWeather = Clear;
        _weatherDwellRemaining = MinWeatherDwellSec;
    } else if (_weatherDwellRemaining <= 0.0f || isTooFairForBoss) {
        _weather.ActiveWeather = RollWeatherForWave(_wave, isBossWave, _random.NextFloat());
        _weatherDwellRemaining = _random.Range(MinWeatherDwellSec, MaxWeatherDwellSec);
    }
}

void QuarnAtmosphereState::ForceStateForPreview(const AtmospherePreview& preview) {
    // Moving the wave's hour along with the clock keeps the next ticks from pulling the clock away
    // from the previewed hour.
    _timeOfDay = _waveHour = Frac(preview.TimeOfDay01);
    _intraWaveDrift = 0.0f;
    _weather = TargetOf(preview.Weather);
    if (preview.Wetness >= 0.0f) {
        _weather.Wetness = Clamp01(preview.Wetness);
    } else if (_weather.RainWeight > 0.1f) {
        // The targets carry no wetness, so rainy kinds get it here: 0.75 for LightRain, 1 for
        // ArcaneStorm. Clear and RiverMist stay dry.
        _weather.Wetness = std::max(0.75f, _weather.RainWeight);
    }
    // With no strike behind it, this flash lasts until the next Tick with a positive step, which
    // recomputes it. A capture should read EvaluateSample or call Tick(0).
    _weather.LightningFlash = Clamp(preview.LightningFlash, 0.0f, MaxLightningIntensity);
    _strike.reset();
}

QuarnAtmosphereSample QuarnAtmosphereState::Tick(float dt) {
    if (dt > 0.0f) {
        dt = std::min(dt, MaxStepSeconds);
        TickClock(dt);
        TickWeather(dt);
        TickLightning(dt);
    }
    return EvaluateSample();
}

void QuarnAtmosphereState::TickClock(float dt) {
    _intraWaveDrift = std::min(MaxIntraWaveDriftLead, _intraWaveDrift + IntraWaveDriftPerSec * dt);
    const float lead = Frac(TargetTimeOfDay01() - _timeOfDay);
    // After a long wave 9 the clock may stand at 0.09 when wave 10 asks for 0.08. The lead is then
    // 0.99, so the clock waits until drift carries the target past it, rather than running through
    // almost a whole day.
    if (lead > 0.00001f && lead < MaxLeadToChase) {
        _timeOfDay = Frac(_timeOfDay + std::min(lead, MaxTimeRatePerSec * dt));
    }
}

void QuarnAtmosphereState::TickWeather(float dt) {
    const auto fade = [dt](float& value, float target, float fullSeconds) {
        // The step is sized for a full 0 to 1 change, so shorter ways take less time: rain reaches
        // 0.68 from 0 in about 15 seconds.
        value = MoveTowards(value, target, dt / fullSeconds);
    };
    _weatherDwellRemaining = std::max(0.0f, _weatherDwellRemaining - dt);
    const WeatherConditions& target = TargetOf(ActiveWeather());
    fade(_weather.MistWeight, target.MistWeight, 22.0f);
    fade(_weather.RainWeight, target.RainWeight, 22.0f);
    fade(_weather.StormWeight, target.StormWeight, 24.0f);
    fade(_weather.WindStrength, target.WindStrength, 18.0f);

    // The ground soaks faster than it dries.
    const float soaked = Clamp01(1.15f * _weather.RainWeight);
    // The factor of 1.15 gives full wetness from a rain weight of about 0.87, while LightRain
    // settles near 0.78.
    fade(_weather.Wetness, soaked, soaked > _weather.Wetness ? 22.0f : 40.0f);
}

void QuarnAtmosphereState::TickLightning(float dt) {
    // The age advances inside the condition, so this must run once per tick and before the flash
    // is computed from it.
    if (_strike && (_strike->Age += dt) >= StrikeSeconds) {
        _strike.reset();
    }
    _weather.LightningFlash = _strike ? StrikeEnvelope(_strike->Age) * _strike->Peak : 0.0f;

    if (_weather.StormWeight <= StormWeightForLightning) {
        // Holds the countdown while the storm is weak and keeps it from being nearly over when the
        // storm builds. A strike already under way still plays out, as it was advanced above.
        _lightningCooldown = std::max(_lightningCooldown, SecondsToFirstStrike);
        return;
    }
    _lightningCooldown -= dt;
    if (_lightningCooldown <= 0.0f) {
        RollLightningCooldown();
        const float strength = _weather.StormWeight * _random.Range(0.32f, MaxLightningIntensity);
        // The lower limit matters in a young storm: at a weight of 0.4 the product is at most
        // 0.22, so the strike is raised to that.
        const float peak = Clamp(strength, 0.22f, MaxLightningIntensity);
        _strike = Strike{.Peak = peak};
        // The envelope is 0 at age 0, so the tick that starts a strike sets its brightness
        // directly; otherwise listeners would be told of a flash that the sample does not show
        // yet.
        _weather.LightningFlash = 0.65f * peak;
        OnLightningFlash.Raise(peak);
    }
}

void QuarnAtmosphereState::RollLightningCooldown() {
    _lightningCooldown = _random.Range(MinLightningCooldownSec, MaxLightningCooldownSec);
}

} // namespace Tarnwick::VFX
