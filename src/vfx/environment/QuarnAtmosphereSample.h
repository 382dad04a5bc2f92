#pragma once

#include "base/Color.h"

#include <array>
#include <cstdint>

namespace Tarnwick::VFX {

enum class QuarnWeatherKind : std::uint8_t { Clear, RiverMist, LightRain, ArcaneStorm };

constexpr auto EnumNames(QuarnWeatherKind /*kind*/) {
    return std::array{"Clear", "RiverMist", "LightRain", "ArcaneStorm"};
}

/// The weather of one moment. All its numbers are in 0..1.
struct WeatherConditions {
    QuarnWeatherKind ActiveWeather = QuarnWeatherKind::Clear; ///< what the weights are fading towards
    float MistWeight = 0.0f;
    float RainWeight = 0.0f;
    float StormWeight = 0.0f;
    float Wetness = 0.0f;
    float WindStrength = 0.0f;
    float LightningFlash = 0.0f;
};

/// The weather, and every value of light, air and grading that follows from it and from the hour.
struct QuarnAtmosphereSample : WeatherConditions {
    float TimeOfDay01 = 0.0f; ///< 0 is midnight
    float NightFactor = 0.0f;
    float BiolumIntensity = 0.0f;

    float SunPitchDeg = 0.0f;
    float SunYawDeg = 0.0f;
    Color SunColor;
    float SunIntensity = 0.0f;
    Color AtmoLightTint;
    Color AtmoShadowTint;
    Color AmbientSky;
    Color AmbientEquator;
    Color AmbientGround;

    Color FogColor;
    float FogStart = 0.0f; ///< metres from the camera
    float FogEnd = 0.0f;
    Color SkyboxTint;
    Color SkyboxGround;
    float SkyboxExposure = 0.0f;
    float SkyboxAtmosphereThickness = 0.0f;

    float PostExposure = 0.0f;
    float Contrast = 0.0f;
    float Saturation = 0.0f;
    float BloomIntensity = 0.0f;
    float BloomThreshold = 0.0f;
    float VignetteIntensity = 0.0f;
    Color SplitShadowColor;
    Color SplitHighlightColor;
};

/// Blends the day's keyframes at that hour, and pulls the result towards an overcast look by the weather.
QuarnAtmosphereSample EvaluateAtmosphere(float timeOfDay01, const WeatherConditions& weather);

} // namespace Tarnwick::VFX
