/*
 * Turns an animator's words into layers of bone movement, and finally into a pose for the
 * skeleton. Each word builds a small layer and hands it to `With`, which adds it to a copy.
 * Wrists, feet, staff and hanging things are written in simple terms that ignore how the body has
 * turned. `Resolve` puts that right, and has to come last, once the whole pose is known.
 */
#include "bake/models/champion/Puppet.h"

namespace Tarnwick::Bake {

namespace {

/// His face tips up towards the play camera.
constexpr Vec3 ChinUp{-6, 0, 0};

// Multiplies the turns from the top of the skeleton down to the bone, parent first. The recursion
// ends at the root, whose own turn is not counted.
Quat RotationOf(const Skeleton& rig, const Frame& frame, Bone bone) {
    return bone == Skeleton::Root ? NoRotation : RotationOf(rig, frame, rig[bone].Parent) * frame[bone].Rotation;
}

// `Turn` adds to what is there, so only the difference is passed: to get from 30 degrees to 50 it
// adds 20.
void SetTurn(Pose& pose, Bone bone, Quat rotation) {
    pose.Turn(bone, EulerAngles(rotation) - pose[bone].Turn);
}

} // namespace

// Works on a copy, so one base puppet can be shared by many keys.
Puppet Puppet::With(const Pose& layer) const {
    Puppet result = *this;
    result._pose = _pose + layer;
    return result;
}

// Unlike `Hips`, this takes the feet along, because `Resolve` carries them with the figure bone.
Puppet Puppet::Fly(Vec3 metres, Vec3 degrees) const {
    return With(Pose().Move(_bones->Figure, metres).Turn(_bones->Figure, degrees));
}

Puppet Puppet::Hips(Vec3 metres, Vec3 degrees) const {
    return With(Pose().Move(_bones->Hips, metres).Turn(_bones->Hips, degrees));
}

Puppet Puppet::Chest(Vec3 degrees) const {
    return With(Pose().Turn(_bones->Chest, degrees));
}

Puppet Puppet::Head(Vec3 degrees) const {
    return With(Pose().Turn(_bones->Head, degrees));
}

Puppet Puppet::Eyes(float openness) const {
    // Shut eyes also draw back behind the mask.
    return With(Pose()
                    .Scale(_bones->Eyes, {1, openness, 1})
                    .Move(_bones->Eyes, {0, 0, -0.04f * SmoothStep(0.7f, 1.0f, 1.0f - openness)}));
}

Puppet Puppet::Staff(Vec3 wrist, Vec3 lean) const {
    const Limb& arm = _bones->Arms.Right;
    // The layer wants an offset, so the wrist's rest position is taken off. Two calls on one
    // puppet would add their offsets, and the wrist would land in neither place.
    return With(Pose().Place(arm, wrist - (*_rig)[arm.End].Pivot, lean));
}

Puppet Puppet::Hand(Vec3 wrist, Vec3 degrees) const {
    const Limb& arm = _bones->Arms.Left;
    return With(Pose().Place(arm, wrist - (*_rig)[arm.End].Pivot, degrees));
}

Puppet Puppet::RightFoot(Vec3 offset, float toesDown) const {
    return With(Pose().Place(_bones->Legs.Right, offset, {toesDown, 0, 0}));
}

Puppet Puppet::LeftFoot(Vec3 offset, float toesDown) const {
    return With(Pose().Place(_bones->Legs.Left, offset, {toesDown, 0, 0}));
}

Puppet Puppet::Dangle(float amount) const {
    return RightFoot(Vec3(-0.04, 0.07, -0.12) * amount, 55 * amount)
        .LeftFoot(Vec3(0.03, 0.26, -0.06) * amount, 60 * amount);
}

Puppet Puppet::Wings(float spread, float lift) const {
    // Only the right side is written, and `Both` copies it to the left. A lift of 10 gives the
    // forewing 7 degrees, and the hindwing 8 and then 2.5 more at its second joint.
    return With(Pose()
                    .Turn(_bones->Forewing[0], {lift * 0.7f, 0, spread})
                    .Turn(_bones->Hindwing[0], {lift * 0.8f, 0, spread * 0.65f})
                    .Turn(_bones->Hindwing[1], {lift * 0.25f, 0, 0})
                    .Both(*_rig));
}

Puppet Puppet::Flutter(float degrees, float phase) const {
    return With(Pose()
                    .Ripple(_bones->Forewing, Vec3(0.5, 0.7, 0.3) * degrees, phase, 0.18)
                    .Ripple(_bones->Hindwing, Vec3(0.7, 0.4, 0.2) * degrees, phase - 0.12f, 0.2)
                    .Turn(_bones->SpiritWing, {0, degrees * Wave(phase), 0})
                    .Turn(_bones->Antenna, Vec3(0.4, 0, 0.3) * degrees * Wave(phase - 0.2f))
                    .Ripple(_bones->Peak, Vec3(0.4, 0.4, 0) * degrees, phase - 0.1f, 0.2)
                    .Both(*_rig));
}

Puppet Puppet::Flare(float size) const {
    return With(Pose().Scale(_bones->Lantern, Vec3(size)));
}

Puppet Puppet::Prop(Vec3 lean) const {
    return With(Pose().Turn(_bones->Prop, lean).Scale(_bones->Prop, Vec3(2.0f)));
}

Puppet Puppet::Hound(Vec3 metres, Vec3 degrees) const {
    const Bone chest = _bones->Hound.Spine[0];
    return With(Pose().Move(chest, metres).Turn(chest, degrees));
}

Puppet Puppet::Rear(float amount) const {
    const HoundBones& hound = _bones->Hound;
    // At most one of these is above 0, so rearing and crouching never mix.
    const float up = std::max(amount, 0.0f);
    const float down = std::max(-amount, 0.0f);
    // At 1 the chest tips by -38 and the next two joints give back 4 + 37, which leaves the
    // hindquarters within 3 degrees of level. Crouching bends the neck by 42 and the head by -38,
    // so the muzzle stays low but level.
    return Hound({0, 0.39f * up, 0}, {-38 * up, 0, 0})
        .With(Pose()
                  .Turn(hound.Spine[1], {4 * up, 0, 0})
                  .Turn(hound.Spine[2], {37 * up, 0, 0})
                  .Turn(hound.Neck, {20 * up + 42 * down, 0, 0})
                  .Move(hound.Neck, {0, -0.1f * down, 0})
                  .Turn(hound.Head, {14 * up - 38 * down, 0, 0})
                  .Turn(hound.Foreleg[0], {-32 * up - 35 * down, 0, 0})
                  .Move(hound.Foreleg[0], {0, -0.12f * down, 0})
                  .Turn(hound.Foreleg[1], {85 * up - 20 * down, 0, 0})
                  .Both(*_rig));
}

Puppet Puppet::Muzzle(Vec3 degrees, float jaw) const {
    const HoundBones& hound = _bones->Hound;
    // The two shares add up to 1, so the head ends up turned by about the angle asked for.
    return With(Pose()
                    .Turn(hound.Neck, degrees * 0.35f)
                    .Turn(hound.Head, degrees * 0.65f)
                    .Turn(hound.Jaw, {jaw, 0, 0})
                    .Turn(hound.Ears.Right, {-0.6f * jaw, 0, 0})
                    .Both(*_rig));
}

Puppet Puppet::Curl(float degrees) const {
    // The first joint is left out, since it is the chest that `Hound` places, and the forequarters
    // should hold still while the rest bends.
    return With(Pose().Turn(std::span(_bones->Hound.Spine).subspan(1), {0, -degrees, 0}));
}

Puppet Puppet::Slither(float degrees, float phase) const {
    return With(Pose().Ripple(std::span(_bones->Hound.Spine).subspan(1), {0, degrees, 0}, phase, 0.19));
}

Puppet Puppet::Melt(float amount) const {
    // At 1 the body is 1.5 times as wide and 0.07 as high.
    return Hound({0, -0.08f * amount, 0})
        .With(Pose().Scale(_bones->Hound.Spine[0], {1 + 0.5f * amount, 1 - 0.93f * amount, 1 - 0.25f * amount}));
}

Pose Puppet::Resolve(Pose pose) const {
    const Skeleton& rig = *_rig;
    const ZarnBones& bones = *_bones;
    pose = With(pose).Head(ChinUp).Hound(Landmark::ToHeel, {0, -4, 0}).Curl(7).Muzzle({0, 4, 0});

    // Solved from the pose as written, before the corrections below. They read the body's and
    // arms' turns from this frame, and their own changes don't show up in it.
    const Frame frame = Solve(rig, pose);
    const Mat4 carried = SkinMatrices(rig, frame)[bones.Figure];
    const Quat facing = frame[bones.Figure].Rotation;
    for (const Limb& leg : {bones.Legs.Right, bones.Legs.Left}) {
        // A foot's target doesn't follow the figure by itself. If the figure only rises by 0.1,
        // the carried ankle is 0.1 higher and that is added to the move. The hips are left out,
        // which is what keeps the feet planted under them.
        const Vec3 ankle = rig[leg.End].Pivot + pose[leg.End].Move;
        pose.Move(leg.End, Vec3(carried * Vec4(ankle, 1.0f)) - ankle);
        SetTurn(pose, leg.End, facing * Euler(pose[leg.End].Turn));
    }

    const Limb& arm = bones.Arms.Right;
    // Read before the next line overwrites it. Undoing the forearm's turn makes the staff lean as
    // written, whatever the arm and chest do.
    const Quat staff = facing * Euler(pose[arm.End].Turn);
    SetTurn(pose, arm.End, Inverse(RotationOf(rig, frame, arm.Lower)) * staff);
    // Undoing the staff's turn lets these hang upright however it leans. Of the figure's turn they
    // keep only the yaw.
    for (const Bone upright : {bones.Lantern, bones.Charm}) {
        SetTurn(pose, upright, Inverse(staff) * Euler(pose[upright].Turn + Vec3(0, pose[bones.Figure].Turn.y, 0)));
    }
    const Quat leftHand = RotationOf(rig, frame, bones.Arms.Left.End);
    SetTurn(pose, bones.Prop, Inverse(leftHand) * facing * Euler(pose[bones.Prop].Turn));
    return pose.Scale(bones.Prop, Vec3(0.0f));
}

} // namespace Tarnwick::Bake
