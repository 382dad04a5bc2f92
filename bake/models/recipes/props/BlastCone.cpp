// A seed cone swollen to bursting: orange scales straining over a glowing heart, a lit wisp for a fuse, and a rosette
// of cool leaves that sets it off from the turf and from the warm-coloured enemies.

#include "bake/driver/Job.h"
#include "bake/models/CreatureMaterial.h"
#include "bake/studio/Model.h"
#include "bake/studio/gltf/Gltf.h"
#include "bake/studio/preview/ContactSheet.h"
#include "bake/studio/sculpt/Sculpture.h"

namespace Tarnwick::Bake {

namespace {

// Builds the prop in one pass: bones first, then coloured shapes hung on them, then two clips, and
// last the GLB and its contact sheets. Sculpt and Animate share the Bones that Rig returns. The
// petal index ties it together, since one number gives a bearing, a husk, a leaf and the shapes
// bound to them.
constexpr Pigment Scale = Matte(0xC8442C).To(0xFFA840);
constexpr Pigment Heart = Glowing(0xFFE060).To(0xFFB028);
constexpr Pigment Leaf = Matte(0x1C6058).To(0x48B888);
constexpr Pigment Vein = Matte(0xA8E8A0);
constexpr Pigment Stem = Matte(0x5A3A30).To(0x8A6A3C);

// Six petals stand 60 degrees apart, so half a step is 30. That 30 is written out in Sculpt and
// Animate and has to change with this count.
constexpr int Petals = 6;

// Husks and Leaves hold one bone per petal, in petal order; Splayed counts on that order to find
// each bearing.
struct Bones {
    Bone Pod;
    std::vector<Bone> Fuse, Husks, Leaves;
};

float YawOfPetal(int index) {
    return 360.0f * static_cast<float>(index) / Petals;
}

// Husks hang from the pod and follow its sway and squash, while leaves hang from the root and stay
// out of both.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Pod = rig.Add("Pod", Skeleton::Root, {0, 0.15, 0});
    bones.Fuse = rig.AddChain("Fuse", bones.Pod, {{0, 1.1, 0}, {0, 1.3, 0}, {0.16, 1.5, 0}}, 0.8);
    for (int index = 0; index < Petals; ++index) {
        bones.Husks.push_back(rig.Add("Husk" + std::to_string(index), bones.Pod, Bearing(YawOfPetal(index), 0.2, 0.2)));
        bones.Leaves.push_back(rig.Add("Leaf" + std::to_string(index), Skeleton::Root, {0, 0.1, 0}));
    }
    return bones;
}

void Sculpt(Sculpture& model, const Bones& bones) {
    model.Add("Heart", Heart, bones.Pod)
        .Ink(0)
        .Blend(0.2)
        .Add(Ball({0, 0.6, 0}, 0.44))
        .Add(Taper({0, 0.8, 0}, 0.28, {0, 1.12, 0}, 0.07));
    model.Add("Fuse", Stem)
        .On(bones.Fuse)
        .Add(Tube({{{0, 1.1, 0}, 0.06}, {{-0.03, 1.3, 0}, 0.04}, {{0.1, 1.43, 0}, 0.03}}));
    model.Add("Spark", Glowing(0xFFF08A).To(0xFF7A1E), bones.Fuse[1]).Ink(0.4).Add(Flame({0.13, 1.43, 0}, 0.075, 0.24));

    // Root and tip share x = 0, so the cross product is (0, -dz, dy), which points away from the
    // pod as long as the tip is higher than the root. The middle is pushed 0.07 that way to make a
    // belly.
    const auto scale = [](Vec3 root, Vec3 tip, float width) {
        const Vec3 out = Cross(tip - root, -Axis::Right);
        return Tube({{root, width * 0.7f}, {Lerp(root, tip, 0.45f) + Normalize(out) * 0.07f, width}, {tip, 0.025}})
            .Flattened(out, 0.5);
    };
    for (int index = 0; index < Petals; ++index) {
        // Shapes are drawn once, facing forwards, and turned to their petal here. An extra 30
        // lands halfway to the next petal, so the middle row covers the gaps.
        const auto turned = [&](const Shape& shape, float extra) {
            return shape.TurnedAbout({}, {0, YawOfPetal(index) + extra, 0});
        };
        const Bone husk = bones.Husks[static_cast<std::size_t>(index)];
        model.Add("LowScale", Scale, husk).Add(turned(scale({0, 0.22, 0.28}, {0, 0.66, 0.66}, 0.23), 0));
        model.Add("MiddleScale", Scale, husk).Add(turned(scale({0, 0.52, 0.4}, {0, 1.0, 0.53}, 0.21), 30));
        model.Add("TopScale", Scale, husk).Add(turned(scale({0, 0.82, 0.34}, {0, 1.26, 0.25}, 0.155), 0));

        const Shape leaf =
            Tube({{{0, 0.08, 0.15}, 0.08}, {{0, 0.3, 0.6}, 0.24}, {{0, 0.24, 0.92}, 0.15}, {{0, 0.06, 1.15}, 0.025}});
        // Leaves sit 30 degrees round from their petal's bearing, which is why Animate passes the
        // same 30 to Splayed for them.
        model.Add("Leaf", Leaf, bones.Leaves[static_cast<std::size_t>(index)])
            .Detail(0.8)
            .Add(turned(leaf.Flattened(Axis::Up, 0.35), 30))
            .Paint(Vein,
                   turned(Plate({0, 0.2, 0}, {{-0.05, 0.5}, {0.05, 0.5}, {0, 1.08}}, 0.5).Turned({90, 0, 0}), 30));
    }
}

/// Tips each of the bones outward along its own bearing.
Pose Splayed(const std::vector<Bone>& ring, float degrees, float extraYaw) {
    Pose pose;
    int index = 0;
    for (const Bone bone : ring) {
        const Vec2 out = DirectionOfYaw(YawOfPetal(index++) + extraYaw);
        pose.Turn(bone, Vec3{out.y, 0, -out.x} * degrees);
    }
    return pose;
}

std::vector<Clip> Animate(const Bones& bones) {
    // The heart throbs, the scales strain open on each beat, and the spark on the fuse sputters.
    const auto simmer = [bones](float phase) {
        // Whole multiples of phase bring each wave back to its start, so the loop closes without a
        // jump. As beat falls from 1 to -1 the husks splay from 0 to 10 degrees, never inward.
        const float beat = Wave(phase * 3);
        return Pose()
                   .Turn(bones.Pod, {4 * Wave(phase), 0, 4 * Wave(phase + 0.25f)})
                   .Squash(bones.Pod, 1 + 0.07f * beat)
                   .Scale(bones.Fuse[1], Vec3(1 + 0.18f * Wave(phase * 11) * Wave(phase * 4 + 0.1f))) +
               Splayed(bones.Husks, 5 - 5 * beat, 0) + Splayed(bones.Leaves, 2.5f * Wave(phase * 2), 30);
    };
    // Shrinking the first fuse bone takes the spark along, since the second is chained to it.
    const Pose burst = Pose().Squash(bones.Pod, 0.7).Scale(bones.Fuse[0], Vec3(0.05)) + Splayed(bones.Husks, 48, 0) +
                       Splayed(bones.Leaves, 2, 30);
    // The prop shrinks as it bursts, so the clip can close again and leave a bud to regrow.
    return {Loop("Idle1", 2.8, simmer),
            Keyed("Trigger", {{0, Pose()}, {0.08, burst, Timing::Decelerate}, {0.3, burst * 0.85f}, {0.9, Pose()}})};
}

} // namespace

void BakeBlastCone(Job& job) {
    Sculpture sculpture;
    const Bones bones = Rig(sculpture.Rig());
    Sculpt(sculpture, bones);
    const Model model("BlastCone", sculpture.ToMesh(job, {CreatureMaterial, {3500, 1600, 400}}), sculpture.Rig(),
                      Animate(bones));
    job.Write("Props/BlastCone.glb", EncodeGlb(model));
    WriteContactSheets(job, model);
}

} // namespace Tarnwick::Bake
