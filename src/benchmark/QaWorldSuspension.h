#pragma once

#include "engine/scene/Handle.h"
#include "vfx/environment/QuarnAmbientLifeSystem.h"

namespace Tarnwick::Engine {
class Scene;
}

namespace Tarnwick::Horde {
class BlastConeManager;
}

namespace Tarnwick::VFX {
class QuarnAtmosphereController;
class QuarnWaterRippleSystem;
} // namespace Tarnwick::VFX

namespace Tarnwick::Game {

class ArenaStage;
struct BenchmarkConfig;

/// What a suspension stopped.
struct Qa0SuspensionReport {
    bool AmbientLifeSuspended = false;
    int AmbientParticleSystemsStopped = 0;
    VFX::QuarnLocalLightEvalMode LocalLightsMode = VFX::QuarnLocalLightEvalMode::Live;
    float LocalLightsPhaseSec = 0.0f;
    int MaxShaderLightsPreserved = 0;
    bool WaterRipplesSuspended = false;
    bool BlastConesSuspended = false;
    int BlastConesScaleNormalized = 0;
    int BlastConesAnimFrozen = 0;
    int BlastConesAnimatorFrozen = 0; ///< the props play plain clips, so there are no state machines to count
    bool AtmosphereUpdateSuspended = false;
};

/// Holds still whatever in the arena moves by itself, so that captures repeat.
class QaWorldSuspension {
public:
    /// Without `suspendAmbientParticlesAndWorld` it only sets how the local lights behave.
    Qa0SuspensionReport SuspendAmbientAndDynamicWorldForQa(const ArenaStage& stage,
                                                           bool suspendAmbientParticlesAndWorld,
                                                           VFX::QuarnLocalLightEvalMode localLightsMode,
                                                           float localLightsPhaseSec);
    /// Safe at any time. The blast cones keep their poses, and the ripples come back at full rate.
    void RestoreQaDynamicWorldIfNeeded();

private:
    void SuspendWorld(const ArenaStage& stage, Qa0SuspensionReport& report);

    /// Set for as long as there is something to restore.
    Engine::Handle<VFX::QuarnAtmosphereController> _atmosphere;
    Engine::Handle<VFX::QuarnWaterRippleSystem> _ripples;
    Engine::Handle<Horde::BlastConeManager> _blastCones;
};

/// Unless the options name a mode, the lights freeze when `qaActive` and live otherwise.
VFX::QuarnLocalLightEvalMode ResolveQaLocalLightMode(const BenchmarkConfig& config, bool qaActive);
float ResolveQaLocalLightPhase(const BenchmarkConfig& config);

/// Logs how many blast cones still hold the pose that the suspension gave them.
void LogBlastConePoseIntegrityForQa(const Engine::Scene& scene);

} // namespace Tarnwick::Game
