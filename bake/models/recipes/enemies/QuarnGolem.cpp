// The Blue Warrowen: a drowned chapel's bell, glazed cobalt and white like best china, that climbed out of the tarn
// with its two ringing mallets for fists. The loop it once hung by is its crest, and its clapper still swings.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Builds a large enemy on the biped skeleton plus one hanging bone, and bakes it with its clips.
// The sculptors bind each piece to a bone, but most coordinates are typed out again and not read
// from the rig, so moving a joint in Rig means moving the shapes around it as well. Attack and
// spell are both made from one two-armed slam.
constexpr Pigment Cobalt = Glossy(0x2450C8).To(0x4C8CF8);
constexpr Pigment China = Glossy(0xE4ECFA);
constexpr Pigment Gold = Glossy(0xD08E2C).To(0xFFD060);
constexpr Pigment Iron = Matte(0x2C3060).To(0x444C84);
constexpr Pigment Night = Matte(0x121638);
constexpr Pigment Light = Glowing(0x50E8FF).To(0xD0FFFF);

constexpr float Speed = 3.05;

struct Bones : Biped {
    Bone Clapper;
};

Bones Rig(Skeleton& rig) {
    const Biped body = AddBiped(rig, {.Hips = {0, 0.9, 0},
                                      .Chest = {0, 1.15, 0},
                                      .Head = {0, 1.9, 0.1},
                                      .Shoulder = {0.72, 1.76, 0},
                                      .Elbow = {1.1, 1.38, -0.08},
                                      .Wrist = {1.22, 1, 0.2},
                                      .Hip = {0.32, 0.92, 0},
                                      .Knee = {0.38, 0.54, 0.14},
                                      .Ankle = {0.4, 0.18, 0}});
    // AddChain returns a list, of which the first bone is kept. The chain starts inside the bell
    // and ends at 0.45, below the lip at 0.79, so the clapper hangs in sight.
    return {body, rig.AddChain("Clapper", body.Chest, {{0, 1.2, -0.3}, {0, 0.45, -0.4}}, 0.9)[0]};
}

void SculptBell(Sculpture& model, const Bones& bones) {
    const Vec3 axis{0, 0, 0};
    const Shape petal = Plate({0, 0.8, 0.7}, {{-0.2, 0}, {0.2, 0}, {0.15, 0.2}, {0, 0.42}, {-0.15, 0.2}}, 0.5);
    const Vec3 heart{0, 1.52, 0.55};
    // The lathe profile lists radius and height; it begins and ends at radius 0, which closes the
    // solid. Eight petals round the axis stand 45 degrees apart, and turning the first by half of
    // that, 22.5, puts a gap and not a petal at the front.
    model.Add("Bell", Cobalt, bones.Chest)
        .Blend(0.22)
        .Add(Egg({0, 1.58, 0}, {0.6, 0.42, 0.56}))
        .Add(Lathe(axis, {{0, 0.78}, {0.8, 0.76}, {0.66, 0.98}, {0.57, 1.25}, {0.52, 1.5}, {0, 1.5}}))
        .Paint(China, petal.Within(Layer(0.85, 2)).TurnedAbout(axis, {0, 22.5, 0}).Around(axis, 8))
        .Paint(Light, Plate({0, 1.55, -0.6}, {{0, 0.24}, {0.15, 0}, {0, -0.24}, {-0.15, 0}}, 0.5));
    model.Add("Lip", Gold, bones.Chest).Detail(0.8).Add(Ring({0, 0.79, 0}, 0.8, 0.16));
    model.Add("Bezel", Gold, bones.Chest)
        .Detail(0.8)
        .Add(Ring(heart + Vec3{0, 0, 0.06}, 0.19, 0.08).Turned({84, 0, 0}));
    model.Add("Heart", Light, bones.Chest).Ink(0).Detail(0.7).Add(Egg(heart, {0.18, 0.18, 0.14}));
    model.Add("Clapper", Gold, bones.Clapper)
        .Detail(0.6)
        .Add(Taper({0, 1.1, -0.3}, 0.05, {0, 0.55, -0.4}, 0.06))
        .Add(Ball({0, 0.46, -0.4}, 0.15));

    const Vec3 face{0, 2.1, 0.45};
    model.Add("Head", China, bones.Head)
        .Detail(1.3)
        .Blend(0.1)
        .Add(Egg({0, 2.1, 0.14}, {0.33, 0.28, 0.33}))
        .Add(Drum({0, 1.88, 0.14}, 0.4, {0, 2.02, 0.14}, 0.31))
        .Paint(Night, Plate(face,
                            {{0, 0.05},
                             {0.26, 0.14},
                             {0.27, -0.03},
                             {0.07, -0.07},
                             {0.06, -0.17},
                             {-0.06, -0.17},
                             {-0.07, -0.07},
                             {-0.27, -0.03},
                             {-0.26, 0.14}},
                            0.5))
        .Paint(Light, Plate(face, {{0.06, 0.025}, {0.22, 0.085}, {0.21, -0.005}, {0.09, -0.025}}, 0.5).Mirrored());
    // The flattened egg is the loop's foot. It sits at 2.35, where the top of the head, 2.1 + 0.28
    // = 2.38, meets the bottom of the ring, and covers the join.
    model.Add("Loop", Gold, bones.Head)
        .Add(Ring({0, 2.47, 0.08}, 0.15, 0.09).Turned({78, 0, 0}))
        .Add(Egg({0, 2.35, 0.11}, {0.17, 0.06, 0.17}));
}

void SculptLimbs(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Arms.Right;
    const Vec3 shoulder{0.84, 1.68, 0};
    const Vec3 slope{0, 0, -32};
    // The dome is cut in half while upright and turned afterwards, so that its open edge slopes
    // with it. If it were turned first, the edge would come out level.
    model.AddPair("Pauldron", Cobalt, arm.Upper)
        .Blend(0.1)
        .Add(Egg(shoulder, {0.33, 0.38, 0.35}).Within(Layer(shoulder.y, 3)).Turned(slope))
        .Add(Drum(shoulder, 0.42, shoulder + Vec3{0, 0.12, 0}, 0.32).Turned(slope))
        .Paint(China, Block(shoulder, {0.6, 0.075, 0.6}).Turned(slope));
    model.AddPair("Finial", Gold, arm.Upper).Detail(0.7).Add(Taper({1.02, 1.97, 0}, 0.1, {1.16, 2.2, 0}, 0.015));
    model.AddPair("Arm", Iron).Detail(0.6).AddLimb(arm, {0.15, 0.14, 0.13});

    const Vec3 heel{1.25, 0.98, -0.1};
    const Vec3 face{1.25, 0.66, 0.62};
    // Gives a point along the mallet: 0 is the heel, 1 the face, and 0.5 the waist at (1.25, 0.82,
    // 0.26). Shares outside 0 to 1 are needed, because the paint shapes run past both ends to
    // cover the end faces; a clamped lerp would stop them right at the surface.
    const auto at = [&](float share) { return LerpUnclamped(heel, face, share); };
    // Paint drums of radius 0.5 are wider than the mallet, which is 0.35 at most, and so colour a
    // band right round it. The light has only 0.19 and follows the gold, which leaves a gold
    // border around a glowing centre.
    model.AddPair("Mallet", Cobalt, arm.End)
        .Blend(0.03)
        .Add(Drum(at(0), 0.33, at(0.5), 0.28))
        .Add(Drum(at(0.5), 0.28, at(1), 0.35))
        .Paint(Gold, Union({Drum(at(0.83), 0.5, at(1.2), 0.5), Drum(at(-0.2), 0.5, at(0.15), 0.5)}))
        .Paint(Light, Drum(at(0.95), 0.19, at(1.2), 0.19))
        .Paint(China, Drum(at(0.42), 0.5, at(0.56), 0.5));

    const Limb leg = bones.Legs.Right;
    model.AddPair("Leg", Iron).Detail(0.6).AddLimb(leg, {0.17, 0.15, 0.13});
    model.AddPair("Foot", Cobalt, leg.End)
        .Detail(0.8)
        .Add(Egg({0.42, 0.04, 0.08}, {0.27, 0.3, 0.36}).Within(Layer(0, 1)))
        .Paint(China, Ball({0.42, 0, 0.48}, 0.24));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Head, 2.65};
    const Pose stance = Pose().Turn(bones.Chest, {-4, 0, 0}).Turn(bones.Head, {-8, 0, 0});
    // Both comes last, so that the finished right arm is mirrored to the left. The head turns back
    // by 20 against the chest's 36, to keep the face from dropping with it.
    const Pose down = Pose()
                          .Move(bones.Hips, {0, -0.28, 0.16})
                          .Turn(bones.Chest, {36, 0, 0})
                          .Turn(bones.Head, {-20, 0, 0})
                          .Bend(bones.Arms.Right, {-72, -16, -8}, {22, 0, 0}, {72, 0, 0})
                          .Both(rig);
    // After starts from a copy of the strike pose, so the mallets stay down while only the chest
    // and head change.
    const Blow slam{
        .Windup = 0.7,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, {0, 0.03, -0.1})
                    .Turn(bones.Chest, {-16, 0, 0})
                    .Squash(bones.Chest, 1.06)
                    .Bend(bones.Arms.Right, {-150, 0, -12}, {-10, 0, 0}, {20, 0, 0})
                    .Both(rig),
        .Strike = down,
        // It rings with its own blow.
        .After = Pose(down).Squash(bones.Chest, 0.9).Move(bones.Head, {0, 0.12, 0}),
    };
    // One cycle covers 3.05 * 0.76, about 2.32 units. Raising Speed alone makes each cycle cover
    // more ground; it does not quicken the steps.
    const Gait toll{.Speed = Speed, .Seconds = 0.76, .Contact = 0.42, .Lift = 0.22, .ToeDip = 18};
    return {
        Idling("idle", trunk, 3.4).Plus(stance),
        Running("run", bones, toll,
                {.Crouch = 0.09, .Bounce = 0.05, .Lean = 4, .Waddle = 8, .Twist = 8, .ArmSwing = Vec2(20)})
            .Plus(stance),
        AttackClip(slam),
        SpellClip(slam),
        Reeling("stun", trunk).Plus(Pose().Bend(bones.Arms.Right, {0, 0, -6}, {22, 0, 0}, {20, 0, 0}).Both(rig)),
    };
}

} // namespace

void BakeQuarnGolem(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptBell(model, bones);
    SculptLimbs(model, bones);
    WriteEnemy(job,
               {.Name = "QuarnGolem", .Build = EnemyBuild::Large, .Height = 2.65, .Radius = 1.25, .RunSpeed = Speed},
               model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
