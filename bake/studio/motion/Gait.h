#pragma once

#include "bake/studio/motion/Clip.h"

#include <string>
#include <vector>

namespace Tarnwick::Bake {

/// How feet carry a body along. A planted foot moves back at exactly `Speed`, so it travels
/// Speed x Seconds x Contact under the body: keep that below about one and a half times the leg's length.
struct Gait {
    /// Metres a second.
    float Speed = 4.0f;
    /// One whole cycle.
    float Seconds = 0.5f;
    /// The share of the cycle that each foot is down: above a half walks, below it runs.
    float Contact = 0.35f;
    /// How high a foot rises, in metres, and how far its toes dip as it leaves the ground, in degrees.
    float Lift = 0.15f;
    float ToeDip = 35.0f;
};

struct Footfall {
    Limb Leg;
    /// The phase at which this foot passes under the body.
    float Phase;
};

/// The feet's part of a gait, for any number of legs.
Pose Stride(const Gait& gait, const std::vector<Footfall>& feet, float phase);
/// Neighbours step in turn: a biped's walk, a trot, an insect's tripods. Give the pairs from front to back.
std::vector<Footfall> Alternating(const std::vector<Pair<Limb>>& pairs);
/// The hind feet land almost together, then the fore feet.
std::vector<Footfall> Galloping(const Pair<Limb>& fore, const Pair<Limb>& hind);

/// What the motions that suit any creature need to know of one.
struct Trunk {
    /// Carries the legs.
    Bone Body;
    Bone Head;
    /// The creature's height in metres, which scales the motion.
    float Size;
};

/// Breathes, shifts its weight and looks about.
Clip Idling(std::string name, const Trunk& trunk, float seconds);
/// Sags and reels in circles.
Clip Reeling(std::string name, const Trunk& trunk);
/// A shiver to lay over a strained pose.
Pose Tremble(Bone bone, float degrees, float phase, float cycles);

/// Rest positions; arms and legs are the right ones.
struct BipedJoints {
    Vec3 Hips, Chest, Head;
    Vec3 Shoulder, Elbow, Wrist;
    Vec3 Hip, Knee, Ankle;
};

struct Biped {
    Bone Hips, Chest, Head;
    Pair<Limb> Arms, Legs;
};

Biped AddBiped(Skeleton& rig, const BipedJoints& joints);

/// What the rest of a biped does while its feet keep the gait. Lengths are metres and angles degrees.
struct Carriage {
    float Crouch = 0.04f;
    float Bounce = 0.04f;
    float Lean = 8.0f;
    float Waddle = 4.0f;
    float Twist = 10.0f;
    /// Right, left: an arm that carries something swings less.
    Vec2 ArmSwing{35.0f};
};

Clip Running(std::string name, const Biped& body, const Gait& gait, const Carriage& carriage);

} // namespace Tarnwick::Bake
