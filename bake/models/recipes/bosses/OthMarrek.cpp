// Oth'Marrek, the oracle who grew into his own lamp: from the waist down he is a lit paper lantern on four lacquered
// stilts. He wears the moon for a collar, keeps three small ones circling, and wrings his beam out through a brass
// lens.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Paper = Glowing(0x9838E0, 0.45).To(0xE8A0FF);
constexpr Pigment Robe = Matte(0x1C1438).To(0x48307C);
constexpr Pigment Lacquer = Glossy(0x201838).To(0x483470);
constexpr Pigment Brass = Glossy(0xC88428).To(0xFFDC78);
constexpr Pigment Skin = Matte(0x4C58A8).To(0x8898E0);
constexpr Pigment Beard = Matte(0xFFF8FF).To(0xD0C0F0);
constexpr Pigment Moon = Glowing(0xF8A830, 0.3).To(0xFFF0A8);
constexpr Pigment Ray = Glowing(0xFF38D8).To(0xFF98F0);

// Shared by the gait and by the RunSpeed given to WriteEnemy, so feet and travel stay matched.
constexpr float Speed = 3.8;
/// The game draws the beam from this height.
constexpr float LensHeight = 1.15;

// Filled once by Rig and then passed to sculpting and animation. Everything hangs from the
// lantern, directly or through the chest, so moving that one bone carries the whole figure.
struct Bones {
    Bone Lantern, Lens, Moons, Chest, Head, Beard, Tassel;
    Pair<Limb> Arms, Fore, Hind;
};

Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Lantern = rig.Add("Lantern", Skeleton::Root, {0, 1.1, 0});
    // Uses the same constant as the glass in SculptLantern, so the lens bone and the visible lens
    // keep one height.
    bones.Lens = rig.Add("Lens", bones.Lantern, {0, LensHeight, 0.6});
    // Lies on the lantern's vertical axis, so a plain yaw carries the moons round it in a circle.
    bones.Moons = rig.Add("Moons", bones.Lantern, {0, 0.8, 0});
    bones.Chest = rig.Add("Chest", bones.Lantern, {0, 1.5, -0.05});
    bones.Head = rig.Add("Head", bones.Chest, {0, 1.85, 0.05});
    // The chain is defined by two points and only its first bone is kept, so the beard swings as
    // one stiff piece. The tassel does the same.
    bones.Beard = rig.AddChain("Beard", bones.Head, {{0, 1.88, 0.25}, {0, 1.55, 0.55}}, 0.3)[0];
    bones.Tassel = rig.AddChain("Tassel", bones.Lantern, {{0, 0.55, 0}, {0, 0.12, 0}}, 0.8)[0];
    bones.Arms = rig.AddArms("Arm", bones.Chest, {0.3, 1.76, -0.02}, {0.72, 1.66, 0.12}, {0.62, 1.62, 0.58});
    bones.Fore = rig.AddLegs("Fore", bones.Lantern, {0.55, 0.85, 0.25}, {1.3, 1.4, 0.5}, {1.35, 0.06, 0.85});
    bones.Hind = rig.AddLegs("Hind", bones.Lantern, {0.42, 0.9, -0.35}, {1.15, 1.55, -0.85}, {1.25, 0.06, -1.1});
    return bones;
}

void SculptOracle(Sculpture& model, const Bones& bones) {
    Piece& head = model.Add("Head", Skin, bones.Head)
                      .Detail(1.6)
                      .Blend(0.03)
                      .Add(Egg({0, 2.02, 0.1}, {0.26, 0.24, 0.23}))
                      .Add(Taper({0, 2.02, 0.3}, 0.035, {0, 1.93, 0.4}, 0.045))
                      .Paint(Brass, Egg({0, 2.18, 0.27}, {0.04, 0.07, 0.1}));
    PaintEyes(head, {{0.115, 2.04, 0.3}, 0.14, {-12, 24, 0}, Glowing(0xFFF0A0)});
    model.Add("Beard", Beard, bones.Beard)
        .Add(Thorn({0, 1.84, 0.24}, {0, 1.68, 0.42}, {0, 1.58, 0.68}, 0.14))
        .On(bones.Head)
        .AddBoth(Thorn({0.05, 1.9, 0.33}, {0.26, 1.9, 0.4}, {0.36, 1.68, 0.45}, 0.06));
    // Half of the crescent. Its thick end sits at x 0, so the half and its mirror image overlap on
    // the centre line and read as one moon.
    const Shape horn = Tube(
        {{{0, 1.72, -0.22}, 0.22}, {{0.48, 1.82, -0.36}, 0.2}, {{0.82, 2.1, -0.74}, 0.13}, {{0.6, 2.42, -1.2}, 0.02}});
    // Attached to the head and not to the chest, so the collar tilts with every nod.
    model.Add("Crescent", Moon, bones.Head).AddBoth(horn.Flattened({0, 0.8, 0.58}, 0.45));
    // The hood is larger than the head but set further back: its front reaches z 0.22 while the
    // face comes out to 0.33. Moving either egg can bury the face.
    model.Add("Hood", Robe, bones.Head)
        .Blend(0.06)
        .Add(Egg({0, 2.04, -0.02}, {0.31, 0.29, 0.24}))
        .Add(Thorn({0, 2.16, -0.02}, {0, 2.42, -0.1}, {0, 2.42, -0.45}, 0.17))
        .Paint(Brass, Block({0, 2.1, 0.2}, {0.4, 0.4, 0.12}));
    model.Add("Robe", Robe, bones.Chest)
        .Blend(0.08)
        .Add(Taper({0, 1.5, -0.05}, 0.3, {0, 1.74, -0.02}, 0.22))
        .AddBoth(Thorn({0.15, 1.76, -0.02}, {0.42, 1.8, -0.02}, {0.58, 1.96, -0.05}, 0.14))
        .Paint(Brass, Ball({0.6, 1.96, -0.05}, 0.22).Mirrored());

    const Limb arm = bones.Arms.Right;
    // AddPair gets no bone here, because AddLimb brings those of the arm. On then puts the flared
    // cuff on the forearm alone.
    model.AddPair("Sleeve", Robe)
        .AddLimb(arm, {0.1, 0.1, 0.06})
        .On(arm.Lower)
        .Add(Drum({0.71, 1.66, 0.15}, 0.1, {0.63, 1.6, 0.55}, 0.18))
        .Paint(Brass, Drum({0.645, 1.61, 0.47}, 0.3, {0.61, 1.59, 0.65}, 0.3));
    const Vec3 palm{0.6, 1.63, 0.66};
    // The hands borrow the beard's pigment, so recolouring the beard recolours them too.
    Piece& hand = model.AddPair("Hand", Beard, arm.End).Ink(0.6).Add(Egg(palm, {0.1, 0.05, 0.11}));
    // The -70 stands apart as a thumb, and the other three are 28 degrees apart. Each finger rises
    // 0.06 above the palm and ends 0.08 below it, which gives the curled look.
    for (const float yaw : {-70, -28, 0, 28}) {
        hand.Add(Thorn(palm, palm + Bearing(yaw, 0.22, 0.06), palm + Bearing(yaw, 0.33, -0.08), 0.045));
    }
}

void SculptLantern(Sculpture& model, const Bones& bones) {
    const Vec3 centre{0, 1.08, 0};
    model.Add("Paper", Paper, bones.Lantern).Add(Egg(centre, {0.82, 0.52, 0.76}));
    // One upright rib, drawn in the plane x = 0 and symmetrical about the centre's height of 1.08.
    const Shape rib = Tube({{{0, 1.58, 0.24}, 0.03},
                            {{0, 1.43, 0.54}, 0.03},
                            {{0, 1.08, 0.71}, 0.03},
                            {{0, 0.73, 0.54}, 0.03},
                            {{0, 0.58, 0.24}, 0.03}});
    // The copies must be made before the scaling. Around sets ten ribs on a circle of radius 0.71,
    // and the scaling then stretches it to about 0.83 by 0.77, just outside the paper's 0.82 by
    // 0.76. Scaling first would leave a true circle that does not fit the oval lantern.
    model.Add("Ribs", Lacquer, bones.Lantern).Ink(0.3).Add(rib.Around(centre, 10).Scaled({1.17, 1, 1.085}));
    model.Add("Hoops", Brass, bones.Lantern).Add(Ring({0, 1.55, -0.02}, 0.34, 0.12)).Add(Ring({0, 0.6, 0}, 0.3, 0.14));
    model.Add("Tassel", Matte(0x981C78).To(0xFF58C8), bones.Tassel)
        .Add(Ball({0, 0.48, 0}, 0.1))
        .Add(Drum({0, 0.46, 0}, 0.05, {0, 0.16, 0}, 0.14));

    const Vec3 glass{0, LensHeight, 0.86};
    // Ring and spikes are built lying flat, as Around turns about the upright axis, and the
    // quarter turn then stands them up to face forwards. The eight spikes are 45 degrees apart.
    model.Add("Barrel", Brass, bones.Lens)
        .Add(Drum({0, LensHeight, 0.5}, 0.22, glass, 0.29))
        .Add(Ring(glass, 0.29, 0.1).Turned({90, 0, 0}))
        .Add(
            Taper(glass + Vec3(0, 0, 0.3), 0.06, glass + Vec3(0, 0.1, 0.48), 0.01).Around(glass, 8).Turned({90, 0, 0}));
    model.Add("Lens", Ray, bones.Lens)
        .Ink(0)
        .Add(Egg(glass, {0.26, 0.26, 0.18}))
        .Paint(Glowing(0xFFFFFF), Ball(glass + Vec3(0, 0.02, 0.18), 0.11));
    // Three moons, a third of a turn apart, at a radius of 0.92 and clear of the paper.
    model.Add("Moons", Moon, bones.Moons).Ink(0.6).Add(Ball({0, 0.48, 0.92}, 0.13).Around(centre, 3));
}

void SculptStilts(Sculpture& model, const Bones& bones) {
    for (const Limb& leg : {bones.Fore.Right, bones.Hind.Right}) {
        const Vec3 knee = model.Rig()[leg.Lower].Pivot;
        const Vec3 foot = model.Rig()[leg.End].Pivot;
        // Unit direction from foot to knee, so the offsets below are true distances along the
        // shin. Knee and foot must not coincide, or there is no direction to normalise.
        const Vec3 up = glm::normalize(knee - foot);
        model.AddPair("Stilt", Lacquer)
            .AddLimb(leg, {0.09, 0.075, 0.04})
            .Paint(Brass, Ball(foot, 0.3))
            .Paint(Brass, Ball(Lerp(foot, knee, 0.55f), 0.09));
        // Along the shin the lamp ends at 0.06 + 0.21 = 0.27 above the knee. The lacquer starts at
        // 0.2 and so covers just its cap, and the finial begins right above at 0.29.
        model.AddPair("KneeLamp", Paper, leg.Lower)
            .Add(Ball(knee + up * 0.06f, 0.21))
            .Paint(Lacquer, Drum(knee + up * 0.2f, 0.3, knee + up * 0.4f, 0.3));
        model.AddPair("Finial", Brass, leg.Lower).Add(Taper(knee + up * 0.29f, 0.065, knee + up * 0.55f, 0.01));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    // The 2.45 repeats the Height given to WriteEnemy.
    const Trunk trunk{bones.Lantern, bones.Head, 2.45};
    const Limb arm = bones.Arms.Right;
    const Pose stance = Pose().Turn(bones.Head, {-12, 0, 0}).Scale(bones.Head, Vec3(1.12));
    // One full turn per cycle, so the moons are back at their start when the clip repeats.
    const auto circling = [bones](float phase) { return Pose().Turn(bones.Moons, {0, 360 * phase, 0}); };
    // Written for the right arm only. The left gets the same stroke 0.4 of a cycle later, flipped,
    // so the hands move neither together nor in strict opposition. The inner function borrows its
    // surroundings by reference and is used only within this call.
    const auto scrying = [&rig, bones](float phase) {
        const auto stroke = [&](float at) {
            return Pose().Bend(bones.Arms.Right, {-9 * Wave(at), 10 * Wave(at + 0.25f), 0}, {},
                               {18 * Wave(at - 0.1f), 0, 0});
        };
        return stroke(phase * 2) + stroke(phase * 2 + 0.4f).Flipped(rig);
    };
    const Gait wade{.Speed = Speed, .Seconds = 0.72, .Contact = 0.46, .Lift = 0.4, .ToeDip = 0};
    // The chest rides on the lantern, so its yaw of -5 cancels the lantern's 5 and its roll nearly
    // does. The oracle keeps facing ahead while the lantern sways below him.
    const auto run = [bones, wade](float phase) {
        return Stride(wade, Alternating({bones.Fore, bones.Hind}), phase)
            .Move(bones.Lantern, {0, 0.05f * Wave(phase * 2 + 0.2f), 0})
            .Turn(bones.Lantern, {4, 5 * Wave(phase), 4 * Wave(phase + 0.25f)})
            .Turn(bones.Chest, {3 * Wave(phase * 2), -5 * Wave(phase), -5 * Wave(phase + 0.2f)});
    };
    // The lantern keeps its height, so that the beam leaves the lens.
    const Pose focused = Pose()
                             .Move(bones.Lens, {0, 0, 0.12})
                             .Scale(bones.Lens, Vec3(1.3))
                             .Scale(bones.Moons, Vec3(1.3))
                             .Turn(bones.Chest, {16, 0, 0})
                             .Turn(bones.Head, {-10, 0, 0})
                             .Bend(arm, {8, -28, 0}, {0, 20, 0}, {-35, 0, 0})
                             .Both(rig);
    // Used three times: as the coil of the bolt, slightly swollen in the death throe, and at 0.3
    // strength in the stagger.
    const Pose invoking = Pose()
                              .Move(bones.Lantern, {0, 0.32, -0.25})
                              .Turn(bones.Lantern, {-16, 0, 0})
                              .Turn(bones.Chest, {-12, 0, 0})
                              .Bend(arm, {-45, 20, 45}, {-20, 40, 0})
                              .Both(rig);
    // Strike and After both start from copies of the focused pose and shift the lantern only along
    // z, from 0.22 forwards to 0.15 back. The recoil therefore leaves the height of the beam
    // alone.
    const Blow bolt{
        .Windup = 0.7,
        .Stance = stance,
        .Coil = invoking,
        .Strike = Pose(focused).Move(bones.Lantern, {0, 0, 0.22}),
        .After = Pose(focused).Move(bones.Lantern, {0, 0, -0.15}).Move(bones.Lens, {0, 0, -0.15}),
    };
    // The lens rolls once and the moons circle twice per cycle, all whole turns. The lantern
    // shakes only forwards and back, which again keeps the beam at its height.
    const auto strain = [bones, circling](float phase) {
        return (circling(phase * 2) + Tremble(bones.Chest, 2.5, phase, 6))
            .Turn(bones.Lens, {0, 0, 360 * phase})
            .Move(bones.Lantern, {0, 0, 0.025f * Wave(phase * 5)});
    };
    // Moons and tassel shrink to a twentieth because the lantern sinks by 0.62: the tassel's end
    // at 0.16 would otherwise drop below the ground. The stagger places just the left foreleg and
    // has no Both, so he lurches to one side.
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose(invoking).Scale(bones.Lantern, Vec3(1.12)),
        .Stagger = Pose(invoking * 0.3f).Turn(bones.Lantern, {10, 25, 18}).Place(bones.Fore.Left, {-0.45, 0, 0.3}),
        .Fallen = Pose()
                      .Move(bones.Lantern, {0, -0.62, 0})
                      .Squash(bones.Lantern, 0.85)
                      .Scale(bones.Tassel, Vec3(0.05))
                      .Scale(bones.Moons, Vec3(0.05))
                      .Turn(bones.Chest, {25, 0, 14})
                      .Bend(arm, {15, 35, -20}, {0, 35, 0})
                      .Place(bones.Fore.Right, {0.95, 0, 0.7})
                      .Place(bones.Hind.Right, {0.95, 0, -1.05})
                      .Both(rig),
        .LastBreath = Pose().Turn(bones.Head, {42, 0, 16}).Scale(bones.Lens, Vec3(0.75)),
    };
    // The moons keep circling in idle and run, and the channel circles them through its own
    // function. Attack and channel take the same first pose, which lets one lead into the other.
    return {
        Idling("idle", trunk, 3.2).Plus(stance).Plus(circling).Plus(scrying),
        Loop("run", wade.Seconds, run).Plus(stance).Plus(circling),
        AttackClipFrom(stance + focused, bolt),
        ChannelClip(stance + focused, strain),
        Reeling("stun", trunk)
            .Plus(stance)
            .Plus(Pose().Turn(bones.Chest, {14, 0, 0}).Bend(arm, {15, 30, -12}, {0, 30, 0}).Both(rig)),
        DeathClip(fall),
    };
}

} // namespace

// The rig comes first, since the stilts read their pivots from it. The model must stay alive
// through WriteEnemy because Animate's functions refer to its skeleton.
void BakeOthMarrek(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptOracle(model, bones);
    SculptLantern(model, bones);
    SculptStilts(model, bones);
    WriteEnemy(
        job,
        {.Name = "MiniBossOthMarrek", .Build = EnemyBuild::Boss, .Height = 2.45, .Radius = 1.25, .RunSpeed = Speed},
        model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
