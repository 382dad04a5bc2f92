// The foundry's slag heap, standing up: red clinker under a black crust, with a ram's horns and fists still molten at
// the wrist. It carries the crucible it was poured from as its belly, tilted so that the melt shows from above.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Makes a large enemy out of faceted stones laid over glowing melt, on the biped skeleton with a
// jaw and a crucible added. Three sculptors build the head, the body and the limbs; they share
// only the model and the bones, so none relies on another's pieces. The two extra bones carry much
// of the acting: the jaw moves in idle, blow and stun, and the crucible tips after the blow.
constexpr Pigment Slag = Matte(0xA81C34).To(0xEC3C3C);
constexpr Pigment Cinder = Matte(0x5C1C34).To(0x84243C);
constexpr Pigment Crust = Matte(0x2C2238).To(0x54425E);
constexpr Pigment Obsidian = Glossy(0x2C2238).To(0x7A4A78);
constexpr Pigment Horn = Matte(0x6A4A58).To(0xF4DCC0);
constexpr Pigment Night = Matte(0x24101E);
constexpr Pigment Melt = Glowing(0xFF6418).To(0xFFB838);

constexpr float Speed = 3.25;

struct Bones : Biped {
    Bone Jaw, Crucible;
};

Bones Rig(Skeleton& rig) {
    const Biped body = AddBiped(rig, {.Hips = {0, 0.9, -0.05},
                                      .Chest = {0, 1.25, -0.1},
                                      .Head = {0, 2, 0.15},
                                      .Shoulder = {0.78, 1.92, -0.12},
                                      .Elbow = {1.14, 1.4, -0.22},
                                      .Wrist = {1.2, 0.85, 0.15},
                                      .Hip = {0.36, 0.88, -0.08},
                                      .Knee = {0.5, 0.52, 0.1},
                                      .Ankle = {0.52, 0.18, -0.08}});
    // The crucible hangs from the hips and not from the chest, so it does not follow the chest's
    // deep bow in the slam.
    return {body, rig.Add("Jaw", body.Head, {0, 2.02, 0.22}),
            rig.AddChain("Crucible", body.Hips, {{0, 0.9, 0.2}, {0, 1.6, 0.5}}, 0.3)[0]};
}

void SculptHead(Sculpture& model, const Bones& bones) {
    const Vec3 face{0, 2.2, 0.55};
    model.Add("Skull", Slag, bones.Head)
        .Faceted()
        .Detail(1.4)
        .Add(Stone({0, 2.18, 0.3}, {0.3, 0.26, 0.28}, 11).Turned({-10, 0, 0}))
        .Paint(Night, Plate(face, {{0.015, 0.03}, {0.27, 0.12}, {0.26, -0.05}, {0.05, -0.08}}, 0.4).Mirrored())
        .Paint(Glowing(0xFFE45C),
               Plate(face, {{0.06, 0}, {0.225, 0.06}, {0.2, -0.02}, {0.085, -0.04}}, 0.4).Mirrored());
    model.AddPair("Brow", Crust, bones.Head)
        .Faceted()
        .Add(Stone({0.15, 2.33, 0.5}, {0.18, 0.05, 0.09}, 3).Turned({0, 12, 20}));
    // The slab's top lies at about 2.03, and the melt is a narrower egg around 2.04. So only the
    // middle of the upper side glows, with a rim of crust left around it.
    model.Add("Jaw", Crust, bones.Jaw)
        .Faceted()
        .Add(Stone({0, 1.92, 0.42}, {0.32, 0.11, 0.28}, 8))
        .Paint(Melt, Egg({0, 2.04, 0.44}, {0.23, 0.08, 0.2}));
    model.AddPair("Tusk", Matte(0xF4DCC0), bones.Jaw)
        .Ink(0.5)
        .Add(Taper({0.22, 1.98, 0.6}, 0.055, {0.27, 2.16, 0.68}, 0.01));
    model.AddPair("Horn", Horn, bones.Head)
        .Faceted(0.5)
        .Add(Tube({{{0.2, 2.34, 0.24}, 0.13},
                   {{0.42, 2.54, 0.12}, 0.125},
                   {{0.64, 2.48, 0.22}, 0.1},
                   {{0.66, 2.32, 0.46}, 0.07},
                   {{0.56, 2.42, 0.72}, 0.012}}));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    const Vec3 back{0, 1.7, -0.7};
    // The two thinner cracks start from points of the main one, (0.08, -0.08) and (-0.1, 0.12), so
    // that they branch off without a gap. Move such a point in both places.
    model.Add("Chest", Slag, bones.Chest)
        .Faceted()
        .Add(Stone({0, 1.7, -0.2}, {0.68, 0.56, 0.5}, 21).Turned({6, 0, 0}))
        .Paint(Melt, Union({Scribble(back, {{0.05, 0.4}, {-0.1, 0.12}, {0.08, -0.08}, {-0.04, -0.4}}, 0.07, 0.6),
                            Scribble(back, {{0.08, -0.08}, {0.3, -0.02}, {0.44, -0.2}}, 0.055, 0.6),
                            Scribble(back, {{-0.1, 0.12}, {-0.34, 0.04}, {-0.42, -0.14}}, 0.055, 0.6)}));
    model.Add("Hips", Cinder, bones.Hips).Faceted().Add(Stone({0, 1, -0.14}, {0.48, 0.32, 0.38}, 4));
    model.Add("Spines", Obsidian, bones.Chest)
        .Faceted(1)
        .Add(Crystal({0, 2.05, -0.35}, {0, 2.74, -0.62}, 0.14))
        .AddBoth(Crystal({0.26, 2, -0.42}, {0.48, 2.48, -0.78}, 0.11));

    // Bowl, rim and melt are modelled upright and then tipped 17 degrees about this one point,
    // which keeps them aligned. The brim works out at a height of 0.72 + 0.68 = 1.4.
    const Vec3 foot{0, 0.72, 0.24};
    const auto tipped = [&](const Shape& shape) { return shape.TurnedAbout(foot, {17, 0, 0}); };
    const Vec3 brim = foot + Vec3{0, 0.68, 0};
    // The egg is cut at 1.35, just under the brim, and the ring at 1.4 covers the edge. The cut
    // has to come before the tipping, or the bowl's mouth would be level and no longer meet its
    // tilted rim.
    model.Add("Crucible", Crust, bones.Crucible)
        .Blend(0.05)
        .Add(tipped(Egg(foot + Vec3{0, 0.4, 0}, {0.52, 0.46, 0.5}).Within(Layer(0, brim.y - 0.05f))))
        .Add(tipped(Ring(brim, 0.43, 0.13)));
    // The flat egg fills the bowl to just inside the ring, 0.42 against 0.43. The tube runs out
    // over the brim, turns down and thins to 0.04, then swells to 0.062 as a hanging drop.
    model.Add("Melt", Melt, bones.Crucible)
        .Ink(0)
        .Blend(0.05)
        .Add(tipped(Egg(brim - Vec3{0, 0.02, 0}, {0.42, 0.09, 0.42})))
        .Add(tipped(Tube({{brim + Vec3{0.08, 0.03, 0.3}, 0.07},
                          {brim + Vec3{0.12, 0.03, 0.45}, 0.07},
                          {brim + Vec3{0.13, -0.14, 0.48}, 0.04},
                          {brim + Vec3{0.13, -0.34, 0.49}, 0.062}})));
}

void SculptLimbs(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Arms.Right;
    // This shape is painted twice: first grown by 0.04 in melt, then at its own size in crust.
    // That leaves a glowing seam 0.04 wide around the cap; in the other order the melt would cover
    // the crust.
    const Shape crust = Stone({1.14, 2.22, -0.16}, {0.3, 0.3, 0.27}, 2).Turned({20, 30, 10});
    model.AddPair("Shoulder", Slag, arm.Upper)
        .Faceted()
        .Add(Stone({0.88, 1.94, -0.14}, {0.37, 0.32, 0.38}, 13).Turned({0, 10, -24}))
        .Paint(Melt, crust.Grown(0.04))
        .Paint(Crust, crust);
    model.AddPair("Shards", Obsidian, arm.Upper)
        .Faceted(1)
        .Add(Crystal({0.96, 2.1, -0.2}, {1.26, 2.56, -0.3}, 0.11))
        .Add(Crystal({1.1, 1.98, -0.05}, {1.48, 2.2, -0.02}, 0.085));
    // The sinew follows the whole arm across its joints, while the stones over it are each bound
    // to a single bone. Where the stones part as the arm bends, the glow shows between them.
    model.AddPair("Sinew", Melt).Ink(0.4).Detail(0.5).AddLimb(arm, {0.15, 0.13, 0.19});
    model.AddPair("UpperArm", Cinder, arm.Upper)
        .Faceted()
        .Add(Stone({1.04, 1.58, -0.2}, {0.22, 0.2, 0.22}, 9).Turned({0, 0, 30}));
    const Vec3 forearm{1.19, 1.1, -0.02};
    model.AddPair("Forearm", Slag, arm.Lower)
        .Faceted()
        .Add(Stone(forearm, {0.3, 0.27, 0.31}, 15).Turned({-32, 0, 6}))
        .Paint(Melt, Scribble(forearm + Vec3{0, 0.08, 0.3}, {{-0.02, 0.26}, {0.07, 0.1}, {-0.05, 0}, {0.04, -0.14}},
                              0.055, 0.6));
    Piece& fist = model.AddPair("Fist", Crust, arm.End)
                      .Faceted()
                      .Blend(0.005)
                      .Add(Stone({1.2, 0.6, 0.28}, {0.3, 0.2, 0.27}, 17).Turned({-28, 0, 0}));
    // The fingers fan out from the middle: -1, 0 and 1 give x values of 1.02, 1.22 and 1.42, with
    // turns of -12, 0 and 12 degrees.
    for (const int finger : {-1, 0, 1}) {
        fist.Add(
            Stone({1.22 + 0.2 * finger, 0.46, 0.5}, {0.09, 0.14, 0.14}, 30 + finger).Turned({-15, finger * 12, 0}));
    }

    const Limb leg = bones.Legs.Right;
    model.AddPair("Leg", Cinder).Faceted().Detail(0.6).AddLimb(leg, {0.24, 0.2, 0.17});
    model.AddPair("Foot", Slag, leg.End)
        .Faceted()
        .Add(Stone({0.54, 0.17, 0.02}, {0.27, 0.18, 0.35}, 19).Turned({0, 14, 0}));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Head, 2.7};
    const Pose stance = Pose().Turn(bones.Head, {-8, 0, 0}).Turn(bones.Jaw, {6, 0, 0});
    const Pose down = Pose()
                          .Move(bones.Hips, {0, -0.24, 0.12})
                          .Turn(bones.Hips, {14, 0, 0})
                          .Turn(bones.Chest, {26, 0, 0})
                          .Turn(bones.Head, {-26, 0, 0})
                          .Bend(bones.Arms.Right, {-72, -20, -8}, {22, 0, 0})
                          .Both(rig);
    // The jaw opens by 26 in the coil, gets no turn in the strike and opens again by 20
    // afterwards, so it closes for the blow. The crucible was built with a tilt of 17, and the 26
    // added here brings it to 43.
    const Blow slam{
        .Windup = 0.72,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, {0, 0.02, -0.08})
                    .Turn(bones.Chest, {-20, 0, 0})
                    .Turn(bones.Jaw, {26, 0, 0})
                    .Bend(bones.Arms.Right, {-140, 0, -10}, {-25, 0, -20})
                    .Both(rig),
        .Strike = down,
        // The blow tips the crucible, which is what leaves the ground burning.
        .After = Pose(down).Turn(bones.Crucible, {26, 0, 0}).Turn(bones.Jaw, {20, 0, 0}),
    };
    const Gait stomp{.Speed = Speed, .Seconds = 0.74, .Contact = 0.4, .Lift = 0.24, .ToeDip = 20};
    return {
        Idling("idle", trunk, 3.2).Plus(stance).Plus([bones](float phase) {
            // Two swings per loop, a whole number, let the end meet the start. The stance already
            // opens the jaw by 6, so with Wave between -1 and 1 it stays 1 to 11 degrees open.
            return Pose().Turn(bones.Jaw, {5 * Wave(phase * 2), 0, 0});
        }),
        Running("run", bones, stomp,
                {.Crouch = 0.1, .Bounce = 0.06, .Lean = 7, .Waddle = 5, .Twist = 13, .ArmSwing = Vec2(26)})
            .Plus(stance),
        AttackClip(slam),
        SpellClip(slam),
        Reeling("stun", trunk)
            .Plus(Pose().Turn(bones.Jaw, {22, 0, 0}).Bend(bones.Arms.Right, {-10, 0, 6}, {10, 0, 0}).Both(rig)),
    };
}

} // namespace

void BakeRedKelmorrow(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptLimbs(model, bones);
    WriteEnemy(job,
               {.Name = "RedKelmorrow", .Build = EnemyBuild::Large, .Height = 2.7, .Radius = 1.25, .RunSpeed = Speed},
               model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
