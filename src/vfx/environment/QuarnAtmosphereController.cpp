/*
 * Turns the state of hour and weather into what is seen and heard. Each running frame takes one
 * sample, ticked or merely evaluated while a preview is frozen, and ApplySample spreads it over
 * the sun, air, sky, grading, ambient life, ripples and sound. Lightning from the state schedules
 * a thunderclap that counts down separately. The constructor finds the scene's lighting first,
 * since the apply steps write through those handles, and the destructor gives the sky and the
 * shader globals back.
 */
#include "vfx/environment/QuarnAtmosphereController.h"

#include "audio/AudioManager.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "vfx/environment/EnvironmentGlobals.h"
#include "vfx/environment/QuarnAmbientLifeSystem.h"
#include "vfx/environment/QuarnWaterRippleSystem.h"

namespace Tarnwick::VFX {
namespace {

constexpr Engine::PropertyId SkyTint{"_SkyTint"};
constexpr Engine::PropertyId SkyGroundColor{"_GroundColor"};
constexpr Engine::PropertyId SkyExposure{"_Exposure"};
constexpr Engine::PropertyId SkyAtmosphereThickness{"_AtmosphereThickness"};

/// Keeps the weather's rolls apart from those of everything else that is seeded from the clock.
constexpr std::uint32_t SeedSalt = 0x517cc1b7;
constexpr float NominalFrameSeconds = 0.016f;
constexpr float RiverProbeInterval = 0.25f;

// Null if either the object or the component is absent, so callers can fall back on a wider
// search.
template <class T>
T* ComponentOn(const Engine::Scene& scene, std::string_view objectName) {
    const Engine::SceneObject* object = scene.Find(objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

float EstimateRiverProximity(const Core::ArenaMapData& map, Vec2 listener) {
    constexpr int ProbesPerRing = 8;
    constexpr struct {
        float Radius;
        float Proximity;
    } Rings[] = {{6.0f, 0.68f}, {14.0f, 0.3f}};

    if (map.IsInWater(listener)) {
        return 1.0f;
    }
    // The nearer ring comes first, so the louder value wins when both rings touch water. The
    // probes stand 45 degrees apart. If none at 6 m is wet but one at 14 m is, the result is 0.3.
    for (const auto& [radius, proximity] : Rings) {
        for (int probe = 0; probe < ProbesPerRing; ++probe) {
            if (map.IsInWater(listener + radius * UnitFromRadians(TwoPi * static_cast<float>(probe) / ProbesPerRing))) {
                return proximity;
            }
        }
    }
    return 0.0f;
}

// `_lightning` is declared last, so it is destroyed first, before the state whose signal it is
// connected to and the thunder that its handler writes.
QuarnAtmosphereController::QuarnAtmosphereController(Engine::SceneObject& object, const Core::ArenaMapData& map,
                                                     const Engine::Transform& player, ViewFocusSource focus,
                                                     QuarnWaterRippleSystem& ripples, Audio::AudioManager& audio)
    : Component(object), _map(map), _player(player), _ripples(ripples), _audio(audio),
      _ambientLife(object.AddComponent<QuarnAmbientLifeSystem>(map, std::move(focus))),
      _state(GetTime().TickCount() ^ SeedSalt),
      _lightning(_state.OnLightningFlash.Connect([this](float peak) { ScheduleThunder(peak); })) {
    LocateSceneLighting();
    ApplyAtOnce();
}

QuarnAtmosphereController::~QuarnAtmosphereController() {
    Engine::RenderWorld& render = GetContext().Render;
    // The sky is put back only while ours is still in place; one that something else has set since
    // then stays.
    if (_sky && render.Environment.Sky == _sky) {
        render.Environment.Sky = _originalSky;
    }
    // The globals belong to the render world and outlive this component, so its last weather would
    // linger in them.
    QuarnAtmosphereState::ResetGlobalShaderDefaults(render.Globals);
}

void QuarnAtmosphereController::ResetForNewRun() {
    // The preview is released first, so that the next Update ticks the clock again. Thunder still
    // pending from the old run is dropped, and the state is reset before ApplyAtOnce samples it.
    _previewFrozen = false;
    _thunder.reset();
    _state.ResetForNewRun(GetTime().TickCount());
    _ambientLife.ClearAll();
    ApplyAtOnce();
}

void QuarnAtmosphereController::NotifyWaveStarted(int waveNumber, bool isBossWave) {
    if (!_previewFrozen) {
        _state.NotifyWaveStarted(waveNumber, isBossWave);
    }
}

void QuarnAtmosphereController::ApplyQualityPreset(int qualityPreset) {
    _ambientLife.ApplyVfxQuality(qualityPreset);
}

void QuarnAtmosphereController::TriggerSpellLight(Vec3 position, Color color, float intensity, float range,
                                                  float duration) {
    _ambientLife.TriggerSpellLight(position, color, intensity, range, duration);
}

void QuarnAtmosphereController::ForcePreview(const AtmospherePreview& preview, bool freezeClock) {
    // While this is set, Update evaluates the state without stepping it. The hour and weather
    // stand still, but particles, sound and pending thunder go on with the real time step.
    _previewFrozen = freezeClock;
    _state.ForceStateForPreview(preview);
    ApplyAtOnce();
}

void QuarnAtmosphereController::Update() {
    const float dt = GetTime().DeltaTime();
    // With no time passing nothing is applied, so the last values stay in place through a pause.
    if (dt > 0.0f) {
        ApplySample(_previewFrozen ? _state.EvaluateSample() : _state.Tick(dt), dt);
        TickThunder(dt);
    }
}

void QuarnAtmosphereController::LocateSceneLighting() {
    Engine::RenderWorld& render = GetContext().Render;
    _sun = ComponentOn<Engine::Light>(GetScene(), "SunLight_Quarn");
    // The named object is preferred; otherwise the render world's own sun serves. It may still be
    // null, and ApplyLight then skips it.
    if (!_sun) {
        _sun = render.Sun();
    }
    _volume = ComponentOn<Engine::PostProcessVolume>(GetScene(), "GlobalVolume_Quarn");
    if (!_volume) {
        _volume = GetScene().FindComponent<Engine::PostProcessVolume>();
    }
    if (render.Environment.Sky) {
        // The sky is written on each sample, so a clone takes those writes and the scene's own
        // material stays as it was. The original is kept for the destructor.
        _sky = render.Environment.Sky->Clone();
        _sky->SetName("QuarnSkybox_Runtime");
        _originalSky = std::exchange(render.Environment.Sky, _sky);
    }
}

// For changes that must show before the next Update. The step must be above zero, because the
// ambient life skips its particles and its live lights when no time passes.
void QuarnAtmosphereController::ApplyAtOnce() {
    ApplySample(_state.EvaluateSample(), NominalFrameSeconds);
}

void QuarnAtmosphereController::ApplySample(const QuarnAtmosphereSample& sample, float dt) {
    // Stored before anything else, because the apply steps below read `_lastSample` and not the
    // argument.
    _lastSample = sample;
    ApplyLight();
    ApplySky();
    ApplyGrading();
    _ambientLife.Tick(sample, dt);
    _ripples.SetRainIntensity(sample.RainWeight);
    ApplyAmbience(dt);
}

void QuarnAtmosphereController::ApplyLight() const {
    const QuarnAtmosphereSample& sample = _lastSample;
    if (_sun) {
        _sun->Tint = sample.SunColor;
        _sun->Intensity = sample.SunIntensity;
        _sun->GetTransform().SetRotation(Euler(sample.SunPitchDeg, sample.SunYawDeg, 0.0f));
    }

    Engine::RenderWorld& render = GetContext().Render;
    render.Environment.Ambient = {sample.AmbientSky, sample.AmbientEquator, sample.AmbientGround};
    render.Environment.Fog = {
        .IsEnabled = true, .Tint = sample.FogColor, .Start = sample.FogStart, .End = sample.FogEnd};
    render.Globals.SetVector(EnvironmentGlobals::AtmoLightTint, Vec4(sample.AtmoLightTint.Rgb(), 1.0f));
    // The fourth component carries the night factor, while the light tint above has a plain 1
    // there.
    render.Globals.SetVector(EnvironmentGlobals::AtmoShadowTint, Vec4(sample.AtmoShadowTint.Rgb(), sample.NightFactor));
    // Four separate values share one vector, so their order is part of the contract with whatever
    // reads this global.
    render.Globals.SetVector(EnvironmentGlobals::AtmoWeather,
                             {sample.Wetness, sample.BiolumIntensity, sample.WindStrength, sample.LightningFlash});
    render.Globals.SetVector(EnvironmentGlobals::AtmoAir, {sample.MistWeight, sample.RainWeight, 0.0f, 0.0f});
}

void QuarnAtmosphereController::ApplySky() const {
    if (_sky) {
        _sky->SetColor(SkyTint, _lastSample.SkyboxTint);
        _sky->SetColor(SkyGroundColor, _lastSample.SkyboxGround);
        _sky->SetFloat(SkyExposure, _lastSample.SkyboxExposure);
        _sky->SetFloat(SkyAtmosphereThickness, _lastSample.SkyboxAtmosphereThickness);
    }
}

void QuarnAtmosphereController::ApplyGrading() const {
    if (_volume) {
        Engine::PostProcessProfile& profile = _volume->Profile;
        profile.Exposure = _lastSample.PostExposure;
        profile.Contrast = _lastSample.Contrast;
        profile.Saturation = _lastSample.Saturation;
        profile.BloomThreshold = _lastSample.BloomThreshold;
        profile.BloomIntensity = _lastSample.BloomIntensity;
        profile.VignetteIntensity = _lastSample.VignetteIntensity;
        profile.SplitShadows = _lastSample.SplitShadowColor;
        profile.SplitHighlights = _lastSample.SplitHighlightColor;
        // Cancels the exposure for text in the world: at -0.88 the gain is 2^0.88, about 1.84.
        // Without a volume the gain is left alone.
        GetContext().Render.Globals.SetFloat(EnvironmentGlobals::WorldTextGain, std::exp2(-profile.Exposure));
    }
}

void QuarnAtmosphereController::ApplyAmbience(float dt) {
    _secondsToRiverProbe -= dt;
    // One estimate can take 17 water tests, so it runs about four times a second and the sound
    // uses the last result in between. The timer starts at zero, so the first call probes at once.
    if (_secondsToRiverProbe <= 0.0f) {
        _secondsToRiverProbe = RiverProbeInterval;
        _riverProximity = EstimateRiverProximity(_map, ToGround(_player.Position()));
    }
    _audio.SetWeatherAmbience(_lastSample.NightFactor, _lastSample.RainWeight, _lastSample.StormWeight,
                              _lastSample.WindStrength, _riverProximity);
}

void QuarnAtmosphereController::ScheduleThunder(float lightningPeak) {
    // A new flash replaces thunder that has not sounded yet, so at most one clap is pending. A
    // peak of 0.3 gives 0.62 + 0.21 = 0.83, and peaks from about 0.55 up give the full 1.
    _thunder = Thunder{.Delay = GetContext().Random.Range(0.45f, 1.15f),
                       .Intensity = Clamp(0.62f + 0.7f * lightningPeak, 0.55f, 1.0f)};
}

void QuarnAtmosphereController::TickThunder(float dt) {
    // The delay is reduced inside the condition, and only while thunder is pending. The reset
    // makes each clap sound once.
    if (_thunder && (_thunder->Delay -= dt) <= 0.0f) {
        _audio.PlayThunder(_thunder->Intensity);
        _thunder.reset();
    }
}

} // namespace Tarnwick::VFX
