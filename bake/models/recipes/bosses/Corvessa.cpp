// Corvessa, the dowager of the gibbet: a flightless carrion bird in mourning black, with a lace ruff, a string of
// pearls and a magenta fan that she snaps open to scream. Everything else about her is beak.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Mourning = Matte(0x241C40).To(0x5C4888);
constexpr Pigment Plume = Matte(0x681458).To(0xFF2C98);
constexpr Pigment Wattle = Matte(0xC82878).To(0xFF74B0);
constexpr Pigment Lace = Matte(0xC8B0D8).To(0xFFF8F4);
constexpr Pigment Ivory = Glossy(0xFFF0C8).To(0xFFC048);
constexpr Pigment Shank = Matte(0xC87838).To(0xF8C060);
constexpr Pigment Jet = Glossy(0x241830);

// The sprint gait and the RunSpeed given to WriteEnemy both read this, so her stride and her pace
// change together.
constexpr float Speed = 6;

// Rig fills these handles, and the sculpting and posing functions share them. Crest and Fan keep
// only the first bone of their chains. Of each pair, shapes and poses name the Right side and have
// it mirrored.
struct Bones {
    Bone Body, Neck, Head, Jaw, Crest, Fan;
    Pair<Bone> Wings;
    Pair<Limb> Legs;
};

// Joints go in parent first, since each call needs its parent's handle. Positions are measured in
// the whole model, not from the parent: the Head joint at height 1.62 lies inside the skull
// centred at 1.73. Move a joint and the shapes written with fixed coordinates must be moved by
// hand.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Body = rig.Add("Body", Skeleton::Root, {0, 1, -0.1});
    bones.Neck = rig.Add("Neck", bones.Body, {0, 1.2, 0.2});
    bones.Head = rig.Add("Head", bones.Neck, {0, 1.62, 0.42});
    bones.Jaw = rig.Add("Jaw", bones.Head, {0, 1.58, 0.58});
    bones.Crest = rig.AddChain("Crest", bones.Head, {{0, 1.85, 0.42}, {0, 2.15, 0}}, 0.5)[0];
    bones.Fan = rig.AddChain("Fan", bones.Body, {{0, 1.08, -0.5}, {0, 2.1, -1.4}}, 0.3)[0];
    bones.Wings = rig.AddPair("Wing", bones.Body, {0.38, 1.22, 0.1});
    bones.Legs = rig.AddLegs("Leg", bones.Body, {0.26, 0.92, -0.05}, {0.32, 0.52, -0.32}, {0.32, 0.1, -0.02});
    return bones;
}

void SculptHead(Sculpture& model, const Bones& bones) {
    // On changes the bones for the shapes added after it, so the skull follows Head alone while
    // the neck is shared between Neck and Head. The tube runs from 1.2, the height of the Neck
    // joint, to 1.66, just past the Head joint, and so covers the bend.
    Piece& head = model.Add("Head", Wattle, bones.Head)
                      .Detail(1.6)
                      .Blend(0.08)
                      .Add(Egg({0, 1.73, 0.5}, {0.32, 0.26, 0.3}))
                      .On({bones.Neck, bones.Head})
                      .Add(Tube({{{0, 1.2, 0.24}, 0.17}, {{0, 1.45, 0.3}, 0.13}, {{0, 1.66, 0.42}, 0.16}}));
    PaintEyes(head, {{0.2, 1.84, 0.68}, 0.19, {-25, 42, 0}, Glowing(0xFFF050)});
    const Shape bill =
        Tube({{{0, 1.68, 0.72}, 0.2}, {{0, 1.74, 1.05}, 0.22}, {{0, 1.66, 1.38}, 0.14}, {{0, 1.34, 1.54}, 0.015}});
    // The bill's spine lies on x = 0, so scaling x only narrows it. The cut takes away the
    // underside to make room for the jaw, but stops short of the hook, whose tip is at z 1.54.
    model.Add("Beak", Ivory, bones.Head)
        .Detail(1.3)
        .Add(bill.Scaled({0.86, 1, 1}))
        .Cut(Block({0, 1.4, 0.9}, {0.4, 0.2, 0.44}))
        .Paint(Matte(0xD81848), Ball({0, 1.42, 1.6}, 0.36))
        .Paint(Matte(0x38244C), Block({0, 1.75, 0.78}, {0.4, 0.4, 0.09}));
    // The jaw's root is centred at 1.54 with a radius of 0.19 and would bulge up to 1.73 inside
    // the bill. Keeping only what lies below 1.55 gives it a flat top.
    model.Add("Jaw", Ivory, bones.Jaw)
        .Add(Taper({0, 1.54, 0.62}, 0.19, {0, 1.5, 1.28}, 0.07).Within(Layer(1, 1.55)))
        .Paint(Matte(0x901840), Taper({0, 1.6, 0.65}, 0.14, {0, 1.57, 1.2}, 0.05));
    Piece& teeth = model.AddPair("Teeth", Lace, bones.Head).Ink(0.4);
    // The row closes in as the bill narrows: x is about 0.138 at z 0.88 and 0.105 at z 1.18. The
    // teeth hang from Head, not Jaw, so they stay up when the mouth opens.
    for (const float z : {0.88, 1.03, 1.18}) {
        teeth.Add(Taper({0.235f - 0.11f * z, 1.62, z}, 0.04, {0.25f - 0.11f * z, 1.49, z}, 0.006));
    }
    model.Add("Crest", Mourning, bones.Crest)
        .Add(Blade({0, 1.9, 0.52}, {0, 2.17, 0.02}, 0.1, Axis::Right))
        .AddBoth(Blade({0.08, 1.9, 0.5}, {0.32, 2.1, 0.08}, 0.09, Axis::Up))
        .AddBoth(Blade({0.16, 1.82, 0.45}, {0.5, 1.9, 0.15}, 0.08, Axis::Up));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    model.Add("Body", Mourning, bones.Body)
        .Blend(0.1)
        .Add(Egg({0, 1.02, -0.1}, {0.46, 0.4, 0.6}).Turned({-14, 0, 0}))
        .Blend(0.02)
        .Add(Taper({0, 0.92, 0.3}, 0.2, {0, 0.55, 0.3}, 0.015));
    const Vec3 collar{0, 1.3, 0.24};
    // The lace point is copied around the collar first and the finished ring is tipped afterwards.
    // Tipping a single point before copying would make a cone instead of a slanted ruff.
    const auto worn = [&](const Shape& shape) { return shape.TurnedAbout(collar, {24, 0, 0}); };
    model.Add("Ruff", Lace, bones.Neck)
        .Add(worn(Taper(collar + Vec3(0, 0, 0.16), 0.13, collar + Vec3(0, 0.05, 0.56), 0.03).Around(collar, 13)));
    // Twenty pearls on a circle of radius 0.38 sit about 0.119 apart, and each is 0.11 wide, so
    // they almost touch. Change the count, the circle or the bead and the other two need
    // adjusting.
    model.Add("Pearls", Glossy(0xFFE8F0), bones.Body)
        .Ink(0.4)
        .Detail(0.5)
        .Add(Ball({0, 1.08, 0.58}, 0.055).Around({0, 1.08, 0.2}, 20).Turned({30, 0, 0}));

    Piece& wing = model.AddPair("Wing", Plume, bones.Wings.Right).Blend(0.005);
    // The quills sweep from nearly sideways to mostly backwards, shortening on the way: bearing 98
    // and length 0.95 for the first, 152 and 0.83 for the last.
    for (const float quill : {0, 1, 2, 3}) {
        wing.Add(Blade({0.42, 1.2, 0.1},
                       Vec3(0.42, 1.08, 0.1) + Bearing(98 + 18 * quill, 0.95f - 0.04f * quill, -0.3f + 0.04f * quill),
                       0.13, Axis::Up));
    }
    model.AddPair("Coverts", Mourning, bones.Wings.Right)
        .Add(Blade({0.36, 1.27, 0.18}, {0.95, 1.1, -0.02}, 0.17, Axis::Up))
        .Add(Blade({0.36, 1.28, 0.12}, {0.8, 1.14, -0.38}, 0.18, Axis::Up));

    const Limb leg = bones.Legs.Right;
    Piece& shank = model.AddPair("Leg", Shank).AddLimb(leg, {0.1, 0.085, 0.065});
    Piece& talons = model.AddPair("Talons", Jet, leg.End).Ink(0.5);
    // Three toes spread 38 degrees apart and a short one points back, the only yaw above 90. Each
    // claw starts where its toe ends and dips to 0.015 above the ground, from the heel's 0.075
    // less 0.06.
    for (const float yaw : {-32, 6, 44, 180}) {
        const Vec3 heel{0.32, 0.075, -0.02};
        const float length = yaw > 90 ? 0.16f : 0.33f;
        shank.Add(Taper(heel, 0.07, heel + Bearing(yaw, length), 0.06));
        talons.Add(Taper(heel + Bearing(yaw, length, 0.02), 0.055, heel + Bearing(yaw, length + 0.19f, -0.06), 0.01));
    }
    model.AddPair("Thigh", Mourning, leg.Upper).Add(Taper({0.28, 0.88, -0.08}, 0.23, {0.33, 0.56, -0.29}, 0.1));
}

void SculptFan(Sculpture& model, const Bones& bones) {
    const Vec3 rump{0, 1.08, -0.5};
    const Quat lean = Euler(-52, 0, 0);
    const Vec3 facing = lean * Axis::Forward;
    // A feather is first rolled by its spread in an upright plane, then the whole plane is leaned
    // back 52 degrees. That keeps the fan flat, with facing as its one normal. Leaning before
    // rolling would twist the feathers out of that plane.
    const auto along = [&](float spread, float length) {
        return rump + lean * (Euler(0, 0, spread) * Vec3(0, length, 0));
    };
    for (const float spread : {-84, -63, -42, -21, 0, 21, 42, 63, 84}) {
        // The drum passes through the feather along its normal, so the eye spot shows on both
        // faces.
        const auto spot = [&](float length, float radius) {
            return Drum(along(spread, length) - facing * 0.2f, radius, along(spread, length) + facing * 0.2f, radius);
        };
        // The glowing spot must be painted after the dark one, or it would be covered. Its centre
        // is 0.02 farther out, and 0.02 + 0.07 is less than 0.125, so a dark rim remains all the
        // way round.
        model.Add("Plume", Plume, bones.Fan)
            .Ink(0.7)
            .Detail(1.5)
            .Add(Blade(rump, along(spread, 1.62), 0.22, facing))
            .Paint(Matte(0x241830), spot(1.06, 0.125))
            .Paint(Glowing(0xFFD060, 0.6), spot(1.08, 0.07));
    }
    Piece& coverts = model.Add("TailCoverts", Mourning, bones.Fan).Blend(0.005);
    for (const float spread : {-72, -36, 0, 36, 72}) {
        coverts.Add(Blade(rump, along(spread, 0.78), 0.17, facing).Moved(facing * 0.07f));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Body, bones.Head, 2.15};
    const Bone wing = bones.Wings.Right;
    const Pose stance = Pose().Turn(bones.Head, {-5, 0, 0}).Turn(bones.Jaw, {7, 0, 0});
    // Each wave runs a whole number of times per loop, so the end meets the beginning. The jaw
    // beats five times to one sway of the fan. Bones are copied in, but rig is held by reference
    // and has to outlive the clips' use of this function.
    const auto fanning = [&rig, bones](float phase) {
        return Pose()
            .Turn(bones.Fan, {4 * Wave(phase * 2), 0, 7 * Wave(phase)})
            .Turn(bones.Jaw, {5 * Wave(phase * 5), 0, 0})
            .Turn(bones.Wings.Right, {0, 0, 6 * Wave(phase * 2)})
            .Both(rig);
    };
    const Gait sprint{.Speed = Speed, .Seconds = 0.52, .Contact = 0.32, .Lift = 0.32, .ToeDip = 32};
    // The head is kept level against the body. Pitches of 10 for the body, 14 + 7 bob for the neck
    // and -24 - 7 bob for the head add up to zero, and the head's yaw cancels the body's. Change
    // one and its partners must follow. The bob comes twice a cycle, once for each foot.
    const auto run = [&rig, bones, sprint](float phase) {
        const float bob = Wave(phase * 2 + 0.2f);
        return Stride(sprint, Alternating({bones.Legs}), phase) +
               Pose()
                   .Move(bones.Body, {0, -0.1f - 0.05f * bob, 0})
                   .Turn(bones.Body, {10, 6 * Wave(phase), -5 * Wave(phase + 0.25f)})
                   .Turn(bones.Neck, {14 + 7 * bob, 0, 0})
                   .Turn(bones.Head, {-24 - 7 * bob, -6 * Wave(phase), 0})
                   .Turn(bones.Jaw, {10, 0, 0})
                   .Turn(bones.Fan, {-12, 0, 0})
                   .Turn(bones.Wings.Right, {0, 8, 18 + 14 * bob})
                   .Both(rig);
    };
    // This one pose serves as the wind-up of the bite and the first throe of death. Turning the
    // fan by 42 brings it from 52 degrees of lean to 10, before the body's own backward tilt.
    const Pose scream = Pose()
                            .Move(bones.Body, {0, -0.04, -0.18})
                            .Turn(bones.Body, {-14, 0, 0})
                            .Turn(bones.Neck, {-16, 0, 0})
                            .Turn(bones.Head, {-8, 0, 0})
                            .Turn(bones.Jaw, {48, 0, 0})
                            .Turn(bones.Fan, {42, 0, 0})
                            .Scale(bones.Fan, Vec3(1.2))
                            .Scale(bones.Crest, Vec3(1.35))
                            .Turn(wing, {0, -25, 55})
                            .Both(rig);
    // The right leg is placed after Both, so only that foot steps forward; placed before it, both
    // feet would go. The head's -58 undoes the 50 degrees that body and neck pitch down together.
    const Pose lunge = Pose()
                           .Move(bones.Body, {0, -0.16, 0.4})
                           .Turn(bones.Body, {20, 0, 0})
                           .Turn(bones.Neck, {30, 0, 0})
                           .Turn(bones.Head, {-58, 0, 0})
                           .Turn(bones.Jaw, {52, 0, 0})
                           .Scale(bones.Head, Vec3(1.15))
                           .Turn(wing, {0, 25, 25})
                           .Both(rig)
                           .Place(bones.Legs.Right, {0, 0, 0.5});
    // After starts from a copy of the lunge and adds to it: the jaw goes from 52 to -8, which is
    // the snap.
    const Blow chomp{
        .Windup = 0.56,
        .Stance = stance,
        .Coil = scream,
        .Strike = lunge,
        .After = Pose(lunge).Turn(bones.Head, {22, 0, 0}).Turn(bones.Jaw, {-60, 0, 0}),
    };
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose(scream).Turn(bones.Head, {-25, 0, 0}),
        .Stagger = Pose(scream * 0.5f).Move(bones.Body, {0.12, -0.15, 0}).Turn(bones.Body, {0, 30, -16}),
        .Fallen = Pose()
                      .Move(bones.Body, {0, -0.5, 0.2})
                      .Turn(bones.Body, {16, 0, 0})
                      .Turn(bones.Neck, {58, 0, 0})
                      .Turn(bones.Head, {-66, 0, 20})
                      .Turn(bones.Jaw, {14, 0, 0})
                      .Turn(bones.Fan, {8, 0, 0})
                      .Turn(wing, {0, -28, 6})
                      .Place(bones.Legs.Right, {0.3, 0.3, -0.6}, {155, 0, 0})
                      .Both(rig),
        .LastBreath = Pose()
                          .Turn(bones.Fan, {-58, 18, 0})
                          .Scale(bones.Fan, {0.4, 1, 1})
                          .Turn(bones.Head, {0, 0, 50})
                          .Turn(bones.Jaw, {14, 0, 0}),
    };
    // The bite and the death carry the stance inside them, so it is added here only to idle and
    // run. The spell's tremble grows with phase from nothing to 5.
    return {
        Idling("idle", trunk, 2.4).Plus(stance).Plus(fanning),
        Loop("run", sprint.Seconds, run).Plus(stance),
        AttackClip(chomp),
        SpellClip(chomp).Plus([bones](float phase) { return Tremble(bones.Fan, 5 * phase, phase, 6); }),
        Reeling("stun", trunk)
            .Plus(Pose().Turn(bones.Jaw, {26, 0, 0}).Turn(bones.Fan, {-30, 0, 0}).Turn(wing, {0, 0, -22}).Both(rig)),
        DeathClip(fall),
    };
}

} // namespace

// The skeleton has to be complete before sculpting, because each shape is tied to a bone handle.
// Height repeats the 2.15 in Animate's trunk, so change both.
void BakeCorvessa(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptFan(model, bones);
    WriteEnemy(
        job, {.Name = "MiniBossCorvessa", .Build = EnemyBuild::Boss, .Height = 2.15, .Radius = 1.1, .RunSpeed = Speed},
        model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
