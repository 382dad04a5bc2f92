// A cooking pot that was left in the kiln until it lost its temper. The pot is head and body at once, so that the face
// is as large as it can be from above; its lid is its helmet, and it fights with a half-burnt log.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Clay = Matte(0xD9582E).To(0xF58748);
constexpr Pigment DarkClay = Matte(0xB8432C).To(0x8A3030);
constexpr Pigment Slip = Matte(0xFBE3B4);
constexpr Pigment Soot = Matte(0x351628);
constexpr Pigment Ember = Glowing(0xFFB028).To(0xFFF08A);
constexpr Pigment Iron = Glossy(0x4C4468).To(0x7A739C);
constexpr Pigment Wood = Matte(0x9A6238).To(0x4A2E34);

constexpr float Speed = 4.85;

struct Bones : Biped {
    Bone Lid;
};

Bones Rig(Skeleton& rig) {
    const Biped body = AddBiped(rig, {.Hips = {0, 0.4, 0},
                                      .Chest = {0, 0.5, 0},
                                      .Head = {0, 0.62, 0},
                                      .Shoulder = {0.34, 0.7, 0},
                                      .Elbow = {0.5, 0.56, -0.03},
                                      .Wrist = {0.54, 0.5, 0.15},
                                      .Hip = {0.16, 0.42, 0},
                                      .Knee = {0.19, 0.25, 0.07},
                                      .Ankle = {0.2, 0.09, 0}});
    const Bone lid = rig.Add("Lid", body.Chest, {0, 1.02, -0.12});
    rig.Loosen(lid, {0, 1.35, 0.1}, 0.55);
    return {body, lid};
}

void SculptPot(Sculpture& model, const Bones& bones) {
    const Shape socket =
        Plate({0, 0.8, 0.3}, {{0.025, 0.03}, {0.27, 0.15}, {0.27, 0}, {0.19, -0.075}, {0.06, -0.06}}, 0.5);
    const Shape eye = Plate({0, 0.8, 0.3}, {{0.065, 0.01}, {0.23, 0.09}, {0.18, -0.04}, {0.09, -0.035}}, 0.5);
    const Shape mouth = Plate({0, 0.6, 0.3},
                              {{-0.22, 0.07},
                               {-0.12, 0.02},
                               {-0.06, 0.07},
                               {0, 0.02},
                               {0.06, 0.07},
                               {0.12, 0.02},
                               {0.22, 0.07},
                               {0.13, -0.07},
                               {-0.13, -0.07}},
                              0.5);
    model.Add("Pot", Clay, bones.Chest)
        .Detail(1.25)
        .Blend(0.08)
        .Add(Egg({0, 0.7, 0}, {0.39, 0.36, 0.36}))
        .Add(Drum({0, 0.85, -0.02}, 0.27, {0, 1.02, -0.05}, 0.26))
        .Paint(Soot, socket.Mirrored())
        .Paint(Ember, eye.Mirrored())
        .Paint(Ember, mouth)
        .Paint(Ember,
               Plate({0, 0.72, -0.3},
                     {{0.02, 0.22}, {-0.11, 0.04}, {-0.01, -0.01}, {-0.06, -0.2}, {0.1, 0.04}, {-0.01, 0.08}}, 0.4));
    model.Add("Rim", Slip, bones.Chest).Detail(0.6).Add(Ring({0, 1.01, -0.04}, 0.27, 0.1).Turned({-9, 0, 0}));

    const Vec3 seat{0, 1.06, -0.06};
    const Vec3 jaunty{-13, 0, 6};
    model.Add("Lid", Iron, bones.Lid)
        .Add(Lathe(seat, {{0, 0}, {0.3, 0}, {0.17, 0.11}, {0.05, 0.16}, {0, 0.16}}).Turned(jaunty));
    model.Add("Flame", Glowing(0xFF7A1E).To(0xFFE866), bones.Lid)
        .Ink(0.5)
        .Add(Tube({{{-0.015, 1.24, -0.1}, 0.07}, {{-0.02, 1.32, -0.13}, 0.05}, {{-0.02, 1.4, -0.23}, 0.012}}));
}

void SculptLimbs(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Arms.Right;
    const Limb leg = bones.Legs.Right;
    model.AddPair("Arm", DarkClay, arm.Upper)
        .Add(Taper({0.33, 0.7, 0}, 0.085, {0.5, 0.56, -0.03}, 0.06))
        .On(arm.Lower)
        .Tint(Clay)
        .Add(Taper({0.5, 0.56, -0.03}, 0.06, {0.54, 0.5, 0.15}, 0.075))
        .On(arm.End)
        .Add(Egg({0.54, 0.5, 0.2}, {0.1, 0.105, 0.1}));
    model.AddPair("Leg", DarkClay, leg.Upper)
        .Detail(0.8)
        .Add(Taper({0.16, 0.42, 0}, 0.1, {0.19, 0.25, 0.07}, 0.07))
        .On(leg.Lower)
        .Add(Taper({0.19, 0.25, 0.07}, 0.07, {0.2, 0.09, 0}, 0.065))
        .On(leg.End)
        .Tint(Matte(0x4C4468))
        .Add(Egg({0.21, 0.05, 0.06}, {0.11, 0.1, 0.17}).Within(Layer(0, 1)));

    const Vec3 tip{0.6, 1.06, 0.5};
    model.Add("Log", Wood, arm.End)
        .Add(Drum({0.53, 0.36, 0.13}, 0.035, tip, 0.135))
        .Add(Taper({0.58, 0.84, 0.39}, 0.055, {0.76, 0.93, 0.38}, 0.025))
        .Paint(Glowing(0xFF8A24), Drum({0.594, 1, 0.468}, 0.2, {0.61, 1.16, 0.55}, 0.2));

    const Vec3 boss{-0.62, 0.52, 0.28};
    const Vec3 facing{72, -38, 0};
    model.Add("Saucer", Slip, bones.Arms.Left.End)
        .Detail(0.8)
        .Add(Lathe(boss, {{0, -0.01}, {0.21, -0.01}, {0.2, 0.015}, {0, 0.06}}).Turned(facing))
        .Paint(Matte(0xB8432C), Ball(boss + Vec3{-0.03, 0.02, 0.04}, 0.11));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Chest, 1.35};
    const Pose stance = Pose().Turn(bones.Chest, {-7, 0, 0});
    const Blow swing{
        .Windup = 0.24,
        .OpensWithSpell = false,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, {0, 0.02, -0.07})
                    .Turn(bones.Hips, {-14, 28, 0})
                    .Squash(bones.Chest, 1.1)
                    .Bend(bones.Arms.Right, {-105, 0, 25}, {-10, 0, 0}, {-5, 0, 0})
                    .Bend(bones.Arms.Left, {-30, 20, 0}, {})
                    .Place(bones.Legs.Left, {0, 0.1, 0.14}),
        .Strike = Pose()
                      .Move(bones.Hips, {0, -0.08, 0.18})
                      .Turn(bones.Hips, {26, -34, 0})
                      .Squash(bones.Chest, 0.9)
                      .Bend(bones.Arms.Right, {-62, 0, 0}, {40, 0, 0}, {60, 0, 0})
                      .Bend(bones.Arms.Left, {30, 0, -15}, {})
                      .Place(bones.Legs.Left, {0, 0, 0.3}),
    };
    const Pose limp = Pose().Bend(bones.Arms.Right, {10, 0, -8}, {35, 0, 0}, {30, 0, 0}).Both(rig);
    const Gait scurry{.Speed = Speed, .Seconds = 0.38, .Contact = 0.27, .Lift = 0.15};
    return {
        Idling("idle", trunk, 2.2).Plus(stance),
        Running("run", bones, scurry, {.Crouch = 0.03, .Bounce = 0.035, .Lean = 6, .Waddle = 7, .ArmSwing = {22, 30}})
            .Plus(stance),
        AttackClip(swing),
        SpellClip(swing),
        Reeling("stun", trunk).Plus(limp),
    };
}

} // namespace

void BakeMeleeMinion(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptPot(model, bones);
    SculptLimbs(model, bones);
    WriteEnemy(job, {.Name = "MeleeMinion", .Height = 1.35, .Radius = 0.55, .RunSpeed = Speed}, model,
               Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
