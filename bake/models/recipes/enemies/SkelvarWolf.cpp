// A lean, frost-grey moor wolf that has lain so long in the heather that the heather took root: a pink mane from ears
// to withers, and a sprig of it for a tail. Head low and shoulders high, it always looks about to spring.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Fur = Matte(0xA4B0C8).To(0xD4DCEA);
constexpr Pigment Stocking = Matte(0xB4BED4).To(0x484868);
constexpr Pigment Cream = Matte(0xFAF2E4);
constexpr Pigment Heather = Matte(0x8A3478).To(0xFF96C8);
constexpr Pigment Night = Matte(0x221A38);
constexpr Pigment Amber = Glowing(0xFFD83C, 0.7);
constexpr Pigment Tongue = Matte(0xC03858);

constexpr float Speed = 6.35;

struct Bones {
    Bone Chest, Loins, Head, Jaw, Mane;
    std::vector<Bone> Tail;
    Pair<Limb> Fore, Hind;
};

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
    const Shape eye = Egg({0.1, 0.755, 0.7}, {0.058, 0.027, 0.09}).Turned({0, 22, 26});
    const Shape ear = Taper({0.115, 0.8, 0.52}, 0.09, {0.22, 1.03, 0.42}, 0.012).Flattened({0.3, 0.3, 1}, 0.6);
    model.Add("Head", Fur, bones.Head)
        .Detail(1.35)
        .Blend(0.05)
        .Add(Egg({0, 0.71, 0.56}, {0.19, 0.15, 0.18}))
        .Tint(Matte(0xC8D0E2).To(0xFAF2E4))
        .Add(Taper({0, 0.68, 0.66}, 0.09, {0, 0.65, 0.92}, 0.052))
        .Blend(0.02)
        .AddBoth(Taper({0.12, 0.66, 0.56}, 0.085, {0.32, 0.62, 0.42}, 0.012))
        .Tint(Matte(0xB4BED4).To(0x484868))
        .AddBoth(ear)
        .Paint(Night, Union({eye.Grown(0.02).Mirrored(), Ball({0, 0.69, 0.97}, 0.058)}))
        .Paint(Amber, eye.Mirrored());
    model.Add("Jaw", Cream, bones.Jaw)
        .Add(Taper({0, 0.585, 0.58}, 0.075, {0, 0.55, 0.86}, 0.032))
        .Paint(Tongue, Taper({0, 0.65, 0.6}, 0.065, {0, 0.585, 0.83}, 0.03));
    model.AddPair("Fang", Cream, bones.Head)
        .Ink(0.4)
        .Add(Taper({0.045, 0.625, 0.88}, 0.02, {0.052, 0.535, 0.895}, 0.005));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    model.Add("Body", Fur, bones.Chest)
        .Blend(0.07)
        .Add(Egg({0, 0.53, 0.16}, {0.19, 0.22, 0.27}))
        .Add(Taper({0, 0.6, 0.25}, 0.15, {0, 0.68, 0.46}, 0.12))
        .Tint(Cream)
        .Add(Taper({0, 0.53, 0.36}, 0.12, {0, 0.3, 0.4}, 0.015))
        .Tint(Fur)
        .On(bones.Loins)
        .Add(Taper({0, 0.57, -0.1}, 0.115, {0, 0.55, -0.42}, 0.12));
    model.AddPair("Foreleg", Stocking)
        .AddLimb(bones.Fore.Right, {0.095, 0.052, 0.045})
        .Tint(Matte(0x484868))
        .Add(Egg({0.17, 0.045, 0.29}, {0.07, 0.05, 0.1}));
    model.AddPair("Hindleg", Stocking)
        .AddLimb(bones.Hind.Right, {0.12, 0.07, 0.036})
        .Tint(Matte(0x484868))
        .Add(Egg({0.16, 0.045, -0.46}, {0.062, 0.048, 0.095}));

    model.Add("Mane", Heather, bones.Mane)
        .Blend(0.01)
        .Add(Thorn({0, 0.76, 0.42}, {0, 0.98, 0.34}, {0, 1.02, 0.1}, 0.11))
        .Add(Thorn({0, 0.71, 0.2}, {0, 0.9, 0.08}, {0, 0.9, -0.14}, 0.11))
        .Add(Thorn({0, 0.66, 0}, {0, 0.78, -0.12}, {0, 0.76, -0.32}, 0.085))
        .AddBoth(Thorn({0.1, 0.72, 0.36}, {0.26, 0.86, 0.26}, {0.29, 0.88, 0.02}, 0.105))
        .AddBoth(Thorn({0.13, 0.6, 0.34}, {0.33, 0.63, 0.26}, {0.38, 0.63, 0.04}, 0.1))
        .AddBoth(Thorn({0.1, 0.66, 0.12}, {0.21, 0.72, 0}, {0.22, 0.7, -0.2}, 0.09));
    model.Add("Tail", Matte(0xB4BED4).To(0xE070B0))
        .On(bones.Tail)
        .Add(Tube(
            {{{0, 0.58, -0.5}, 0.045}, {{0, 0.56, -0.72}, 0.085}, {{0, 0.62, -0.92}, 0.085}, {{0, 0.78, -1.1}, 0.01}}))
        .On(bones.Tail[1])
        .Tint(Matte(0xD078B0).To(0xFF96C8))
        .AddBoth(Taper({0.02, 0.58, -0.82}, 0.065, {0.16, 0.63, -1.04}, 0.01));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Chest, bones.Head, 0.98};
    const Pose stance = Pose().Turn(bones.Head, {-8, 0, 0});
    const auto panting = [bones](float phase) {
        return Pose().Turn(bones.Jaw, {6 + 5 * Wave(phase * 6), 0, 0}).Ripple(bones.Tail, {0, 16, 0}, phase * 2);
    };
    const Gait gallop{.Speed = Speed, .Seconds = 0.42, .Contact = 0.21, .Lift = 0.17, .ToeDip = 55};
    const auto run = [bones, gallop](float phase) {
        // The back arches as the hind feet come through, and hollows as the fore feet reach.
        const float arch = Wave(phase + 0.45f);
        const float rock = Wave(phase - 0.35f);
        return Stride(gallop, Galloping(bones.Fore, bones.Hind), phase)
            .Move(bones.Chest, {0, -0.055f - 0.03f * Wave(phase * 2 + 0.2f), 0})
            .Turn(bones.Chest, {7 * rock, 0, 0})
            .Turn(bones.Loins, {-11 * arch, 0, 0})
            .Move(bones.Loins, {0, 0, 0.04f * arch})
            .Turn(bones.Head, {-6 * rock, 0, 0})
            .Turn(bones.Jaw, {12, 0, 0});
    };
    const Pose flight = Pose()
                            .Move(Skeleton::Root, {0, 0.26, 0.2})
                            .Turn(Skeleton::Root, {-10, 0, 0})
                            .Turn(bones.Jaw, {38, 0, 0})
                            .Place(bones.Fore.Right, {0.04, 0.3, 0.38}, {-20, 0, 0})
                            .Place(bones.Hind.Right, {0, 0.16, -0.3}, {70, 0, 0})
                            .Both(rig);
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

void BakeSkelvarWolf(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    WriteEnemy(job, {.Name = "SkelvarWolf", .Height = 0.98, .Radius = 0.65, .RunSpeed = Speed}, model,
               Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
