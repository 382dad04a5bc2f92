#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Renderer.h"

namespace Tarnwick::Engine {

/// Particles and effect ribbons move in the after-frame step, behind everything that may move their objects.
inline constexpr int EffectStepOrder = 1'000'000;

/// Simulates and draws particles on scaled time. It starts out stopped and casts no shadows.
/// Play, Pause, StopEmitting, Clear and StopAndClear also act on every system below this one's object.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(SceneObject& object, ParticleSettings settings = {},
                            std::shared_ptr<const Material> material = nullptr);

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    /// For ParticleLook::Mesh.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    /// Resumes a paused system; otherwise begins a cycle of emission, unless one is under way.
    void Play();
    /// Freezes the particles where they are, still drawn.
    void Pause();
    /// Live particles finish.
    void StopEmitting();
    void Clear();
    void StopAndClear();

    /// From the shape and the start values. Emitting by hand needs no Play.
    void Emit(int count) { _simulation.Emit(count, Pose()); }
    void Emit(const ParticleSeed& seed) { _simulation.Emit(seed, Pose()); }
    /// Advances this system alone, at once, paused or not.
    void Simulate(float seconds);

    bool IsEmitting() const { return _simulation.IsEmitting() && !_paused; }
    int ParticleCount() const { return static_cast<int>(Particles().size()); }
    std::span<const Particle> Particles() const { return _simulation.Particles(); }

    Bounds WorldBounds() const override;
    void Submit(DrawCollector& collector) override;

private:
    void LateUpdate() override;

    EmitterPose Pose() const;
    /// From the simulation space to the world.
    EmitterPose SpacePose() const;
    void SubmitMeshes(DrawCollector& collector) const;
    void SubmitQuads(DrawCollector& collector);

    ParticleSettings _settings;
    ParticleSimulation _simulation;
    std::shared_ptr<const Mesh> _mesh;
    std::vector<StreamVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    bool _paused = false;
};

} // namespace Tarnwick::Engine
