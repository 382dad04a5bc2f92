#pragma once

#include "engine/scene/Component.h"
#include "vfx/environment/QuarnAtmosphereState.h"
#include "vfx/environment/ViewFocus.h"

#include <memory>

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class Light;
class Material;
class PostProcessVolume;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

class QuarnAmbientLifeSystem;
class QuarnWaterRippleSystem;

/// Steps the hour and the weather, and applies them to the scene's sun, air, sky and grading, to the ambient life, the
/// river and the sound. Make it once the scene's lighting exists; whatever of that is missing is skipped.
class QuarnAtmosphereController final : public Engine::Component {
public:
    /// Adds the ambient life to the same object. Everything it is given must outlive it.
    QuarnAtmosphereController(Engine::SceneObject& object, const Core::ArenaMapData& map,
                              const Engine::Transform& player, ViewFocusSource focus, QuarnWaterRippleSystem& ripples,
                              Audio::AudioManager& audio);
    ~QuarnAtmosphereController() override;

    const QuarnAtmosphereState& State() const { return _state; }
    const QuarnAtmosphereSample& LastSample() const { return _lastSample; }
    QuarnAmbientLifeSystem& AmbientLife() const { return _ambientLife; }

    void ResetForNewRun();
    /// A mini-boss makes a boss wave too. Ignored while a preview holds the clock.
    void NotifyWaveStarted(int waveNumber, bool isBossWave);
    /// The effect quality, 0 to 3.
    void ApplyQualityPreset(int qualityPreset);
    /// A short flash of light just above `position`.
    void TriggerSpellLight(Vec3 position, Color color, float intensity, float range, float duration);
    /// A frozen clock holds until a new run, or a preview that does not freeze it.
    void ForcePreview(const AtmospherePreview& preview, bool freezeClock = true);

private:
    struct Thunder {
        float Delay = 0.0f;
        float Intensity = 0.0f;
    };

    void Update() override;

    void LocateSceneLighting();
    void ApplyAtOnce();
    void ApplySample(const QuarnAtmosphereSample& sample, float dt);
    void ApplyLight() const;
    void ApplySky() const;
    void ApplyGrading() const;
    void ApplyAmbience(float dt);
    void ScheduleThunder(float lightningPeak);
    void TickThunder(float dt);

    const Core::ArenaMapData& _map;
    const Engine::Transform& _player;
    QuarnWaterRippleSystem& _ripples;
    Audio::AudioManager& _audio;
    QuarnAmbientLifeSystem& _ambientLife;
    QuarnAtmosphereState _state;
    QuarnAtmosphereSample _lastSample;
    bool _previewFrozen = false;

    Engine::Handle<Engine::Light> _sun;
    Engine::Handle<Engine::PostProcessVolume> _volume;
    std::shared_ptr<const Engine::Material> _originalSky;
    std::shared_ptr<Engine::Material> _sky;

    std::optional<Thunder> _thunder;
    float _secondsToRiverProbe = 0.0f;
    float _riverProximity = 0.0f;
    Connection _lightning;
};

/// How loud the river is at a point: 1 in it, 0.68 within about 6 m, 0.3 within about 14 m, else 0.
float EstimateRiverProximity(const Core::ArenaMapData& map, Vec2 listener);

} // namespace Tarnwick::VFX
