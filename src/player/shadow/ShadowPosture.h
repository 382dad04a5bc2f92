#pragma once

#include "base/Vector.h"

#include <array>
#include <cstdint>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Player {

/// How the champion is moving, as his combat host sees it.
struct ShadowRigContext {
    static constexpr float GroundedMaxAltitude = 0.14f;

    const Core::ArenaMapData* Map = nullptr; ///< without one the shadow is left as it is animated
    float Altitude = 0.0f;                   ///< metres above the ground
    Vec3 Velocity{};
    bool IsAirborne = false;
    bool IsRDiving = false;
    bool IsKnockedUp = false;

    bool IsGrounded() const { return !IsAirborne && Altitude <= GroundedMaxAltitude; }
};

/// Where the shadow's spine is before it is bent, in the world.
struct SpinePlacement {
    Vec2 RootPosition{};
    float ChampionHeight = 0.0f;
    Vec3 Forward = Axis::Forward; ///< level, and of unit length
    Vec3 ModelScale{1.0f};

    Vec3 Right() const { return Cross(Axis::Up, Forward); }
};

/// What is added to the animated pose of the shadow's spine. Angles are degrees; a positive pitch raises the tail.
struct ShadowPosture {
    float Pitch = 0.0f;
    float Roll = 0.0f;
    std::array<float, 3> Bends{}; ///< of the three body bones, from the root backwards
    Vec3 Offset{};                ///< of the root, in world metres

    bool operator==(const ShadowPosture&) const = default;
    bool IsWithin(float degrees, float metres) const;
};

/// The posture that suits the ground under the spine, or the champion's flight. The context must have a map.
ShadowPosture SolveShadowPosture(const ShadowRigContext& context, const SpinePlacement& spine, double gameClock);

/// Eases the posture towards its target. Steps within one frame replace one another rather than add up.
class PostureSmoother {
public:
    /// The first step, and one in which no time passes, reach the target at once.
    const ShadowPosture& Step(const ShadowPosture& target, std::int64_t frame, float dt);
    /// Goes on from the neutral posture.
    void Straighten();

private:
    static constexpr float SmoothRate = 18.0f;

    ShadowPosture _smoothed;
    ShadowPosture _frameStart;
    std::int64_t _frame = -1;
};

} // namespace Tarnwick::Player
