// A cooking pot that was left in the kiln until it lost its temper. The pot is head and body at once, so that the face
// is as large as it can be from above; its lid is its helmet, its broken handles are its horns, and it fights with a
// half-burnt log.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Bakes one small enemy: a skeleton, painted shapes bound to its bones, and the clips that move
// them. The bones come first, because the sculptors and Animate all refer to them through the
// handles kept in Bones. The sculptors add pieces to one Sculpture, which also holds the skeleton.
// Positions are in model space with y up and the face towards positive z; paired pieces are
// written for the right side alone, where x is positive.
constexpr Pigment Clay = Matte(0xD9582E).To(0xF58748);
constexpr Pigment DarkClay = Matte(0xB8432C).To(0x8A3030);
constexpr Pigment Slip = Matte(0xFBE3B4);
constexpr Pigment Soot = Matte(0x351628);
constexpr Pigment Ember = Glowing(0xFFB028).To(0xFFF08A);
constexpr Pigment Fire = Glowing(0xFFE45C).To(0xFF6A1E);
constexpr Pigment Glaze = Glossy(0xA8322E).To(0xD44A30);
constexpr Pigment Wood = Matte(0x6A4234).To(0x5A4050);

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
    const Vec3 face{0, 0.8, 0.3};
    const Shape socket = Plate(face, {{0.02, 0.02}, {0.27, 0.14}, {0.275, 0}, {0.2, -0.085}, {0.06, -0.075}}, 0.5);
    const Shape eye = Plate(face, {{0.06, 0}, {0.235, 0.08}, {0.19, -0.045}, {0.09, -0.045}}, 0.5);
    const Shape grin = Plate({0, 0.62, 0.3}, {{-0.2, 0.05}, {0.2, 0.05}, {0.13, -0.085}, {-0.13, -0.085}}, 0.5);
    const std::vector<Vec2> crack{{0.03, 0.2}, {-0.09, 0.08}, {0.02, 0.01}, {-0.14, -0.15},
                                  {0.1, 0},    {0.2, -0.06},  {0.11, 0.06}, {0, 0.09}};
    // Later paint covers earlier paint, so the order counts: sockets before eyes, and the grin
    // before the small glow inside it. The other way round, the dark shapes would hide the bright
    // ones.
    Piece& pot = model.Add("Pot", Clay, bones.Chest)
                     .Detail(1.3)
                     .Blend(0.08)
                     .Add(Egg({0, 0.7, 0}, {0.39, 0.35, 0.36}))
                     .Add(Drum({0, 0.85, -0.02}, 0.25, {0, 1.02, -0.06}, 0.23))
                     .Paint(Soot, socket.Mirrored())
                     .Paint(Ember, eye.Mirrored())
                     .Paint(Soot, grin)
                     .Paint(Glowing(0xFF7A28), Plate({0, 0.57, 0.3}, {{-0.05, 0.05}, {0.05, 0.05}, {0, -0.01}}, 0.5))
                     .Paint(Ember, Plate({0, 0.7, -0.3}, crack, 0.4));
    // Snap moves a rough guess onto the pot's surface, so the tusks stay rooted when the pot
    // changes shape. It has to come after the pot's own shapes have been added.
    const Vec3 gum = pot.Snap({0.095, 0.55, 0.4});
    model.AddPair("Tusk", Slip, bones.Chest).Ink(0.4).Add(Taper(gum, 0.035, gum + Vec3{0.015, 0.115, 0.05}, 0.008));
    model.AddPair("Handle", Slip, bones.Chest)
        .Detail(0.7)
        .Add(Thorn({0.25, 0.9, -0.07}, {0.52, 0.88, -0.09}, {0.45, 1.16, -0.1}, 0.068));

    // Rim and lid are both placed from this point and tilted by the same 12 degrees, so that they
    // fit. The rim belongs to the chest and stays put when the lid's bone moves.
    const Vec3 mouth{0, 1.01, -0.06};
    model.Add("Rim", Slip, bones.Chest).Detail(0.7).Add(Ring(mouth, 0.245, 0.09).Turned({-12, 0, 0}));
    model.Add("Lid", Glaze, bones.Lid)
        .Add(Egg(mouth + Vec3{0, 0.03, -0.005}, {0.225, 0.125, 0.225}).Turned({-12, 0, 0}));
    model.Add("Flame", Fire, bones.Lid).Ink(0.5).Add(Flame({0, 1.15, -0.09}, 0.07, 0.21));
}

void SculptLimbs(Sculpture& model, const Bones& bones) {
    model.AddPair("Arm", Clay).AddLimb(bones.Arms.Right, {0.085, 0.06, 0.075}).Add(Ball({0.54, 0.5, 0.2}, 0.105));
    // The foot's egg spans heights from -0.05 to 0.15. The layer cuts away what lies below 0 and
    // leaves a flat sole on the ground.
    model.AddPair("Leg", DarkClay)
        .Detail(0.8)
        .AddLimb(bones.Legs.Right, {0.1, 0.07, 0.065})
        .Add(Egg({0.21, 0.05, 0.06}, {0.11, 0.1, 0.17}).Within(Layer(0, 1)));

    const Vec3 knot{0.66, 0.93, 0.39};
    model.Add("Club", Wood, bones.Arms.Right.End)
        .Faceted(0.5)
        .Add(Taper({0.5, 0.36, 0.14}, 0.035, {0.63, 0.82, 0.34}, 0.07))
        .Add(Stone(knot, {0.125, 0.18, 0.125}, 3).Turned({22, 0, -15}))
        .Paint(Glowing(0xFF8A24), Block(knot, {0.3, 0.025, 0.3}).Turned({40, 0, -5}));

    // The x is negative because the saucer is on the left arm. Its border is a ball of 0.3 without
    // a ball of 0.16, which colours the disc from 0.16 out to its edge at 0.21.
    const Vec3 boss{-0.62, 0.52, 0.28};
    model.Add("Saucer", Glaze, bones.Arms.Left.End)
        .Detail(0.9)
        .Add(Egg(boss, {0.21, 0.045, 0.21}).Turned({66, -38, 0}))
        .Paint(Slip, Ball(boss, 0.3).Without(Ball(boss, 0.16)))
        .Paint(Slip, Ball(boss + Vec3{-0.03, 0.02, 0.04}, 0.06));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    // The chest stands in for the head, as no piece is bound to the head bone. The 1.35 repeats
    // the Height given to WriteEnemy, so change both together.
    const Trunk trunk{bones.Hips, bones.Chest, 1.35};
    const Pose stance = Pose().Turn(bones.Chest, {-7, 0, 0});
    // The hips turn from 28 to -34 degrees, 62 in all, which gives the swing its sweep. The left
    // foot is lifted in the coil and set down 0.3 ahead in the strike, so the minion steps into
    // the blow.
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
    const Pose limp = Pose().Bend(bones.Arms.Right, {-6, 0, 16}, {9, 0, 0}, {8, 0, 0}).Both(rig);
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
