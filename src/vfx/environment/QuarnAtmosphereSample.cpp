/*
 * Computes the whole look of one moment from the time of day and the weather, with no state kept
 * between calls. ClearSky finds the two keyframes around the hour and blends any field between
 * them. Three passes then bend that clear look by mist, storm, rain and lightning: light first,
 * then fog and sky, then grading. They read the weather and the night factor out of the sample
 * they fill, so both must be in it before the passes run.
 */
#include "vfx/environment/QuarnAtmosphereSample.h"

namespace Tarnwick::VFX {
namespace {

/// The look of one hour under a clear sky. At night the sun stands in for the moon.
struct DiurnalKeyframe {
    // The table must be sorted by this and start at 0, since the search in ClearSky relies on
    // both.
    float T; ///< the fraction of the day
    // From 0 by day to 1 at midnight; it becomes the sample's NightFactor.
    float Night;
    float Biolum;
    float Pitch;
    // Degrees, and blended through SunYaw rather than operator[], which would ignore the wrap at a
    // full turn.
    float Yaw;
    Color SunCol;
    float SunInt;
    // Channels may exceed 1, as the red of dusk does at 1.08.
    Color LightTint;
    Color ShadowTint;
    Color AmbSky;
    Color AmbEq;
    Color AmbGnd;
    Color FogCol;
    Color SkyTint;
    Color SkyGround;
    float SkyExposure;
    // The one sky value that the weather leaves alone.
    float SkyAtmoThick;
    // Negative at every hour; overcast lowers it further and lightning raises it.
    float Exposure;
    float Contrast;
    float Saturation;
    float BloomInt;
    float Vignette;
    Color SplitShadow;
    Color SplitHighlight;
};

// clang-format off
constexpr DiurnalKeyframe Keyframes[] = {
    // Midnight
    {.T = 0.0f, .Night = 1.0f, .Biolum = 1.18f, .Pitch = 50.0f, .Yaw = -28.0f,
     .SunCol = {0.52f, 0.72f, 1.0f}, .SunInt = 0.8f,
     .LightTint = {0.54f, 0.7f, 0.98f}, .ShadowTint = {0.3f, 0.39f, 0.66f},
     .AmbSky = {0.2f, 0.32f, 0.62f}, .AmbEq = {0.16f, 0.24f, 0.48f}, .AmbGnd = {0.09f, 0.13f, 0.26f},
     .FogCol = {0.1f, 0.16f, 0.33f}, .SkyTint = {0.09f, 0.16f, 0.34f}, .SkyGround = {0.06f, 0.09f, 0.18f},
     .SkyExposure = 0.66f, .SkyAtmoThick = 0.56f,
     .Exposure = -0.88f, .Contrast = 2.5f, .Saturation = 1.0f, .BloomInt = 0.48f, .Vignette = 0.08f,
     .SplitShadow = {0.34f, 0.4f, 0.6f}, .SplitHighlight = {0.46f, 0.52f, 0.62f}},
    // Small hours
    {.T = 0.11f, .Night = 0.95f, .Biolum = 1.14f, .Pitch = 48.0f, .Yaw = -12.0f,
     .SunCol = {0.54f, 0.73f, 1.0f}, .SunInt = 0.82f,
     .LightTint = {0.56f, 0.71f, 0.98f}, .ShadowTint = {0.31f, 0.4f, 0.67f},
     .AmbSky = {0.21f, 0.33f, 0.63f}, .AmbEq = {0.17f, 0.25f, 0.49f}, .AmbGnd = {0.1f, 0.14f, 0.27f},
     .FogCol = {0.12f, 0.18f, 0.35f}, .SkyTint = {0.1f, 0.17f, 0.36f}, .SkyGround = {0.07f, 0.1f, 0.19f},
     .SkyExposure = 0.7f, .SkyAtmoThick = 0.58f,
     .Exposure = -0.84f, .Contrast = 2.5f, .Saturation = 1.0f, .BloomInt = 0.46f, .Vignette = 0.08f,
     .SplitShadow = {0.35f, 0.41f, 0.6f}, .SplitHighlight = {0.47f, 0.52f, 0.61f}},
    // Dawn
    {.T = 0.25f, .Night = 0.32f, .Biolum = 0.42f, .Pitch = 36.0f, .Yaw = 18.0f,
     .SunCol = {1.0f, 0.87f, 0.72f}, .SunInt = 1.12f,
     .LightTint = {1.02f, 0.93f, 0.84f}, .ShadowTint = {0.5f, 0.57f, 0.73f},
     .AmbSky = {0.55f, 0.65f, 0.86f}, .AmbEq = {0.44f, 0.47f, 0.66f}, .AmbGnd = {0.21f, 0.2f, 0.31f},
     .FogCol = {0.35f, 0.41f, 0.58f}, .SkyTint = {0.36f, 0.43f, 0.6f}, .SkyGround = {0.18f, 0.17f, 0.25f},
     .SkyExposure = 1.0f, .SkyAtmoThick = 0.82f,
     .Exposure = -0.22f, .Contrast = 2.0f, .Saturation = -1.0f, .BloomInt = 0.36f, .Vignette = 0.04f,
     .SplitShadow = {0.44f, 0.46f, 0.55f}, .SplitHighlight = {0.58f, 0.51f, 0.46f}},
    // Morning
    {.T = 0.38f, .Night = 0.0f, .Biolum = 0.14f, .Pitch = 56.0f, .Yaw = 34.0f,
     .SunCol = {1.0f, 0.96f, 0.88f}, .SunInt = 1.22f,
     .LightTint = {0.99f, 0.96f, 0.9f}, .ShadowTint = {0.55f, 0.63f, 0.76f},
     .AmbSky = {0.58f, 0.78f, 0.94f}, .AmbEq = {0.44f, 0.56f, 0.72f}, .AmbGnd = {0.22f, 0.23f, 0.31f},
     .FogCol = {0.25f, 0.41f, 0.58f}, .SkyTint = {0.19f, 0.38f, 0.56f}, .SkyGround = {0.14f, 0.16f, 0.23f},
     .SkyExposure = 1.12f, .SkyAtmoThick = 0.68f,
     .Exposure = -0.1f, .Contrast = 2.0f, .Saturation = -3.5f, .BloomInt = 0.32f, .Vignette = 0.02f,
     .SplitShadow = {0.485f, 0.495f, 0.518f}, .SplitHighlight = {0.525f, 0.51f, 0.485f}},
    // Afternoon
    {.T = 0.6f, .Night = 0.0f, .Biolum = 0.16f, .Pitch = 54.0f, .Yaw = 50.0f,
     .SunCol = {1.0f, 0.93f, 0.8f}, .SunInt = 1.24f,
     .LightTint = {1.01f, 0.95f, 0.87f}, .ShadowTint = {0.55f, 0.62f, 0.76f},
     .AmbSky = {0.64f, 0.76f, 0.9f}, .AmbEq = {0.48f, 0.54f, 0.68f}, .AmbGnd = {0.24f, 0.23f, 0.3f},
     .FogCol = {0.31f, 0.41f, 0.55f}, .SkyTint = {0.25f, 0.4f, 0.54f}, .SkyGround = {0.16f, 0.16f, 0.22f},
     .SkyExposure = 1.12f, .SkyAtmoThick = 0.74f,
     .Exposure = -0.09f, .Contrast = 2.0f, .Saturation = -3.5f, .BloomInt = 0.34f, .Vignette = 0.02f,
     .SplitShadow = {0.485f, 0.495f, 0.518f}, .SplitHighlight = {0.525f, 0.51f, 0.485f}},
    // Dusk
    {.T = 0.75f, .Night = 0.44f, .Biolum = 0.68f, .Pitch = 34.0f, .Yaw = 72.0f,
     .SunCol = {1.0f, 0.74f, 0.46f}, .SunInt = 1.12f,
     .LightTint = {1.08f, 0.85f, 0.6f}, .ShadowTint = {0.39f, 0.42f, 0.7f},
     .AmbSky = {0.36f, 0.4f, 0.78f}, .AmbEq = {0.32f, 0.3f, 0.58f}, .AmbGnd = {0.15f, 0.13f, 0.27f},
     .FogCol = {0.36f, 0.3f, 0.5f}, .SkyTint = {0.5f, 0.3f, 0.44f}, .SkyGround = {0.15f, 0.12f, 0.23f},
     .SkyExposure = 0.94f, .SkyAtmoThick = 0.95f,
     .Exposure = -0.34f, .Contrast = 2.5f, .Saturation = 3.0f, .BloomInt = 0.42f, .Vignette = 0.07f,
     .SplitShadow = {0.36f, 0.38f, 0.56f}, .SplitHighlight = {0.64f, 0.52f, 0.4f}},
    // Nightfall
    {.T = 0.85f, .Night = 0.84f, .Biolum = 1.0f, .Pitch = 40.0f, .Yaw = -40.0f,
     .SunCol = {0.56f, 0.74f, 1.0f}, .SunInt = 0.84f,
     .LightTint = {0.58f, 0.72f, 0.98f}, .ShadowTint = {0.32f, 0.41f, 0.68f},
     .AmbSky = {0.22f, 0.34f, 0.64f}, .AmbEq = {0.17f, 0.25f, 0.5f}, .AmbGnd = {0.1f, 0.14f, 0.27f},
     .FogCol = {0.14f, 0.2f, 0.38f}, .SkyTint = {0.13f, 0.19f, 0.38f}, .SkyGround = {0.08f, 0.1f, 0.2f},
     .SkyExposure = 0.74f, .SkyAtmoThick = 0.64f,
     .Exposure = -0.74f, .Contrast = 2.5f, .Saturation = 0.5f, .BloomInt = 0.46f, .Vignette = 0.07f,
     .SplitShadow = {0.35f, 0.41f, 0.59f}, .SplitHighlight = {0.47f, 0.52f, 0.6f}},
};
// clang-format on

/// The clear sky of one moment, between two keyframes.
class ClearSky {
public:
    // Expects a time in [0, 1). The last keyframe at or before it wins, so 0.3 starts from the one
    // at 0.25.
    explicit ClearSky(float time) {
        for (const DiurnalKeyframe& keyframe : Keyframes) {
            if (keyframe.T <= time) {
                _from = &keyframe;
            }
        }
        // After the last keyframe the day wraps to midnight.
        _to = _from + 1 == std::end(Keyframes) ? Keyframes : _from + 1;
        // Frac mends the span across midnight: from 0.85 to 0 the difference is -0.85, which
        // becomes 0.15. A time of 0.94 is then 0.09 / 0.15 = 0.6 of the way, before smoothing.
        _blend = Smooth01((time - _from->T) / Frac(_to->T - _from->T));
    }

    // A pointer to member names the field, so one operator serves both numbers and colours.
    template <class Value>
    Value operator[](Value DiurnalKeyframe::*field) const {
        return Lerp(_from->*field, _to->*field, _blend);
    }

    /// The short way round.
    float SunYaw() const { return _from->Yaw + _blend * DeltaAngle(_from->Yaw, _to->Yaw); }

private:
    // These point into the constant table, so there is nothing to own and copies stay valid.
    const DiurnalKeyframe* _from = Keyframes;
    const DiurnalKeyframe* _to = Keyframes;
    float _blend = 0.0f;
};

using Key = DiurnalKeyframe;

// The single measure of cloud that the three passes share. The weights add up to 1.34, hence the
// clamp: rain alone gives 0.68, while full rain with a full storm gives 1.10 and is cut to 1.
float Overcast(const WeatherConditions& weather) {
    return Clamp01(0.24f * weather.MistWeight + 0.42f * weather.StormWeight + 0.68f * weather.RainWeight);
}

/// However dark the hour, the fight must stay readable.
Color KeptBright(Color tint) {
    constexpr float MinLuma = 0.66f;
    constexpr float BlackLuma = 0.001f; // no hue left to brighten
    const float luma = 0.299f * tint.R + 0.587f * tint.G + 0.114f * tint.B;
    // All channels get the same factor, so the hue survives: a grey of 0.33 is doubled to 0.66. A
    // nearly black tint is returned as it is, which also avoids dividing by zero.
    return luma > BlackLuma && luma < MinLuma ? tint * (MinLuma / luma) : tint;
}

// Each colour moves from its clear value towards a cool grey-blue, by its own share of the
// overcast. Under full cloud the sun colour goes 62% of the way and the shadow tint half.
void EvaluateLight(const ClearSky& clear, QuarnAtmosphereSample& sample) {
    const float overcast = Overcast(sample);
    // The cap matters at night: midnight with full mist and storm would reach 1.18 + 0.12 + 0.18 =
    // 1.48 and is held at 1.35.
    sample.BiolumIntensity =
        Clamp(clear[&Key::Biolum] + 0.12f * sample.MistWeight + 0.18f * sample.StormWeight, 0.1f, 1.35f);
    sample.SunPitchDeg = clear[&Key::Pitch];
    // From dusk to nightfall the yaw turns by -112 degrees, from 72 to -40; a blend of one half
    // gives 16.
    sample.SunYawDeg = clear.SunYaw();
    sample.SunColor = Lerp(clear[&Key::SunCol], Color{0.56f, 0.74f, 0.9f}, 0.62f * overcast);
    // Cloud dims the sun but not the flash, which is added afterwards. At midnight full cloud
    // leaves 0.8 * 0.76 = 0.608, so the floor of 0.78 takes over; a full flash lifts it to 1.158.
    sample.SunIntensity =
        std::max(0.78f, clear[&Key::SunInt] * (1.0f - 0.24f * overcast) + 0.55f * sample.LightningFlash);
    sample.AtmoLightTint = KeptBright(Lerp(clear[&Key::LightTint], Color{0.68f, 0.8f, 0.92f}, 0.58f * overcast));
    sample.AtmoShadowTint = Lerp(clear[&Key::ShadowTint], Color{0.38f, 0.48f, 0.64f}, 0.5f * overcast);
    sample.AmbientSky = Lerp(clear[&Key::AmbSky], Color{0.28f, 0.46f, 0.62f}, 0.65f * overcast);
    sample.AmbientEquator = Lerp(clear[&Key::AmbEq], Color{0.22f, 0.34f, 0.47f}, 0.65f * overcast);
    sample.AmbientGround = Lerp(clear[&Key::AmbGnd], Color{0.13f, 0.18f, 0.24f}, 0.58f * overcast);
}

void EvaluateFogAndSky(const ClearSky& clear, QuarnAtmosphereSample& sample) {
    constexpr Color LightningFog{0.68f, 0.78f, 0.96f};
    // Both the fog and the skybox lean towards this colour, so they shift together when the
    // weather turns.
    const Color weatherFog = Lerp(Color{0.16f, 0.27f, 0.38f}, Color{0.1f, 0.16f, 0.28f}, sample.NightFactor);
    const float greyness = 0.42f * sample.MistWeight + 0.4f * sample.StormWeight + 0.55f * sample.RainWeight;
    // Full rain alone gives 0.55, which draws the fog in from 58 to 47 at its start and from 168
    // to about 139 at its end.
    const float thickness = 0.6f * sample.MistWeight + 0.45f * sample.StormWeight + 0.55f * sample.RainWeight;
    // The weather is mixed in first and the lightning over it, so a flash still shows through
    // thick murk.
    sample.FogColor =
        Lerp(Lerp(clear[&Key::FogCol], weatherFog, greyness), LightningFog, 0.35f * sample.LightningFlash);
    sample.FogStart = Lerp(58.0f, 38.0f, thickness);
    sample.FogEnd = Lerp(168.0f, 115.0f, thickness);

    const float overcast = Overcast(sample);
    // The weather's colour is made a little brighter than the fog overhead and darker below the
    // horizon.
    sample.SkyboxTint = Lerp(clear[&Key::SkyTint], 1.15f * weatherFog, 0.6f * overcast);
    sample.SkyboxGround = Lerp(clear[&Key::SkyGround], 0.65f * weatherFog, 0.55f * overcast);
    sample.SkyboxExposure =
        std::max(0.42f, clear[&Key::SkyExposure] * (1.0f - 0.22f * overcast) + 0.45f * sample.LightningFlash);
    sample.SkyboxAtmosphereThickness = clear[&Key::SkyAtmoThick];
}

void EvaluateGrading(const ClearSky& clear, QuarnAtmosphereSample& sample) {
    const float overcast = Overcast(sample);
    const float night = sample.NightFactor;
    // Cloud darkens a day more than a night, which is dark already: full overcast takes 0.48 off
    // by day but only 0.18 at full night. Afternoon falls from -0.09 to -0.57, midnight from -0.88
    // to -1.06.
    sample.PostExposure = clear[&Key::Exposure] - overcast * (0.48f - 0.3f * night) + 0.22f * sample.LightningFlash;
    sample.Contrast = clear[&Key::Contrast] + 0.5f * overcast + 0.5f * sample.StormWeight;
    // Full overcast drains 7.5, so a morning at -3.5 ends at -11.
    sample.Saturation = clear[&Key::Saturation] - 7.5f * overcast;
    sample.BloomIntensity = clear[&Key::BloomInt] + 0.04f * sample.StormWeight + 0.16f * sample.LightningFlash;
    // Falls to 0.98 at full night, so that slightly dimmer things bloom too.
    sample.BloomThreshold = 1.06f - 0.08f * night;
    sample.VignetteIntensity = clear[&Key::Vignette] + 0.02f * overcast + 0.02f * sample.StormWeight;
    sample.SplitShadowColor = Lerp(clear[&Key::SplitShadow], Color{0.38f, 0.44f, 0.54f}, 0.62f * overcast);
    sample.SplitHighlightColor = Lerp(clear[&Key::SplitHighlight], Color{0.46f, 0.5f, 0.54f}, 0.55f * overcast);
}

} // namespace

QuarnAtmosphereSample EvaluateAtmosphere(float timeOfDay01, const WeatherConditions& weather) {
    QuarnAtmosphereSample sample;
    // Fills only the weather part of the sample, which the passes read back through the same
    // object.
    static_cast<WeatherConditions&>(sample) = weather;
    // Any number of days folds into one: 1.25 becomes 0.25. ClearSky needs a value in this range.
    sample.TimeOfDay01 = Frac(timeOfDay01);

    const ClearSky clear(sample.TimeOfDay01);
    // Set ahead of the passes, because the fog and the grading both depend on it.
    sample.NightFactor = clear[&Key::Night];
    EvaluateLight(clear, sample);
    EvaluateFogAndSky(clear, sample);
    EvaluateGrading(clear, sample);
    return sample;
}

} // namespace Tarnwick::VFX
