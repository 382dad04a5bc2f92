// Haldrune, the white hunter: a knuckle-walking ape as shaggy as a snowdrift, with a scarlet face and a stag's antlers
// that have never been washed. Something once raked his back, and he has painted the scars.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Fur = Matte(0xD0D8F0).To(0xFFFFFF);
constexpr Pigment Sleeve = Matte(0xFFFFFF).To(0xDCE4F8);
constexpr Pigment Hide = Matte(0x30304C).To(0x585878);
constexpr Pigment Face = Matte(0xB81830).To(0xF84C48);
constexpr Pigment Antler = Matte(0x40242C).To(0xE82838);
constexpr Pigment Tooth = Matte(0xFFF4D8);
constexpr Pigment WarPaint = Glowing(0xF02038, 0.7);

// Feeds both the lope and the RunSpeed of the finished enemy. At 0.58 seconds a cycle he covers
// about 3.36 units per bound.
constexpr float Speed = 5.8;

struct Bones {
    Bone Hips, Chest, Head, Jaw, Mane;
    Pair<Limb> Fore, Hind;
};

// Everything hangs from Hips, which lies far back at z -0.65, with the chest, head and forelimbs
// ahead of it. Pitching that one bone therefore rears or drops his whole front, and the howl and
// the run both rely on this.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Hips = rig.Add("Hips", Skeleton::Root, {0, 0.82, -0.65});
    bones.Chest = rig.Add("Chest", bones.Hips, {0, 1.05, -0.2});
    bones.Head = rig.Add("Head", bones.Chest, {0, 1.4, 0.48});
    bones.Jaw = rig.Add("Jaw", bones.Head, {0, 1.3, 0.68});
    bones.Mane = rig.AddChain("Mane", bones.Chest, {{0, 1.4, 0.35}, {0, 1.9, -0.3}}, 0.15)[0];
    bones.Fore = rig.AddLegs("Fore", bones.Chest, {0.68, 1.35, 0.12}, {1.02, 0.82, -0.1}, {0.85, 0.28, 0.42});
    bones.Hind = rig.AddLegs("Hind", bones.Hips, {0.28, 0.78, -0.7}, {0.46, 0.48, -0.38}, {0.42, 0.12, -0.76});
    return bones;
}

// The tip's radius is fixed, so the radius given is that of the root alone. Besides tufts of fur,
// the fangs are made with it.
Shape Lock(Vec3 root, Vec3 tip, float radius) {
    return Taper(root, radius, tip, 0.012);
}

void SculptHead(Sculpture& model, const Bones& bones) {
    Piece& face = model.Add("Face", Face, bones.Head)
                      .Detail(1.6)
                      .Blend(0.07)
                      .Add(Egg({0, 1.52, 0.68}, {0.32, 0.29, 0.27}))
                      .Add(Egg({0, 1.37, 0.9}, {0.23, 0.12, 0.2}))
                      .Paint(Hide, Egg({0, 1.46, 1.06}, {0.1, 0.06, 0.09}));
    PaintEyes(face, {{0.145, 1.58, 0.9}, 0.18, {-14, 22, 0}, Glowing(0xFFE860)});
    model.AddPair("Brow", Sleeve, bones.Head)
        .Ink(0.6)
        .Add(Thorn({0.05, 1.68, 0.89}, {0.25, 1.76, 0.86}, {0.46, 1.86, 0.7}, 0.055));
    model.Add("Jaw", Face, bones.Jaw)
        .Add(Egg({0, 1.19, 0.86}, {0.24, 0.1, 0.25}))
        .Paint(Matte(0x40102C), Egg({0, 1.29, 0.86}, {0.19, 0.07, 0.2}));
    // Tusks and beard belong to Jaw and drop when the mouth opens, while the fangs belong to Head
    // and stay where they are.
    model.AddPair("Tusk", Tooth, bones.Jaw)
        .Ink(0.5)
        .Add(Thorn({0.17, 1.22, 1}, {0.24, 1.32, 1.1}, {0.24, 1.48, 1.08}, 0.055));
    model.AddPair("Fang", Tooth, bones.Head).Ink(0.4).Add(Lock({0.075, 1.31, 1.05}, {0.075, 1.18, 1.1}, 0.04));
    model.Add("Beard", Fur, bones.Jaw)
        .Add(Lock({0, 1.12, 0.8}, {0, 0.72, 0.95}, 0.15))
        .AddBoth(Lock({0.13, 1.14, 0.74}, {0.26, 0.84, 0.82}, 0.12));

    const Vec3 skull{0, 1.5, 0.55};
    Piece& ruff = model.Add("Ruff", Fur, bones.Head).Blend(0.01);
    // The locks fan out from straight up to 125 degrees on either side, leaving the lowest 110
    // degrees open for the jaw and beard. At spread 0 the lock runs from (0, 1.7, 0.55) to (0,
    // 2.1, 0.43): out from the skull and swept back a little.
    for (const float spread : {-125, -95, -65, -32, 0, 32, 65, 95, 125}) {
        const Vec3 out = Euler(0, 0, spread) * Axis::Up;
        ruff.Add(Lock(skull + out * 0.2f, skull + out * 0.6f + Vec3(0, 0, -0.12), 0.16));
    }
    ruff.Add(Lock({0, 1.74, 0.76}, {0, 2.02, 0.5}, 0.13));
    // The tines below are rooted at fixed points along this curve, three bending forward and two
    // back. If the beam is reshaped, their first points must be moved onto it again or they will
    // hang in the air.
    const Shape beam = Tube({{{0.18, 1.74, 0.62}, 0.1},
                             {{0.6, 1.95, 0.58}, 0.095},
                             {{1.15, 2, 0.35}, 0.085},
                             {{1.6, 2.1, 0.35}, 0.06},
                             {{1.85, 2.34, 0.62}, 0.012}});
    model.AddPair("Antler", Antler, bones.Head)
        .Blend(0.03)
        .Add(beam)
        .Add(Thorn({0.4, 1.87, 0.6}, {0.52, 1.98, 0.95}, {0.44, 2.2, 1.2}, 0.08))
        .Add(Thorn({0.8, 1.98, 0.5}, {1, 2.05, 0.9}, {0.92, 2.34, 1.2}, 0.08))
        .Add(Thorn({1.2, 2, 0.35}, {1.45, 2.05, 0.75}, {1.42, 2.3, 1.05}, 0.075))
        .Add(Thorn({0.8, 1.98, 0.5}, {0.92, 2.1, 0.05}, {0.8, 2.35, -0.3}, 0.075))
        .Add(Thorn({1.3, 2.02, 0.33}, {1.55, 2.03, 0}, {1.55, 2.28, -0.35}, 0.07));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    const Vec3 back{0, 1.4, -0.45};
    // One slash drawn as a flat outline and made 0.7 thick, so that as paint it reaches the fur
    // wherever the back curves. All three are joined first and then tipped 52 degrees together,
    // which lays them along the slope of the back.
    const auto scar = [&](float x) {
        return Plate(back + Vec3(x, 0, 0), {{0.12, 0.3}, {0.05, -0.08}, {-0.14, -0.42}, {-0.06, 0}}, 0.7);
    };
    const Shape scars = Union({scar(-0.2), scar(0), scar(0.2)});
    // The wide blend melts chest and rump into one mass although they follow different bones. It
    // is lowered before the tufts are added, so that those keep their edges.
    model.Add("Body", Fur, bones.Chest)
        .Blend(0.18)
        .Add(Egg({0, 1.2, 0.02}, {0.62, 0.54, 0.56}))
        .On(bones.Hips)
        .Add(Egg({0, 0.86, -0.62}, {0.42, 0.38, 0.44}))
        .Blend(0.02)
        .Add(Lock({0, 0.95, -0.9}, {0, 1.12, -1.35}, 0.16))
        .AddBoth(Lock({0.25, 0.92, -0.7}, {0.55, 0.9, -1.08}, 0.16))
        .Paint(Hide, Egg({0, 0.9, 0.4}, {0.42, 0.42, 0.4}))
        .Paint(WarPaint, scars.TurnedAbout(back, {52, 0, 0}));
    // The mane has its own bone, so that breathing and howling can swell it without swelling the
    // chest.
    model.Add("Mane", Fur, bones.Mane)
        .Blend(0.01)
        .Add(Lock({0, 1.62, 0.25}, {0, 2, -0.15}, 0.2))
        .AddBoth(Lock({0.25, 1.56, 0.2}, {0.48, 1.88, -0.25}, 0.2))
        .AddBoth(Lock({0.38, 1.35, -0.1}, {0.66, 1.42, -0.62}, 0.19));
}

void SculptLimbs(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Fore.Right;
    Piece& sleeve = model.AddPair("Arm", Sleeve)
                        .Blend(0.05)
                        .AddLimb(arm, {0.38, 0.25, 0.27})
                        .Blend(0.01)
                        .On(arm.Upper)
                        .Add(Lock({0.72, 1.46, 0.1}, {1.28, 1.66, -0.2}, 0.2))
                        .Add(Lock({0.8, 1.28, 0.1}, {1.42, 1.27, -0.1}, 0.18))
                        .On(arm.Lower)
                        .Add(Lock({0.97, 0.76, -0.04}, {1.36, 0.98, -0.5}, 0.18))
                        .Add(Lock({0.97, 0.55, 0.16}, {1.48, 0.68, -0.08}, 0.17));
    // The stripes cover 45% to 56% and 72% to 83% of the forearm, measured between the elbow and
    // wrist joints, so they follow if Rig moves those. A radius of 0.3 is wider than the arm
    // there, which lets the paint go all the way round.
    for (const float along : {0.45, 0.72}) {
        const Vec3 elbow = model.Rig()[arm.Lower].Pivot;
        const Vec3 wrist = model.Rig()[arm.End].Pivot;
        sleeve.Paint(WarPaint, Drum(Lerp(elbow, wrist, along), 0.3, Lerp(elbow, wrist, along + 0.11f), 0.3));
    }
    Piece& fist = model.AddPair("Fist", Hide, arm.End).Add(Block({0.85, 0.2, 0.52}, {0.25, 0.18, 0.2}, 0.13));
    // Four knuckles 0.13 apart, centred on the fist: x runs from 0.655 to 1.045. Their lower ends
    // are 0.08 high with a radius of 0.075, so they all but rest on the ground.
    for (const float finger : {-1.5, -0.5, 0.5, 1.5}) {
        const float x = 0.85f + 0.13f * finger;
        fist.Add(Taper({x, 0.26, 0.69}, 0.085, {x, 0.08, 0.72}, 0.075));
    }
    fist.Add(Taper({0.62, 0.24, 0.48}, 0.09, {0.53, 0.1, 0.62}, 0.07));

    const Limb leg = bones.Hind.Right;
    model.AddPair("Leg", Sleeve).Blend(0.04).AddLimb(leg, {0.26, 0.19, 0.13});
    Piece& foot = model.AddPair("Foot", Hide, leg.End).Add(Egg({0.43, 0.09, -0.68}, {0.17, 0.1, 0.23}));
    // The height equals the radius, so each toe just touches the ground.
    for (const float toe : {-1, 0, 1}) {
        foot.Add(Ball({0.44f + 0.11f * toe, 0.065, -0.47}, 0.065));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Head, 2.35};
    const Limb arm = bones.Fore.Right;
    const Pose stance = Pose().Turn(bones.Head, {-13, 0, 0}).Scale(bones.Head, Vec3(1.1)).Turn(bones.Jaw, {6, 0, 0});
    // The stance holds the jaw open by 6, and this swings it by 6 either way, so together it moves
    // between 0 and 12 and doesn't close past its modelled position.
    const auto heaving = [bones](float phase) {
        return Pose().Scale(bones.Mane, Vec3(1 + 0.05f * Wave(phase * 2))).Turn(bones.Jaw, {6 * Wave(phase * 2), 0, 0});
    };
    const Gait lope{.Speed = Speed, .Seconds = 0.58, .Contact = 0.27, .Lift = 0.3, .ToeDip = 35};
    // A gallop gathers once a cycle, so one wave drives the whole body. The hips pitch by 2 + 10
    // rock, from -8 to 12, and the head gives back 9 of every 10 degrees, which keeps his gaze
    // nearly steady.
    const auto run = [bones, lope](float phase) {
        const float rock = Wave(phase - 0.3f);
        return Stride(lope, Galloping(bones.Fore, bones.Hind), phase)
            .Move(bones.Hips, {0, -0.03f + 0.09f * rock, 0})
            .Turn(bones.Hips, {2 + 10 * rock, 0, 3 * Wave(phase)})
            .Turn(bones.Head, {-9 * rock, 0, 0})
            .Turn(bones.Jaw, {12, 0, 0});
    };
    // Used as the leap's wind-up, the throe and, at 45% strength, the stagger, so a change here
    // shows in the attack, the spell and the death.
    const Pose howl = Pose()
                          .Move(bones.Hips, {0, -0.06, 0.05})
                          .Turn(bones.Hips, {-36, 0, 0})
                          .Turn(bones.Head, {4, 0, 0})
                          .Turn(bones.Jaw, {40, 0, 0})
                          .Scale(bones.Mane, Vec3(1.25))
                          .Place(arm, {0.85, 1.45, -0.2}, {-115, 0, 0})
                          .Both(rig);
    const Pose flight = Pose()
                            .Move(Skeleton::Root, {0, 0.2, 0.3})
                            .Turn(bones.Hips, {-8, 0, 0})
                            .Turn(bones.Jaw, {34, 0, 0})
                            .Place(arm, {-0.1, 0.95, 0.7}, {-75, 0, 0})
                            .Place(bones.Hind.Right, {0, 0.2, -0.45}, {70, 0, 0})
                            .Both(rig);
    // Flight has been mirrored already, so After has to move both forelimbs itself, with x
    // reversed by hand for the left. The changes add to the copy: the hands were raised 0.95 and
    // drop by 0.75, and the hips go from -8 to 10 as he comes down.
    const Blow leap{
        .Windup = 0.56,
        .Stance = stance,
        .Coil = howl,
        .Strike = flight,
        .After = Pose(flight)
                     .Turn(bones.Hips, {18, 0, 0})
                     .Place(arm, {-0.15, -0.75, 0}, {45, 0, 0})
                     .Place(bones.Fore.Left, {0.15, -0.75, 0}, {45, 0, 0}),
    };
    // The stagger's twist is added after the howl is scaled, so it keeps its full 18 and 14
    // degrees. In the fallen pose the limbs are placed before Both, which splays all four.
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose(howl).Turn(bones.Head, {-22, 0, 0}),
        .Stagger = Pose(howl * 0.45f).Turn(bones.Chest, {0, -18, 14}).Turn(bones.Head, {18, 0, 0}),
        .Fallen = Pose()
                      .Move(bones.Hips, {0, -0.38, 0.15})
                      .Turn(bones.Hips, {19, 0, 0})
                      .Turn(bones.Head, {-24, 0, 0})
                      .Place(arm, {0.55, -0.04, 0.7}, {-40, 30, 0})
                      .Place(bones.Hind.Right, {0.25, 0.1, -0.35}, {100, 0, 0})
                      .Both(rig),
        .LastBreath = Pose().Turn(bones.Head, {10, 12, 32}).Scale(bones.Mane, Vec3(0.85)),
    };
    // Leap and fall bring their own stance; idle, run and stun need it added. The spell's shaking
    // of the head starts from nothing and builds with phase up to 4.
    return {
        Idling("idle", trunk, 2.6).Plus(stance).Plus(heaving),
        Loop("run", lope.Seconds, run).Plus(stance),
        AttackClip(leap),
        SpellClip(leap).Plus([bones](float phase) { return Tremble(bones.Head, 4 * phase, phase, 6); }),
        Reeling("stun", trunk).Plus(stance).Plus(Pose().Turn(bones.Jaw, {22, 0, 0})),
        DeathClip(fall),
    };
}

} // namespace

// Rig comes before the sculpting, which ties shapes to its bones and, in SculptLimbs, reads the
// elbow and wrist joints from it. Height has to match the 2.35 in Animate's trunk.
void BakeHaldrune(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptLimbs(model, bones);
    WriteEnemy(
        job, {.Name = "MiniBossHaldrune", .Build = EnemyBuild::Boss, .Height = 2.35, .Radius = 1.2, .RunSpeed = Speed},
        model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
