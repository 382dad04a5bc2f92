#pragma once

// What the bosses' recipes share, beyond what every enemy's does.
#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

/// A flat blade that swells and comes to a point: a feather, a leaf, a claw. Its face turns towards `facing`.
Shape Blade(Vec3 root, Vec3 tip, float halfWidth, Vec3 facing);

/// A slanted eye with a dark rim and a slit pupil. Recipes describe the right one.
struct Glare {
    /// On the surface of the head, or near it.
    Vec3 Centre;
    float Width;
    /// Euler degrees from looking straight ahead.
    Vec3 Facing;
    Pigment Iris;
};

void PaintEyes(Piece& head, const Glare& eye);

/// The spell clip of a boss that holds a beam or a breath. The game opens every wind-up with it and also loops it for
/// the channel, so it is one seamless cycle about the held pose.
Clip ChannelClip(const Pose& held, std::function<Pose(float)> strain);
/// The attack clip that goes with it: out of the held pose, a quick coil, and the strike as the wind-up ends.
Clip AttackClipFrom(const Pose& held, const Blow& blow);

/// A death as the poses it passes through, each relative to the stance.
struct Downfall {
    Pose Stance;
    /// Thrown up by the killing blow.
    Pose Throe;
    /// The last try at standing.
    Pose Stagger;
    Pose Fallen;
    /// Added to the fallen pose once it lies still: a head that drops, a limb that curls.
    Pose LastBreath;
};

Clip DeathClip(const Downfall& fall);

} // namespace Tarnwick::Bake
