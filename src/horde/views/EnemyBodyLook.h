#pragma once

#include "base/Color.h"
#include "base/Rotation.h"
#include "core/horde/EnemySimAgent.h"

#include <optional>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

/// How an enemy's state shows on its body. `clock` is the game clock in seconds.
namespace Tarnwick::Horde::EnemyBodyLook {

struct Tint {
    bool HitFlash = false;
    Color Rim;
    float RimStrength = 0.0f;
    Color Emission = Colors::Black;
};

/// Stun shows over fear, and fear over a wind-up. Nothing for a plain enemy to which nothing is happening.
std::optional<Tint> TintOf(const Core::EnemySimAgent& agent, const VFX::SkinVfxThemeSnapshot& theme);

/// Below the ground while it burrows, and above while it leaps.
float HeightOffset(const Core::EnemySimAgent& agent);
/// Squashed by a hit, or swelling in a wind-up.
Vec3 Squash(const Core::EnemySimAgent& agent, float clock);
/// Rearing back in a wind-up. Nothing when the agent faces nowhere.
std::optional<Quat> Facing(const Core::EnemySimAgent& agent);

/// Whether the kind is long or low enough to need tilting on a slope.
bool FollowsSlopes(Core::EnemyArchetypeId archetype);
/// The tilt, in the frame of a body turned by `bodyRotation`, that lays it along the ground.
Quat SlopeTilt(const Core::EnemySimAgent& agent, const Core::ArenaMapData& map, Vec2 position, Quat bodyRotation);

} // namespace Tarnwick::Horde::EnemyBodyLook
