#pragma once

#include "engine/scene/Component.h"
#include "vfx/environment/LocalLights.h"
#include "vfx/environment/QuarnAtmosphereSample.h"
#include "vfx/environment/ViewFocus.h"

#include <memory>
#include <optional>

namespace Tarnwick::VFX {

class AmbientParticles;

enum class QuarnLocalLightEvalMode : std::uint8_t {
    Live,
    FrozenPhase, ///< the flicker stands still, and spells give no light
    Disabled,
};

constexpr auto EnumNames(QuarnLocalLightEvalMode /*mode*/) {
    return std::array{"Live", "FrozenPhase", "Disabled"};
}

/// Fills the camera's surroundings with insects, fireflies, spores, mist, leaves, embers and rain, and picks the local
/// lights for the shaders. It has no step of its own: the atmosphere ticks it.
class QuarnAmbientLifeSystem final : public Engine::Component {
public:
    /// `map` must outlive it. Starts at the highest quality.
    QuarnAmbientLifeSystem(Engine::SceneObject& object, const Core::ArenaMapData& map, ViewFocusSource focus);
    ~QuarnAmbientLifeSystem() override;

    void Tick(const QuarnAtmosphereSample& sample, float dt);
    /// From 0, which is no particles and no lights, to 3.
    void ApplyVfxQuality(int vfxQuality);
    /// Removes every particle and puts out the spell lights.
    void ClearAll();
    void TriggerSpellLight(Vec3 position, Color color, float peakIntensity, float range, float duration);

    int MaxShaderLights() const { return _budgetOverride.value_or(_qualityBudget); }
    int LightAnchorCount() const { return static_cast<int>(_lights.Anchors().size()); }
    const ShaderLights& LastUploadedLocalLights() const { return _uploaded; }

    // For captures, which must repeat exactly.

    /// Returns the number of particle systems stopped or started.
    int SetAmbientParticlesSuspended(bool suspended);
    bool AmbientParticlesSuspended() const { return _particlesSuspended; }
    /// A negative `maxLightsOverride` keeps the quality's own budget.
    void SetLocalLightEvaluationMode(QuarnLocalLightEvalMode mode, float fixedPhaseSec = 0.0f,
                                     int maxLightsOverride = -1);
    QuarnLocalLightEvalMode LocalLightMode() const { return _lightMode; }
    float LocalLightFixedPhaseSec() const { return _fixedPhaseSeconds; }
    /// Stands in for the camera's focus, for the particles too.
    void SetLocalLightFocusOverride(std::optional<Vec2> focus) { _focusOverride = focus; }
    /// Uploads the lights for that focus without ageing anything, and returns how many there are.
    int EvaluateLocalLightsNow(const QuarnAtmosphereSample& sample, Vec2 focus);
    void ClearUploadedShaderLocalLights() { Upload({}); }
    void RestoreDefaultQaOverrides();

private:
    void Upload(const ShaderLights& lights);

    ViewFocusSource _focus;
    LocalLights _lights;
    std::unique_ptr<AmbientParticles> _particles;
    ShaderLights _uploaded;
    int _qualityBudget = ShaderLights::Capacity;

    bool _particlesSuspended = false;
    QuarnLocalLightEvalMode _lightMode = QuarnLocalLightEvalMode::Live;
    float _fixedPhaseSeconds = 0.0f;
    std::optional<int> _budgetOverride;
    std::optional<Vec2> _focusOverride;
};

} // namespace Tarnwick::VFX
