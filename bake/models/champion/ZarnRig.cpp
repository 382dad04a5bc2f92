/*
 * Builds the skeleton from the root outwards, since a bone can be added only once its parent's
 * handle exists, and gathers the handles by which the bones are later posed. Pivots are places in
 * the model at rest, not offsets from the parent. The hound hangs from the skeleton's root and not
 * from the figure, so moving the figure leaves it where it is.
 */
#include "bake/models/champion/ZarnRig.h"

namespace Tarnwick::Bake {

namespace {

/// The game hangs veils along these bones' own +x, which must therefore point down the spine.
void AddVeilAnchor(Skeleton& rig, const char* name, Bone parent, Vec3 pivot) {
    // A quarter turn about y takes +x to -z, the way the spine runs from the chest at -0.6 to the
    // rump at -1.5.
    rig.SetAxes(rig.Add(name, parent, pivot), {0, 90, 0});
}

HoundBones RigHound(Skeleton& rig) {
    HoundBones hound;
    const Bone chest = rig.Add("Shadow_Root_Ground", Skeleton::Root, Landmark::HoundChest);
    const Bone back = rig.Add("Shadow_Body2_Ground", chest, {0, 0.1, -0.9});
    const Bone loins = rig.Add("Shadow_Body3_Ground", back, {0, 0.1, -1.2});
    const Bone rump = rig.Add("Shadow_Body4_Ground", loins, {0, 0.1, -1.5});
    const std::vector<Bone> tail =
        rig.AddChain("Shadow_Tail", rump, {{0, 0.1, -1.8}, {0, 0.14, -2.05}, {0, 0.5, -2.25}}, 0.4);
    // Order matters: the tail begins at index 4, after the four bones that are bent to the slope.
    hound.Spine = {chest, back, loins, rump, tail[0], tail[1]};
    hound.Neck = rig.Add("Shadow_Neck", chest, {0, 0.5, -0.56});
    hound.Head = rig.Add("Shadow_Head", hound.Neck, {0, 0.78, -0.4});
    hound.Jaw = rig.Add("Shadow_Jaw", hound.Head, {0, 0.74, -0.3});
    hound.Ears = rig.AddPair("Shadow_Ear", hound.Head, {0.09, 0.91, -0.4});
    rig.Loosen(hound.Ears.Right, {0.2, 1.17, -0.56}, 0.5);
    hound.Foreleg =
        rig.AddChains("Shadow_Foreleg", chest, {{0.13, 0.45, -0.55}, {0.16, 0.24, -0.56}, {0.16, 0.04, -0.48}});

    // These numbers climb from the rump to the head, against those of the "_Ground" bones, where 4
    // is the rump. The handles are dropped, so only the names lead to these anchors.
    AddVeilAnchor(rig, "Shadow_Body4_SKN", hound.Head, {0, 0.92, -0.42});
    AddVeilAnchor(rig, "Shadow_Body3_SKN", chest, {0, 0.52, -0.68});
    AddVeilAnchor(rig, "Shadow_Body2_SKN", loins, {0, 0.24, -1.35});
    AddVeilAnchor(rig, "Shadow_Body1_SKN", rump, {0, 0.16, -1.7});
    return hound;
}

} // namespace

ZarnBones RigZarn(Skeleton& rig) {
    ZarnBones bones{};
    bones.Figure = rig.Add("Figure", Skeleton::Root, {0, 0.8, 0});
    bones.Hips = rig.Add("Hips", bones.Figure, {0, 0.8, 0});
    bones.Chest = rig.Add("Chest", bones.Hips, {0, 0.97, 0});
    bones.Head = rig.Add("Head", bones.Chest, {0, 1.34, 0});
    bones.Arms = rig.AddArms("Arm", bones.Chest, {0.17, 1.19, 0}, {0.33, 0.99, -0.05}, {0.43, 0.95, 0.16});
    bones.Legs = rig.AddLegs("Leg", bones.Hips, {0.085, 0.78, 0}, {0.11, 0.44, 0.06}, {0.12, 0.1, 0});

    bones.Eyes = rig.Add("Eyes", bones.Head, Landmark::Face);
    bones.Peak = rig.AddChain("Peak", bones.Head, {{0, 1.7, -0.12}, {0, 1.76, -0.4}, {0, 1.6, -0.66}}, 0.45);
    bones.Antenna = rig.AddChains("Antenna", bones.Head, {{0.1, 1.76, 0.1}, {0.36, 2.12, 0}}, 0.45)[0];
    // Forewing, hindwing and spirit wing share one pivot, so a change to WingRoot shifts all
    // three.
    bones.Forewing =
        rig.AddChains("Forewing", bones.Chest, {Landmark::WingRoot, {0.38, 1.02, -0.27}, {0.7, 0.75, -0.35}}, 0.3);
    bones.Hindwing =
        rig.AddChains("Hindwing", bones.Chest, {Landmark::WingRoot, {0.18, 0.85, -0.3}, {0.3, 0.42, -0.45}}, 0.4);
    bones.SpiritWing = rig.AddPair("SpiritWing", bones.Chest, Landmark::WingRoot).Right;

    bones.Lantern = rig.Add("Lantern", bones.Arms.Right.End, Landmark::LanternHook);
    // The point lies 0.3 below the hook because the lantern hangs; the charm's lies 0.6 above its
    // knot because it floats.
    rig.Loosen(bones.Lantern, Landmark::LanternHook - Vec3(0, 0.3, 0), 0.8);
    bones.Charm = rig.Add("Charm", bones.Arms.Right.End, Landmark::CharmKnot);
    rig.Loosen(bones.Charm, Landmark::CharmKnot + Vec3(0, 0.6, 0), 0.7);
    bones.Prop = rig.Add("Prop", bones.Arms.Left.End, Landmark::LeftPalm);
    bones.Hound = RigHound(rig);
    return bones;
}

} // namespace Tarnwick::Bake
