// Zorrabund, a jade ox that was carried in procession until it took to doing the carrying. It still wears its festival
// gold, and the shrine on its back is still lit: the orbs and the summoned things come from in there.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

// Builds a four-legged boss from code: a skeleton, solid pieces bound to its bones, and six
// animation clips, handed together to WriteEnemy. Bones carries the handles from Rig to the
// sculpting functions and to Animate, so that a pose moves whatever was sculpted on that bone. The
// rig must be finished first, because legs, hooves and lamps take their positions from its pivots.
// The roof has a bone of its own above the shrine's light, which lets the clips lift it, rattle it
// and finally drop it.
constexpr Pigment Jade = Matte(0x24886C).To(0x88E8B4);
constexpr Pigment DeepJade = Matte(0x2C9C78).To(0x144C50);
constexpr Pigment Gold = Glossy(0xD08820).To(0xFFE470);
constexpr Pigment Ivory = Matte(0xE8CC98).To(0xFFFAE8);
constexpr Pigment Vermilion = Matte(0xB81C30).To(0xFF5038);
constexpr Pigment Lacquer = Glossy(0x2C1830);
constexpr Pigment Offering = Glowing(0xFF5830).To(0xFFD060);

// Drives both the trot and the run speed written with the enemy; if the two differed, the hooves
// would slide.
constexpr float Speed = 4.8;
constexpr Vec3 ShrineFloor{0, 2.05, -0.55};

struct Bones {
    Bone Chest, Rump, Head, Jaw, Shrine, Roof, NoseRing;
    std::vector<Bone> Tail, FrontLamp, BackLamp;
    Pair<Limb> Fore, Hind;
};

// Rump, head and shrine all hang from the chest, so a turn of the chest swings the whole animal.
// Points are in the model's space, not relative to the parent, so the sculpting code can use a
// pivot as it stands.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Chest = rig.Add("Chest", Skeleton::Root, {0, 1.3, 0.2});
    bones.Rump = rig.Add("Rump", bones.Chest, {0, 1.3, -0.7});
    bones.Head = rig.Add("Head", bones.Chest, {0, 1.55, 1.1});
    bones.Jaw = rig.Add("Jaw", bones.Head, {0, 1.15, 1.55});
    bones.NoseRing = rig.AddChain("NoseRing", bones.Head, {{0, 1.3, 2.32}, {0, 0.9, 2.45}}, 0.6)[0];
    bones.Shrine = rig.AddChain("Shrine", bones.Chest, {ShrineFloor, {0, 3.2, -0.55}}, 0.15)[0];
    bones.Roof = rig.Add("Roof", bones.Shrine, {0, 2.65, -0.55});
    // The hooks sit at the corners of the lower roof in SculptShrine, centred on z -0.55 with its
    // corner 1.25 across and 0.97 along: hence x 1.25, and z 0.42 here but -1.52 at the back.
    // Resize that roof and these must follow.
    bones.FrontLamp = rig.AddChains("FrontLamp", bones.Roof, {{1.25, 2.62, 0.42}, {1.25, 2.1, 0.42}}, 0.8);
    bones.BackLamp = rig.AddChains("BackLamp", bones.Roof, {{1.25, 2.62, -1.52}, {1.25, 2.1, -1.52}}, 0.8);
    bones.Tail = rig.AddChain("Tail", bones.Rump, {{0, 1.55, -1.7}, {0, 1.45, -2.1}, {0, 0.75, -2.3}}, 0.6);
    bones.Fore = rig.AddLegs("Fore", bones.Chest, {0.92, 1.25, 0.55}, {1.12, 0.7, 0.8}, {1.12, 0.2, 0.55});
    bones.Hind = rig.AddLegs("Hind", bones.Rump, {0.72, 1.2, -1.2}, {0.92, 0.68, -1.52}, {0.92, 0.2, -1.25});
    return bones;
}

// Sixteen points, a tenth of a turn apart, whose distance from the centre grows from a sixteenth
// of the radius to all of it at 1.6 turns. For a radius of 0.33 that is from about 0.02 to 0.33.
Shape Spiral(Vec3 centre, float radius) {
    std::vector<Vec2> line;
    for (float turn = 0.1f; turn < 1.7f; turn += 0.1f) {
        line.push_back(DirectionOfYaw(turn * 360) * radius * turn / 1.6f);
    }
    return Scribble(centre, std::move(line), radius * 0.28f, radius * 2);
}

void SculptHead(Sculpture& model, const Bones& bones) {
    Piece& head = model.Add("Head", Jade, bones.Head)
                      .Detail(1.5)
                      .Blend(0.15)
                      .Add(Block({0, 1.62, 1.5}, {0.56, 0.46, 0.44}, 0.3).Turned({-18, 0, 0}))
                      .Tint(Matte(0x98E8C0).To(0xD8FCE0))
                      .Add(Block({0, 1.32, 2}, {0.43, 0.22, 0.32}, 0.19))
                      .Paint(Matte(0x143038), Egg({0.2, 1.45, 2.27}, {0.09, 0.09, 0.12}).Mirrored());
    PaintEyes(head, {{0.29, 1.76, 1.9}, 0.33, {-22, 18, 0}, Glowing(0xF01828, 0.7)});
    model.Add("Diadem", Gold, bones.Head)
        .Add(Blade({0, 1.8, 1.93}, {0, 2.52, 1.6}, 0.17, Axis::Forward))
        .AddBoth(Thorn({0.1, 1.9, 1.9}, {0.38, 2.08, 1.82}, {0.66, 2.14, 1.66}, 0.09));
    model.Add("Forelock", Matte(0x102C38).To(0x206060), bones.Head)
        .Add(Thorn({0, 2.02, 1.5}, {0, 2.3, 1.3}, {0, 2.36, 0.95}, 0.24))
        .AddBoth(Thorn({0.3, 1.98, 1.48}, {0.5, 2.26, 1.3}, {0.66, 2.3, 1}, 0.23));
    model.Add("Ruby", Offering, bones.Head).Ink(0.5).Add(Egg({0, 2.16, 1.81}, {0.09, 0.13, 0.08}));
    model.AddPair("Horn", Matte(0xFFFAE8).To(0xF4E4C0), bones.Head)
        .Add(Tube({{{0.45, 1.85, 1.35}, 0.25},
                   {{1.1, 1.88, 1.38}, 0.26},
                   {{1.82, 2, 1.65}, 0.2},
                   {{2.02, 2.3, 2.25}, 0.12},
                   {{1.6, 2.6, 2.85}, 0.02}}))
        .Paint(Gold, Ball({1.6, 2.6, 2.85}, 0.7))
        .Paint(Vermilion, Block({1.05, 1.88, 1.35}, {0.09, 0.45, 0.45}));
    model.AddPair("Ear", DeepJade, bones.Head).Add(Blade({0.5, 1.55, 1.35}, {1.1, 1.35, 1.45}, 0.16, {0, 1, 1}));
    model.Add("Jaw", DeepJade, bones.Jaw)
        .Add(Block({0, 1.02, 1.88}, {0.38, 0.12, 0.38}, 0.11))
        .Paint(Offering, Block({0, 1.16, 1.88}, {0.28, 0.07, 0.3}, 0.05));
    model.AddPair("Tusk", Ivory, bones.Jaw).Add(Thorn({0.32, 1.05, 2}, {0.78, 1, 2.4}, {0.72, 1.6, 2.72}, 0.15));
    model.Add("NoseRing", Gold, bones.NoseRing).Ink(0.6).Add(Ring({0, 1.15, 2.39}, 0.19, 0.08).Turned({68, 0, 0}));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    model.Add("Body", Jade, bones.Chest)
        .Blend(0.25)
        .Add(Egg({0, 1.42, 0.4}, {1.1, 0.85, 0.95}))
        .Add(Egg({0, 1.3, -0.45}, {1.02, 0.7, 0.9}))
        .On(bones.Rump)
        .Add(Egg({0, 1.28, -1.15}, {0.88, 0.62, 0.66}));
    // An egg a little larger than the body, cut down to a band, so the cloth follows the curve of
    // the back. The vermilion laid on it stops 0.12 short of each end, which leaves a gold border.
    const Shape drape = Egg({0, 1.3, -0.5}, {1.22, 0.86, 1.7}).Within(Block({0, 1.6, -0.5}, {1.3, 0.78, 0.52}, 0.1));
    model.Add("Caparison", Gold, bones.Chest)
        .Add(drape)
        .Paint(Vermilion, Block({0, 1.7, -0.5}, {1.4, 0.74, 0.4}))
        .Paint(Gold, Block({0, 1.36, -0.5}, {1.4, 0.16, 0.16}).Turned({45, 0, 0}));
    const Vec3 neck{0, 1.5, 0.98};
    // Fifteen beads on a circle of radius 0.76 come about 0.32 apart, which is their own width, so
    // they just touch. Change the radius or the count alone and they part or run together.
    model.Add("Beads", Vermilion, bones.Chest)
        .Detail(0.6)
        .Add(Ball(neck + Vec3(0, 0, 0.76), 0.16).Around(neck, 15).Turned({72, 0, 0}));
    const Vec3 shoulder{1, 1.66, 0.55};
    const Shape pauldron = Egg(shoulder, {0.52, 0.28, 0.5}).Turned({0, 0, -32});
    model.AddPair("Pauldron", Gold, bones.Chest)
        .Add(pauldron)
        .Paint(Vermilion, Ball(shoulder + Vec3(0.2, 0.32, 0), 0.42));
    model.AddPair("Spike", Ivory, bones.Chest)
        .Add(Thorn(shoulder + Vec3(0.1, 0.18, 0), shoulder + Vec3(0.45, 0.36, 0), shoulder + Vec3(0.62, 0.62, 0.1),
                   0.16));
    model.Add("Tail", Jade)
        .On(bones.Tail)
        .Add(Tube({{{0, 1.55, -1.7}, 0.12}, {{0, 1.48, -2.08}, 0.08}, {{0, 1.1, -2.26}, 0.07}}))
        .On(bones.Tail[1])
        .Tint(Gold)
        .Add(Taper({0, 1, -2.28}, 0.19, {0, 0.5, -2.36}, 0.02));
    // Only the right legs are named; AddPair supplies the left. The spiral is set out from the hip
    // by the leg's girth, which puts it on the outer face: at x 0.92 + 0.5 = 1.42 in front.
    for (const auto& [leg, girth] : {std::pair{bones.Fore.Right, 0.5f}, std::pair{bones.Hind.Right, 0.45f}}) {
        const Vec3 hip = model.Rig()[leg.Upper].Pivot;
        const Vec3 hoof = model.Rig()[leg.End].Pivot;
        model.AddPair("Leg", Matte(0x70D8A8).To(0x1C6C60))
            .Blend(0.06)
            .AddLimb(leg, {girth, 0.33, 0.25})
            .Paint(Gold, Spiral(hip + Vec3(girth, 0.05, 0), 0.33).Turned({-15, 90, 0}));
        model.AddPair("Hoof", Gold, leg.End)
            .Add(Drum(hoof + Vec3(0, -0.17, 0.04), 0.36, hoof + Vec3(0, 0.1, 0), 0.28).Grown(0.03))
            .Carve(Block(hoof + Vec3(0, -0.1, 0.4), {0.025, 0.2, 0.16}), Lacquer);
    }
}

/// Four hips that sag from the peak and turn up at the eaves.
void AddRoof(Sculpture& model, Bone bone, Vec3 peak, Vec3 corner) {
    // Half the way out but 85 percent of the way down, which makes the sag. With a corner 0.3
    // below the peak the knee is 0.255 below it, where a straight hip would be at 0.15.
    const Vec3 knee = corner * Vec3(0.5, 0.85, 0.5);
    const auto at = [&](Vec3 offset, float x, float z) { return peak + offset * Vec3(x, 1, z); };
    // The tiles are still being added to after the ridges are made, so this relies on Add leaving
    // earlier pieces where they are.
    Piece& tiles = model.Add("Tiles", Vermilion, bone).Faceted(0.8).Blend(0.005);
    Piece& ridges = model.Add("Ridges", Gold, bone).Ink(0.6);
    // Goes round the four sides, so each corner comes first once and gets one ridge. The middle of
    // a side drops 1.15 times as far as the corners, which is what makes them turn up.
    for (const auto& [from, to] :
         {std::pair<Vec2, Vec2>{{1, 1}, {1, -1}}, {{1, -1}, {-1, -1}}, {{-1, -1}, {-1, 1}}, {{-1, 1}, {1, 1}}}) {
        const Vec3 eave = at(corner * Vec3(0.86, 1.15, 0.86), (from.x + to.x) / 2, (from.y + to.y) / 2);
        const Vec3 left = at(knee, from.x, from.y);
        const Vec3 right = at(knee, to.x, to.y);
        const Vec3 end = at(corner, from.x, from.y);
        tiles.Add(Web(peak, left, right, 0.07)).Add(Web(left, right, eave, 0.07));
        tiles.Add(Web(left, end, eave, 0.07)).Add(Web(right, at(corner, to.x, to.y), eave, 0.07));
        // Lerp at 1.12 runs on past the corner, and the extra 0.24 bends the end upwards. On the
        // lower roof the tip is at 2.9 - 0.336 + 0.24, about 2.8, against 2.6 at the corner.
        ridges.Add(
            Zigzag({{peak, 0.06}, {left, 0.06}, {end, 0.06}, {Lerp(peak, end, 1.12f) + Vec3(0, 0.24, 0), 0.02}}));
    }
}

// The plinth, posts and light ride the Shrine bone; the tiers, loft, finial and lamps ride Roof or
// its children. A piece bound to the wrong one would be left behind when the roof lifts.
void SculptShrine(Sculpture& model, const Bones& bones) {
    model.Add("Plinth", Lacquer, bones.Shrine).Add(Block(ShrineFloor + Vec3(0, 0.04, 0), {0.72, 0.1, 0.62}, 0.03));
    model.Add("Posts", Vermilion, bones.Shrine)
        .Add(Taper(ShrineFloor + Vec3(0.5, 0.1, 0.5), 0.075, ShrineFloor + Vec3(0.48, 0.55, 0.48), 0.07)
                 .Around(ShrineFloor, 4));
    model.Add("Light", Offering, bones.Shrine)
        .Ink(0)
        .Add(Block(ShrineFloor + Vec3(0, 0.34, 0), {0.38, 0.25, 0.38}, 0.08));
    AddRoof(model, bones.Roof, {0, 2.9, -0.55}, {1.25, -0.3, 0.97});
    AddRoof(model, bones.Roof, {0, 3.16, -0.55}, {0.62, -0.2, 0.5});
    model.Add("Loft", Offering, bones.Roof).Ink(0).Add(Block({0, 2.82, -0.55}, {0.34, 0.13, 0.27}, 0.03));
    model.Add("Finial", Gold, bones.Roof).Add(Ball({0, 3.2, -0.55}, 0.12));
    for (const Bone lamp : {bones.FrontLamp[0], bones.BackLamp[0]}) {
        const Vec3 hook = model.Rig()[lamp].Pivot;
        model.AddPair("Lamp", Offering, lamp)
            .Ink(0.6)
            .Add(Egg(hook - Vec3(0, 0.32, 0), {0.15, 0.18, 0.15}))
            .Add(Taper(hook, 0.025, hook - Vec3(0, 0.6, 0), 0.03))
            .Paint(Gold, Layer(hook.y - 0.19f, hook.y + 0.1f));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Chest, bones.Head, 3.2};
    // Goes into all six clips. A clip without it would show the head at its plain size, and the
    // head would jump as that clip began or ended.
    const Pose stance = Pose().Turn(bones.Head, {-8, 0, 0}).Scale(bones.Head, Vec3(1.12));
    // The jaw swings by 5 degrees around 5, so it opens up to 10 and comes back to 0. Phase is
    // multiplied by whole numbers, which brings jaw and tail back to where they began when the
    // clip repeats.
    const auto chewing = [bones](float phase) {
        return Pose()
            .Turn(bones.Jaw, {5 + 5 * Wave(phase * 4), 4 * Wave(phase * 4 + 0.25f), 0})
            .Ripple(bones.Tail, {0, 0, 18}, phase * 2);
    };
    const Gait trot{.Speed = Speed, .Seconds = 0.64, .Contact = 0.36, .Lift = 0.32, .ToeDip = 35};
    // The head's yaw is the chest's with the sign turned, so the face keeps pointing ahead while
    // the body sways. The rump's -5 outweighs the 3 it inherits from the chest, so the
    // hindquarters swing the other way.
    const auto run = [bones, trot](float phase) {
        return Stride(trot, Alternating({bones.Fore, bones.Hind}), phase)
            .Move(bones.Chest, {0, -0.08f - 0.06f * Wave(phase * 2 + 0.2f), 0})
            .Turn(bones.Chest, {1, 3 * Wave(phase), 4 * Wave(phase + 0.25f)})
            .Turn(bones.Rump, {0, -5 * Wave(phase), 0})
            .Turn(bones.Head, {6 + 4 * Wave(phase * 2), -3 * Wave(phase), 0})
            .Turn(bones.Tail, {22, 0, 0});
    };
    // It rears and the roof lifts off the light; coming down horns first starts a charge and shakes the orbs loose.
    const Pose reared = Pose()
                            .Move(bones.Chest, {0, 0.48, -0.3})
                            .Turn(bones.Chest, {-24, 0, 0})
                            .Turn(bones.Head, {-6, 0, 0})
                            .Turn(bones.Jaw, {26, 0, 0})
                            .Turn(bones.Shrine, {14, 0, 0})
                            .Move(bones.Roof, {0, 0.35, 0})
                            .Place(bones.Fore.Right, {0, 1, 0.25}, {50, 0, 0})
                            .Place(bones.Fore.Left, {0, 0.8, 0.05}, {60, 0, 0});
    // Only the right foreleg is placed, and Both mirrors it to the left at the end. The reared
    // pose has no such call, because its forelegs hang at different heights.
    const Pose goring = Pose()
                            .Move(bones.Chest, {0, -0.2, 0.35})
                            .Turn(bones.Chest, {8, 0, 0})
                            .Turn(bones.Head, {16, 0, 0})
                            .Turn(bones.Tail, {45, 0, 0})
                            .Place(bones.Fore.Right, {0.05, 0, 0.45})
                            .Both(rig);
    const Blow charge{
        .Windup = 0.78,
        .Stance = stance,
        .Coil = reared,
        .Strike = goring,
        .After = Pose(goring).Move(bones.Roof, {0, 0.5, 0}).Turn(bones.Head, {-8, 0, 12}),
    };
    // The roof goes in two steps: knocked up and a little aside as the body lands, then 1.1 to the
    // side and 0.55 down with the last breath.
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose(reared).Turn(bones.Head, {-16, 0, 12}),
        .Stagger =
            Pose().Move(bones.Chest, {0, -0.35, 0}).Turn(bones.Chest, {14, 0, 5}).Turn(bones.Head, {-14, 0, -14}),
        .Fallen = Pose()
                      .Move(bones.Chest, {0, -0.66, 0})
                      .Turn(bones.Head, {4, 0, 0})
                      .Turn(bones.Tail, {30, 0, 0})
                      .Turn(bones.Shrine, {0, 0, -16})
                      .Move(bones.Roof, {0.2, 0.3, 0})
                      .Place(bones.Fore.Right, {0.55, 0.12, 0.7}, {-60, 30, 0})
                      .Place(bones.Hind.Right, {0.55, 0.12, -0.6}, {70, -30, 0})
                      .Both(rig),
        .LastBreath =
            Pose().Turn(bones.Head, {4, 0, 20}).Move(bones.Roof, {1.1, -0.55, 0}).Turn(bones.Roof, {0, 20, -32}),
    };
    // The run loop lasts exactly one stride of the trot, since another length would put the steps
    // out of time with the ground speed.
    return {
        Idling("idle", trunk, 3.4).Plus(stance).Plus(chewing),
        Loop("run", trot.Seconds, run).Plus(stance),
        AttackClip(charge),
        SpellClip(charge),
        Reeling("stun", trunk)
            .Plus(stance)
            .Plus(Pose().Turn(bones.Head, {-16, 0, 0}).Turn(bones.Jaw, {20, 0, 0}).Turn(bones.Roof, {0, 12, 9})),
        DeathClip(fall),
    };
}

} // namespace

void BakeZorrabund(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptShrine(model, bones);
    // The name written out is QuarnQuellionBoss, so a search for the function's name will not find
    // it.
    WriteEnemy(job,
               {.Name = "QuarnQuellionBoss", .Build = EnemyBuild::Boss, .Height = 3.2, .Radius = 2, .RunSpeed = Speed},
               model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
