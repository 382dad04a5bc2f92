#pragma once

#include "base/Vector.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Tarnwick::Core {

struct BlastConeState {
    int Index = 0; ///< Of its spot in the map's list.
    Vec2 Position{};
    bool IsReady = true;
    float RespawnRemaining = 0.0f;
    float RespawnDuration = 0.0f;

    /// 0 just after the burst, 1 when ready.
    float RespawnProgress01() const;
};

struct BlastConeDetonation {
    int ConeIndex = 0;
    Vec2 Position{};
    float BlastRadius = 0.0f;      ///< Enemies this near are thrown back.
    float PlayerLeapRadius = 0.0f; ///< The champion is launched when this near.
};

/// The explosive plants of the arena: a hit near a ready one bursts it, and it grows back.
class BlastConeLogic {
public:
    static constexpr float DefaultRespawnDuration = 18.0f;
    static constexpr float TriggerRadius = 1.6f;
    static constexpr float BlastRadius = 6.8f;
    static constexpr float PlayerLeapRadius = 4.8f;

    std::span<const BlastConeState> Cones() const { return _cones; }

    /// One ready cone on each spot.
    void Reset(std::span<const Vec2> spots, float respawnDuration = DefaultRespawnDuration);
    void Tick(float dt);
    /// Bursts the first ready cone in reach of the hit whose position `canHitCone`, if given, accepts.
    std::optional<BlastConeDetonation> TryDetonateAt(Vec2 hitPosition, float hitRadius,
                                                     const std::function<bool(Vec2)>& canHitCone = {});

private:
    std::vector<BlastConeState> _cones;
};

} // namespace Tarnwick::Core
