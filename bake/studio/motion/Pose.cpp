/*
 * Stores a pose as changes from rest, one per bone, and works out joints from them. The building
 * methods all end in Apply, which adds, so layers can be given in any order. Solve first takes
 * turns, moves and scales as they are, then bends the arms, and last the legs, which need the
 * matrices of the body they hang from. Bones are expected in an order that puts parents before
 * children.
 */
#include "bake/studio/motion/Pose.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Tarnwick::Bake {

namespace {

/// A limb that cannot reach lengthens by up to this much before it lets go of its place.
constexpr float MostStretch = 1.25f;

// A turn keeps its x and loses the sign of y and z: 10, 20, 30 becomes 10, -20, -30.
Pose::Change Reflected(const Pose::Change& change) {
    return {-FlipX(change.Turn), FlipX(change.Move), change.Stretch};
}

/// Bends the limb's two upper joints so that its end reaches `target`, given in the parent's rest space.
void Reach(const Skeleton& rig, const Limb& limb, Vec3 target, Frame& frame) {
    const Vec3 upper = rig[limb.Lower].Pivot - rig[limb.Upper].Pivot;
    const Vec3 lower = rig[limb.End].Pivot - rig[limb.Lower].Pivot;
    const Vec3 span = target - rig[limb.Upper].Pivot;
    const float a = glm::length(upper);
    const float b = glm::length(lower);
    // A limb may straighten to 99% of its full length, or to its rest length if that is more. With
    // both parts 0.5 long and that limit at 0.99, a target 1.1 away stretches them by 1.11; past
    // 1.25 the end falls short.
    const float longest = std::max(glm::length(upper + lower), (a + b) * 0.99f);
    const float stretch = glm::clamp(glm::length(span) / longest, 1.0f, MostStretch);
    const float reach = std::min(glm::length(span) / stretch, longest);

    // The law of cosines, with 0 for a straight limb: two parts of 0.5 and a reach of 0.5 give 120
    // degrees. The lower clamp stops the fold at about 162.
    const float bend = std::acos(glm::clamp((reach * reach - a * a - b * b) / (2.0f * a * b), -0.95f, 1.0f));
    const float restBend = std::acos(glm::dot(upper, lower) / (a * b));
    // The hinge's axis comes from the bend at rest, so a limb must not be modelled perfectly
    // straight.
    const Quat hinge = glm::angleAxis(bend - restBend, glm::normalize(glm::cross(upper, lower)));

    // Multiplied on the right, so the pose's own turn of this joint comes on top and swings the
    // whole limb away from its target.
    frame[limb.Upper].Rotation *= FromToRotation(upper + hinge * lower, span);
    frame[limb.Lower].Rotation *= hinge;
    // Replaces the positions set by Solve. The end's Move is already in the target and would
    // otherwise count twice.
    frame[limb.Lower].Position = upper * stretch;
    frame[limb.End].Position = lower * stretch;
}

Quat RotationInRoot(const Skeleton& rig, const Frame& frame, Bone bone) {
    return bone == Skeleton::Root ? NoRotation : RotationInRoot(rig, frame, rig[bone].Parent) * frame[bone].Rotation;
}

} // namespace

Pose& Pose::Apply(Bone bone, const Change& change, float weight) {
    _changes.resize(std::max(_changes.size(), bone + 1));
    _changes[bone].Turn += change.Turn * weight;
    _changes[bone].Move += change.Move * weight;
    _changes[bone].Stretch += change.Stretch * weight;
    return *this;
}

Pose& Pose::Turn(Bone bone, Vec3 degrees) {
    return Apply(bone, {.Turn = degrees});
}

Pose& Pose::Turn(std::span<const Bone> chain, Vec3 degrees) {
    for (const Bone bone : chain) {
        Turn(bone, degrees);
    }
    return *this;
}

Pose& Pose::Move(Bone bone, Vec3 metres) {
    return Apply(bone, {.Move = metres});
}

// Stored less one so that scales add: 1.1 twice gives 1.2, not 1.21.
Pose& Pose::Scale(Bone bone, Vec3 factors) {
    return Apply(bone, {.Stretch = factors - 1.0f});
}

Pose& Pose::Squash(Bone bone, float factor) {
    // A factor of 4 gives a girth of 0.5, and 0.5 x 4 x 0.5 is 1. The factor must be above zero.
    const float girth = 1.0f / std::sqrt(factor);
    return Scale(bone, {girth, factor, girth});
}

Pose& Pose::Bend(const Limb& arm, Vec3 shoulder, Vec3 elbow, Vec3 wrist) {
    return Turn(arm.Upper, shoulder).Turn(arm.Lower, elbow).Turn(arm.End, wrist);
}

Pose& Pose::Place(const Limb& limb, Vec3 offset, Vec3 degrees) {
    return Apply(limb.End, {.Turn = degrees, .Move = offset});
}

Pose& Pose::Ripple(std::span<const Bone> chain, Vec3 degrees, float phase, float lag) {
    for (const Bone bone : chain) {
        Turn(bone, degrees * Wave(phase));
        phase -= lag;
    }
    return *this;
}

Pose Pose::Flipped(const Skeleton& rig) const {
    Pose flipped;
    for (Bone bone = 0; bone < _changes.size(); ++bone) {
        flipped.Apply(rig[bone].Twin, Reflected(_changes[bone]));
    }
    return flipped;
}

// Reads its own changes and writes to the copy, so nothing is reflected twice. Bones that are
// their own twin keep what they have.
Pose Pose::Both(const Skeleton& rig) const {
    Pose both = *this;
    for (Bone bone = 0; bone < _changes.size(); ++bone) {
        if (rig[bone].Twin != bone) {
            both.Apply(rig[bone].Twin, Reflected(_changes[bone]));
        }
    }
    return both;
}

Pose Pose::operator+(const Pose& other) const {
    Pose sum = *this;
    for (Bone bone = 0; bone < other._changes.size(); ++bone) {
        sum.Apply(bone, other._changes[bone]);
    }
    return sum;
}

Pose Pose::Unmoved() const {
    Pose unmoved = *this;
    for (Change& change : unmoved._changes) {
        change.Move = Vec3(0.0f);
    }
    return unmoved;
}

Pose Pose::operator*(float weight) const {
    Pose scaled;
    for (Bone bone = 0; bone < _changes.size(); ++bone) {
        scaled.Apply(bone, _changes[bone], weight);
    }
    return scaled;
}

Frame Solve(const Skeleton& rig, const Pose& pose) {
    Frame frame;
    for (Bone bone = 0; bone < rig.Count(); ++bone) {
        const Pose::Change change = pose[bone];
        // The floor on the scale keeps the matrices invertible, which the legs below depend on.
        frame.push_back({rig[bone].Pivot - rig[rig[bone].Parent].Pivot + change.Move, Euler(change.Turn),
                         glm::max(change.Stretch + 1.0f, 0.001f)});
    }
    for (const Limb& arm : rig.Arms()) {
        Reach(rig, arm, rig[arm.End].Pivot + pose[arm.End].Move, frame);
    }

    const std::vector<Mat4> body = SkinMatrices(rig, frame);
    for (const Limb& leg : rig.Legs()) {
        // The foot's place moves with the root alone, then is restated in the rest space of the
        // leg's parent. If the hips sink by 0.1, the target rises by 0.1 as they see it, and the
        // knee bends.
        const Vec4 place = body[Skeleton::Root] * Vec4(rig[leg.End].Pivot + pose[leg.End].Move, 1.0f);
        Reach(rig, leg, Vec3(glm::inverse(body[rig[leg.Upper].Parent]) * place), frame);
        // Cancels the turns of all the joints above except the root's, so the foot keeps its own
        // angle to the ground. Must follow Reach, which sets some of those turns.
        frame[leg.End].Rotation = glm::inverse(RotationInRoot(rig, frame, leg.Lower)) * frame[leg.End].Rotation;
    }
    return frame;
}

std::vector<Mat4> SkinMatrices(const Skeleton& rig, const Frame& frame) {
    std::vector<Mat4> matrices;
    for (Bone bone = 0; bone < rig.Count(); ++bone) {
        const JointState& joint = frame[bone];
        const Mat4 parent = bone == Skeleton::Root ? Mat4(1.0f) : matrices[rig[bone].Parent];
        matrices.push_back(parent * ComposeMatrix(joint.Position, joint.Rotation, joint.Scale));
    }
    // A second pass, because children need their parent's matrix before the pivot is taken off. At
    // rest the two cancel and leave the identity.
    for (Bone bone = 0; bone < rig.Count(); ++bone) {
        matrices[bone] = glm::translate(matrices[bone], -rig[bone].Pivot);
    }
    return matrices;
}

} // namespace Tarnwick::Bake
