#pragma once

#include "base/Vector.h"
#include "core/horde/EnemyVfxTheme.h"

namespace Tarnwick::Core {

/// A hazard zone as an attack asks for it. Values out of range are clamped when the zone is made.
struct HazardZoneRequest {
    Vec2 Position{};
    float Radius = 0.0f; ///< At least 0.8 m.
    float DamagePerTick = 0.0f;
    float TickInterval = 0.0f; ///< At least 0.15 s.
    float SlowFactor = 0.0f;   ///< 0..0.55.
    float Duration = 0.0f;     ///< At least 0.3 s.
    EnemyVfxTheme Theme{};
};

/// A patch of ground that hurts the champion at intervals. It never harms enemies.
struct ActiveHazardZone {
    int Id = 0; ///< Counted from 1 and never reused.
    Vec2 Position{};
    float Radius = 0.0f;
    float DamagePerTick = 0.0f;
    float TickInterval = 0.0f;
    float TickAccum = 0.0f; ///< Seconds gathered towards the next tick.
    float SlowFactor = 0.0f;
    float Remaining = 0.0f;
    float Duration = 0.0f;
    EnemyVfxTheme Theme{};
};

} // namespace Tarnwick::Core
