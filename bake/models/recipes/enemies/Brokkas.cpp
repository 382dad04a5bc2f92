// Two turves of peat that grew together. Each has one eye, one tusk and a cap of pale lichen, so that side by side they
// make a single scowling face with a seam of amber sap down the middle; the Mini Brokka is one of them on its own.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Builds two enemies from shared parts: a large one of two mirrored lobes with a seam between
// them, and a small one that is a single lobe. Build holds the measurements and pace in which they
// differ, and Rig, SculptLimbs and Animate work from it. SculptLobe draws in a lobe's own
// coordinates instead, and leaves it to a callback whether a piece is mirrored and which bone it
// follows. Each bake function makes its rig first, then the pieces, then the clips.
constexpr Pigment Peat = Matte(0x4A2230).To(0xA0482C);
constexpr Pigment Root = Matte(0x8A5A3A).To(0xD8AC74);
constexpr Pigment Lichen = Matte(0x4CB4A4).To(0xB0F0D0);
constexpr Pigment Flint = Matte(0x8488A4).To(0xCCD0E0);
constexpr Pigment Night = Matte(0x24121E);
constexpr Pigment Sap = Glowing(0xFFA828).To(0xFFE070);
constexpr Pigment Ivory = Matte(0xF8ECD0);
constexpr Pigment Toadstool = Matte(0xF08830);

/// Where a creature is built, and how large: 1 is the Ancient Brokka.
struct Build {
    float Size;
    /// From the middle to the shoulder's side of the body, at size 1.
    float Breadth;
    float Speed;
    float StrideSeconds;
    float Windup;

    /// A point given at size 1, with x measured from the side of the body.
    Vec3 Beside(float x, float y, float z) const { return Vec3{Breadth + x, y, z} * Size; }
    Vec3 Middle(float y) const { return {0, y * Size, 0}; }
};

constexpr Build Ancient{.Size = 1, .Breadth = 0.68, .Speed = 3.35, .StrideSeconds = 0.58, .Windup = 0.46};
// Breadth is measured before scaling, so the shoulder sits at (0.46 - 0.04) * 0.53 = 0.22 from the
// middle, against 0.64 on the Ancient.
constexpr Build Mini{.Size = 0.53, .Breadth = 0.46, .Speed = 5.55, .StrideSeconds = 0.28, .Windup = 0.24};

Biped Rig(Skeleton& rig, const Build& build) {
    // Cancels part of the Breadth that Beside adds, leaving the hips at 0.48 of it from the
    // middle: 0.33 for the Ancient and 0.12 for the Mini.
    const float hip = -build.Breadth * 0.52f;
    return AddBiped(rig, {.Hips = build.Middle(0.55),
                          .Chest = build.Middle(0.7),
                          .Head = build.Middle(1.3),
                          .Shoulder = build.Beside(-0.04, 1.02, 0),
                          .Elbow = build.Beside(0.24, 0.78, -0.08),
                          .Wrist = build.Beside(0.28, 0.56, 0.2),
                          .Hip = build.Beside(hip, 0.6, 0),
                          .Knee = build.Beside(hip + 0.05f, 0.36, 0.12),
                          .Ankle = build.Beside(hip + 0.06f, 0.12, 0)});
}

/// Moves a shape drawn about a lobe's own centre to where that lobe is.
struct Lobe {
    Vec3 Centre;
    Vec3 Size;

    // The anchor goes back to the lobe's centre so that scaling brings the shape's offset along,
    // and scaling has to come before the move. On the Mini, an eye drawn 0.36 forward ends up at
    // 0.36 * 1.1 * 0.53 = 0.21.
    Shape operator()(Shape shape) const {
        shape.Anchor = Vec3(0);
        return shape.Scaled(Size).Moved(Centre);
    }
};

void SculptLobe(const std::function<Piece&(const char*, Pigment)>& add, const Lobe& at, float scowl) {
    const Vec3 eye{0, 0.13, 0.36};
    const Vec3 mouth{0, -0.17, 0.45};
    // Before it is tilted, the lid's lower edge is 0.11 above the eye. The amber is cut there and
    // the dark socket 0.04 higher, which leaves a dark line along the top of the eye.
    const Shape lid = Block(eye + Vec3{0, 0.31, 0}, {0.5, 0.2, 0.4}).TurnedAbout(eye, {0, 0, scowl});
    // Later paint covers earlier paint, so socket, eye and pupil have to stay in that order, and
    // the teeth have to follow the mouth.
    add("Turf", Peat)
        .Faceted(0.5)
        .Detail(1.15)
        .Blend(0.1f * at.Size.y)
        .Add(at(Egg({}, {0.39, 0.52, 0.45})))
        .Add(at(Stone({0, -0.25, 0.1}, {0.36, 0.22, 0.42}, 7)))
        .Paint(Night, at(Egg(eye, {0.22, 0.19, 0.25}).Without(lid.Moved({0, 0.04, 0}))))
        .Paint(Sap, at(Egg(eye, {0.16, 0.135, 0.2}).Without(lid)))
        .Paint(Night, at(Egg(eye - Vec3{0, 0.015, 0}, {0.04, 0.085, 0.2})))
        .Paint(Night, at(Plate(mouth, {{-0.28, 0.03}, {0.25, 0.0}, {0.21, -0.09}, {0.04, -0.15}, {-0.17, -0.12}}, 0.5)))
        .Paint(Ivory, at(Plate(mouth, {{-0.2, 0.02}, {-0.1, 0.015}, {-0.15, -0.065}}, 0.5)))
        .Paint(Ivory, at(Plate(mouth, {{0.0, 0.01}, {0.11, 0.005}, {0.06, -0.07}}, 0.5)));
    add("Brow", Flint)
        .Faceted()
        .Add(at(Stone(eye + Vec3{0, 0.175, 0}, {0.25, 0.055, 0.1}, 2).TurnedAbout(eye, {0, 0, scowl})));
    add("Tusk", Ivory).Ink(0.5).Add(at(Thorn({0.19, -0.26, 0.45}, {0.24, -0.18, 0.58}, {0.25, -0.02, 0.55}, 0.062)));

    Piece& lichen =
        add("Lichen", Lichen).Detail(0.9).Blend(0.02f * at.Size.y).Add(at(Egg({0.04, 0.4, -0.06}, {0.26, 0.18, 0.3})));
    // Seven tufts at steps of 40 degrees run from 35 to 275 and leave the rest of the circle, over
    // the face, open. Even ones end at 0.24 and odd ones at 0.08, for a ragged edge.
    for (int tuft = 0; tuft < 7; ++tuft) {
        const float yaw = 35.0f + 40.0f * static_cast<float>(tuft);
        const float hang = tuft % 2 == 0 ? 0.24f : 0.08f;
        lichen.Add(at(Thorn(Bearing(yaw, 0.18, 0.43), Bearing(yaw, 0.4, 0.42), Bearing(yaw, 0.47, hang), 0.11)));
    }
    add("Twig", Root)
        .Add(at(Thorn({0.12, 0.5, -0.05}, {0.36, 0.58, -0.08}, {0.34, 0.81, -0.1}, 0.07)))
        .Add(at(Taper({0.28, 0.62, -0.08}, 0.045, {0.52, 0.7, -0.04}, 0.012)));
    add("Stalk", Ivory).Ink(0.5).Detail(0.6).Add(at(Taper({-0.06, 0.52, -0.14}, 0.045, {-0.09, 0.68, -0.16}, 0.035)));
    // The layer cuts in the lobe's coordinates, before the shape is scaled and moved, and keeps
    // the upper half of the egg: a cap with a flat underside.
    add("Toadstool", Toadstool)
        .Detail(0.9)
        .Add(at(Egg({-0.09, 0.67, -0.16}, {0.13, 0.1, 0.13}).Within(Layer(0.67, 1))))
        .Paint(Ivory, at(Union({Ball({-0.04, 0.76, -0.11}, 0.045), Ball({-0.16, 0.75, -0.18}, 0.04)})));
}

void SculptLimbs(Sculpture& model, const Biped& bones, const Build& build) {
    const float size = build.Size;
    model.AddPair("Arm", Root).Detail(0.8).AddLimb(bones.Arms.Right, Vec3{0.14, 0.1, 0.12} * size);
    Piece& fist = model.AddPair("Fist", Flint, bones.Arms.Right.End).Faceted().Blend(0.005);
    fist.Add(Stone(build.Beside(0.29, 0.52, 0.24), Vec3{0.21, 0.18, 0.18} * size, 5).Turned({25, 10, 0}));
    for (const int finger : {-1, 0, 1}) {
        const float across = 0.31f + 0.145f * static_cast<float>(finger);
        fist.Add(Stone(build.Beside(across, 0.44, 0.43), Vec3{0.068, 0.14, 0.11} * size, 9 + finger)
                     .Turned({20, finger * 12, 0}));
    }
    fist.Add(Stone(build.Beside(0.1, 0.52, 0.38), Vec3{0.08, 0.1, 0.11} * size, 6).Turned({25, 0, 20}));

    // The pivot already has size in it, so only the offsets added to it are scaled. At size 1 the
    // ankle is 0.12 up and the toes drop 0.09 to a tip of radius 0.03, so they just touch the
    // floor.
    const Vec3 ankle = model.Rig()[bones.Legs.Right.End].Pivot;
    Piece& leg = model.AddPair("Leg", Root).Detail(0.7).AddLimb(bones.Legs.Right, Vec3{0.16, 0.12, 0.12} * size);
    for (const float yaw : {-20.0f, 40.0f, 170.0f}) {
        leg.Add(Taper(ankle, 0.11f * size, ankle + Bearing(yaw, 0.28, -0.09) * size, 0.03f * size));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Biped& bones, const Build& build) {
    const float size = build.Size;
    const Trunk trunk{bones.Hips, bones.Chest, 1.75f * size};
    const Pose stance = Pose().Turn(bones.Chest, {-9, 0, 0});
    // Lengths are multiplied by size and angles are not, so both creatures strike the same pose.
    // The hips swing from 38 to -46 degrees, and the punching fist grows as it lands.
    const Blow punch{
        .Windup = build.Windup,
        .OpensWithSpell = false,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, Vec3{0.05, -0.04, -0.12} * size)
                    .Turn(bones.Hips, {-8, 38, 6})
                    .Bend(bones.Arms.Right, {35, 0, 42}, {-60, 0, 0})
                    .Bend(bones.Arms.Left, {-45, 0, 0}, {})
                    .Scale(bones.Arms.Right.End, Vec3(1.15)),
        .Strike = Pose()
                      .Move(bones.Hips, Vec3{0, -0.1, 0.24} * size)
                      .Turn(bones.Hips, {18, -46, 0})
                      .Bend(bones.Arms.Right, {-85, 20, 0}, {45, 0, 0})
                      .Bend(bones.Arms.Left, {35, 0, -10}, {-30, 0, 0})
                      .Scale(bones.Arms.Right.End, Vec3(1.4))
                      .Place(bones.Legs.Right, Vec3{0, 0, 0.4} * size),
    };
    // Whatever its pace, a foot travels about the leg's own length and a half.
    const float contact = 0.72f * size / (build.Speed * build.StrideSeconds);
    // Contact comes to 0.72 / (3.35 * 0.58) = 0.37 for the Ancient and 0.38 / (5.55 * 0.28) = 0.25
    // for the Mini. Neither speed nor stride may be zero, as both divide it.
    const Gait lumber{.Speed = build.Speed, .Seconds = build.StrideSeconds, .Contact = contact, .Lift = 0.2f * size};
    const Carriage rolling{
        .Crouch = 0.07f * size, .Bounce = 0.05f * size, .Lean = 7, .Waddle = 8, .Twist = 12, .ArmSwing = Vec2(30)};
    return {
        Idling("idle", trunk, 1.2f + 1.8f * size).Plus(stance),
        Running("run", bones, lumber, rolling).Plus(stance),
        AttackClip(punch),
        SpellClip(punch),
        Reeling("stun", trunk).Plus(Pose().Bend(bones.Arms.Right, {-22, 0, 30}, {0, 0, 0}).Both(rig)),
    };
}

void BakeAncient(Job& job) {
    Sculpture model;
    const Biped bones = Rig(model.Rig(), Ancient);
    // The halves hang loosely together, and jostle as it walks.
    const Bone half = model.Rig().AddChains("Half", bones.Chest, {{0.2, 0.55, 0}, {0.6, 1.5, 0}}, 0.3)[0];
    // One lobe is drawn and AddPair gives the other. Its centre is 0.365 out and its half width
    // 0.39, so the two overlap slightly at the seam. The return type must be written out: the
    // lambda would otherwise return a Piece by value, which the callback's type does not accept.
    SculptLobe([&](const char* name, Pigment pigment) -> Piece& { return model.AddPair(name, pigment, half); },
               {{0.365, 0.95, 0}, Vec3(1)}, 18);
    model.Add("Seam", Sap, bones.Chest).Ink(0).Detail(0.6).Add(Egg({0, 0.95, 0}, {0.11, 0.45, 0.37}));
    Piece& stitches = model.Add("Stitches", Root, bones.Chest).Ink(0.6).Detail(0.7);
    // Each stitch is turned from the same unchanged shape, so the pitches are places round the
    // body and do not add up.
    for (const float pitch : {-100.0f, -60.0f, 30.0f}) {
        const Shape stitch = Tube({{{-0.2, 1.34, -0.04}, 0.035}, {{0, 1.41, 0}, 0.035}, {{0.2, 1.34, 0.04}, 0.035}});
        stitches.Add(stitch.TurnedAbout({0, 0.97, 0}, {pitch, 0, 0}));
    }
    SculptLimbs(model, bones, Ancient);
    WriteEnemy(job,
               {.Name = "BrokkaSplitter",
                .Build = EnemyBuild::Large,
                .Height = 1.75,
                .Radius = 0.92,
                .RunSpeed = Ancient.Speed},
               model, Animate(model.Rig(), bones, Ancient));
}

void BakeMini(Job& job) {
    Sculpture model;
    const Biped bones = Rig(model.Rig(), Mini);
    // With no second half to jostle, the lobe is fixed to the chest. Its half width, 0.39 * 1.25 *
    // 0.53 = 0.26, reaches past the shoulder at 0.22, which keeps the root of the arm buried.
    SculptLobe([&](const char* name, Pigment pigment) -> Piece& { return model.Add(name, pigment, bones.Chest); },
               {Mini.Middle(0.92), Vec3{1.25, 1, 1.1} * Mini.Size}, 8);
    SculptLimbs(model, bones, Mini);
    WriteEnemy(job, {.Name = "MiniBrokka", .Height = 0.9, .Radius = 0.45, .RunSpeed = Mini.Speed}, model,
               Animate(model.Rig(), bones, Mini));
}

} // namespace

void BakeBrokkas(Job& job) {
    BakeAncient(job);
    BakeMini(job);
}

} // namespace Tarnwick::Bake
