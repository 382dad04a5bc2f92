// A lean, storm-blue moor wolf that has lain so long in the winter heather that the heather took root: a rust-brown
// mane from ears to withers, and a sprig of it for a tail. Head low and shoulders high, it always looks about to
// spring.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Builds a low-slung four-legged beast as a skeleton, a set of sculpted pieces and five clips, and
// hands all three to WriteEnemy. Rig must run first, because the sculpting functions and Animate
// work through the bone handles it returns. Positions are written in one shared model space with y
// up and z forward, so a joint moved in Rig needs the matching shapes moved by hand. Paired parts
// are given for the right side, where x is positive, and mirrored.
constexpr Pigment Fur = Matte(0x5C7CB8).To(0xB4CCEC);
constexpr Pigment Stocking = Matte(0x88A4D4).To(0x2C3458);
constexpr Pigment Paw = Matte(0x2C3458);
constexpr Pigment Cream = Matte(0xFAF2E4);
constexpr Pigment Heather = Matte(0x7C2E1C).To(0xF0A040);
constexpr Pigment Night = Matte(0x221A38);
constexpr Pigment Amber = Glowing(0xFFD83C, 0.7);
constexpr Pigment Tongue = Matte(0xC03858);

// Used by both the gallop and WriteEnemy, so the stride and the stated run speed change together.
constexpr float Speed = 6.35;

struct Bones {
    Bone Chest, Loins, Head, Jaw, Mane;
    std::vector<Bone> Tail;
    Pair<Limb> Fore, Hind;
};

// A parent has to be added before its children, since its handle is passed to them. The mane keeps
// just the first bone of its chain, while the tail keeps the whole chain because SculptBody also
// needs Tail[1]. In the legs, the middle joint lies behind the foot in front (z 0.13 against 0.25)
// and ahead of it behind (-0.28 against -0.5), so the two pairs fold in opposite directions.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Chest = rig.Add("Chest", Skeleton::Root, {0, 0.55, 0.1});
    bones.Loins = rig.Add("Loins", bones.Chest, {0, 0.56, -0.12});
    bones.Head = rig.Add("Head", bones.Chest, {0, 0.66, 0.42});
    bones.Jaw = rig.Add("Jaw", bones.Head, {0, 0.6, 0.56});
    bones.Mane = rig.AddChain("Mane", bones.Chest, {{0, 0.62, 0.3}, {0, 0.98, -0.1}}, 0.25)[0];
    bones.Tail = rig.AddChain("Tail", bones.Loins, {{0, 0.58, -0.5}, {0, 0.56, -0.76}, {0, 0.72, -1.08}}, 0.6);
    bones.Fore = rig.AddLegs("Fore", bones.Chest, {0.15, 0.54, 0.24}, {0.18, 0.3, 0.13}, {0.17, 0.06, 0.25});
    bones.Hind = rig.AddLegs("Hind", bones.Loins, {0.11, 0.53, -0.42}, {0.17, 0.33, -0.28}, {0.16, 0.06, -0.5});
    return bones;
}

void SculptHead(Sculpture& model, const Bones& bones) {
    const Vec3 face{0, 0.74, 0.72};
    // Outlines the right eye alone, as offsets from the face point. It is kept as a shape because
    // SculptHead paints it twice, once enlarged.
    const Shape eye = Plate(face, {{0.05, 0.005}, {0.165, 0.065}, {0.16, -0.005}, {0.1, -0.03}}, 0.22);
    const Shape ear = Taper({0.125, 0.79, 0.53}, 0.1, {0.26, 1, 0.45}, 0.012);
    // A Tint colours the shapes added after it, so the order of calls decides which parts are fur,
    // muzzle or ear. The dark eye, grown by 0.017, is painted before the amber one; the other way
    // round it would cover the amber instead of leaving a thin rim.
    model.Add("Head", Fur, bones.Head)
        .Detail(1.4)
        .Blend(0.05)
        .Add(Egg({0, 0.71, 0.57}, {0.205, 0.16, 0.19}))
        .Tint(Matte(0xC8D0E6).To(0xFAF2E4))
        .Add(Taper({0, 0.67, 0.68}, 0.092, {0, 0.645, 0.92}, 0.058))
        .Blend(0.02)
        .AddBoth(Taper({0.12, 0.65, 0.6}, 0.09, {0.35, 0.6, 0.47}, 0.012))
        .Tint(Stocking)
        .AddBoth(ear.Flattened({0.3, 0.3, 1}, 0.55))
        .Paint(Night, eye.Grown(0.017).Mirrored())
        .Paint(Amber, eye.Mirrored())
        .Paint(Matte(0xC86A48), Taper({0.165, 0.86, 0.57}, 0.046, {0.235, 0.95, 0.5}, 0.018).Mirrored());
    model.AddPair("Brow", Paw, bones.Head)
        .Ink(0.4)
        .Add(Taper({0.045, 0.775, 0.742}, 0.02, {0.175, 0.825, 0.63}, 0.024));
    model.Add("Nose", Glossy(0x221A38), bones.Head)
        .Ink(0.5)
        .Detail(0.7)
        .Add(Egg({0, 0.68, 0.965}, {0.048, 0.036, 0.038}));
    // Hangs from its own bone so that the clips can open the mouth. The tongue is paint, not a
    // shape: its line runs above the jaw's, 0.65 against 0.585 at the back, so it colours the
    // upper side of the jaw.
    model.Add("Jaw", Cream, bones.Jaw)
        .Add(Taper({0, 0.585, 0.58}, 0.075, {0, 0.55, 0.86}, 0.032))
        .Paint(Tongue, Taper({0, 0.65, 0.6}, 0.065, {0, 0.585, 0.83}, 0.03));
    // Fixed to the head rather than the jaw, so the fangs stay with the muzzle when the mouth
    // opens.
    model.AddPair("Fang", Cream, bones.Head)
        .Ink(0.4)
        .Add(Taper({0.045, 0.625, 0.88}, 0.02, {0.052, 0.535, 0.895}, 0.005));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    // The cream tint covers just the chest tuft, and Fur has to be set again before the loins are
    // added. The last taper sits on the loins bone, which lets the back bend when the run turns
    // the loins against the chest.
    model.Add("Body", Fur, bones.Chest)
        .Blend(0.07)
        .Add(Egg({0, 0.53, 0.16}, {0.19, 0.22, 0.27}))
        .Add(Taper({0, 0.6, 0.25}, 0.15, {0, 0.68, 0.46}, 0.12))
        .Tint(Cream)
        .Add(Taper({0, 0.53, 0.36}, 0.12, {0, 0.3, 0.4}, 0.015))
        .Tint(Fur)
        .On(bones.Loins)
        .Add(Taper({0, 0.57, -0.1}, 0.115, {0, 0.55, -0.42}, 0.12));
    // The paw's centre is 0.045 high with a half-height of 0.05, so its sole ends a hair below y =
    // 0 and leaves no gap at the ground.
    model.AddPair("Foreleg", Stocking)
        .AddLimb(bones.Fore.Right, {0.095, 0.052, 0.045})
        .Tint(Paw)
        .Add(Egg({0.17, 0.045, 0.29}, {0.07, 0.05, 0.1}));
    model.AddPair("Hindleg", Stocking)
        .AddLimb(bones.Hind.Right, {0.12, 0.07, 0.036})
        .Tint(Paw)
        .Add(Egg({0.16, 0.045, -0.46}, {0.062, 0.048, 0.095}));

    // Puts root and tip side by side in the argument list and fixes the tip radius at 0.008, so
    // every lock ends in the same fine point.
    const auto lock = [](Vec3 root, Vec3 tip, float radius) { return Taper(root, radius, tip, 0.008); };
    // Each lock's tip lies further back than its root, which makes the mane sweep towards the
    // tail. The small blend keeps the locks apart instead of melting them into one lump. Locks on
    // the centre line use Add, and those off to the side use AddBoth.
    model.Add("Mane", Heather, bones.Mane)
        .Blend(0.008)
        .Add(lock({0, 0.79, 0.44}, {0, 1, 0.16}, 0.1))
        .Add(lock({0, 0.73, 0.24}, {0, 0.93, -0.12}, 0.115))
        .Add(lock({0, 0.67, 0.02}, {0, 0.82, -0.32}, 0.095))
        .Add(lock({0, 0.62, -0.2}, {0, 0.73, -0.48}, 0.07))
        .AddBoth(lock({0.1, 0.73, 0.38}, {0.31, 0.9, 0.04}, 0.11))
        .AddBoth(lock({0.13, 0.6, 0.38}, {0.42, 0.66, 0.08}, 0.11))
        .AddBoth(lock({0.1, 0.66, 0.16}, {0.28, 0.73, -0.2}, 0.1))
        .AddBoth(lock({0.1, 0.52, 0.38}, {0.29, 0.38, 0.24}, 0.085));
    // The heather ball colours the end of the tail. The tube's point at z -0.92 is about 0.21 from
    // the ball's centre, inside its 0.29 radius, while the point at z -0.72 is about 0.42 away and
    // stays fur.
    model.Add("Tail", Fur)
        .On(bones.Tail)
        .Add(Tube(
            {{{0, 0.58, -0.5}, 0.05}, {{0, 0.57, -0.72}, 0.105}, {{0, 0.66, -0.92}, 0.11}, {{0, 0.88, -1.08}, 0.01}}))
        .On(bones.Tail[1])
        .AddBoth(lock({0.02, 0.6, -0.82}, {0.17, 0.68, -1.08}, 0.08))
        .Paint(Heather, Ball({0, 0.76, -1.1}, 0.29));
}

// Builds small poses and phase functions first, then layers them into clips. The rig is needed for
// Both, which copies right-side limb poses to the left.
std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Chest, bones.Head, 0.98};
    const Pose stance = Pose().Turn(bones.Head, {-8, 0, 0});
    // The jaw angle swings by 5 around 6, so with a wave between -1 and 1 it stays from 1 to 11
    // degrees and never shuts past its rest. The phase is multiplied by whole numbers, which lets
    // the loop close without a jump.
    const auto panting = [bones](float phase) {
        return Pose().Turn(bones.Jaw, {6 + 5 * Wave(phase * 6), 0, 0}).Ripple(bones.Tail, {0, 16, 0}, phase * 2);
    };
    // At 6.35 a second, a cycle of 0.42 seconds covers about 2.67 units of ground. The run clip
    // takes its length from this gait, so the two cannot drift apart.
    const Gait gallop{.Speed = Speed, .Seconds = 0.42, .Contact = 0.21, .Lift = 0.17, .ToeDip = 55};
    const auto run = [bones, gallop](float phase) {
        // The back arches as the hind feet come through, and hollows as the fore feet reach.
        const float arch = Wave(phase + 0.45f);
        // The head hangs from the chest, so its turn of -6 undoes most of the chest's 7 and leaves
        // the gaze rocking by about one degree.
        const float rock = Wave(phase - 0.35f);
        return Stride(gallop, Galloping(bones.Fore, bones.Hind), phase)
            .Move(bones.Chest, {0, -0.055f - 0.03f * Wave(phase * 2 + 0.2f), 0})
            .Turn(bones.Chest, {7 * rock, 0, 0})
            .Turn(bones.Loins, {-11 * arch, 0, 0})
            .Move(bones.Loins, {0, 0, 0.04f * arch})
            .Turn(bones.Head, {-6 * rock, 0, 0})
            .Turn(bones.Jaw, {12, 0, 0});
    };
    // Both comes last so that it sees the right fore and hind legs already placed. The pose is
    // kept by name because the pounce uses it for the strike and again as the start of its
    // follow-through.
    const Pose flight = Pose()
                            .Move(Skeleton::Root, {0, 0.26, 0.2})
                            .Turn(Skeleton::Root, {-10, 0, 0})
                            .Turn(bones.Jaw, {38, 0, 0})
                            .Place(bones.Fore.Right, {0.04, 0.3, 0.38}, {-20, 0, 0})
                            .Place(bones.Hind.Right, {0, 0.16, -0.3}, {70, 0, 0})
                            .Both(rig);
    // The follow-through adds to a copy of the flight pose: the root goes from -10 to 10 degrees,
    // tipping nose-down to land, and the jaw from 38 to -2, a snap shut.
    const Blow pounce{
        .Windup = 0.4,
        .Stance = stance,
        .Coil = Pose()
                    .Move(bones.Chest, {0, -0.18, -0.14})
                    .Turn(bones.Chest, {12, 0, 0})
                    .Turn(bones.Head, {-8, 0, 0})
                    .Turn(bones.Jaw, {14, 0, 0})
                    .Scale(bones.Mane, Vec3(1.25))
                    .Turn(bones.Tail, {20, 0, 0}),
        .Strike = flight,
        .After = Pose(flight).Turn(Skeleton::Root, {20, 0, 0}).Turn(bones.Jaw, {-40, 0, 0}),
    };
    // One pounce serves both the attack and the spell clip, so a change to it alters both. The
    // stun leaves out the stance.
    return {
        Idling("idle", trunk, 2.4).Plus(stance).Plus(panting),
        Loop("run", gallop.Seconds, run).Plus(stance),
        AttackClip(pounce),
        SpellClip(pounce),
        Reeling("stun", trunk)
            .Plus(Pose()
                      .Turn(bones.Jaw, {22, 0, 0})
                      .Turn(bones.Tail, {-28, 0, 0})
                      .Place(bones.Fore.Right, {0.08, 0, 0})
                      .Both(rig)),
    };
}

} // namespace

// The bone handles belong to this model's skeleton, so rigging, sculpting and animating must all
// use the same model, in this order.
void BakeSkelvarWolf(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    WriteEnemy(job, {.Name = "SkelvarWolf", .Height = 0.98, .Radius = 0.65, .RunSpeed = Speed}, model,
               Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
