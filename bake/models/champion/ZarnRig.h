#pragma once

#include "bake/studio/motion/Gait.h"

#include <vector>

namespace Tarnwick::Bake {

/// The hound is sculpted in line behind Zarn, so that it can be mirrored; the clips lead it to his left side.
struct HoundBones {
    /// The "_Ground" bones, from the chest to the rump, which the game bends to the slope. Then the tail.
    std::vector<Bone> Spine;
    Bone Neck, Head, Jaw;
    Pair<Bone> Ears;
    /// The right one.
    std::vector<Bone> Foreleg;
};

/// The skeleton that every skin shares. Of paired chains, these are the right ones.
struct ZarnBones : Biped {
    /// Carries Zarn, feet and all, but not the hound.
    Bone Figure;
    Bone Eyes;
    /// Whatever trails from the crown: the point of a hood, a flame.
    std::vector<Bone> Peak;
    Bone Antenna;
    std::vector<Bone> Forewing, Hindwing;
    /// The great wings of the dive.
    Bone SpiritWing;
    /// Both belong to the staff, and both stay upright however it is held: the one hangs and the other floats.
    Bone Lantern, Charm;
    /// What the left hand holds while recalling.
    Bone Prop;
    HoundBones Hound;
};

/// Places on the body at rest.
namespace Landmark {
inline constexpr Vec3 Head{0, 1.56, 0.01};
inline constexpr Vec3 Face{0, 1.54, 0.2};
inline constexpr Vec3 WingRoot{0.06, 1.25, -0.15};
/// The staff stands upright through the right fist.
inline constexpr Vec3 Grip{0.46, 0.94, 0.23};
inline constexpr Vec3 LeftPalm{-0.45, 0.935, 0.23};
inline constexpr Vec3 LanternHook{0.7, 1.84, 0.3};
inline constexpr Vec3 CharmKnot{0.46, 1.5, 0.23};
inline constexpr Vec3 HoundChest{0, 0.1, -0.6};
inline constexpr Vec3 HoundHead{0, 0.82, -0.34};
/// From where the hound is sculpted to its place at his heel.
inline constexpr Vec3 ToHeel{-0.88, 0, 0.22};
} // namespace Landmark

ZarnBones RigZarn(Skeleton& rig);

} // namespace Tarnwick::Bake
