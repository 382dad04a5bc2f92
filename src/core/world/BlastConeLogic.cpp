/*
 * Keeps a countdown for each cone: a burst starts it, Tick runs it down, and at zero the cone is
 * ready again. Reset has to come first, since until then there are no cones to hit.
 */
#include "core/world/BlastConeLogic.h"

#include <algorithm>

namespace Tarnwick::Core {

float BlastConeState::RespawnProgress01() const {
    // With 4.5 s left of 18 this gives 0.75. The floor avoids dividing by a duration of zero.
    return IsReady ? 1.0f : Clamp01(1.0f - RespawnRemaining / std::max(0.1f, RespawnDuration));
}

void BlastConeLogic::Reset(std::span<const Vec2> spots, float respawnDuration) {
    constexpr float MinRespawnDuration = 1.0f;
    _cones.clear();
    for (const Vec2 spot : spots) {
        // The size before the push is the index of the spot.
        _cones.push_back({.Index = static_cast<int>(_cones.size()),
                          .Position = spot,
                          .RespawnDuration = std::max(MinRespawnDuration, respawnDuration)});
    }
}

void BlastConeLogic::Tick(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    for (BlastConeState& cone : _cones) {
        cone.RespawnRemaining = std::max(0.0f, cone.RespawnRemaining - dt);
        cone.IsReady = cone.RespawnRemaining <= 0.0f;
    }
}

std::optional<BlastConeDetonation> BlastConeLogic::TryDetonateAt(Vec2 hitPosition, float hitRadius,
                                                                 const std::function<bool(Vec2)>& canHitCone) {
    // A hit radius of 0.4 reaches 2 m; a negative one counts as 0.
    const float reach = std::max(0.0f, hitRadius) + TriggerRadius;
    for (BlastConeState& cone : _cones) {
        // The callback is asked last, for ready cones in reach alone. If it refuses one, the
        // search goes on to the next.
        if (cone.IsReady && DistanceSquared(cone.Position, hitPosition) <= reach * reach &&
            (!canHitCone || canHitCone(cone.Position))) {
            cone.IsReady = false;
            cone.RespawnRemaining = cone.RespawnDuration;
            return BlastConeDetonation{cone.Index, cone.Position, BlastRadius, PlayerLeapRadius};
        }
    }
    return std::nullopt;
}

} // namespace Tarnwick::Core
