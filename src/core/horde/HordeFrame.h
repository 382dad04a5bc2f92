#pragma once

#include "base/Vector.h"

#include <cstdint>

namespace Tarnwick::Core {

/// What every enemy knows during one step.
struct HordeFrame {
    /// Within this distance a brush hides nobody.
    static constexpr float BrushProximityRevealRadius = 5.4f;
    /// The champion's body, as wide as he keeps himself from walls. Enemies walk up to it, not into it.
    static constexpr float PlayerBodyRadius = 0.65f;

    float Dt = 0.0f;
    Vec2 PlayerPos{};
    Vec2 PlayerVel{};
    std::uint8_t HidingBrushId = 0; ///< The brush that conceals the champion; 0 in the open or while revealed.
    int WaveRemainingCount = 0;
};

/// Where the champion lies, seen from one enemy as its step begins.
struct PlayerBearing {
    Vec2 Direction{}; ///< Unit length.
    float Distance = 0.0f;

    static PlayerBearing Between(Vec2 enemyPos, Vec2 playerPos) {
        const Vec2 offset = playerPos - enemyPos;
        const float distance = Length(offset);
        return {.Direction = distance > 0.001f ? offset / distance : Vec2{1.0f, 0.0f}, .Distance = distance};
    }
};

} // namespace Tarnwick::Core
