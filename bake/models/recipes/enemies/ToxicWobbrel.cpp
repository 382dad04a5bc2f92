// A bog snail whose shell has gone soft and filled with acid: a great glowing spiral that wobbles behind every move, on
// a plum-coloured body with sleepy stalk eyes and a trumpet for a mouth. It squeezes the spiral to spit.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Shapes a footless crawler whose large shell moves on its own bone, and sends the model and its
// clips to WriteEnemy. Rig supplies the bones, SculptBody and SculptShell hang pieces on them, and
// Animate squashes, scales and ripples them instead of planting legs. The shell's centre is shared
// by everything fixed to its surface, so those parts follow if it is moved.
constexpr Pigment Skin = Matte(0x743C80).To(0xA860A8);
constexpr Pigment Frill = Glossy(0xD884A8);
constexpr Pigment Bladder{.Root = Rgb(0x4CB030), .Tip = Rgb(0xC4F038), .Glow = 0.15, .Gloss = 1};
constexpr Pigment Acid = Glowing(0xC8FF3C).To(0xF4FF9A);
constexpr Pigment Horn = Matte(0x3C2858).To(0x6A4A88);
constexpr Pigment Eye = Glowing(0xFFF0A0, 0.3);
constexpr Pigment Night = Matte(0x201030);

// Goes to WriteEnemy alone. No gait reads it, so a new speed leaves the crawl clip at its fixed
// 0.62 seconds, which now covers about 1.95 units a cycle.
constexpr float Speed = 3.15;
constexpr Vec3 ShellCentre{0, 1.08, -0.3};

struct Bones {
    Bone Body, Neck, Head, Mouth, Shell;
    std::vector<Bone> Tail, Stalk;
};

// The shell's bone starts at y 0.4, well below the shell's centre at 1.08, so it tilts and
// squashes from its seat on the back rather than about its middle.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Body = rig.Add("Body", Skeleton::Root, {0, 0.05, 0});
    bones.Neck = rig.Add("Neck", bones.Body, {0, 0.3, 0.42});
    bones.Head = rig.Add("Head", bones.Neck, {0, 0.75, 0.62});
    bones.Mouth = rig.Add("Mouth", bones.Head, {0, 0.88, 0.88});
    bones.Shell = rig.AddChain("Shell", bones.Body, {{0, 0.4, -0.25}, {0, 1.8, -0.3}}, 0.7)[0];
    bones.Tail = rig.AddChain("Tail", bones.Body, {{0, 0.1, -0.3}, {0, 0.1, -0.8}, {0, 0.1, -1.3}});
    bones.Stalk = rig.AddChains("Stalk", bones.Head, {{0.14, 1.08, 0.66}, {0.26, 1.28, 0.68}, {0.34, 1.55, 0.76}}, 0.6);
    return bones;
}

void SculptBody(Sculpture& model, const Bones& bones) {
    // The body egg would reach down to y -0.16. Keep trims everything below 0.02 to a flat sole,
    // and has to follow the Adds so that the tail is trimmed as well. The wide blend melts the
    // parts together, and is narrowed before the cut.
    model.Add("Body", Skin, bones.Body)
        .Blend(0.16)
        .Add(Egg({0, 0.2, 0.08}, {0.44, 0.36, 0.62}))
        .On(bones.Tail)
        .Add(Tube({{{0, 0.18, -0.3}, 0.34}, {{0, 0.1, -0.85}, 0.2}, {{0, 0.2, -1.32}, 0.04}}))
        .On(bones.Neck)
        .Add(Taper({0, 0.32, 0.44}, 0.32, {0, 0.7, 0.6}, 0.24))
        .On(bones.Head)
        .Add(Egg({0, 0.92, 0.68}, {0.33, 0.25, 0.28}))
        .Blend(0.02)
        .Keep(Layer(0.02, 2))
        .Paint(Frill, Egg({0, 0.34, 0.82}, {0.17, 0.32, 0.2}))
        .Paint(Matte(0xB8E040), Union({Ball({0, 0.32, -0.88}, 0.1), Ball({0, 0.26, -1.1}, 0.065)}));

    Piece& frill = model.Add("Frill", Frill).Blend(0.08).Detail(0.75);
    // Pairs each lobe of the skirt with the bone beneath it, so the rear ones bend with the tail.
    // The first entry names its type and the others follow it. Lobes are at most 0.4 apart in z
    // and 0.23 long each way, so neighbours overlap in z and blend into one hem.
    for (const auto& [centre, bone] : {std::pair{Vec3{0.17, 0.06, 0.66}, bones.Body},
                                       {{0.38, 0.06, 0.34}, bones.Body},
                                       {{0.42, 0.06, -0.06}, bones.Body},
                                       {{0.33, 0.06, -0.46}, bones.Tail[0]},
                                       {{0.16, 0.06, -0.84}, bones.Tail[1]}}) {
        frill.On(bone).AddBoth(Egg(centre, {0.21, 0.075, 0.23}));
    }

    // The tube's end, the rolled rim and the hollow are all placed from this point, so the mouth
    // can be moved as one.
    const Vec3 lips{0, 0.96, 1.17};
    // Carve comes last, so it cuts through both tube and rim and colours the inside with acid. The
    // blend is reduced just before it to keep the edge of the hole crisp.
    model.Add("Trumpet", Glossy(0x9A54A0).To(0xE898B8), bones.Mouth)
        .Blend(0.06)
        .Add(Drum({0, 0.87, 0.86}, 0.13, lips, 0.11))
        .Add(Ring(lips, 0.15, 0.1).Turned({68, 0, 0}))
        .Blend(0.01)
        .Carve(Ball(lips + Vec3{0, 0.025, 0.06}, 0.115), Acid);
    model.Add("Drool", Acid, bones.Mouth)
        .Ink(0.5)
        .Detail(0.7)
        .Add(Taper({0.04, 0.88, 1.24}, 0.03, {0.04, 0.68, 1.24}, 0.05));

    const Vec3 eye{0.33, 1.48, 0.76};
    model.AddPair("Stalk", Skin)
        .On(bones.Stalk)
        .Add(Tube({{{0.13, 1.05, 0.66}, 0.08}, {{0.26, 1.24, 0.67}, 0.05}, {{0.32, 1.42, 0.73}, 0.055}}));
    model.AddPair("Eye", Eye, bones.Stalk[1])
        .Add(Ball(eye, 0.14))
        .Paint(Night, Egg(eye + Vec3{0, 0.05, 0.12}, {0.042, 0.08, 0.08}));
    // The lid's radius of 0.16 leaves it 0.02 proud of the eyeball. It is cut to a dome first and
    // then tipped back by 62 degrees, which uncovers the pupil; cutting after the turn would leave
    // a level edge.
    model.AddPair("Lid", Skin, bones.Stalk[1])
        .Ink(0.6)
        .Detail(0.8)
        .Add(Ball(eye, 0.16).Within(Layer(eye.y - 0.02f, 2)).Turned({-62, 0, 20}));
}

void SculptShell(Sculpture& model, const Bones& bones) {
    // The groove starts at the neck, goes over the top, and winds in to the middle of each side.
    std::vector<Vec2> groove;

    // Sixteen steps make a turn, so the 31 points wind through 1.875 turns while the radius
    // shrinks from 0.58 to about 0.07. A longer spiral must stop before 0.58 / 0.27, about 2.15
    // turns, where the radius would fall below zero. Without the cast, the division would drop the
    // fraction.
    for (int step = 0; step <= 30; ++step) {
        const float turns = static_cast<float>(step) / 16;
        groove.push_back(UnitFromRadians(turns * TwoPi - 0.7f) * (0.58f - 0.27f * turns));
    }
    const Vec3 side = ShellCentre + Vec3{0.62, 0, 0};
    // The turn of -90 makes the drawing's x point forward along the shell. The groove's first
    // point, about (0.44, -0.37), therefore lies low at the front, near y 0.71 and z 0.14.
    // Mirrored repeats the spiral on the other side.
    Piece& shell = model.Add("Shell", Bladder, bones.Shell)
                       .Detail(1.15)
                       .Add(Egg(ShellCentre, {0.6, 0.66, 0.7}))
                       .Paint(Matte(0x2C6C38), Scribble(side, groove, 0.085, 0.9).Turned({0, -90, 0}).Mirrored());

    Piece& blisters = model.Add("Blisters", Acid, bones.Shell).Ink(0.5).Detail(0.8);
    // The positions need only be near the shell, because Snap moves them onto it. The Lerp then
    // sinks each centre by 4 percent of the way inward, about 0.026 at the top, so the blisters
    // look grown in rather than resting on the skin.
    for (const Knot& blister :
         {Knot{{0.2, 1.62, 0.1}, 0.13}, Knot{{-0.24, 1.45, 0.25}, 0.1}, Knot{{-0.2, 1.72, -0.4}, 0.12},
          Knot{{0.22, 1.55, -0.78}, 0.11}, Knot{{-0.2, 1.2, -0.98}, 0.13}}) {
        blisters.Add(Ball(Lerp(shell.Snap(blister.Position), ShellCentre, 0.04f), blister.Radius));
    }

    Piece& crest = model.Add("Crest", Horn, bones.Shell).Faceted(0.5);
    // Repeats one thorn in steps of 30 degrees from just ahead of the top down to the back. Its
    // root is 0.62 from the centre, less than the shell's 0.66 height and 0.7 depth, so it stays
    // buried at every step.
    for (const float pitch : {32.0f, 2.0f, -28.0f, -58.0f, -88.0f}) {
        crest.Add(Thorn(ShellCentre + Vec3{0, 0.62, 0}, ShellCentre + Vec3{0, 0.8, 0},
                        ShellCentre + Vec3{0, 0.86, -0.14}, 0.1)
                      .TurnedAbout(ShellCentre, {pitch, 0, 0}));
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Neck, bones.Head, 1.2};
    // Whole multiples of the phase let the shell, stalks and tail all return to their starting
    // point when the idle loops.
    const auto bubbling = [bones](float phase) {
        return Pose()
            .Squash(bones.Shell, 1 + 0.035f * Wave(phase * 3))
            .Ripple(bones.Stalk, {5, 14, 6}, phase * 2)
            .Ripple(bones.Tail, {0, 6, 0}, phase);
    };
    // It has no feet to plant: it throws its front ahead and hauls the rest after.
    const auto surge = [bones](float phase) {
        // The body stretches first, the head follows 0.1 of a cycle later, the forward slide 0.15
        // and the shell a full quarter. These delays give the soft shell its drag. The head turns
        // against the neck, about -18 against 19 at the peak, so the face stays nearly level.
        const float reach = Wave(phase);
        // At full stretch the scales are 0.94, 0.96 and 1.12, which multiply to about 1.01, so the
        // body lengthens without seeming to gain bulk.
        return Pose()
            .Scale(bones.Body, {1 - 0.06f * reach, 1 - 0.04f * reach, 1 + 0.12f * reach})
            .Move(bones.Body, {0, 0, 0.07f * Wave(phase - 0.15f)})
            .Turn(bones.Neck, {8 + 11 * reach, 0, 0})
            .Turn(bones.Head, {-8 - 10 * Wave(phase - 0.1f), 0, 0})
            .Squash(bones.Shell, 1 + 0.08f * Wave(phase - 0.25f))
            .Ripple(bones.Tail, {0, 9, 0}, phase);
    };
    // The shell swells to 1.17 while the mouth shrinks to 0.6, then the shell is crushed to 0.74
    // of its height as the mouth flares. The neck's 30 and the head's -48 leave the face about 18
    // degrees above level. Just the coil needs Both, since it turns the stalks; the strike uses
    // bones on the centre line.
    const Blow spit{
        .Windup = 0.65,
        .Coil = Pose()
                    .Scale(bones.Shell, Vec3(1.17))
                    .Turn(bones.Shell, {-10, 0, 0})
                    .Turn(bones.Neck, {-20, 0, 0})
                    .Scale(bones.Head, {1.35, 1.15, 1.1})
                    .Scale(bones.Mouth, Vec3(0.6))
                    .Turn(bones.Stalk, {0, 0, -14})
                    .Both(rig),
        .Strike = Pose()
                      .Scale(bones.Shell, {0.92, 0.74, 0.92})
                      .Turn(bones.Neck, {30, 0, 0})
                      .Squash(bones.Neck, 1.2)
                      .Turn(bones.Head, {-48, 0, 0})
                      .Scale(bones.Mouth, {1.45, 1.45, 1.6}),
    };
    // The stun turns the right stalk outward by 38 degrees, and Both makes its twin droop the
    // other way.
    return {
        Idling("idle", trunk, 3).Plus(bubbling),
        Loop("run", 0.62, surge),
        AttackClip(spit),
        SpellClip(spit),
        Reeling("stun", trunk).Plus(Pose().Squash(bones.Shell, 0.85).Turn(bones.Stalk, {10, 0, -38}).Both(rig)),
    };
}

} // namespace

// Animate reads the skeleton that Rig filled, so Rig has to come before it; the sculpting
// functions need its handles too.
void BakeToxicWobbrel(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptBody(model, bones);
    SculptShell(model, bones);
    WriteEnemy(job,
               {.Name = "ToxicWobbrel", .Build = EnemyBuild::Large, .Height = 1.9, .Radius = 0.95, .RunSpeed = Speed},
               model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
