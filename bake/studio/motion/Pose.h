#pragma once

#include "bake/studio/Skeleton.h"

#include <span>
#include <vector>

namespace Tarnwick::Bake {

/// How far bones stand from rest. Poses add and scale, so a clip is a sum of layers: a stance, a stride, a breath.
///
/// Turns are Euler degrees about the model's axes. Positive x tips an upright bone forward and swings a hanging one
/// back; positive y turns to the right; positive z lifts a right arm outward and tips an upright bone to the left.
class Pose {
public:
    struct Change {
        Vec3 Turn{0.0f};
        Vec3 Move{0.0f};
        /// Scale, less one.
        Vec3 Stretch{0.0f};
    };

    Pose& Turn(Bone bone, Vec3 degrees);
    /// Turns every bone of the chain by as much.
    Pose& Turn(std::span<const Bone> chain, Vec3 degrees);
    Pose& Move(Bone bone, Vec3 metres);
    Pose& Scale(Bone bone, Vec3 factors);
    /// Changes the height by `factor` and keeps the volume.
    Pose& Squash(Bone bone, float factor);
    /// Turns an arm's three joints.
    Pose& Bend(const Limb& arm, Vec3 shoulder, Vec3 elbow, Vec3 wrist = Vec3(0.0f));
    /// Puts a foot or a hand this far from its rest, and the joints above follow. A foot is placed and turned on the
    /// ground, whatever the body does; a hand, relative to the body.
    Pose& Place(const Limb& limb, Vec3 offset, Vec3 degrees = Vec3(0.0f));
    /// Sends a wave down a chain; `lag` is in cycles for each link.
    Pose& Ripple(std::span<const Bone> chain, Vec3 degrees, float phase, float lag = 0.15f);

    /// With left and right exchanged.
    Pose Flipped(const Skeleton& rig) const;
    /// With what each side does also done by the other.
    Pose Both(const Skeleton& rig) const;
    /// The turns and scales alone: nothing moved, and no foot or hand placed.
    Pose Unmoved() const;

    Change operator[](Bone bone) const { return bone < _changes.size() ? _changes[bone] : Change(); }
    Pose operator+(const Pose& other) const;
    Pose operator*(float weight) const;

private:
    Pose& Apply(Bone bone, const Change& change, float weight = 1.0f);

    std::vector<Change> _changes;
};

/// A sine wave of period 1.
inline float Wave(float phase) {
    return glm::sin(phase * TwoPi);
}

/// A bone relative to its parent, in the model's axes.
struct JointState {
    Vec3 Position{0.0f};
    Quat Rotation = NoRotation;
    Vec3 Scale{1.0f};
};

/// One state for each bone.
using Frame = std::vector<JointState>;

/// Works out the joints, bending limbs to reach their places.
Frame Solve(const Skeleton& rig, const Pose& pose);
/// For each bone, the matrix that carries points from rest to where the frame has them.
std::vector<Mat4> SkinMatrices(const Skeleton& rig, const Frame& frame);

} // namespace Tarnwick::Bake
