#pragma once

#include "base/Color.h"
#include "base/Vector.h"

#include <array>

namespace Tarnwick::Player {

enum class PlayerProjectileKind { BasicBolt, SorrowindWaveQ, VorrakDiveR, QuorvelEcho, OverdriveCrescent };
inline constexpr std::array PlayerProjectileKinds{PlayerProjectileKind::BasicBolt, PlayerProjectileKind::SorrowindWaveQ,
                                                  PlayerProjectileKind::VorrakDiveR, PlayerProjectileKind::QuorvelEcho,
                                                  PlayerProjectileKind::OverdriveCrescent};

/// The moments of a flight that have an effect.
enum class ProjectileFxEvent { Muzzle, Ignite, Impact, Expire };

/// Everything that one projectile is launched with.
struct ProjectileShot {
    /// Metres above the ground.
    static constexpr float FlightHeight = 0.9f;

    PlayerProjectileKind Kind = PlayerProjectileKind::BasicBolt;
    Vec3 Direction = Axis::Forward; ///< Made level and of unit length at launch.
    float Speed = 0.0f;             ///< Metres per second.
    float MaxSpeed = 0.0f;          ///< What a wave of Q reaches once it has ignited.
    float Radius = 0.0f;
    float Damage = 0.0f;
    float Lifetime = 0.0f;
    bool Piercing = false;
    bool AppliesGloom = false;
    bool TriggersFear = false;
    bool Knockback = false;
    float KnockbackForce = 0.0f;
    Color Tint = Colors::White;
};

} // namespace Tarnwick::Player
