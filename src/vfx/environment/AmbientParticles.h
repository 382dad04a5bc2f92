#pragma once

#include "vfx/environment/LocalLights.h"
#include "vfx/environment/QuarnAtmosphereSample.h"
#include "vfx/environment/ViewFocus.h"

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Engine {
class ParticleSystem;
}

namespace Tarnwick::VFX {

/// The small life in the air around the focus, and the rain. How much there is of each follows the hour and the
/// weather.
class AmbientParticles {
public:
    static constexpr int SystemCount = 7;

    /// The systems become children of `parent`. The map and the anchors must outlive this.
    AmbientParticles(Engine::SceneObject& parent, const Core::ArenaMapData& map,
                     std::span<const AmbientLightAnchor> anchors);

    /// Multiplies every rate; 0 stops everything that is still to come.
    void SetDensity(float density);
    void SetSuspended(bool suspended);
    void Clear();
    void Tick(const QuarnAtmosphereSample& sample, ViewFocus view, float dt);

private:
    /// A system that is fed by hand.
    struct Swarm {
        Engine::ParticleSystem* System = nullptr;
        float Owed = 0.0f;

        /// Adds to the debt, and takes off the whole particles that are due now: no more than `cap`.
        int Due(float more, int cap);
    };

    struct Step {
        const QuarnAtmosphereSample& Air;
        Vec2 Focus;
        float Zoom;
        float Share; ///< times a rate per second gives the particles of this step
    };

    std::array<Engine::ParticleSystem*, SystemCount> Systems() const;
    void ForgetWhatIsOwed();

    void TickRain(const Step& step);
    void TickDayInsects(const Step& step);
    void TickFireflies(const Step& step);
    void TickSpores(const Step& step);
    void TickRiverMist(const Step& step);
    void TickLeaves(const Step& step);
    void TickEmbers(const Step& step);

    Vec2 PickAround(const Step& step, Vec2 min, Vec2 max);
    Vec2 PickNearBrush(Vec2 focus, float radius);
    Vec3 Above(Vec2 ground, float minHeight, float maxHeight);
    /// Up to `spread` to any side, with y in its own range.
    Vec3 Scatter(float spread, float minY, float maxY);

    const Engine::SceneObject& _parent;
    const Core::ArenaMapData& _map;
    std::span<const AmbientLightAnchor> _anchors;
    Random& _random;
    float _density = 1.0f;

    Swarm _insects;
    Swarm _fireflies;
    Swarm _spores;
    Swarm _mist;
    Swarm _leaves;
    Swarm _embers;
    Engine::ParticleSystem* _rain = nullptr;
};

} // namespace Tarnwick::VFX
