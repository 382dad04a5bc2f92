/*
 * Stops the arena's ambient particles, ripples, blast cones and atmosphere, sets how the local
 * lights are evaluated, and later starts it all again. A suspension keeps handles to what it
 * touched, and the restore works from those. The free functions turn the options into a light mode
 * and phase to pass in, and check after a run whether the cones still hold the pose they were
 * given. That check relies on the same clip name and phase as the suspension.
 */
#include "benchmark/QaWorldSuspension.h"

#include "base/Log.h"
#include "benchmark/BenchmarkConfig.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/ReportText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/arena/ArenaStage.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using VFX::QuarnLocalLightEvalMode;

constexpr std::string_view BlastConeIdleClip = "Idle1";
// A share of the clip's length, so a clip of 2 s is held at 0.5 s.
constexpr float BlastConeIdlePhase = 0.25f;
// The last resort, when the options give neither a light phase nor a frozen time.
constexpr float DefaultLightPhaseSeconds = 12.0f;
// The restore sets this level outright, as the level from before the suspension is not saved.
constexpr int FullRippleQuality = 3;

// Words must match exactly, in lower case; several words may stand for one mode.
constexpr std::pair<std::string_view, QuarnLocalLightEvalMode> LightModeWords[] = {
    {"off", QuarnLocalLightEvalMode::Disabled},       {"none", QuarnLocalLightEvalMode::Disabled},
    {"disabled", QuarnLocalLightEvalMode::Disabled},  {"zero", QuarnLocalLightEvalMode::Disabled},
    {"live", QuarnLocalLightEvalMode::Live},          {"dynamic", QuarnLocalLightEvalMode::Live},
    {"frozen", QuarnLocalLightEvalMode::FrozenPhase}, {"deterministic", QuarnLocalLightEvalMode::FrozenPhase},
    {"phase", QuarnLocalLightEvalMode::FrozenPhase},
};

void LogSuspension(const Qa0SuspensionReport& report) {
    Log::Info("[QA-0] Suspended dynamic world systems: ambientParticles={} (psStopped={}), localLights={} "
              "(phase={:.2f}s, maxLights={}), waterRipples={}, blastCones={} (scaleNorm={}, legacyIdle1Frozen={}, "
              "strovikAnimatorFrozen={}), atmoUpdateOff={}.",
              TrueOrFalse(report.AmbientLifeSuspended), report.AmbientParticleSystemsStopped,
              NameOf(report.LocalLightsMode), report.LocalLightsPhaseSec, report.MaxShaderLightsPreserved,
              TrueOrFalse(report.WaterRipplesSuspended), TrueOrFalse(report.BlastConesSuspended),
              report.BlastConesScaleNormalized, report.BlastConesAnimFrozen, report.BlastConesAnimatorFrozen,
              TrueOrFalse(report.AtmosphereUpdateSuspended));
}

} // namespace

Qa0SuspensionReport QaWorldSuspension::SuspendAmbientAndDynamicWorldForQa(const ArenaStage& stage,
                                                                          bool suspendAmbientParticlesAndWorld,
                                                                          QuarnLocalLightEvalMode localLightsMode,
                                                                          float localLightsPhaseSec) {
    Qa0SuspensionReport report{.LocalLightsMode = localLightsMode, .LocalLightsPhaseSec = localLightsPhaseSec};
    // Stored even when only the lights change, because the restore does nothing without it.
    _atmosphere = stage.Atmosphere;
    if (suspendAmbientParticlesAndWorld) {
        SuspendWorld(stage, report);
    }

    VFX::QuarnAmbientLifeSystem& life = stage.Atmosphere.AmbientLife();
    life.SetLocalLightEvaluationMode(localLightsMode, localLightsPhaseSec);
    // Applies the new mode at once from the last sample, rather than leaving it to the atmosphere,
    // which SuspendWorld may just have switched off.
    life.EvaluateLocalLightsNow(stage.Atmosphere.LastSample(), Vec2{});
    report.MaxShaderLightsPreserved = life.MaxShaderLights();

    LogSuspension(report);
    return report;
}

// Each system is cleared or posed as well as switched off, so nothing from before is left hanging
// in the picture. What is cleared here does not come back with the restore.
void QaWorldSuspension::SuspendWorld(const ArenaStage& stage, Qa0SuspensionReport& report) {
    VFX::QuarnAmbientLifeSystem& life = stage.Atmosphere.AmbientLife();
    life.ClearAll();
    report.AmbientParticleSystemsStopped = life.SetAmbientParticlesSuspended(true);
    report.AmbientLifeSuspended = true;

    _ripples = stage.Ripples;
    stage.Ripples.ApplyVfxQuality(0);
    stage.Ripples.ClearAll();
    stage.Ripples.SetEnabled(false);
    report.WaterRipplesSuspended = true;

    _blastCones = stage.BlastCones;
    // The manager goes off before its props are posed, so that its own updates do not move them
    // afterwards.
    stage.BlastCones.SetEnabled(false);
    report.BlastConesSuspended = true;
    for (Engine::SceneObject* cone : FindBlastCones(stage.BlastCones.GetScene())) {
        // Every cone gets the unit scale, but only those with the idle clip are posed. Six cones
        // of which four have the clip are reported as 6 and 4.
        cone->GetTransform().SetLocalScale(1.0f);
        ++report.BlastConesScaleNormalized;
        // The exact test is needed because the sampling call would also accept a clip whose name
        // merely contains the word, and that one would then be counted.
        if (Engine::AnimationPlayer* clips = ClipsOf(*cone); clips != nullptr && clips->HasClip(BlastConeIdleClip)) {
            SampleNamedClipNormalized(clips, BlastConeIdleClip, BlastConeIdlePhase);
            ++report.BlastConesAnimFrozen;
        }
    }

    stage.StatusRig.ResetVisuals();
    stage.Atmosphere.SetEnabled(false);
    report.AtmosphereUpdateSuspended = true;
}

void QaWorldSuspension::RestoreQaDynamicWorldIfNeeded() {
    // Emptying the handle first makes a second call return early, unless there has been another
    // suspension in between.
    VFX::QuarnAtmosphereController* atmosphere = std::exchange(_atmosphere, nullptr).Get();
    if (atmosphere == nullptr) {
        return;
    }
    VFX::QuarnAmbientLifeSystem& life = atmosphere->AmbientLife();
    life.RestoreDefaultQaOverrides();
    // The lights are evaluated again after the overrides are lifted, so they do not keep the
    // suspended look until the next update.
    life.EvaluateLocalLightsNow(atmosphere->LastSample(), Vec2{});
    // SuspendWorld alone sets this handle and the cones' one. If only the lights were ever
    // changed, both are empty and nothing is switched on here.
    if (_ripples) {
        _ripples->ApplyVfxQuality(FullRippleQuality);
        _ripples->SetEnabled(true);
    }
    if (_blastCones) {
        _blastCones->SetEnabled(true);
    }
    atmosphere->SetEnabled(true);
    Log::Info("[QA-0] Dynamic world restored (particlesSuspended={}, localLightMode={}, maxLights={}).",
              TrueOrFalse(life.AmbientParticlesSuspended()), NameOf(life.LocalLightMode()), life.MaxShaderLights());
}

// A word from the table wins even over `qaActive`, so "live" keeps the lights moving during a QA
// run. A word that is not in the table is passed over silently.
QuarnLocalLightEvalMode ResolveQaLocalLightMode(const BenchmarkConfig& config, bool qaActive) {
    for (const auto& [word, mode] : LightModeWords) {
        if (word == config.QaLocalLightsMode) {
            return mode;
        }
    }
    return qaActive ? QuarnLocalLightEvalMode::FrozenPhase : QuarnLocalLightEvalMode::Live;
}

float ResolveQaLocalLightPhase(const BenchmarkConfig& config) {
    // Zero is a valid phase; a negative value means none was given. With -1, a time frozen at 5 s
    // gives 5, and without a freeze the result is 12.
    if (config.QaLocalLightsPhaseSec >= 0.0f) {
        return config.QaLocalLightsPhaseSec;
    }
    return config.FreezesTime() ? config.QaFreezeTimeSec : DefaultLightPhaseSeconds;
}

void LogBlastConePoseIntegrityForQa(const Engine::Scene& scene) {
    // Serves both as a limit on speed and on a squared distance, where it allows the scale to be
    // off by about 0.001.
    constexpr float Exact = 1e-6f;
    constexpr float AllowedDriftSeconds = 1e-4f;
    const std::vector<Engine::SceneObject*> cones = FindBlastCones(scene);
    int unitScale = 0;
    int idling = 0;
    int frozen = 0;
    float maxDrift = 0.0f;
    float maxSpeed = 0.0f;
    for (const Engine::SceneObject* cone : cones) {
        const bool hasUnitScale = DistanceSquared(cone->GetTransform().LocalScale(), Vec3(1.0f)) < Exact;
        unitScale += hasUnitScale ? 1 : 0;
        const Engine::AnimationPlayer* clips = ClipsOf(*cone);
        if (const Engine::ClipState* idle = clips != nullptr ? clips->FindState(BlastConeIdleClip) : nullptr) {
            // For a clip of 2 s the expected time is 0.5 s, so a clip found at 0.6 s has drifted
            // by 0.1 s and does not count as frozen.
            const float drift = std::abs(idle->Time - BlastConeIdlePhase * idle->Length());
            const float speed = std::abs(idle->Speed);
            ++idling;
            // A cone must have stopped, kept its time and kept its unit scale to count.
            frozen += speed < Exact && drift < AllowedDriftSeconds && hasUnitScale ? 1 : 0;
            maxDrift = std::max(maxDrift, drift);
            maxSpeed = std::max(maxSpeed, speed);
        }
    }
    // Frozen cones are set against those with the idle clip, not against all cones. The animator
    // figures are fixed text, not measured.
    Log::Info("[QA-0] BlastCone post-run pose check (timeScale={:.2f}): totalCones={}, scaleUnit={}/{}, "
              "legacyIdle1={}/{} (maxTimeDrift={:.6f}s, maxSpeed={:.4f}), "
              "strovikAnimators=0 (withController=0, speedZero=0/0).",
              scene.GetContext().Time.TimeScale(), cones.size(), unitScale, cones.size(), frozen, idling, maxDrift,
              maxSpeed);
}

} // namespace Tarnwick::Game
