#pragma once

#include "base/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace Tarnwick::Engine {

/// Where an emitter stands in the world.
struct EmitterPose {
    Vec3 Position{};
    Quat Rotation = NoRotation;
    Vec3 Scale{1.0f};

    Vec3 ToWorldVector(Vec3 local) const { return Rotation * (local * Scale); }
    Vec3 ToWorldPoint(Vec3 local) const { return Position + ToWorldVector(local); }
    /// Sizes have no axes, so they take the mean.
    float SizeScale() const { return (std::abs(Scale.x) + std::abs(Scale.y) + std::abs(Scale.z)) / 3.0f; }
};

/// In the system's simulation space.
struct Particle {
    Vec3 Position{};
    Vec3 Velocity{};
    Vec3 Drift{};  ///< the drift and noise of the last step
    Vec3 Chance{}; ///< draws in 0..1, which pick its place in every range that is read over its life
    Color Tint;
    float Size = 1.0f;
    float Rotation = 0.0f;
    float RotationSpeed = 0.0f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

/// The life of one system's particles, apart from the scene and from drawing.
class ParticleSimulation {
public:
    /// Both must outlive the simulation.
    ParticleSimulation(const ParticleSettings& settings, Random& random) : _settings(settings), _random(random) {}

    /// Begins a cycle of emission, unless one is under way.
    void StartEmitting();
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }

    void Emit(int count, const EmitterPose& pose);
    void Emit(const ParticleSeed& seed, const EmitterPose& pose);
    void Step(float dt, const EmitterPose& pose);

    bool IsEmitting() const { return _emitting; }
    std::span<const Particle> Particles() const { return _particles; }

private:
    void Move(Particle& particle, float dt, const EmitterPose& pose) const;
    Vec3 DriftOf(const Particle& particle, const EmitterPose& pose) const;
    void EmitOverTime(float dt, const EmitterPose& pose);
    void EmitAlongPath(const EmitterPose& pose);
    void EmitBursts(float from, float until, const EmitterPose& pose);
    float Draw(FloatRange range) { return range.At(_random.NextFloat()); }
    bool IsInWorld() const { return _settings.Space == ParticleSpace::World; }
    bool IsFull() const { return std::ssize(_particles) >= _settings.Capacity; }

    const ParticleSettings& _settings;
    Random& _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0.0f;
    float _owedByTime = 0.0f;
    float _owedByDistance = 0.0f;
    /// Unset until the first step of a run, so that moving a pooled system into place leaves no streak.
    std::optional<Vec3> _lastPosition;
};

} // namespace Tarnwick::Engine
