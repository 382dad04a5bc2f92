/*
 * Ages, moves and emits the particles of one system, a step at a time. Step drops the expired,
 * moves the survivors and then, while a cycle runs, emits what is owed for distance, for time and
 * for bursts. Each birth ends in the Emit that takes a seed, the one place where a particle is
 * added. Positions are in world space or the system's own, as the settings say, and the pose
 * converts between them.
 */
#include "engine/particles/ParticleSimulation.h"

#include "base/Geometry.h"

#include <utility>

namespace Tarnwick::Engine {
namespace {

constexpr float EarthGravity = 9.81f;
// Keeps a Duration of zero from becoming a divisor.
constexpr float ShortestCycle = 0.01f;

/// A point of the shape before it is posed, and the way out of it.
Ray SampleUnposed(const EmitterShape& shape, Random& random) {
    // The share of the radius that stays empty: 0 for a full shape, 1 when only the rim emits.
    const float hollow = 1.0f - Clamp01(shape.RadiusThickness);
    if (shape.Kind == EmitterShape::Form::Box) {
        return {{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}, Axis::Forward};
    }
    if (shape.Kind == EmitterShape::Form::Sphere) {
        const Vec3 outwards = random.OnUnitSphere();
        // Volume grows with the cube of the radius, so the draw is made among cubes to fill the
        // ball evenly. A thickness of 0.5 draws from 0.125..1 and lands between half the radius
        // and the rim.
        return {outwards * shape.Radius * std::cbrt(random.Range(hollow * hollow * hollow, 1.0f)), outwards};
    }

    const Vec3 outwards(DirectionOfYaw(shape.Arc * random.Range(-0.5f, 0.5f)), 0.0f);
    // The same for a disc, whose area grows with the square.
    const float reach = std::sqrt(random.Range(Square(hollow), 1.0f));
    // A cone's tilt grows with the distance from its axis: at an Angle of 25, a birth halfway out
    // leaves at 12.5 degrees. A circle's 90 degrees leave no forward part.
    const float spread = shape.Kind == EmitterShape::Form::Cone ? Radians(shape.Angle) * reach : Radians(90.0f);
    return {outwards * shape.Radius * reach, outwards * std::sin(spread) + Axis::Forward * std::cos(spread)};
}

/// A smooth swirl with each component in −1..1.
Vec3 Turbulence(Vec3 point) {
    const Vec3 waves = glm::sin(point * Pi);
    // Each component depends only on the other two axes, as x does on y and z, so the field has no
    // divergence and swirls without drawing points together.
    return glm::sin(Vec3(point.y, point.z, point.x) * 2.3f + Vec3(waves.z, waves.x, waves.y) * 1.7f);
}

Color Saturated(Color color) {
    return {Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), Clamp01(color.A)};
}

/// Takes the whole particles out of a running debt.
int TakeWhole(float& owed) {
    const int whole = ToInt(owed);
    // The fraction stays owed: 30 a second at 60 steps a second adds 0.5 a step, which makes a
    // particle every other step.
    owed = Frac(owed);
    return whole;
}

} // namespace

// Debts from an earlier run are dropped, but its live particles stay.
void ParticleSimulation::StartEmitting() {
    if (!_emitting) {
        _emitting = true;
        _cycleTime = _owedByTime = _owedByDistance = 0.0f;
        _lastPosition.reset();
    }
}

void ParticleSimulation::Emit(int count, const EmitterPose& pose) {
    const EmitterShape& shape = _settings.Shape;
    const EmitterPose shapePose{shape.Position, Euler(shape.Rotation), shape.Scale};
    // In local space this is the identity, so births stay in the system's own space.
    const EmitterPose space = IsInWorld() ? pose : EmitterPose{};

    for (; count > 0 && !IsFull(); --count) {
        const Ray birth = SampleUnposed(shape, _random);
        // Only the shape's rotation applies here, so its scale spreads the births without changing
        // their speed.
        const Vec3 velocity = shapePose.Rotation * birth.Direction * Draw(_settings.StartSpeed);
        Emit({.Position = space.ToWorldPoint(shapePose.ToWorldPoint(birth.Origin)),
              .Velocity = space.ToWorldVector(velocity)},
             pose);
    }
}

void ParticleSimulation::Emit(const ParticleSeed& seed, const EmitterPose& pose) {
    if (IsFull()) {
        return;
    }
    // Where in the cycle a start gradient is read: 0.5 s into a 2 s cycle gives 0.25.
    const float cycle = _cycleTime / std::max(_settings.Duration, ShortestCycle);
    _particles.reserve(static_cast<std::size_t>(_settings.Capacity));
    // Braced values are evaluated in order, so moving a field changes which random number it gets.
    // Size and Lifetime use up a draw even when the seed sets them, but Tint and Rotation do not.
    // The floor on Lifetime keeps it above zero.
    _particles.push_back({
        .Position = seed.Position,
        .Velocity = seed.Velocity,
        .Chance = {_random.NextFloat(), _random.NextFloat(), _random.NextFloat()},
        .Tint = Saturated(seed.Tint ? *seed.Tint : Evaluate(_settings.StartColor, cycle, _random.NextFloat())),
        .Size = seed.Size.value_or(Draw(_settings.StartSize)) * (IsInWorld() ? pose.SizeScale() : 1.0f),
        .Rotation = seed.RotationDegrees ? Radians(*seed.RotationDegrees) : Draw(_settings.StartRotation),
        .RotationSpeed = Draw(_settings.RotationSpeed),
        .Lifetime = std::max(seed.Lifetime.value_or(Draw(_settings.StartLifetime)), 1e-4f),
    });
}

void ParticleSimulation::Step(float dt, const EmitterPose& pose) {
    // Survivors keep their order, so that blended particles do not swap places on screen.
    std::erase_if(_particles, [dt](const Particle& particle) { return particle.Age + dt >= particle.Lifetime; });
    // Those that would reach their lifetime are gone by now, so Age stays below Lifetime here.
    for (Particle& particle : _particles) {
        Move(particle, dt, pose);
    }
    // Births come after the moves, so a new particle spends its first step where it was born. The
    // path goes first because EmitOverTime advances the cycle time that start colours read.
    if (_emitting) {
        EmitAlongPath(pose);
        EmitOverTime(dt, pose);
    }
}

void ParticleSimulation::Move(Particle& particle, float dt, const EmitterPose& pose) const {
    if (_settings.Gravity != 0.0f) {
        // Gravity pulls along the world's vertical, which has to be turned into the system's axes
        // for local particles.
        const Vec3 up = IsInWorld() ? Axis::Up : Inverse(pose.Rotation) * Axis::Up;
        particle.Velocity -= up * (_settings.Gravity * EarthGravity * dt);
    }
    // Over 0.1 s with a Drag of 0.5, a speed of 4 is divided by 1.2 and falls to about 3.33.
    if (_settings.Drag > 0.0f) {
        // The exact solution of dv = −drag·v²·dt, which no step length can reverse.
        particle.Velocity /= 1.0f + _settings.Drag * Length(particle.Velocity) * dt;
    }
    // Replaced at each step and kept out of Velocity, where it would pile up.
    particle.Drift = DriftOf(particle, pose);
    particle.Position += (particle.Velocity + particle.Drift) * dt;
    particle.Rotation += particle.RotationSpeed * dt;
    particle.Age += dt;
}

Vec3 ParticleSimulation::DriftOf(const Particle& particle, const EmitterPose& pose) const {
    const ParticleDrift& drift = _settings.Drift;
    // Drawn at birth, so a particle keeps its place in each range for life. X shares a draw with
    // Orbital, and Z with Radial.
    const Vec3 chance = particle.Chance;
    const Vec3 fromCenter = IsInWorld() ? particle.Position - pose.Position : particle.Position;

    Vec3 velocity{drift.X.At(chance.x), drift.Y.At(chance.y), drift.Z.At(chance.z)};
    if (IsInWorld()) {
        velocity = pose.ToWorldVector(velocity);
    }
    if (const float orbital = drift.Orbital.At(chance.x); orbital != 0.0f) {
        velocity += Cross(IsInWorld() ? pose.Rotation * Axis::Up : Axis::Up, fromCenter) * orbital;
    }
    if (const float radial = drift.Radial.At(chance.z); radial != 0.0f) {
        velocity += Normalize(fromCenter) * radial;
    }
    // The particle's draws shift its sample point, so those born at one spot are pushed different
    // ways.
    if (_settings.Noise.Strength > 0.0f) {
        // The field shifts with age, or slow particles would settle where it is calm.
        const Vec3 sample = (particle.Position + particle.Age) * _settings.Noise.Frequency + chance * TwoPi;
        velocity += Turbulence(sample) * _settings.Noise.Strength;
    }
    return velocity;
}

void ParticleSimulation::EmitOverTime(float dt, const EmitterPose& pose) {
    const float duration = std::max(_settings.Duration, ShortestCycle);
    const float until = _cycleTime + dt;
    if (_settings.Emission.Enabled) {
        // Without a loop, only the time left in the cycle counts: a step of 0.1 s with 0.04 s to
        // go pays for 0.04 s.
        _owedByTime += _settings.Emission.PerSecond * (_settings.Loop ? dt : std::min(dt, duration - _cycleTime));
        Emit(TakeWhole(_owedByTime), pose);
        EmitBursts(_cycleTime, std::min(until, duration), pose);
        // The step ran past the end, so the start of the next cycle is searched too. From 0.9 with
        // a step of 0.3 and a Duration of 1, the spans are 0.9..1 and 0..0.2.
        if (_settings.Loop && until > duration) {
            EmitBursts(0.0f, Repeat(until, duration), pose);
        }
    }
    // The clock runs even while emission is disabled, so a cycle that does not loop still ends.
    _cycleTime = Repeat(until, duration);
    _emitting = _settings.Loop || until < duration;
}

void ParticleSimulation::EmitAlongPath(const EmitterPose& pose) {
    // The position is stored before the early return, so travel made while this emission is off is
    // not charged later.
    const Vec3 from = std::exchange(_lastPosition, pose.Position).value_or(pose.Position);
    if (!_settings.Emission.Enabled || _settings.Emission.PerMetre <= 0.0f) {
        return;
    }
    _owedByDistance += _settings.Emission.PerMetre * Distance(from, pose.Position);
    // The cap bounds the loop after a long jump, and whatever exceeds it is dropped, not carried
    // over.
    const int count = std::min(TakeWhole(_owedByDistance), _settings.Capacity);
    EmitterPose passing = pose;
    for (int index = 1; index <= count; ++index) {
        // Four births fall at 1/4, 2/4, 3/4 and the end of the path, so the start is not used
        // twice.
        passing.Position = Lerp(from, pose.Position, static_cast<float>(index) / static_cast<float>(count));
        Emit(1, passing);
    }
}

void ParticleSimulation::EmitBursts(float from, float until, const EmitterPose& pose) {
    for (const ParticleBurst& burst : _settings.Emission.Bursts) {
        // The start is included and the end is not, so a burst on the border between two steps
        // fires once.
        if (burst.Time >= from && burst.Time < until) {
            Emit(burst.Count, pose);
        }
    }
}

} // namespace Tarnwick::Engine
