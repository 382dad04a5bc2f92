// A silverfish of violet glass that lives in the cracks of the world: a wedge of a head, overlapping plates that shrink
// towards a raised tail, and three bright bristles. It is all arrowheads, so that it looks fast standing still.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Makes a six-legged crawler from repeated plates, each on the next bone of a raised tail, and
// gives it quick clips before passing all to WriteEnemy. Rig returns the bones in the order that
// the plates, the gait and the attack rely on. Shapes are written for the right side and mirrored,
// and poses that touch paired bones go through Both for the same reason.
constexpr Pigment Glass = Glossy(0x40208C).To(0x8444E4);
constexpr Pigment Edge = Glossy(0xC89CFF);
constexpr Pigment Chitin = Matte(0x32205C).To(0x8A54D8);
constexpr Pigment Night = Matte(0x1C1038);
constexpr Pigment Spark = Glowing(0xFF6AE0).To(0xFFE8FC);
constexpr Pigment Bristle = Glowing(0x6A2CC8, 0.4).To(0xFF8AE8);

constexpr float Speed = 6.95;

// Legs runs from front to back, and the attack reaches for the fore pair as Legs[0], so the order
// matters. Tail must hold at least three bones, because the last plate and the bristles sit on
// Tail[2].
struct Bones {
    Bone Body, Head;
    Pair<Bone> Fangs;
    std::vector<Bone> Tail, Feeler;
    std::vector<Pair<Limb>> Legs;
};

Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Body = rig.Add("Body", Skeleton::Root, {0, 0.38, 0.05});
    bones.Head = rig.Add("Head", bones.Body, {0, 0.42, 0.28});
    bones.Fangs = rig.AddPair("Fang", bones.Head, {0.12, 0.33, 0.56});
    bones.Tail =
        rig.AddChain("Tail", bones.Body, {{0, 0.42, -0.1}, {0, 0.46, -0.34}, {0, 0.58, -0.54}, {0, 0.95, -0.8}}, 0.3);
    bones.Feeler = rig.AddChains("Feeler", bones.Head, {{0.08, 0.56, 0.44}, {0.45, 0.9, 0.4}}, 0.6);
    bones.Legs = {rig.AddLegs("Fore", bones.Body, {0.16, 0.32, 0.22}, {0.42, 0.46, 0.36}, {0.52, 0.02, 0.46}),
                  rig.AddLegs("Middle", bones.Body, {0.18, 0.32, 0.06}, {0.5, 0.46, 0.04}, {0.63, 0.02, 0.02}),
                  rig.AddLegs("Hind", bones.Body, {0.16, 0.32, -0.08}, {0.44, 0.48, -0.26}, {0.54, 0.02, -0.42})};
    return bones;
}

void SculptHead(Sculpture& model, const Bones& bones) {
    const Shape eye = Plate({0, 0.5, 0.62}, {{0.04, -0.01}, {0.245, 0.115}, {0.235, -0.01}, {0.12, -0.06}}, 0.3);
    // The enlarged night eye goes on before the bright one, leaving a dark rim 0.022 wide around
    // the glow.
    model.Add("Head", Glass, bones.Head)
        .Detail(1.3)
        .Blend(0.05)
        .Add(Egg({0, 0.45, 0.43}, {0.29, 0.2, 0.27}))
        .AddBoth(Taper({0.14, 0.44, 0.4}, 0.1, {0.39, 0.55, 0.2}, 0.012))
        .Paint(Night, eye.Grown(0.022).Mirrored())
        .Paint(Spark, eye.Mirrored())
        .Paint(Spark, Block({0, 0.64, 0.42}, {0.045, 0.1, 0.045}).Turned({0, 45, 0}));
    model.AddPair("Fang", Edge, bones.Fangs.Right)
        .Ink(0.7)
        .Add(Thorn({0.12, 0.33, 0.55}, {0.24, 0.29, 0.76}, {0.05, 0.27, 0.85}, 0.052));
    model.AddPair("Feeler", Bristle, bones.Feeler[0])
        .Ink(0.6)
        .Detail(0.8)
        .Add(Thorn({0.08, 0.55, 0.44}, {0.2, 0.92, 0.66}, {0.47, 0.92, 0.36}, 0.036));
}

void SculptBody(Sculpture& model, const Bones& bones) {
    // One row of the plate table. Width sets the size of everything built on that plate, and Pitch
    // is in degrees, with positive values lifting the rear edge.
    struct Segment {
        Vec3 Centre;
        float Width;
        float Pitch;
        Bone On;
    };
    // From front to back the plates narrow from 0.3 to 0.135 and steepen from 10 to 50 degrees, so
    // the body tapers and curls up into the tail. Each sits on the bone at its place, which lets
    // the plates slide over one another as the tail bends.
    for (const auto& [centre, width, pitch, bone] :
         {Segment{{0, 0.44, 0.12}, 0.3, 10, bones.Body}, Segment{{0, 0.44, -0.13}, 0.255, 16, bones.Tail[0]},
          Segment{{0, 0.48, -0.35}, 0.195, 30, bones.Tail[1]}, Segment{{0, 0.59, -0.53}, 0.135, 50, bones.Tail[2]}}) {
        // Takes a shape modelled around the origin, tilts it there and then moves it into place.
        // Moving it first would swing it round the origin in a wide arc. Pitch and centre are
        // copied by name because some compilers refuse to capture structured bindings directly.
        const auto pitched = [&, pitch = pitch, centre = centre](const Shape& shape) {
            return shape.TurnedAbout({}, {pitch, 0, 0}).Moved(centre);
        };
        // The barb's tip is at 1.25 widths, and the edge paint covers 1.0 to 1.7 widths. On the
        // first plate that is x 0.3 to 0.51, so the barb's point at 0.375 is bright while the
        // plate itself keeps its glass.
        model.Add("Plate", Glass, bone)
            .Blend(0.04)
            .Add(pitched(Egg({}, {width, width * 0.68, 0.19})))
            .AddBoth(pitched(Taper({width * 0.6, 0, 0}, width * 0.36, {width * 1.25, 0.03, -0.22}, 0.01)))
            .Paint(Edge, pitched(Block({width * 1.35, 0, -0.2}, {width * 0.35, 0.2, 0.14})).Mirrored());
        // The shard starts at 0.45 of the width, below the plate's own top at 0.68, so its foot is
        // hidden. The tip rises to 1.3 widths: 0.39 on the first plate, about 0.18 on the last.
        model.Add("Shard", Glowing(0xD83CD0, 0.6).To(0xFFC4F4), bone)
            .Faceted(1)
            .Ink(0.7)
            .Add(pitched(Crystal({0, width * 0.45, 0.06}, {0, width * 1.3, -0.16}, width * 0.2, 4)));
    }
    model.Add("Bristles", Bristle, bones.Tail[2])
        .Ink(0.7)
        .Add(Thorn({0, 0.64, -0.58}, {0, 0.82, -0.8}, {0, 1.06, -0.8}, 0.052))
        .AddBoth(Thorn({0.03, 0.64, -0.58}, {0.14, 0.72, -0.84}, {0.34, 0.88, -0.9}, 0.046));
    for (const Pair<Limb>& legs : bones.Legs) {
        model.AddPair("Leg", Chitin).Detail(0.9).AddLimb(legs.Right, {0.04, 0.055, 0.014});
    }
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Body, bones.Head, 1.05};
    // Builds a mirrored fang pose, where a positive angle spreads the pair. It borrows the local
    // variables by reference, so it may be called while Animate runs but must not be stored in a
    // clip.
    const auto fangs = [&](float degrees) { return Pose().Turn(bones.Fangs.Right, {0, degrees, 0}).Both(rig); };
    // The fang pose is worked out once and held by value, then scaled by the wave at each phase,
    // so the fangs swing to both sides of their rest.
    const auto restless = [bones, open = fangs(14)](float phase) {
        return Pose().Ripple(bones.Tail, {0, 9, 4}, phase * 2) + open * Wave(phase * 4);
    };
    // Each cycle lasts 0.24 seconds and covers about 1.67 units. The run clip reads its length
    // from here.
    const Gait scuttle{.Speed = Speed, .Seconds = 0.24, .Contact = 0.3, .Lift = 0.12, .ToeDip = 0};
    const auto run = [bones, scuttle](float phase) {
        // The head's yaw cancels the body's, so the body wriggles while the face keeps pointing
        // ahead. The tail's ripple trails by 0.2 of a cycle, which makes the wriggle travel
        // backwards. The body's bob of 0.012 is less than its drop of 0.03, so it stays below its
        // rest height.
        return Stride(scuttle, Alternating(bones.Legs), phase)
            .Move(bones.Body, {0, 0.012f * Wave(phase * 2) - 0.03f, 0})
            .Turn(bones.Body, {0, 5 * Wave(phase), 0})
            .Turn(bones.Head, {0, -5 * Wave(phase), 0})
            .Turn(bones.Tail, {-6, 0, 0})
            .Ripple(bones.Tail, {0, 9, 0}, phase - 0.2f);
    };
    // The body draws back 0.16 and then shoots 0.24 forward, a lunge of 0.4, while each fang snaps
    // from 38 degrees open to 14 past its rest. Fang poses are added after Both because they are
    // already mirrored. The stretch of 1.22 is paid for by 0.9 in width and height, keeping the
    // bulk nearly the same.
    const Blow dash{
        .Windup = 0.34,
        .Coil = Pose()
                    .Move(bones.Body, {0, 0.04, -0.16})
                    .Turn(bones.Body, {-20, 0, 0})
                    .Turn(bones.Tail, {24, 0, 0})
                    .Place(bones.Legs[0].Right, {0, 0.5, 0})
                    .Both(rig) +
                fangs(38),
        .Strike = Pose()
                      .Move(bones.Body, {0, -0.06, 0.24})
                      .Turn(bones.Body, {6, 0, 0})
                      .Scale(bones.Body, {0.9, 0.9, 1.22})
                      .Turn(bones.Tail, {-16, 0, 0})
                      .Place(bones.Legs[0].Right, {-0.1, 0.1, 0.4})
                      .Both(rig) +
                  fangs(-14),
    };
    // The idle and the stun add fang poses of their own, and the run leaves the fangs at rest.
    return {
        Idling("idle", trunk, 1.6).Plus(restless),
        Loop("run", scuttle.Seconds, run),
        AttackClip(dash),
        SpellClip(dash),
        Reeling("stun", trunk)
            .Plus(Pose()
                      .Turn(bones.Head, {-14, 0, 0})
                      .Turn(bones.Tail, {-20, 0, 0})
                      .Turn(bones.Feeler, {20, 0, -45})
                      .Both(rig) +
                  fangs(25)),
    };
}

} // namespace

// Rig has to fill the model's skeleton first: the sculpting functions and Animate use its handles,
// and Both needs the finished rig.
void BakeVoidSkitterer(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    WriteEnemy(job, {.Name = "VoidSkitterer", .Height = 1.05, .Radius = 0.58, .RunSpeed = Speed}, model,
               Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
