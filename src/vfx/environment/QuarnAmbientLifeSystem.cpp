/*
 * Drives the particles and the local lights around the view's focus. Each tick hands the
 * atmosphere sample to the particles, then has the lights chosen anew and uploaded to the shader
 * globals. Quality sets the particle density and the light budget, while the overrides for
 * captures can replace the focus, the clock and the budget.
 */
#include "vfx/environment/QuarnAmbientLifeSystem.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "vfx/environment/AmbientParticles.h"

namespace Tarnwick::VFX {
namespace {

using enum QuarnLocalLightEvalMode;

constexpr struct {
    float ParticleDensity;
    int LightBudget;
} QualityLevels[] = {{0.0f, 0}, {0.35f, 1}, {0.68f, 2}, {1.0f, 4}};

} // namespace

// The particles take a view of the anchors that `_lights` owns, so `_lights` must be declared, and
// thus built, before `_particles`.
QuarnAmbientLifeSystem::QuarnAmbientLifeSystem(Engine::SceneObject& object, const Core::ArenaMapData& map,
                                               ViewFocusSource focus)
    : Component(object), _focus(std::move(focus)),
      _lights(BuildLightAnchors(map, GetScene().Find("BrazierFlamesRoot"))),
      _particles(std::make_unique<AmbientParticles>(object, map, _lights.Anchors())) {}

// Defined here because the unique_ptr needs the complete AmbientParticles to delete it.
QuarnAmbientLifeSystem::~QuarnAmbientLifeSystem() = default;

void QuarnAmbientLifeSystem::Tick(const QuarnAtmosphereSample& sample, float dt) {
    ViewFocus view = _focus();
    // Only the ground point is replaced; the rest of the view still comes from the source.
    view.Ground = _focusOverride.value_or(view.Ground);
    if (dt > 0.0f && !_particlesSuspended) {
        _particles->Tick(sample, view, dt);
    }
    // A capture's lights stand still, spells and all, until it lets them go; live ones keep the last upload through a
    // pause. Spells burn out even while the budget gives them no light, or raising the quality would relight old ones.
    if (_lightMode != Live) {
        EvaluateLocalLightsNow(sample, view.Ground);
    } else if (dt > 0.0f) {
        _lights.AgeSpellLights(dt);
        EvaluateLocalLightsNow(sample, view.Ground);
    }
}

void QuarnAmbientLifeSystem::ApplyVfxQuality(int vfxQuality) {
    // Out-of-range levels take the nearest one: 7 acts as 3, and -1 as 0.
    const auto& level = QualityLevels[Clamp(vfxQuality, 0, static_cast<int>(std::size(QualityLevels)) - 1)];
    _particles->SetDensity(level.ParticleDensity);
    _qualityBudget = level.LightBudget;
    if (vfxQuality <= 0) {
        ClearAll();
    }
}

void QuarnAmbientLifeSystem::ClearAll() {
    _particles->Clear();
    _lights.ClearSpellLights();
}

void QuarnAmbientLifeSystem::TriggerSpellLight(Vec3 position, Color color, float peakIntensity, float range,
                                               float duration) {
    _lights.TriggerSpellLight(position, color, peakIntensity, range, duration);
}

int QuarnAmbientLifeSystem::SetAmbientParticlesSuspended(bool suspended) {
    _particlesSuspended = suspended;
    _particles->SetSuspended(suspended);
    // The count is returned even when the state was already the one asked for.
    return AmbientParticles::SystemCount;
}

void QuarnAmbientLifeSystem::SetLocalLightEvaluationMode(QuarnLocalLightEvalMode mode, float fixedPhaseSec,
                                                         int maxLightsOverride) {
    _lightMode = mode;
    _fixedPhaseSeconds = fixedPhaseSec;
    _budgetOverride.reset();
    // Zero is a real override and means no lights. A negative value leaves the override empty,
    // which also drops an earlier one.
    if (maxLightsOverride >= 0) {
        _budgetOverride = std::min(maxLightsOverride, ShaderLights::Capacity);
    }
    // Puts the lights out at once, without waiting for the next tick.
    if (mode == Disabled) {
        ClearUploadedShaderLocalLights();
    }
}

int QuarnAmbientLifeSystem::EvaluateLocalLightsNow(const QuarnAtmosphereSample& sample, Vec2 focus) {
    const bool isLive = _lightMode == Live;
    Upload(_lights.Choose({.Focus = focus,
                           .NightFactor = sample.NightFactor,
                           .Seconds = isLive ? static_cast<float>(GetTime().Now()) : _fixedPhaseSeconds,
                           .Budget = _lightMode == Disabled ? 0 : MaxShaderLights(),
                           .WithSpellLights = isLive}));
    return _uploaded.Count;
}

void QuarnAmbientLifeSystem::RestoreDefaultQaOverrides() {
    SetLocalLightEvaluationMode(Live);
    _focusOverride.reset();
    if (_particlesSuspended) {
        SetAmbientParticlesSuspended(false);
    }
}

void QuarnAmbientLifeSystem::Upload(const ShaderLights& lights) {
    // Keeps a copy, so that the last upload can be read back and counted.
    _uploaded = lights;
    _uploaded.Upload(GetContext().Render.Globals);
}

} // namespace Tarnwick::VFX
