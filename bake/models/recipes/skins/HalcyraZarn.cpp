// Zarn half way through the Halcyra Rift. The hood has burnt away into a head of cold fire, the mask is cracked from
// brow to chin, and the mantle has shattered into panes of coloured glass that stand off his back like a butterfly's.
// Nothing on him is round, and not all of him is attached.

#include "bake/models/champion/Wardrobe.h"

namespace Tarnwick::Bake {

namespace {

// Makes the Halcyra skin out of straight-edged outlines, crystals and tapering tubes. Head,
// clothes, panes, staff and hound are added to one wardrobe and held together by its bones and
// landmarks. The recall is two motions laid over each other: keys that lift and turn the figure,
// and a continuous one that carries the hound round him. BakeHalcyraZarn passes the finished
// wardrobe and clip to WriteSkin.
constexpr Pigment Void = Matte(0x241C7C).To(0x4034B8);
constexpr Pigment Abyss = Matte(0x0E0C34);
constexpr Pigment Porcelain = Glossy(0xF8F4FF);
constexpr Pigment Pink = Glowing(0xFF3DA6, 0.4);
constexpr Pigment Teal = Glowing(0x3DFFD0, 0.5);
constexpr Pigment RiftFire = Glowing(0x8A2CE0, 0.35).To(0xFF58B0);
constexpr Pigment Shard = Glowing(0x2C78E0, 0.25).To(0x7CFFE0);

void SculptHead(Wardrobe& zarn) {
    const ZarnBones& bones = zarn.Bones;
    const Outline splinter{{0.05, -0.02}, {0.165, 0.06}, {0.135, -0.04}};
    const Outline crack{{0.02, 0.25}, {-0.03, 0.13}, {0.025, 0.07}, {-0.012, -0.03}, {0.02, -0.1}, {-0.015, -0.25}};
    // The crack is an open line from the top of the mask to the bottom. Two more corners at x =
    // -0.3 close it into an area on that side, so the dark half and the pink line over its edge
    // follow the same points.
    Outline burnt = crack;
    burnt.insert(burnt.end(), {{-0.3, -0.25}, {-0.3, 0.25}});
    zarn.AddMask({.Face = Porcelain, .Socket = Abyss, .Eye = Glowing(0x3DFFD0), .EyeShape = splinter})
        .Paint(Matte(0x201868), OnMask(burnt))
        .Paint(Pink, Scribble(Landmark::Face + Vec3(0, 0, 0.08), crack, 0.02, 0.28));
    // Its top, at 1.5, lies inside the fire, whose egg reaches down to 1.37, so no gap opens under
    // the head.
    zarn.Figure.Add("Neck", Abyss, bones.Head).Detail(0.5).Add(Taper({0, 1.25, 0}, 0.06, {0, 1.5, 0}, 0.1));

    // Tint and On act on the shapes that come after them, so the calls must keep their order: the
    // core is dark, the tongues bright, and the upper tongues also follow the antenna or peak
    // bones and can sway apart from the head.
    zarn.Figure.Add("Fire", RiftFire, bones.Head)
        .Detail(1.1)
        .Blend(0.03)
        .Tint(Glowing(0x40189C, 0.3).To(0x8A2CE0))
        .Add(Egg({0, 1.58, -0.02}, {0.215, 0.21, 0.2}))
        .Tint(RiftFire)
        .AddBoth(Thorn({0.14, 1.5, 0}, {0.34, 1.48, -0.08}, {0.41, 1.68, -0.24}, 0.085))
        .On({bones.Head, bones.Antenna})
        .AddBoth(Tube({{{0.11, 1.66, 0.04}, 0.11},
                       {{0.25, 1.8, -0.04}, 0.085},
                       {{0.26, 1.95, -0.16}, 0.045},
                       {{0.36, 2.08, -0.24}, 0.008}}))
        .On({bones.Head, bones.Peak[0]})
        .Add(Tube({{{0, 1.7, 0.07}, 0.11},
                   {{0.02, 1.89, 0}, 0.115},
                   {{-0.04, 2.05, -0.16}, 0.065},
                   {{0.04, 2.26, -0.24}, 0.008}}))
        .AddBoth(Thorn({0.07, 1.62, -0.12}, {0.16, 1.68, -0.4}, {0.13, 1.96, -0.5}, 0.11))
        .Add(Thorn({0, 1.5, -0.12}, {0, 1.44, -0.4}, {0, 1.66, -0.56}, 0.09));
}

void SculptClothes(Wardrobe& zarn) {
    zarn.Dress({.Tunic = Void,
                .Sleeve = Void,
                .Cuff = Teal,
                .Glove = Porcelain,
                .Hose = Abyss,
                .Boot = Void,
                .Sash = Pink,
                .Buckle = Porcelain})
        .Paint(Teal, Plate({0, 1.1, 0.15}, {{0, 0.11}, {0.05, 0.01}, {0, -0.11}, {-0.05, 0.01}}, 0.2));
    zarn.AddSkirt(Matte(0x201870).To(0xE838A8), {.Count = 5,
                                                 .Top = {0.09, 0.88},
                                                 .Belly = {0.21, 0.68},
                                                 .Tip = {0.38, 0.4},
                                                 .Width = 0.085,
                                                 .Thickness = 0.3,
                                                 .Ragged = 0.1,
                                                 .Gap = 50})
        .Faceted(0.6);
    zarn.Figure.AddPair("Spurs", Shard, zarn.Bones.Chest)
        .Faceted()
        .Blend(0.004)
        .Add(Crystal({0.1, 1.2, 0}, {0.46, 1.4, 0}, 0.055, 4))
        .Add(Crystal({0.1, 1.22, 0.02}, {0.42, 1.2, 0.1}, 0.042, 4))
        .Add(Crystal({0.04, 1.2, 0.05}, {0.22, 1.3, 0.22}, 0.036, 4));
}

void SculptPanes(Wardrobe& zarn) {
    struct Pane {
        Outline Edge;
        Pigment Glass;
        Bone On;
    };
    const std::vector<Bone>& fore = zarn.Bones.Forewing;
    const std::vector<Bone>& hind = zarn.Bones.Hindwing;
    const auto glass = [](int root, int tip) { return Glowing(root, 0.3).To(tip); };
    // Neighbouring panes leave a gap: the first has a corner at (0.46, 0.4) and the second starts
    // beyond it at (0.53, 0.44). The bone is the one the pane moves with, and it also picks the
    // angle below.
    for (const Pane& pane : {
             Pane{{{0.04, 0.02}, {0.46, 0.4}, {0.58, 0.04}, {0.4, -0.12}}, glass(0x3820B0, 0xC040F0), fore[0]},
             Pane{{{0.53, 0.44}, {1.06, 0.6}, {0.86, 0.2}, {0.64, 0.09}}, glass(0xB030E0, 0xFF48A0), fore[0]},
             Pane{{{0.65, 0.02}, {0.92, 0.14}, {0.86, -0.16}, {0.47, -0.15}}, glass(0xFF48A0, 0xFFC850), fore[0]},
             Pane{{{0.03, -0.08}, {0.38, -0.21}, {0.46, -0.46}, {0.16, -0.52}}, glass(0x2820A0, 0x3890FF), hind[0]},
             Pane{{{0.5, -0.52}, {0.62, -0.95}, {0.18, -0.59}}, glass(0x2890F0, 0x3DFFD0), hind[1]},
             Pane{{{0.46, -0.24}, {0.8, -0.42}, {0.54, -0.46}}, glass(0x3DFFD0, 0xC8FF4D), hind[0]},
         }) {
        // Only fore[0] gets the -22 degree hang; a pane on another bone, fore[1] included, would
        // take the 30 of the hind panes. The cup of 0 leaves the glass flat.
        const Wing wing{pane.Edge, Landmark::WingRoot, {pane.On == fore[0] ? -22 : 30, 20, 0}, 0};
        zarn.Figure.AddPair("Pane", Luminous(Matte(0xF0E8FF)), pane.On)
            .Add(wing.Sheet())
            .Paint(pane.Glass, wing.Inset(0.016));
    }
    // Written out by hand, since separate panes have no single edge to pass on. Outer points
    // repeat pane corners such as (1.06, 0.6) and (0.62, -0.95), so the two need to be moved
    // together.
    zarn.AddSpiritWings(
        {{0, 0}, {0.46, 0.4}, {1.06, 0.6}, {0.72, 0.2}, {0.94, 0.12}, {0.6, 0}, {0.8, -0.16}, {0.4, -0.12}},
        {{0, 0}, {0.8, -0.42}, {0.48, -0.46}, {0.62, -0.95}, {0.16, -0.52}});
}

/// The lamp hangs from nothing, in the jaws of a frozen bolt.
void SculptStaff(Wardrobe& zarn) {
    const Vec3 grip = Landmark::Grip;
    const Vec3 lamp = Landmark::LanternHook - Vec3(0, 0.12, 0);
    // The side branch starts at (0.56, 1.42, 0.26), a bend of the main bolt, and is thinner there,
    // 0.03 against 0.036, so it grows out of the bend.
    zarn.AddToStaff("Bolt", Glossy(0x4838C0).To(0xF0E8FF))
        .Faceted()
        .Add(Zigzag({{{grip.x, 0.18, grip.z}, 0.01},
                     {grip, 0.028},
                     {{0.46, 1.3, 0.23}, 0.028},
                     {{0.56, 1.42, 0.26}, 0.036},
                     {{0.47, 1.76, 0.23}, 0.036},
                     {{0.66, 2.12, 0.29}, 0.006}}))
        .Add(Zigzag({{{0.56, 1.42, 0.26}, 0.03}, {{0.8, 1.42, 0.33}, 0.03}, {{0.93, 1.76, 0.37}, 0.006}}));
    // Two crystals, one the other upside down, are cut to what they share. One spans -0.4 to 0.22
    // about the lamp and the other -0.22 to 0.4, so the stone ends up 0.44 tall and alike above
    // and below.
    zarn.AddToStaff("Prism", Glowing(0x3DFFD0).To(0x90FFE8), zarn.Bones.Lantern)
        .Slot(ZarnSlot::Light)
        .Ink(0)
        .Faceted()
        .Add(Crystal(lamp - Vec3(0, 0.4, 0), lamp + Vec3(0, 0.22, 0), 0.09, 4)
                 .Within(Crystal(lamp + Vec3(0, 0.4, 0), lamp - Vec3(0, 0.22, 0), 0.09, 4))
                 .Within(Layer(lamp.y - 0.22f, lamp.y + 0.22f)));
}

void SculptHound(Wardrobe& zarn) {
    const HoundBones& bones = zarn.Bones.Hound;
    // With HasMane off, the five spines below take the place of the mane, one to a bone, so the
    // row bends with the back.
    zarn.AddHound({.Ink = Matte(0x0C0A30).To(0x201A68),
                   .Wisp = Matte(0x241870).To(0xFF3DA6),
                   .Eye = Glowing(0x3DFFD0),
                   .EarTip = {0.3, 0.34, -0.26},
                   .HasMane = false})
        .Faceted(0.6);
    // The direction (0, 0.8, -0.6) has length 1, so length is the true size of the crystal. For
    // 0.46 the tip lands 0.368 up and 0.276 back, and the width is about 0.064.
    const auto spine = [&](Bone bone, Vec3 root, float length) {
        zarn.Hound.Add("Spine", Shard, bone)
            .Faceted()
            .Add(Crystal(root, root + Vec3(0, 0.8, -0.6) * length, length * 0.14f, 4));
    };
    spine(bones.Neck, {0, 0.68, -0.52}, 0.36);
    spine(bones.Spine[0], {0, 0.5, -0.7}, 0.46);
    spine(bones.Spine[1], {0, 0.34, -0.98}, 0.42);
    spine(bones.Spine[2], {0, 0.2, -1.28}, 0.36);
    spine(bones.Spine[3], {0, 0.12, -1.58}, 0.28);
}

/// He sits on the air while the hound runs rings round him, faster and higher, until it has wound him out of the world.
Clip Recall(const Puppet& zarn) {
    const Puppet seated = zarn.RightFoot({-0.16, 0.5, 0.2}, 50)
                              .LeftFoot({0.16, 0.44, 0.14}, 50)
                              .Staff({0.5, 1.04, 0.16}, {0, 0, -10})
                              .Hand({-0.5, 1.02, 0.18}, {-30, 0, 0})
                              .Head({14, 0, 0})
                              .Eyes(0.25);
    const Puppet torn = zarn.Dangle(0.5)
                            .Chest({-18, 0, 0})
                            .Head({-16, 0, 0})
                            .Eyes(1.3)
                            .Staff({0.58, 1.36, 0.04}, {0, 0, -30})
                            .Hand({-0.58, 1.38, 0.02})
                            .Wings(26, 0)
                            .Flare(1.9);
    const auto circling = [zarn](float phase) -> Pose {
        // Place is a spot on the circle but Hound is given an offset, so the heel position is
        // taken away. Joined grows from 0 to 1 over the first 14 percent of the clip, which lets
        // the hound leave its rest without a jump.
        const Vec3 heel = ToWorld(ToGround(Landmark::HoundChest + Landmark::ToHeel));
        const float joined = SmoothStep(0.0f, 0.14f, phase);
        // Three full turns, gathering speed: at phase 0.5 the yaw is 1080 * 0.5 * 0.65 = 351, so
        // the first half holds nearly one turn and the second half two.
        const float yaw = 1080.0f * phase * (0.3f + 0.7f * phase);
        // A bearing 90 degrees behind the yaw sets the heading along the circle. The radius draws
        // in from 1.15 to 0.95, and the climb to 0.9 starts at phase 0.45.
        const Vec3 place = Bearing(yaw - 90, 1.15f - 0.2f * phase, 0.9f * SmoothStep(0.45f, 1.0f, phase));
        return zarn.Hound((place - heel) * joined, {-12 * SmoothStep(0.45f, 0.7f, phase), yaw, 0})
            .Curl(9 * joined)
            .Rear(-0.7f * joined + 0.2f * joined * Wave(phase * 10))
            .Muzzle({0, 24 * joined, 0}, 24 * joined)
            .Flutter(4 + 10 * phase, phase * phase * 12);
    };
    // He makes one turn against the hound's three, with the opposite sign. The last two keys both
    // hold -360, so he ends facing as he began.
    return Keyed("Recall",
                 {{0, Pose()},
                  {0.7, seated.Fly({0, 0.1, 0})},
                  {2.9, seated.Fly({0, 0.45, 0}, {0, -300, 0}).Flare(1.4)},
                  {3.3, torn.Fly({0, 0.7, 0}, {0, -360, 0}), Timing::Overshoot},
                  {RecallSeconds, torn.Fly({0, 0.85, 0}, {0, -360, 0})}},
                 ClipWrap::Hold)
        .Plus(circling);
}

} // namespace

void BakeHalcyraZarn(Job& job) {
    Wardrobe zarn;
    SculptHead(zarn);
    SculptClothes(zarn);
    SculptPanes(zarn);
    SculptStaff(zarn);
    SculptHound(zarn);

    const Puppet pose = zarn.Poser();
    WriteSkin(job, zarn,
              {.Name = "Halcyra",
               .Recall = Recall(pose),
               .Sky = {.Zenith = 0x06061E, .Horizon = 0x143C68, .Moon = 0x2C9CA0},
               .CardPose = pose.Fly({0, -0.04, 0}, {0, -8, 4})
                               .Dangle()
                               .Head({12, 4, -8})
                               .Staff({0.34, 0.86, 0.26}, {8, 0, 0})
                               .Hand({-0.42, 1.1, 0.3}, {-40, 0, 0})
                               .Hound({0.2, 0, 0.72}, {0, 6, 0})
                               .Rear(0.5)
                               .Muzzle({0, 14, 0}, 30)});
}

} // namespace Tarnwick::Bake
