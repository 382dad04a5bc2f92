#pragma once

#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"

namespace Tarnwick::Horde {

/// The ground that the horde stands on, and the fog that hides it.
struct Battlefield {
    const Core::ArenaMapData& Map;
    /// Without fog everything shows.
    const Core::QuarnFogOfWar* Fog = nullptr;

    Vec3 AboveGround(Vec2 position, float height = 0.0f) const {
        return ToWorld(position, Map.SampleHeight(position) + height);
    }
    bool IsVisible(Vec2 position, float revealRemaining = 0.0f) const {
        return Fog == nullptr || Fog->IsWorldPosVisible(position, revealRemaining);
    }
};

} // namespace Tarnwick::Horde
