#pragma once

#include "engine/particles/ParticleColor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarnwick::Engine {

/// Whether live particles follow their system's object (Local) or stay where they were born (World).
enum class ParticleSpace : std::uint8_t { Local, World };

/// Which scale multiplies the shape, speeds and sizes: the object's in the world, or only its own.
enum class ParticleScaling : std::uint8_t { Hierarchy, Local };

enum class ParticleLook : std::uint8_t {
    Billboard, ///< faces the camera, and rolls
    Stretched, ///< trails behind the particle along its velocity, with u = 0 at the head
    Flat,      ///< lies in the xz plane with v along +z, and turns about y
    Mesh,      ///< a copy of the system's mesh that turns about y
};

/// Where particles are born, and which way their start speed sends them.
struct EmitterShape {
    enum class Form : std::uint8_t {
        Sphere, ///< outwards from the centre
        Circle, ///< in the xy plane, outwards from the centre
        Cone,   ///< from a disc in the xy plane along +z, spreading by Angle at the rim
        Box,    ///< anywhere in a unit cube, along +z
    };

    Form Kind = Form::Sphere;
    float Radius = 0.0f;
    float RadiusThickness = 1.0f; ///< the share of the radius, from the rim inwards, that emits
    float Angle = 25.0f;          ///< degrees
    float Arc = 360.0f;           ///< degrees of a circle or cone that emit, centred on +y
    Vec3 Position{};
    Vec3 Rotation{}; ///< Euler degrees; pitch 90 lays a circle flat, and −90 aims a cone up
    Vec3 Scale{1.0f};
};

struct ParticleBurst {
    float Time = 0.0f; ///< seconds into each cycle
    int Count = 1;
};

/// What a playing system emits by itself.
struct ParticleEmission {
    bool Enabled = true;
    float PerSecond = 0.0f;
    float PerMetre = 0.0f; ///< of the object's travel
    std::vector<ParticleBurst> Bursts;
};

/// Movement on top of a particle's own velocity, untouched by drag. Axes are the system's.
struct ParticleDrift {
    FloatRange X; ///< metres a second
    FloatRange Y;
    FloatRange Z;
    FloatRange Orbital; ///< radians a second about y, clockwise from above
    FloatRange Radial;  ///< metres a second away from the system
};

struct ParticleNoise {
    float Strength = 0.0f;  ///< the largest push, in metres a second
    float Frequency = 0.5f; ///< swirls a metre
};

/// Everything about a particle system but its material and mesh. Any of it may change while the system runs.
struct ParticleSettings {
    int Capacity = 128;    ///< further particles are dropped
    float Duration = 1.0f; ///< seconds in one cycle of emission
    bool Loop = false;
    ParticleSpace Space = ParticleSpace::Local;
    ParticleScaling Scaling = ParticleScaling::Hierarchy;
    ParticleEmission Emission;
    EmitterShape Shape;

    FloatRange StartLifetime = 1.0f;
    FloatRange StartSpeed = 0.0f;
    FloatRange StartSize = 1.0f;
    FloatRange StartRotation = 0.0f;          ///< radians, clockwise
    ParticleColor StartColor = Colors::White; ///< gradients run along the cycle; the result is clamped to 0..1

    float Gravity = 0.0f; ///< times 9.81 m/s²; negative rises
    float Drag = 0.0f;    ///< slows by Drag × speed² each second
    ParticleDrift Drift;
    ParticleNoise Noise;
    FloatRange RotationSpeed = 0.0f; ///< radians a second
    Curve SizeOverLife;
    std::optional<ParticleColor> ColorOverLife; ///< multiplies the start colour

    ParticleLook Look = ParticleLook::Billboard;
    /// A stretched particle is size × LengthScale + speed × VelocityScale long.
    float LengthScale = 2.0f;
    float VelocityScale = 0.0f;
};

/// One particle placed by hand, in the system's simulation space. What is left unset comes from the settings.
struct ParticleSeed {
    Vec3 Position{};
    Vec3 Velocity{};
    std::optional<float> Size;
    std::optional<float> Lifetime;
    std::optional<Color> Tint;
    std::optional<float> RotationDegrees;
};

} // namespace Tarnwick::Engine
