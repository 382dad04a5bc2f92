// Ormivane Ysh'Tarra, queen of the mole-crickets: turquoise shell, two crimson spades wider than her head, and a tail
// that carries its three darts in plain view. Under the ground only her crown, spades and darts show.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Shell = Glossy(0x0C7490).To(0x30E0D0);
constexpr Pigment Chitin = Matte(0x1C2450).To(0x24507C);
constexpr Pigment Crimson = Glossy(0xA81438).To(0xF84848);
constexpr Pigment Claw = Matte(0xE8B878).To(0xFFFAE8);
constexpr Pigment Gold = Glossy(0xD88C24).To(0xFFE070);
constexpr Pigment Venom = Glowing(0xC00830, 0.6).To(0xFF3850);

// Shared by the gait and by the RunSpeed given to WriteEnemy.
constexpr float Speed = 4.2;

// Filled once by Rig. The arms are kept apart from the two pairs of legs because they dig and
// strike, while only Middle and Hind carry the run.
struct Bones {
    Bone Thorax, Chest, Head;
    Pair<Bone> Mandibles, WingCases;
    std::vector<Bone> Tail, Feeler;
    Pair<Limb> Arms, Middle, Hind;
};

// The thorax is the root of the body: the chest, tail, wing cases and legs hang from it, and the
// head and arms from the chest. A turn of the chest therefore swings the spades but leaves the
// feet alone.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Thorax = rig.Add("Thorax", Skeleton::Root, {0, 0.8, -0.15});
    bones.Chest = rig.Add("Chest", bones.Thorax, {0, 0.9, 0.2});
    bones.Head = rig.Add("Head", bones.Chest, {0, 1.5, 0.55});
    bones.Mandibles = rig.AddPair("Mandible", bones.Head, {0.22, 1.36, 0.95});
    bones.WingCases = rig.AddPair("WingCase", bones.Thorax, {0.2, 1.3, -0.05});
    bones.Tail =
        rig.AddChain("Tail", bones.Thorax, {{0, 0.8, -0.5}, {0, 0.8, -1.15}, {0, 1.1, -1.7}, {0, 1.7, -1.95}}, 0.25);
    bones.Feeler = rig.AddChains("Feeler", bones.Head, {{0.25, 1.8, 0.8}, {0.7, 2.1, 0.95}, {1.25, 2.05, 0.6}}, 0.6);
    bones.Arms = rig.AddArms("Arm", bones.Chest, {0.42, 1.15, 0.4}, {1, 0.95, 0.4}, {1.02, 0.9, 0.95});
    bones.Middle = rig.AddLegs("Middle", bones.Thorax, {0.4, 0.7, -0.05}, {1, 0.95, -0.15}, {1.25, 0.08, -0.05});
    bones.Hind = rig.AddLegs("Hind", bones.Thorax, {0.42, 0.72, -0.5}, {1.05, 1.4, -1}, {1.25, 0.08, -1.2});
    return bones;
}

void SculptHead(Sculpture& model, const Bones& bones) {
    Piece& head = model.Add("Head", Shell, bones.Head)
                      .Detail(1.5)
                      .Blend(0.1)
                      .Add(Egg({0, 1.6, 0.72}, {0.47, 0.32, 0.38}))
                      .Add(Taper({0, 1.52, 0.85}, 0.24, {0, 1.34, 1.1}, 0.11));
    PaintEyes(head, {{0.23, 1.68, 1.02}, 0.28, {-22, 24, 0}, Glowing(0xFFD040)});
    model.AddPair("Brow", Chitin, bones.Head)
        .Ink(0.4)
        .Add(Thorn({0.06, 1.72, 1.05}, {0.26, 1.86, 0.98}, {0.52, 1.92, 0.78}, 0.05));
    model.Add("Jewel", Venom, bones.Head).Faceted(1).Ink(0.5).Add(Crystal({0, 1.8, 0.85}, {0, 2.08, 1.02}, 0.075));
    model.AddPair("Mandible", Claw, bones.Mandibles.Right)
        .Add(Thorn({0.24, 1.38, 0.92}, {0.5, 1.26, 1.3}, {0.09, 1.2, 1.5}, 0.11));
    model.AddPair("Feeler", Gold)
        .On(bones.Feeler)
        .Ink(0.5)
        .Add(Tube({{{0.25, 1.8, 0.8}, 0.045}, {{0.7, 2.1, 0.95}, 0.035}, {{1.25, 2.05, 0.6}, 0.02}}));

    // Point from which the crown's spikes and the frill's webs fan out.
    const Vec3 nape{0, 1.62, 0.5};
    Piece& crown = model.Add("Crown", Gold, bones.Head).Faceted(0.7).Blend(0.01);
    Piece& frill = model.Add("Frill", Crimson, bones.Head);
    // Spreads the ray sideways first and then tips it back by 24 degrees, so the whole fan lies in
    // one slanted plane. Swapping the two turns would bend it. A ray with spread 0 and length 0.95
    // ends near {0, 2.49, 0.11}.
    const auto ray = [&](float spread, float length) {
        return nape + Euler(-24, 0, 0) * (Euler(0, 0, spread) * Vec3(0, length, 0));
    };
    // Runs after the frill has been added, so the reference to the crown must survive a later Add
    // on the model.
    for (const float spread : {-72, -36, 0, 36, 72}) {
        crown.Add(Taper(ray(spread, 0.3), 0.11, ray(spread, 0.95), 0.012));
    }
    // Each web is centred between two spikes and reaches 18 degrees either way: -54 spans -72 to
    // -36, exactly two of the spreads above. At 0.72 against 0.95 the spikes stand out beyond the
    // cloth. Changing one list means changing the other.
    for (const float spread : {-54, -18, 18, 54}) {
        frill.Add(Web(nape, ray(spread - 18, 0.72), ray(spread + 18, 0.72), 0.05));
    }
}

void SculptBody(Sculpture& model, const Bones& bones) {
    model.Add("Body", Chitin, bones.Thorax)
        .Blend(0.12)
        .Add(Egg({0, 0.78, -0.2}, {0.55, 0.42, 0.65}))
        .On(bones.Chest)
        .Add(Taper({0, 0.9, 0.25}, 0.44, {0, 1.38, 0.5}, 0.3));
    // The plates climb and narrow: centres at 0.76, 0.94 and 1.12, widths 0.33, 0.3 and 0.27, each
    // 0.08 further forward to follow the slope of the chest.
    for (const float rib : {0, 1, 2}) {
        model.Add("Breastplate", Gold, bones.Chest)
            .Ink(0.6)
            .Add(Egg({0, 0.76 + 0.18 * rib, 0.5 + 0.08 * rib}, {0.33 - 0.03 * rib, 0.13, 0.24}));
    }
    // Kept as a shape because it serves twice, once as the shell and once, reshaped, as the area
    // to gild.
    const Shape wingCase = Blade({0.2, 1.3, 0.1}, {0.52, 1.3, -1.2}, 0.36, {0.45, 1, 0});
    // The gilded area is narrower and shorter than the case, but 2.5 times as thick, so it cuts
    // right through the surface and leaves a turquoise rim.
    model.AddPair("WingCase", Shell, bones.WingCases.Right)
        .Add(wingCase)
        .Paint(Gold, wingCase.Scaled({0.42, 2.5, 0.75}).Moved({0.14, 0, -0.16}));

    // Centre line of the tail with a radius at each knot. Six knots make five segments.
    const std::vector<Knot> segments{{{0, 0.78, -0.7}, 0.52},  {{0, 0.8, -1.1}, 0.5},    {{0, 0.92, -1.45}, 0.43},
                                     {{0, 1.16, -1.72}, 0.36}, {{0, 1.45, -1.86}, 0.29}, {{0, 1.7, -1.86}, 0.25}};
    // Comparing index + 1 keeps the look at the next knot in range, and unlike size() - 1 it
    // cannot wrap round on an empty list.
    for (std::size_t index = 0; index + 1 < segments.size(); ++index) {
        const auto& [from, radius] = segments[index];
        const Vec3 to = segments[index + 1].Position;
        // Integer division hands the five segments to tail bones 0, 1, 1, 2 and 2. Every drum
        // widens from 0.72 to 0.9 of its knot's radius, so its rear edge stands proud of the next
        // one's front: 0.47 against 0.36 at the first joint, before both are grown.
        model.Add("Segment", Glossy(0x142858).To(0x30E0D0), bones.Tail[(index + 1) / 2])
            .Add(Drum(from, radius * 0.72f, to, radius * 0.9f).Grown(0.07))
            .Tint(Gold)
            .AddBoth(Taper(to + Vec3(radius * 0.7f, 0, 0), 0.12, to + Vec3(radius + 0.24f, 0.1, -0.16), 0.015));
    }
    // On the same bone as the last two segments, so the darts stay rooted when the tail whips.
    model.Add("Darts", Venom, bones.Tail[2])
        .Faceted(1)
        .Add(Crystal({0, 1.65, -1.88}, {0, 2.45, -1.55}, 0.11, 4))
        .AddBoth(Crystal({0.1, 1.62, -1.88}, {0.55, 2.25, -1.6}, 0.1, 4));
}

void SculptLimbs(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Arms.Right;
    model.AddPair("Arm", Chitin).AddLimb(arm, {0.18, 0.15, 0.2});
    model.AddPair("Pauldron", Shell, arm.Upper)
        .Blend(0.06)
        .Add(Egg({0.62, 1.22, 0.38}, {0.34, 0.2, 0.28}).Turned({0, 0, -20}))
        .Add(Thorn({0.7, 1.28, 0.36}, {0.95, 1.4, 0.3}, {1.05, 1.65, 0.1}, 0.12));
    const Vec3 palm{1.04, 0.88, 1.12};
    // Turns about the palm and not about each shape's own middle. Spade, ridge and tines all go
    // through it, so they tilt as one rigid tool. A part added without it would stick out at an
    // angle.
    const auto tilted = [&](const Shape& shape) { return shape.TurnedAbout(palm, {10, -8, -20}); };
    // Takes an outline drawn upright, lays it flat with a quarter turn, and only then applies the
    // tilt. The outline's second coordinate thus runs along the length of the spade.
    const auto flat = [&](std::vector<Vec2> outline, float thickness) {
        return tilted(Plate(palm, std::move(outline), thickness).Turned({90, 0, 0}));
    };
    model.AddPair("Spade", Crimson, arm.End)
        .Faceted(0.6)
        .Blend(0.1)
        .Add(flat({{-0.14, -0.3},
                   {0.16, -0.3},
                   {0.62, -0.32},
                   {0.44, -0.04},
                   {0.5, 0.26},
                   {0.04, 0.36},
                   {-0.4, 0.26},
                   {-0.36, -0.04}},
                  0.12))
        .Add(tilted(Taper(palm + Vec3(0, 0.03, -0.2), 0.2, palm + Vec3(0.03, 0.03, 0.3), 0.07)));
    Piece& tines = model.AddPair("Tines", Claw, arm.End).Faceted(0.6).Blend(0.005);
    for (const float across : {-0.28, -0.07, 0.15, 0.37}) {
        const Vec3 root = palm + Vec3(across, 0, 0.26);
        // Longest near the middle and shorter towards the edges: the four tines come to 0.495,
        // 0.6, 0.61 and 0.5. The shift of 0.05 puts the peak slightly outside the palm's centre.
        const float length = 0.66f - 0.5f * std::abs(across - 0.05f);
        // The middle point rises by 0.08 and the tip falls by 0.1, which hooks the tine downwards.
        // The sideways terms grow with the distance from the palm, so the tines splay.
        tines.Add(tilted(Thorn(root, root + Vec3(across * 0.3f, 0.08, length * 0.6f),
                               root + Vec3(across * 0.2f, -0.1, length), 0.115)));
    }
    model.AddPair("MiddleLeg", Chitin).AddLimb(bones.Middle.Right, {0.13, 0.11, 0.05});
    // Tint and On come after the limb, so only the bulging thigh is turquoise and tied to the
    // upper bone. It runs on past the knee as a spur.
    model.AddPair("HindLeg", Chitin)
        .AddLimb(bones.Hind.Right, {0.15, 0.11, 0.05})
        .On(bones.Hind.Right.Upper)
        .Tint(Shell)
        .Add(Tube({{{0.45, 0.76, -0.52}, 0.16}, {{0.74, 1.06, -0.75}, 0.22}, {{1.18, 1.62, -1.12}, 0.02}}));
}

/// The spades scoop in turn, and the whole body swims after them.
Clip Digging(const Skeleton& rig, const Bones& bones) {
    // No Stride here, so the legs keep their rest. The rig is held by reference and is used
    // whenever the clip is sampled, which may be after this function has returned: it has to be
    // the long-lived skeleton of the model.
    return Loop("burrow", 0.6, [&rig, bones](float phase) {
        // The sideways swing is centred on 22 degrees, so a wave of 1 gives 46 and a wave of -1
        // gives -2.
        const auto scoop = [&](float at) {
            return Pose().Bend(bones.Arms.Right, {-30, 22 + 24 * Wave(at), 28 + 16 * Wave(at + 0.25f)}, {-30, 15, 0},
                               {35 * Wave(at - 0.1f), 0, 0});
        };
        // The left arm is half a cycle behind and flipped, so one spade reaches while the other
        // pulls. The body bobs twice per cycle, once for each scoop.
        return (scoop(phase) + scoop(phase + 0.5f).Flipped(rig))
            .Move(bones.Thorax, {0, 0.16f + 0.06f * Wave(phase * 2), 0})
            .Turn(bones.Chest, {0, 10 * Wave(phase), 8 * Wave(phase)})
            .Turn(bones.Head, {-6, 0, 0})
            .Ripple(bones.Tail, {0, 10, 0}, phase);
    });
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    // The 2.45 is the same figure as the Height given to WriteEnemy.
    const Trunk trunk{bones.Thorax, bones.Head, 2.45};
    const Limb arm = bones.Arms.Right;
    const Pose stance = Pose().Turn(bones.Head, {-8, 0, 0});
    // The wing cases swing around an offset equal to their amplitude, from 0 to 8 degrees, so they
    // lift from the back and are not pressed into it.
    const auto chirring = [&rig, bones](float phase) {
        return Pose()
            .Turn(bones.Mandibles.Right, {0, 12 * Wave(phase * 4), 0})
            .Turn(bones.WingCases.Right, {4 + 4 * Wave(phase * 2), 0, 0})
            .Bend(bones.Arms.Right, {-5 * Wave(phase * 2), 0, 0}, {0, -7 * Wave(phase), 0})
            .Ripple(bones.Tail, {3, 5, 0}, phase)
            .Both(rig);
    };
    const Gait scuttle{.Speed = Speed, .Seconds = 0.44, .Contact = 0.48, .Lift = 0.26, .ToeDip = 0};
    // The turns cancel down the chain: yaw of 4 on the thorax, -7 on the chest and 3 on the head
    // add up to 0, and the chest's pitch of 10 meets -10 at the head. The head stays steady while
    // the body weaves. The arms get opposite signs by hand, since Both would make them swing
    // alike.
    const auto run = [bones, scuttle](float phase) {
        return Stride(scuttle, Alternating({bones.Middle, bones.Hind}), phase)
            .Move(bones.Thorax, {0, 0.035f * Wave(phase * 2), 0})
            .Turn(bones.Thorax, {0, 4 * Wave(phase), 0})
            .Turn(bones.Chest, {10, -7 * Wave(phase), 0})
            .Turn(bones.Head, {-10, 3 * Wave(phase), 0})
            .Turn(bones.Arms.Right.Upper, {-14 * Wave(phase), 0, 0})
            .Turn(bones.Arms.Left.Upper, {14 * Wave(phase), 0, 0})
            .Ripple(bones.Tail, {0, 6, 0}, phase - 0.2f);
    };
    // One blow serves all three attacks: the spades scissor shut and dig in while the tail flings its darts.
    const Pose reared = Pose()
                            .Move(bones.Thorax, {0, 0.12, -0.18})
                            .Turn(bones.Chest, {-26, 0, 0})
                            .Turn(bones.Mandibles.Right, {0, 35, 0})
                            .Turn(bones.WingCases.Right, {35, -30, 0})
                            .Bend(arm, {-25, 35, 28}, {-20, 35, 0})
                            .Turn(bones.Tail, {-8, 0, 0})
                            .Both(rig);
    // From coil to strike the body lunges 0.53 forwards, the arms sweep from 35 to -48 degrees of
    // yaw, and the tail whips from -8 to 24. AttackClip and SpellClip share it, so a change here
    // alters both.
    const Blow cleave{
        .Windup = 0.58,
        .Stance = stance,
        .Coil = reared,
        .Strike = Pose()
                      .Move(bones.Thorax, {0, -0.05, 0.35})
                      .Turn(bones.Chest, {20, 0, 0})
                      .Turn(bones.Head, {-12, 0, 0})
                      .Bend(arm, {-6, -48, 0}, {-8, 22, 0})
                      .Turn(bones.Tail, {24, 0, 0})
                      .Both(rig),
    };
    // Throe and stagger are built from copies of the reared pose, the second at 0.4 strength. The
    // last breath moves only the tail, which lies on the centre line and needs no Both.
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose(reared).Turn(bones.Head, {-25, 0, 0}),
        .Stagger = Pose(reared * 0.4f).Turn(bones.Chest, {0, 20, 18}),
        .Fallen = Pose()
                      .Move(bones.Thorax, {0, -0.36, 0})
                      .Turn(bones.Chest, {48, 0, 0})
                      .Turn(bones.Head, {-14, 0, 18})
                      .Bend(arm, {-52, 12, 0}, {0, 30, 0})
                      .Turn(bones.WingCases.Right, {0, -28, 0})
                      .Place(bones.Middle.Right, {0.45, 0, 0})
                      .Place(bones.Hind.Right, {0.5, 0, -0.6})
                      .Both(rig),
        .LastBreath = Pose().Turn(bones.Tail, {-6, 14, 26}),
    };
    return {
        Idling("idle", trunk, 2.8).Plus(stance).Plus(chirring),
        Loop("run", scuttle.Seconds, run).Plus(stance),
        AttackClip(cleave),
        SpellClip(cleave),
        Digging(rig, bones),
        Reeling("stun", trunk).Plus(Pose().Turn(bones.Tail, {-10, 0, 0}).Turn(bones.Feeler, {0, 0, -30}).Both(rig)),
        DeathClip(fall),
    };
}

} // namespace

// The rig is built first because the sculpting needs its bones, and the model outlives the
// WriteEnemy call, as Animate's functions keep a reference to its skeleton.
void BakeYshTarra(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptLimbs(model, bones);
    WriteEnemy(job,
               {.Name = "MiniBossOrmivaneYshTarra",
                .Build = EnemyBuild::Boss,
                .Height = 2.45,
                .Radius = 1.35,
                .RunSpeed = Speed},
               model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
