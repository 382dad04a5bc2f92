// A spindly clay acolyte in a saffron robe, who carries the kiln's fire on its head and hands it out by the
// fistful. From above it is a yellow star with a flame at the centre, where the melee minion is an orange ball.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

/// A little glow, as if lit by its own fire, keeps the yellow from turning muddy in the shade.
constexpr Pigment Robe = Glowing(0xFFCC2C, 0.18).To(0xFFF060);
constexpr Pigment Trim = Matte(0xB42A48);
constexpr Pigment Clay = Matte(0xF0B478).To(0xFFDCA0);
constexpr Pigment Soot = Matte(0x351628);
constexpr Pigment Ember = Glowing(0xFF8A1C).To(0xFFE050);
constexpr Pigment Fire = Glowing(0xFFE45C).To(0xFF3C4A);
constexpr Pigment Iron = Glossy(0x4C2840).To(0x8C3C4C);

constexpr float Speed = 4.15;
// The orb's bone and its ball both use this point, so scaling the bone swells the orb in place. If
// they parted, it would slide across the hand as it grew.
constexpr Vec3 OrbCentre{0.44, 0.72, 0.3};

// Being a Biped lets it go straight to Running. Rig fills it from one braced list, the Biped first
// and then the fields in this order, so reordering them would swap bones without an error.
struct Bones : Biped {
    Bone Fire, Orb, Skirt;
};

Bones Rig(Skeleton& rig) {
    const Biped body = AddBiped(rig, {.Hips = {0, 0.42, 0},
                                      .Chest = {0, 0.52, 0},
                                      .Head = {0, 0.7, 0.02},
                                      .Shoulder = {0.13, 0.63, 0},
                                      .Elbow = {0.29, 0.53, 0},
                                      .Wrist = {0.39, 0.54, 0.17},
                                      .Hip = {0.08, 0.42, 0},
                                      .Knee = {0.1, 0.24, 0.06},
                                      .Ankle = {0.1, 0.05, 0}});
    return {body, rig.AddChain("Fire", body.Head, {{0, 1.05, -0.1}, {0, 1.35, -0.12}}, 0.7)[0],
            rig.Add("Orb", body.Arms.Right.End, OrbCentre),
            rig.AddChain("Skirt", body.Hips, {{0, 0.5, 0}, {0, 0.1, -0.1}}, 0.4)[0]};
}

void SculptHead(Sculpture& model, const Bones& bones) {
    const Vec3 face{0, 0.87, 0.2};
    // The ember plates share the sockets' centre and lie inside their outline, so a dark rim stays
    // round each eye. Painted first, they would be covered.
    model.Add("Head", Clay, bones.Head)
        .Detail(1.4)
        .Add(Egg({0, 0.85, 0.05}, {0.195, 0.17, 0.175}))
        .Blend(0.03)
        .Add(Thorn({0, 0.83, 0.19}, {0, 0.83, 0.32}, {0, 0.74, 0.39}, 0.052))
        .Paint(Soot, Plate(face, {{0.02, 0.015}, {0.165, 0.09}, {0.175, -0.02}, {0.125, -0.075}, {0.055, -0.05}}, 0.24)
                         .Mirrored())
        .Paint(Ember, Plate(face, {{0.052, 0.004}, {0.145, 0.052}, {0.145, -0.02}, {0.085, -0.035}}, 0.24).Mirrored());

    // Before it is tilted the block reaches forward only to z 0.05, so the cowl is the back of an
    // egg slightly larger than the head, and the face stays free.
    model.Add("Cowl", Robe, bones.Head)
        .Detail(0.85)
        .Add(Egg({0, 0.85, 0.02}, {0.23, 0.2, 0.21})
                 .Within(Block({0, 0.85, -0.17}, {0.4, 0.4, 0.22}).TurnedAbout({0, 0.85, 0}, {-12, 0, 0})));

    const Vec3 bowl{0, 0.95, -0.04};
    const Vec3 tilt{-24, 0, 0};
    // Bowl, prongs and coals are drawn upright and tilted last, all by one angle. Prongs tilted
    // before being repeated would each lean their own way. The glow's radius of 0.15 inside a
    // mouth of 0.2 leaves an iron rim.
    model.Add("Brazier", Iron, bones.Head)
        .Add(Drum(bowl, 0.12, bowl + Vec3{0, 0.11, 0}, 0.2).TurnedAbout(bowl, tilt))
        .Add(Thorn(bowl + Vec3{0.1, 0.07, 0.1}, bowl + Vec3{0.21, 0.1, 0.21}, bowl + Vec3{0.18, 0.24, 0.18}, 0.042)
                 .Around(bowl, 4)
                 .Turned(tilt))
        .Paint(Glowing(0xFFC030),
               Drum(bowl + Vec3{0, 0.1, 0}, 0.15, bowl + Vec3{0, 0.2, 0}, 0.15).TurnedAbout(bowl, tilt));
    // With the bowl tilted by 24 degrees, the middle of its mouth is at about y 1.05, z -0.08. The
    // flame and its bone both start there, so a squashed flame keeps its foot in the bowl.
    model.Add("Fire", Fire, bones.Fire).Ink(0.5).Add(Flame({0, 1.06, -0.09}, 0.115, 0.26));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    // Bound to both skirt and chest, so the cloth can bend between them. The hem starts at 0.19
    // and the trim ends at 0.235, a band of 0.045.
    model.Add("Robe", Robe)
        .On({bones.Skirt, bones.Chest})
        .Add(Lathe({0, 0, 0}, {{0, 0.22}, {0.29, 0.19}, {0.17, 0.42}, {0.11, 0.68}, {0, 0.7}}))
        .Paint(Trim, Layer(0, 0.235));
    model.Add("Collar", Robe, bones.Chest)
        .Detail(0.8)
        .Add(Taper({0, 0.7, -0.06}, 0.15, {0, 0.58, -0.5}, 0.015).Flattened(Axis::Up, 0.6))
        .AddBoth(Taper({0.05, 0.69, -0.03}, 0.13, {0.44, 0.8, -0.24}, 0.015).Flattened(Axis::Up, 0.6));
    // Follows the same two bones as the robe, or the robe would come through it. The robe widens
    // by 0.18 over a height of 0.49, about 20 degrees, which the turn of 21 roughly matches.
    model.Add("Stole", Trim)
        .On({bones.Skirt, bones.Chest})
        .Ink(0.5)
        .Add(Plate({0, 0.66, 0.14}, {{-0.06, 0}, {0.06, 0}, {0.1, -0.44}, {0, -0.36}, {-0.1, -0.44}}, 0.04)
                 .Turned({-21, 0, 0}))
        .Paint(Glowing(0xFFC83C), Plate({0, 0.44, 0.22}, {{0, 0.09}, {0.05, 0}, {0, -0.06}, {-0.05, 0}}, 0.2));

    const Limb arm = bones.Arms.Right;
    // Shoulder and elbow are written out again from Rig and have to change with it. The trim's
    // drum is wider than the cuff, so it colours a full band round it.
    model.AddPair("Sleeve", Robe, arm.Upper)
        .Add(Taper({0.11, 0.63, 0}, 0.06, {0.29, 0.53, 0}, 0.06))
        .On(arm.Lower)
        .Add(Drum({0.29, 0.53, 0}, 0.06, {0.385, 0.51, 0.16}, 0.11))
        .Paint(Trim, Drum({0.365, 0.514, 0.127}, 0.2, {0.42, 0.5, 0.22}, 0.2));
    model.AddPair("Hand", Clay, arm.End)
        .Add(Egg({0.41, 0.54, 0.22}, {0.06, 0.035, 0.075}))
        .Add(Thorn({0.42, 0.54, 0.26}, {0.46, 0.54, 0.38}, {0.47, 0.62, 0.41}, 0.035))
        .Add(Taper({0.44, 0.55, 0.21}, 0.028, {0.53, 0.62, 0.21}, 0.01));
    model.Add("Orb", Glowing(0xFF5A2A).To(0xFFE45C), bones.Orb).Ink(0.5).Detail(0.7).Add(Ball(OrbCentre, 0.085));
    model.AddPair("Leg", Matte(0x6C3048))
        .Detail(0.7)
        .AddLimb(bones.Legs.Right, {0.045, 0.04, 0.035})
        .Tint(Trim)
        .Add(Thorn({0.1, 0.05, 0}, {0.11, 0.01, 0.14}, {0.12, 0.09, 0.21}, 0.052));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Head, 1.3};
    const Pose stance = Pose().Turn(bones.Head, {-8, 0, 0});
    // Idle asks for 6 cycles in 2.4 seconds and run for 1 in 0.4, so the flame beats every 0.4
    // seconds in both. Cycles must be whole, or the flame jumps when the clip repeats. Captures
    // are by value, because the returned function outlives this call and its parameter.
    const auto flicker = [bones](float cycles) {
        return [=](float phase) {
            return Pose()
                .Squash(bones.Fire, 1 + 0.14f * Wave(phase * cycles))
                .Turn(bones.Fire, {0, 25 * Wave(phase), 0})
                .Move(bones.Orb, {0, 0.02f * Wave(phase * 2), 0});
        };
    };
    const Pose thrown = Pose()
                            .Move(bones.Hips, {0, -0.06, 0.12})
                            .Turn(bones.Chest, {24, -40, 0})
                            .Turn(bones.Head, {-16, 30, 0})
                            .Bend(bones.Arms.Right, {-60, -10, 0}, {45, 0, 0}, {40, 0, 0})
                            .Bend(bones.Arms.Left, {40, 0, -20}, {})
                            .Place(bones.Legs.Left, {0, 0, 0.22});
    // The orb swells to 2.1 in the coil, is back to its own size in the strike and shrinks to a
    // twentieth after it, so the hand looks empty once the throw is made.
    const Blow cast{
        .Windup = 0.4,
        .OpensWithSpell = false,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, {0, 0.01, -0.05})
                    .Turn(bones.Chest, {-14, 36, 6})
                    .Turn(bones.Head, {6, -30, 0})
                    .Bend(bones.Arms.Right, {-35, 25, 50}, {-15, 0, 0})
                    .Bend(bones.Arms.Left, {-45, 10, 0}, {30, 0, 0})
                    .Scale(bones.Orb, Vec3(2.1))
                    .Scale(bones.Fire, Vec3(1.4)),
        .Strike = thrown,
        .After = Pose(thrown).Scale(bones.Orb, Vec3(0.05)).Scale(bones.Fire, Vec3(0.7)),
    };
    const Pose limp = Pose()
                          .Bend(bones.Arms.Right, {10, 0, -22}, {50, 0, 0})
                          .Scale(bones.Orb, Vec3(0.05))
                          .Scale(bones.Fire, Vec3(0.6));
    const Gait tiptoe{.Speed = Speed, .Seconds = 0.4, .Contact = 0.28, .Lift = 0.13};
    return {
        Idling("idle", trunk, 2.4).Plus(stance).Plus(flicker(6)),
        Running("run", bones, tiptoe, {.Bounce = 0.025, .Lean = 9, .Waddle = 3, .ArmSwing = {10, 26}})
            .Plus(stance)
            .Plus(flicker(1)),
        AttackClip(cast),
        SpellClip(cast),
        Reeling("stun", trunk).Plus(limp.Both(rig)),
    };
}

} // namespace

// Rig fills the model's own skeleton, so it has to run before anything is bound to a bone, and
// Animate then reads that same skeleton. The Speed written here is also the gait's, which keeps
// the feet in step with the movement.
void BakeCasterMinion(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    WriteEnemy(job, {.Name = "CasterMinion", .Height = 1.3, .Radius = 0.52, .RunSpeed = Speed}, model,
               Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
