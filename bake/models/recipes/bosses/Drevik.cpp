// Drevik, the miller's scarecrow, who stood so long in the wind that he learnt its manners: a duellist in a patched
// sky-blue coat, with a threshing flail in each glove and the mill's own sails turning on his back.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Coat = Matte(0x2C88C8).To(0x70D0F8);
constexpr Pigment Straw = Matte(0xD89428).To(0xFFE878);
constexpr Pigment Sacking = Matte(0xD0A468).To(0xF4D8A0);
constexpr Pigment Wood = Matte(0x54342C).To(0x8C5C3C);
constexpr Pigment Leather = Matte(0x38283C).To(0x604458);
constexpr Pigment Canvas = Matte(0xFFF8E4);
constexpr Pigment Poppy = Matte(0xD02838).To(0xFF5C44);
constexpr Pigment Iron = Glossy(0x8890B0).To(0xE8F0FF);
constexpr Pigment Wisp = Glowing(0x68FF90);

constexpr float Speed = 5.6;
// The Mast and Sails joints both sit here, and the axle and sails are built around it. Because the
// two joints coincide, the mast can tilt the wheel while Sails spins it about its own centre.
constexpr Vec3 Hub{0, 1, -0.72};

// Rig fills this by position, the biped first and then the members as declared. Hat, Mast, Sails
// and Skirt share a type, so reordering them here without reordering Rig would still compile and
// would move the wrong parts.
struct Bones : Biped {
    Bone Hat, Mast, Sails, Skirt;
    std::vector<Bone> Flail;
};

Bones Rig(Skeleton& rig) {
    const Biped body = AddBiped(rig, {.Hips = {0, 0.8, 0},
                                      .Chest = {0, 0.95, 0},
                                      .Head = {0, 1.34, 0.04},
                                      .Shoulder = {0.26, 1.24, 0},
                                      .Elbow = {0.58, 1.18, -0.04},
                                      .Wrist = {0.88, 1.2, 0.12},
                                      .Hip = {0.13, 0.78, 0},
                                      .Knee = {0.2, 0.45, 0.12},
                                      .Ankle = {0.2, 0.1, 0}});
    // The mast is made ahead of the braces below because Sails needs its handle as a parent. Flail
    // hangs from the right hand, and its start point is where the haft and the swingle meet.
    const Bone mast = rig.Add("Mast", body.Chest, Hub);
    return {body,
            rig.AddChain("Hat", body.Head, {{0, 1.7, 0}, {0, 2.05, -0.3}}, 0.2)[0],
            mast,
            rig.Add("Sails", mast, Hub),
            rig.AddChain("Skirt", body.Hips, {{0, 0.92, 0}, {0, 0.4, 0}}, 0.4)[0],
            rig.AddChains("Flail", body.Arms.Right.End, {{1.18, 1.38, 0.52}, {1.3, 0.5, 0.56}}, 0.7)};
}

void SculptHead(Sculpture& model, const Bones& bones) {
    // The stitches are offsets from this point. They zigzag evenly on both sides of x = 0, so the
    // grin is centred, with its lowest stitch in the middle.
    const Vec3 mouth{0, 1.43, 0.3};
    Piece& head = model.Add("Head", Sacking, bones.Head)
                      .Detail(1.6)
                      .Add(Egg({0, 1.54, 0.08}, {0.29, 0.25, 0.26}))
                      .Paint(Matte(0x1C1028), Scribble(mouth,
                                                       {{-0.19, 0.04},
                                                        {-0.12, -0.03},
                                                        {-0.06, 0.01},
                                                        {0, -0.05},
                                                        {0.06, 0.01},
                                                        {0.12, -0.03},
                                                        {0.19, 0.04}},
                                                       0.04, 0.3));
    PaintEyes(head, {{0.125, 1.57, 0.3}, 0.165, {-8, 24, 0}, Wisp});
    model.Add("Hair", Straw, bones.Head)
        .Ink(0.6)
        .AddBoth(Taper({0.22, 1.62, 0}, 0.08, {0.5, 1.48, 0.06}, 0.01))
        .AddBoth(Taper({0.2, 1.56, -0.04}, 0.08, {0.4, 1.34, -0.04}, 0.01));
    const Vec3 crown{0, 1.72, 0};
    // Brim, cone, notch and painted band are written for an upright hat and tipped together about
    // the crown, so they stay fitted to one another. The drooping point and the plume skip this
    // helper, so their coordinates are already those of the tilted hat and must be moved by hand
    // if the tilt changes.
    const auto cocked = [&](const Shape& shape) { return shape.TurnedAbout(crown, {-24, 0, 7}); };
    model.Add("Hat", Coat, bones.Hat)
        .Blend(0.04)
        .Add(cocked(Lathe(crown, {{0, 0.02}, {0.3, 0}, {0.6, 0.05}, {0.3, 0.02}, {0, 0.04}}, 0.022)))
        .Add(cocked(Drum(crown, 0.26, crown + Vec3(0, 0.28, 0), 0.15)))
        .Add(Thorn({-0.03, 1.93, -0.1}, {-0.08, 2.1, -0.24}, {-0.34, 1.98, -0.32}, 0.13))
        .Cut(cocked(Taper({0.33, 1.75, 0.28}, 0.01, {0.5, 1.76, 0.42}, 0.09)))
        .Paint(Poppy, cocked(Drum(crown + Vec3(0, 0.075, 0), 0.29, crown + Vec3(0, 0.16, 0), 0.29)));
    model.Add("Plume", Straw, bones.Hat).Ink(0.6).Add(Blade({0.2, 1.84, 0}, {0.62, 2.06, -0.22}, 0.08, {0, 1, 1}));
    model.Add("Scarf", Poppy, bones.Chest)
        .Add(Ring({0, 1.31, 0.04}, 0.18, 0.14))
        .Add(Blade({0.08, 1.28, 0.2}, {0.2, 0.95, 0.32}, 0.08, Axis::Forward));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    // The belt is only paint: a level band from 0.86 to 0.95 across the bottom of the coat.
    model.Add("Coat", Coat, bones.Chest)
        .Blend(0.06)
        .Add(Taper({0, 0.92, 0}, 0.15, {0, 1.14, 0}, 0.22))
        .AddBoth(Egg({0.26, 1.26, 0}, {0.17, 0.12, 0.16}))
        .Paint(Leather, Layer(0.86, 0.95));
    model.AddPair("Epaulette", Straw, bones.Chest)
        .Add(Taper({0.26, 1.33, 0}, 0.12, {0.72, 1.52, -0.04}, 0.01))
        .Add(Taper({0.26, 1.31, 0.06}, 0.11, {0.62, 1.38, 0.28}, 0.01))
        .Add(Taper({0.26, 1.31, -0.06}, 0.11, {0.66, 1.42, -0.3}, 0.01));
    const Vec3 waist{0, 0.88, 0};
    model.Add("Sheaf", Straw, bones.Skirt).Add(Taper({0, 0.82, 0.08}, 0.11, {0, 0.36, 0.62}, 0.012).Around(waist, 11));
    // The six yaws mirror each other, as 312 is 360 - 48. Neighbours are 52 or 54 degrees apart
    // except across the front, where the gap from 312 round to 48 is 96, so the coat hangs open
    // there.
    for (const float yaw : {48, 100, 154, 206, 260, 312}) {
        const Vec3 hem = Bearing(yaw, 0.84, 0.5);
        // Yaws below 180 get poppy patches and the rest canvas, three tails of each. A patch sits
        // 70% of the way down the tail, at a height of 0.88 - 0.7 * 0.38, or about 0.61.
        model.Add("CoatTail", Coat, bones.Skirt)
            .Add(Blade(waist + Bearing(yaw, 0.13), hem, 0.2, Axis::Up))
            .Paint(yaw < 180 ? Poppy : Canvas, Block(Lerp(waist, hem, 0.7f), {0.06, 0.2, 0.06}));
    }
    const Limb leg = bones.Legs.Right;
    model.AddPair("Leg", Wood).AddLimb(leg, {0.06, 0.055, 0.045});
    // The toe goes with the foot, but On hands the boot top to the shin, so it doesn't swing when
    // the ankle bends.
    model.AddPair("Boot", Leather, leg.End)
        .Blend(0.04)
        .Add(Thorn({0.2, 0.1, 0}, {0.22, 0.02, 0.26}, {0.24, 0.18, 0.4}, 0.1))
        .On(leg.Lower)
        .Add(Drum({0.2, 0.1, 0}, 0.07, {0.2, 0.32, 0.07}, 0.125));
}

void SculptArms(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Arms.Right;
    const Vec3 grip{0.94, 1.21, 0.17};
    // Read from the skeleton, so that the haft's end, the iron ball and the tether all meet at the
    // point the flail turns about. The two points of the club below are fixed numbers and won't
    // follow if Rig moves the flail.
    const Vec3 swivel = model.Rig()[bones.Flail[0]].Pivot;
    model.AddPair("Sleeve", Coat).AddLimb(arm, {0.11, 0.1, 0.135}).Paint(Canvas, Ball(grip, 0.2));
    model.AddPair("Cuff", Straw, arm.Lower)
        .Ink(0.5)
        .Add(Taper({0.6, 1.15, -0.04}, 0.06, {0.62, 0.88, -0.1}, 0.01))
        .Add(Taper({0.72, 1.15, 0.03}, 0.06, {0.78, 0.84, 0}, 0.01));
    model.AddPair("Glove", Leather, arm.End).Add(Egg(grip + Vec3(0.04, 0, 0.03), Vec3(0.135)));
    model.AddPair("Haft", Wood, arm.End).Add(Taper({0.86, 1.1, -0.02}, 0.035, swivel, 0.04));
    const Vec3 top{1.21, 1.16, 0.53};
    const Vec3 end{1.3, 0.55, 0.56};
    // A thin tether leads to a club that thickens from 0.08 to 0.17 at its far end. The glowing
    // band is a level slice that crosses the club roughly 61% to 72% of the way down, between the
    // two rings of studs.
    model.AddPair("Swingle", Wood, bones.Flail[0])
        .Add(Taper(swivel, 0.028, top, 0.028))
        .Add(Taper(top, 0.08, end, 0.17))
        .Paint(Wisp, Layer(0.72, 0.79));
    Piece& studs = model.AddPair("Studs", Iron, bones.Flail[0]).Ink(0.5).Add(Ball(swivel, 0.065));
    // Each ring has five spikes, 72 degrees apart. Using the position for the bearing too turns
    // the first ring by 33.6 degrees and the second by 73.6, so the spikes are staggered. Length
    // grows as well, from about 0.27 to 0.35, to clear the thicker wood.
    for (const float along : {0.42, 0.92}) {
        const Vec3 at = Lerp(top, end, along);
        studs.Add(Taper(at, 0.1, at + Bearing(along * 80, 0.2f + 0.16f * along), 0.01).Around(at, 5));
    }
}

void SculptSails(Sculpture& model, const Bones& bones) {
    // Sharing the axle between Chest and Mast lets it stretch from his back to the hub when the
    // stance lifts the mast away from its modelled place.
    model.Add("Axle", Wood).On({bones.Chest, bones.Mast}).Add(Taper({0, 1.1, -0.1}, 0.07, Hub, 0.055));
    model.Add("Hub", Poppy, bones.Sails).Add(Ball(Hub, 0.13));
    for (const float roll : {38, 128, 218, 308}) {
        // The sail is twisted 28 degrees while it still stands upright, about its own length, and
        // only then rolled into its quarter of the wheel. In the other order the twist would be
        // about the vertical and would differ from sail to sail.
        const auto set = [&](const Shape& shape) {
            return shape.TurnedAbout(Hub, {0, 28, 0}).TurnedAbout(Hub, {0, 0, roll});
        };
        model.Add("Spar", Wood, bones.Sails).Ink(0.6).Add(set(Taper(Hub, 0.04, Hub + Vec3(0, 1.22, 0), 0.028)));
        // The canvas stripe is a level band from 1.55 to 1.8 on the upright sail. It goes through
        // the same helper as the cloth, so it crosses every sail at the same distance from the
        // hub.
        model.Add("Sail", Coat, bones.Sails)
            .Add(set(Plate(
                Hub, {{0, 0.18}, {0.26, 0.24}, {0.58, 0.98}, {0.4, 0.94}, {0.34, 1.1}, {0.2, 1.02}, {0, 1.16}}, 0.04)))
            .Paint(Canvas, set(Layer(Hub.y + 0.55f, Hub.y + 0.8f)));
    }
}

/// The game shows only a quarter of a second of this: one full turn, with the flails flung out level.
Clip Whirling(const Skeleton& rig, const Bones& bones, const Pose& coil) {
    const auto turned = [&](float degrees) { return Pose().Turn(Skeleton::Root, {0, degrees, 0}); };
    // Added to the root turns below, this pose spreads the skirt wide and flat and raises the
    // hanging flails nearly level on both sides.
    const Pose flung = Pose()
                           .Move(Skeleton::Root, {0, 0.14, 0})
                           .Scale(bones.Skirt, {1.35, 0.6, 1.35})
                           .Bend(bones.Arms.Right, {0, 12, 0}, {0, 20, 0})
                           .Turn(bones.Flail, {0, 0, 78})
                           .Both(rig);
    // From 0.06 to 0.26 seconds he covers 290 degrees at a steady rate, hence the linear timing.
    // The last key repeats -360 instead of returning to 0, which faces the same way but would spin
    // him back as he settles.
    return Keyed("attack", {{0, coil},
                            {0.06, flung + turned(-70), Timing::Linear},
                            {0.26, flung + turned(-360), Timing::Linear},
                            {0.48, turned(-360), Timing::Decelerate}});
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Head, 2.05};
    const Limb arm = bones.Arms.Right;
    // The wheel is modelled low, with its hub at height 1 and z -0.72, and it is this pose that
    // lifts it by 0.42 and back by 0.32. A clip that lacks the stance would show the sails at
    // their modelled height.
    const Pose stance = Pose()
                            .Turn(bones.Head, {-18, 0, 0})
                            .Scale(bones.Head, Vec3(1.15))
                            .Turn(bones.Mast, {-38, 0, 0})
                            .Move(bones.Mast, {0, 0.42, -0.32});
    // One whole turn per clip, so a loop closes without a jump. The speed therefore depends on the
    // clip's length: 150 degrees a second in the 2.4 second idle, about 667 in the 0.54 second
    // run.
    const auto milling = [bones](float phase) { return Pose().Turn(bones.Sails, {0, 0, 360 * phase}); };
    const auto dangling = [bones](float phase) {
        return Pose().Turn(bones.Chest, {0, 0, 5 * Wave(phase)}).Turn(bones.Flail, {16 * Wave(phase * 2), 0, 0});
    };
    const Gait caper{.Speed = Speed, .Seconds = 0.54, .Contact = 0.27, .Lift = 0.3, .ToeDip = 40};
    // Hips and chest wind up by 35 + 40 degrees while the head turns back 60, so he still faces
    // within 15 degrees of forward. The arms are bent separately, not mirrored, since the coil is
    // lopsided. Strike and After are left out: the attack is keyed in Whirling, which borrows just
    // the Coil.
    const Blow whirl{
        .Windup = 0.5,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, {0, -0.2, 0})
                    .Turn(bones.Hips, {8, 35, 0})
                    .Turn(bones.Chest, {0, 40, 0})
                    .Turn(bones.Head, {0, -60, 0})
                    .Bend(arm, {0, 15, 35}, {0, 0, 25})
                    .Bend(bones.Arms.Left, {0, 45, 0}, {0, 45, 0}),
    };
    // The hat's height can be followed through the death: 0.4 here, half of that plus 0.5 in the
    // stagger, 0.7 when he has fallen, and the last breath's -0.78 then brings it 0.08 below its
    // usual place on the head. Alter one of these and the landing changes.
    const Pose gust = Pose()
                          .Move(Skeleton::Root, {0, 0.3, 0})
                          .Turn(bones.Chest, {-18, 0, 0})
                          .Move(bones.Hat, {0, 0.4, 0})
                          .Bend(arm, {0, 0, 45}, {0, 0, 20})
                          .Both(rig);
    // The wind goes out of him, and the hat comes down last on what is left.
    const Downfall fall{
        .Stance = stance,
        .Throe = gust,
        .Stagger = Pose(gust * 0.5f).Turn(Skeleton::Root, {0, 200, 0}).Move(bones.Hat, {0, 0.5, 0}),
        .Fallen = Pose()
                      .Turn(Skeleton::Root, {0, 360, 0})
                      .Move(bones.Hips, {0, -0.66, 0})
                      .Scale(bones.Skirt, {1.4, 0.3, 1.4})
                      .Move(bones.Chest, {0, -0.16, 0})
                      .Turn(bones.Mast, {-46, 0, 0})
                      .Move(bones.Mast, {0, -0.4, -0.5})
                      .Turn(bones.Head, {20, 0, 18})
                      .Move(bones.Hat, {0, 0.7, 0})
                      .Bend(arm, {0, 0, -22}, {0, 0, 10})
                      .Turn(bones.Flail, {0, 0, 78})
                      .Place(bones.Legs.Right, {0.25, 0.03, 0.55}, {-60, 20, 0})
                      .Both(rig),
        .LastBreath =
            Pose().Move(bones.Hat, {0, -0.78, 0.08}).Turn(bones.Hat, {30, 0, 0}).Turn(bones.Sails, {0, 0, 40}),
    };
    // The attack comes from Whirling, which knows nothing of the stance, so it is added here; the
    // spell gets it through whirl, and the death through fall. Stun and death leave out the
    // milling, so the sails stop turning freely.
    return {
        Idling("idle", trunk, 2.4).Plus(stance).Plus(milling).Plus(dangling),
        Running("run", bones, caper,
                {.Crouch = 0.07, .Bounce = 0.07, .Lean = 8, .Waddle = 7, .Twist = 22, .ArmSwing = Vec2(18)})
            .Plus(stance)
            .Plus(milling),
        Whirling(rig, bones, whirl.Coil).Plus(stance).Plus(milling),
        SpellClip(whirl).Plus(milling),
        Reeling("stun", trunk)
            .Plus(stance)
            .Plus(Pose()
                      .Turn(bones.Hat, {28, 0, 0})
                      .Bend(arm, {0, 0, -8}, {0, 0, -8})
                      .Turn(bones.Flail, {-20, 0, 55})
                      .Both(rig)),
        DeathClip(fall),
    };
}

} // namespace

// Rig must come first, as the shapes are tied to its bones and SculptArms reads the flail's pivot
// back from it. The 2.05 height is also written in Animate's trunk.
void BakeDrevik(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptArms(model, bones);
    SculptSails(model, bones);
    WriteEnemy(job,
               {.Name = "MiniBossDrevik", .Build = EnemyBuild::Boss, .Height = 2.05, .Radius = 1.05, .RunSpeed = Speed},
               model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
