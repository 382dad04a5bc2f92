#pragma once

#include "bake/models/champion/Puppet.h"

namespace Tarnwick::Bake {

/// Every channel lasts this long, so a recall's keys are in true seconds.
inline constexpr float RecallSeconds = 4.0f;

/// Standing, running, flying and reeling.
std::vector<Clip> LocomotionClips(const Puppet& zarn);
/// Attacks, spells, arriving and dying.
std::vector<Clip> ActionClips(const Puppet& zarn);

/// From the pose in which a recall ends, he drops into a crouch and straightens up at home.
Clip RecallWinddown(const Puppet& zarn, const Clip& recall);

} // namespace Tarnwick::Bake
