// A harvesting engine that nobody switched off: a brass boiler on a heron's backward knees, with one lamp for an eye,
// two smokestacks, a pincer to gather and a scythe to reap. The blade lies flat, so that its whole curve shows from
// above.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Assembles a two-legged machine whose arms carry different tools, then animates it and passes the
// result to WriteEnemy. Rig extends a standard biped with two moving fittings, the sculpting
// functions hang pieces on those bones, and Animate drives the same bones. Shared centre points
// keep the bones and the shapes around them lined up. Most limbs are mirrored from the right, but
// the tools are built one by one on their own sides.
constexpr Pigment Brass = Glossy(0xA86C2C).To(0xECB850);
constexpr Pigment Copper = Glossy(0x7C3C34).To(0xB45C3C);
constexpr Pigment Iron = Glossy(0x34344E).To(0x585C7C);
constexpr Pigment Steel = Glossy(0xA8B8D4);
constexpr Pigment Night = Matte(0x161830);
constexpr Pigment Lamp = Glowing(0x38DCFF).To(0xC8FFFF);

constexpr float Speed = 2.7;
constexpr Vec3 BoilerCentre{0, 1.5, 0};
// Serves as both the pivot of the key's bone and the centre of its shaft, so the key spins in
// place rather than swinging round in a circle.
constexpr Vec3 KeyHub{0, 1.5, -0.62};

// Extends Biped so that the whole set can be handed to Running. The base comes first in the braces
// Rig returns, then Key and Stacks in the order declared here.
struct Bones : Biped {
    Bone Key, Stacks;
};

// The head joint sits at the middle of the boiler, so turning the head slides the eye around the
// boiler's wall. The knee lies at z -0.3, behind both hip and ankle, which gives the backward
// bend.
Bones Rig(Skeleton& rig) {
    const Biped body = AddBiped(rig, {.Hips = {0, 0.95, 0},
                                      .Chest = {0, 1.1, 0},
                                      .Head = BoilerCentre,
                                      .Shoulder = {0.72, 1.6, 0},
                                      .Elbow = {1.02, 1.22, -0.12},
                                      .Wrist = {1.08, 1.06, 0.36},
                                      .Hip = {0.36, 0.95, 0.04},
                                      .Knee = {0.48, 0.6, -0.3},
                                      .Ankle = {0.48, 0.16, 0}});
    return {body, rig.Add("Key", body.Chest, KeyHub), rig.Add("Stacks", body.Chest, {0, 1.8, -0.3})};
}

void SculptBoiler(Sculpture& model, const Bones& bones) {
    // The copper block is far taller and deeper than the boiler but thin in x, so it paints a hoop
    // right round it, from x 0.305 to 0.415, and the mirror paints a second.
    Piece& boiler = model.Add("Boiler", Brass, bones.Chest)
                        .Add(Block(BoilerCentre, {0.6, 0.54, 0.58}, 0.46))
                        .Paint(Copper, Block(BoilerCentre + Vec3{0.36, 0, 0}, {0.055, 1, 1}).Mirrored());
    Piece& rivets = model.AddPair("Rivets", Steel, bones.Chest).Ink(0.3).Detail(0.5);
    // Pitch 0 is the top of the boiler, positive values run down the front and negative ones down
    // the back. The wide gap between -60 and 0 is where the smokestack's foot stands, at about
    // -46.
    for (const float pitch : {-100.0f, -60.0f, 0.0f, 35.0f, 70.0f}) {
        // At pitch 70 the offset is about (0, 0.17, 0.47), giving the point (0.39, 1.67, 0.47).
        // That is still inside the boiler, and Snap then brings it to the surface. The boiler's
        // shape must therefore be added before this loop.
        const Vec3 out = Euler(pitch, 0, 0) * Vec3{0, 0.5, 0};
        rivets.Add(Ball(boiler.Snap(BoilerCentre + out + Vec3{0.39, 0, 0}), 0.045));
    }

    const Vec3 eye{0, 1.72, 0.52};
    // Points about 21.8 degrees above level. The lamp, pupil and visor are turned by -22 to match,
    // so a new slope here needs a new angle in all three.
    const Vec3 gaze = Normalize(Vec3{0, 0.4, 1});
    model.Add("Housing", Iron, bones.Head).Add(Drum(eye - gaze * 0.12f, 0.31, eye + gaze * 0.1f, 0.27));
    // The lamp's face lies 0.17 along the gaze (0.08 plus its depth of 0.09). The pupil spans 0.04
    // to 0.28, so it cuts through that face and shows as an upright slit.
    model.Add("Lamp", Lamp, bones.Head)
        .Ink(0)
        .Add(Egg(eye + gaze * 0.08f, {0.21, 0.21, 0.09}).Turned({-22, 0, 0}))
        .Paint(Night, Egg(eye + gaze * 0.16f, {0.045, 0.13, 0.12}).Turned({-22, 0, 0}));
    model.Add("Visor", Copper, bones.Head)
        .Faceted(0.6)
        .Add(Plate(eye + gaze * 0.1f, {{0, 0.11}, {0.36, 0.24}, {0.33, 0.35}, {0, 0.27}, {-0.33, 0.35}, {-0.36, 0.24}},
                   0.2)
                 .Turned({-22, 0, 0}));

    // Turning the block by 45 degrees puts a corner in front as the prow. The scaling has to
    // follow the turn: it then shortens the corner's reach from about 0.42 to 0.32, where scaling
    // first would skew the wedge.
    Piece& plough = model.Add("Plough", Iron, bones.Chest)
                        .Faceted(0.6)
                        .Add(Block({0, 1.2, 0.42}, {0.3, 0.17, 0.3}, 0.03).Turned({0, 45, 0}).Scaled({1, 1, 0.75}));
    for (const float x : {0.08f, 0.24f}) {
        plough.Paint(Glowing(0xFFA030), Block({x, 1.2, 0.7}, {0.038, 0.105, 0.28}).Mirrored());
    }

    // Both drums of a stack end here, and the glow is centred close by. Its radius of 0.135 is
    // less than the mouth's 0.19, so an iron rim stays around it.
    const Vec3 top{0.36, 2.3, -0.44};
    model.AddPair("Stack", Iron, bones.Stacks)
        .Add(Drum({0.24, 1.75, -0.26}, 0.12, top, 0.1))
        .Add(Drum({0.33, 2.16, -0.395}, 0.1, top, 0.19))
        .Paint(Lamp, Ball(top + Vec3{0.01, 0.04, -0.01}, 0.135));
    // The shaft starts at z -0.52, inside the boiler, whose back is at -0.58, so no gap opens
    // between them.
    model.Add("Key", Steel, bones.Key)
        .Detail(0.8)
        .Add(Drum(KeyHub + Vec3{0, 0, 0.1}, 0.06, KeyHub - Vec3{0, 0, 0.3}, 0.06))
        .AddBoth(Ring(KeyHub + Vec3{0.19, 0, -0.32}, 0.14, 0.08));
    model.Add("Pelvis", Iron, bones.Hips).Detail(0.6).Add(Drum({-0.42, 0.95, 0.02}, 0.18, {0.42, 0.95, 0.02}, 0.18));
}

void SculptArms(Sculpture& model, const Bones& bones) {
    const Limb arm = bones.Arms.Right;
    // The ball is cut to a dome while still upright and tilted afterwards. The copper band is
    // turned about the ball's centre by the same 28 degrees, which keeps it along the tilted rim.
    model.AddPair("Pauldron", Brass, arm.Upper)
        .Add(Ball({0.78, 1.62, 0}, 0.31).Within(Layer(1.54, 3)).Turned({0, 0, -28}))
        .Paint(Copper, Block({0.78, 1.55, 0}, {0.5, 0.13, 0.5}).TurnedAbout({0.78, 1.62, 0}, {0, 0, -28}));
    model.AddPair("Bolt", Steel, arm.Upper)
        .Faceted()
        .Detail(0.6)
        .Add(Drum({0.9, 1.85, 0}, 0.11, {0.96, 1.96, 0}, 0.08));
    model.AddPair("Arm", Iron).Detail(0.6).AddLimb(arm, {0.11, 0.11, 0.08});
    model.AddPair("Cuff", Brass, arm.Lower).Detail(0.8).Add(Drum({1.035, 1.18, 0}, 0.14, {1.08, 1.06, 0.38}, 0.2));

    const Vec3 tang{1.08, 1.02, 0.4};
    // Drawn flat, then stretched and laid down by a 96 degree turn, so the outline's y becomes
    // reach ahead with a slight droop. The tip (-0.85, 1.14) stretches to about (-1.06, 1.25) and
    // lands near x 0.02, z 1.65, almost in front of the body's middle.
    const std::vector<Vec2> blade{{-0.1, 0},    {0.14, 0},     {0.3, 0.34},   {0.27, 0.68},  {0.06, 0.98},
                                  {-0.3, 1.16}, {-0.85, 1.14}, {-0.42, 0.96}, {-0.16, 0.76}, {-0.04, 0.5}};
    // Traces the inner side of the blade: its first point lies halfway along a straight side and
    // the other four repeat blade corners. Reshaping the blade means changing these too, and both
    // shapes need the same scaling and turn.
    const std::vector<Vec2> edge{{-0.07, 0.25}, {-0.04, 0.5}, {-0.16, 0.76}, {-0.42, 0.96}, {-0.85, 1.14}};
    model.Add("Scythe", Steel, arm.End)
        .Faceted(0.7)
        .Detail(1.3)
        .Add(Plate(tang, blade, 0.06).Scaled({1.25, 1.1, 1}).Turned({96, 0, 0}))
        .Paint(Lamp, Scribble(tang, edge, 0.15, 0.3).Scaled({1.25, 1.1, 1}).Turned({96, 0, 0}));

    const Vec3 palm{-1.08, 1.05, 0.4};
    Piece& pincer = model.Add("Pincer", Steel, bones.Arms.Left.End).Faceted(0.5);
    // Each claw starts at 0.4 of its offset, bows out to 1.5 and comes back to 0.4 further
    // forward. For the first, x runs 0.08, 0.3, 0.08 from the palm, so the three tips close on a
    // small gap.
    for (const Vec3 out : {Vec3{0.2, 0.12, 0}, Vec3{-0.2, 0.12, 0}, Vec3{0, -0.22, 0}}) {
        pincer.Add(Thorn(palm + out * 0.4f, palm + out * 1.5f + Vec3{0, -0.05, 0.25},
                         palm + out * 0.4f + Vec3{0, -0.1, 0.48}, 0.085));
    }
}

void SculptLegs(Sculpture& model, const Bones& bones) {
    const Limb leg = bones.Legs.Right;
    model.AddPair("Leg", Iron).Detail(0.6).AddLimb(leg, {0.12, 0.11, 0.085});
    model.AddPair("Thigh", Brass, leg.Upper)
        .Detail(0.8)
        .Add(Taper({0.46, 0.93, 0.04}, 0.2, {0.52, 0.66, -0.23}, 0.12).Flattened(Axis::Right, 0.7));
    Piece& foot = model.AddPair("Foot", Copper, leg.End).Faceted(0.5).Detail(0.8);
    // Two toes point forward and one straight back. The test on yaw picks out the back one and
    // gives it 0.26 of reach instead of 0.42.
    for (const float yaw : {-24.0f, 30.0f, 180.0f}) {
        foot.Add(Taper({0.48, 0.12, 0}, 0.13, Vec3{0.48, 0.04, 0} + Bearing(yaw, yaw > 90 ? 0.26 : 0.42), 0.04));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Hips, bones.Chest, 2.35};
    const Pose stance = Pose().Turn(bones.Chest, {-4, 0, 0}).Turn(bones.Arms.Right.Upper, {0, 14, 0});
    // Returns a phase function with its own copies of the bones and stroke count, so it stays
    // valid after this call ends. The key makes one full turn per loop and ends where it began;
    // strokes should be whole so that the stacks do too.
    const auto ticking = [bones](float strokes) {
        return [=](float phase) {
            return Pose().Turn(bones.Key, {0, 0, 360 * phase}).Squash(bones.Stacks, 1 + 0.06f * Wave(phase * strokes));
        };
    };
    // Deliberately one-sided, with no Both: the right arm swings and the right leg steps 0.4
    // ahead.
    const Pose swept = Pose()
                           .Move(bones.Hips, {-0.05, -0.16, 0.2})
                           .Turn(bones.Chest, {10, -48, 0})
                           .Bend(bones.Arms.Right, {-28, -8, 12}, {22, 0, 0})
                           .Place(bones.Legs.Right, {0, 0, 0.4});
    // The chest winds to 62 degrees, drawing the scythe arm back, then cuts across to -48, a sweep
    // of 110. The follow-through adds -42 to a copy of that pose and carries it on to -90. The
    // stacks are squeezed in the coil and stretch as the swing runs out.
    const Blow cleave{
        .Windup = 0.7,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Hips, {0.08, -0.1, -0.1})
                    .Turn(bones.Chest, {-6, 62, 6})
                    .Turn(bones.Key, {0, 0, -300})
                    .Bend(bones.Arms.Right, {-15, 40, 22}, {10, 0, 0}, {0, 20, -22})
                    .Bend(bones.Arms.Left, {-30, 0, 0}, {})
                    .Squash(bones.Stacks, 0.8),
        .Strike = swept,
        .After = Pose(swept)
                     .Turn(bones.Chest, {0, -42, 0})
                     .Turn(bones.Arms.Right.Upper, {0, -20, 0})
                     .Squash(bones.Stacks, 1.25),
    };
    // Gives 2.7 times 0.8, or 2.16 units of ground, to each cycle.
    const Gait stalk{.Speed = Speed, .Seconds = 0.8, .Contact = 0.46, .Lift = 0.28, .ToeDip = 30};
    return {
        Idling("idle", trunk, 3).Plus(stance).Plus(ticking(8)),
        Running("run", bones, stalk,
                {.Crouch = 0.05, .Bounce = 0.055, .Lean = 5, .Waddle = 5, .Twist = 7, .ArmSwing = {6, 18}})
            .Plus(stance)
            .Plus(ticking(2)),
        AttackClip(cleave),
        SpellClip(cleave),
        Reeling("stun", trunk)
            .Plus(Pose().Bend(bones.Arms.Right, {-6, 24, -4}, {0, 0, 0}).Squash(bones.Stacks, 0.8).Both(rig)),
    };
}

} // namespace

// The height of 2.35 is also typed into the trunk in Animate, so a change here does not reach the
// idle and stun clips.
void BakeSuperMinionMecha(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptBoiler(model, bones);
    SculptArms(model, bones);
    SculptLegs(model, bones);
    WriteEnemy(
        job,
        {.Name = "SuperMinionMecha", .Build = EnemyBuild::Large, .Height = 2.35, .Radius = 1.15, .RunSpeed = Speed},
        model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
