// The kiln that the minions were fired in, up on four iron legs: a sandstone beehive with a furnace door for a mouth
// and a verdigris mortar on its back. The mortar's glowing bore faces the play camera and is its badge.

#include "bake/models/Enemy.h"

namespace Tarnwick::Bake {

namespace {

// Builds a four-legged enemy without the ready-made biped: Rig lays out a body, a mortar, a smoke
// bone and two pairs of legs, and the run is put together by hand from a stride and a body motion.
// The dome comes first among the kiln's pieces, as brows and bricks are seated on its surface. Rig
// has to run before the sculptors, because SculptLegs reads knees and ankles back from the
// skeleton.
constexpr Pigment Sandstone = Matte(0xD8B494).To(0xFCECCC);
constexpr Pigment Brick = Matte(0xB04A3A).To(0xD0684A);
constexpr Pigment Verdigris = Glossy(0x1E8078).To(0x48C8AC);
constexpr Pigment Bronze = Glossy(0xC8862E).To(0xF4BC54);
constexpr Pigment Iron = Glossy(0x3C3654).To(0x645C84);
constexpr Pigment Soot = Matte(0x351628);
constexpr Pigment Furnace = Glowing(0xFFDC50).To(0xFF5A1E);

constexpr float Speed = 2.75;
// Both the pivot of the mortar's bone and the origin of its shapes, so the barrel turns on its
// mount and does not slide off it.
constexpr Vec3 Trunnion{0, 1.2, -0.12};

struct Bones {
    Bone Body, Mortar, Smoke;
    Pair<Limb> Fore, Hind;
};

Bones Rig(Skeleton& rig) {
    const Bone body = rig.Add("Body", Skeleton::Root, {0, 0.55, 0});
    const Bone mortar = rig.Add("Mortar", body, Trunnion);
    rig.Loosen(mortar, {0, 1.9, 0.2}, 0.3);
    return {body, mortar, rig.AddChain("Smoke", body, {{0, 1.3, -0.92}, {0, 1.7, -1}}, 0.8)[0],
            rig.AddLegs("Fore", body, {0.48, 0.55, 0.32}, {0.84, 0.58, 0.5}, {0.86, 0.16, 0.55}),
            rig.AddLegs("Hind", body, {0.48, 0.55, -0.36}, {0.84, 0.58, -0.54}, {0.86, 0.16, -0.6})};
}

void SculptKiln(Sculpture& model, const Bones& bones) {
    const Vec3 face{0, 0.93, 0.6};
    // Kept by reference to ask for surface points later. It is still used after more pieces have
    // been added, so Sculpture has to keep earlier pieces in place.
    Piece& dome =
        model.Add("Dome", Sandstone, bones.Body)
            .Detail(1.2)
            .Add(Egg({0, 0.58, 0}, {0.68, 0.68, 0.76}).Within(Layer(0.34, 2)))
            .Paint(
                Soot,
                Plate(face, {{0.08, 0.04}, {0.4, 0.12}, {0.39, -0.04}, {0.28, -0.11}, {0.12, -0.08}}, 0.8).Mirrored())
            .Paint(Glowing(0xFFC838),
                   Plate(face, {{0.14, 0.01}, {0.35, 0.06}, {0.28, -0.065}, {0.17, -0.05}}, 0.8).Mirrored());
    model.AddPair("Brow", Brick, bones.Body)
        .Faceted()
        .Add(Block(dome.Snap({0.23, 1.06, 0.5}), {0.2, 0.045, 0.08}, 0.02).Turned({-25, 26, 14}));

    // Odd bricks stand proud of the wall, and say "masonry" for a few triangles each.
    int course = 0;
    for (const Vec2 place :
         {Vec2{66, 0.82}, Vec2{92, 0.98}, Vec2{104, 0.72}, Vec2{128, 0.9}, Vec2{150, 1.06}, Vec2{156, 0.7}}) {
        // The point starts at radius 0.7, close to the dome's 0.68, and Snap brings it to the
        // wall. Turning the brick to look along the surface normal points its thin side, 0.035,
        // outwards, so it lies flat at any height.
        const Vec3 seat = dome.Snap(Bearing(place.x, 0.7, place.y));
        const Vec3 lean = EulerAngles(LookRotation(dome.Normal(seat, 0.02)));
        // The counter rises before the test, so the third and sixth places, at bearings 104 and
        // 156, get the odd colour.
        model.AddPair("Brick", ++course % 3 == 0 ? Matte(0xC88858) : Brick, bones.Body)
            .Faceted()
            .Ink(0.5)
            .Detail(0.6)
            .Add(Block(seat, {0.125, 0.062, 0.035}).Turned(lean));
    }
    model.Add("Footing", Brick, bones.Body)
        .Detail(0.7)
        .Add(Drum({0, 0.3, 0}, 0.66, {0, 0.5, 0}, 0.73).Scaled({1, 1, 1.08}));

    const Shape arch = Egg({0, 0.48, 0.72}, {0.36, 0.33, 0.6}).Within(Block({0, 0.6, 0.72}, {0.5, 0.26, 0.16}));
    // The pigment given to Carve colours the hollow. The layer ends the cut at 0.42 and leaves a
    // flat sill, where the egg alone would go down to 0.31.
    model.Add("Door", Iron, bones.Body)
        .Add(arch)
        .Carve(Egg({0, 0.52, 0.88}, {0.27, 0.21, 0.1}).Within(Layer(0.42, 1)), Furnace);
    Piece& teeth = model.Add("Grate", Matte(0xF6E6C8), bones.Body).Ink(0.5);
    for (const float x : {-0.19f, -0.065f, 0.065f, 0.19f}) {
        teeth.Add(Taper({x, 0.39, 0.88}, 0.048, {x * 1.1f, std::abs(x) > 0.1f ? 0.62 : 0.53, 0.93}, 0.01));
    }

    model.Add("Flue", Iron, bones.Body)
        .Add(Tube({{{0, 0.75, -0.6}, 0.12}, {{0, 0.88, -0.88}, 0.1}, {{0, 1.15, -0.92}, 0.09}}))
        .Add(Drum({0, 1.15, -0.92}, 0.1, {0, 1.3, -0.92}, 0.17));
    // The flame starts where the smoke bone does, so scaling that bone makes it grow out of the
    // flue.
    model.Add("Flame", Furnace, bones.Smoke).Ink(0.5).Add(Flame({0, 1.3, -0.92}, 0.11, 0.36));
}

void SculptMortar(Sculpture& model, const Bones& bones) {
    const auto aimed = [](const Shape& shape) { return shape.TurnedAbout(Trunnion, {24, 0, 0}); };
    const auto up = [](float height) { return Trunnion + Vec3{0, height, 0}; };
    // Blend is set twice, for the shapes that follow each call: 0.06 melts barrel and base
    // together, and 0.01 keeps the edge of the bore crisp.
    model.Add("Barrel", Verdigris, bones.Mortar)
        .Blend(0.06)
        .Add(aimed(Egg(up(0.03), {0.35, 0.3, 0.35})))
        .Add(aimed(Drum(up(0.1), 0.25, up(0.52), 0.33)))
        .Blend(0.01)
        .Carve(aimed(Egg(up(0.56), {0.27, 0.17, 0.27})), Soot);
    model.Add("Shell", Glowing(0xFF4A1E).To(0xFFC838), bones.Mortar)
        .Ink(0)
        .Detail(0.7)
        .Add(aimed(Egg(up(0.41), {0.16, 0.11, 0.16})));
    model.Add("Muzzle", Glossy(0x2C9C8C).To(0x70E0C0), bones.Mortar).Add(aimed(Ring(up(0.51), 0.31, 0.13)));
    model.AddPair("Trunnion", Bronze, bones.Mortar)
        .Detail(0.8)
        .Add(Drum(up(0.03) + Vec3{0.3, 0, 0}, 0.14, up(0.03) + Vec3{0.45, 0, 0}, 0.1));
}

void SculptLegs(Sculpture& model, const Bones& bones) {
    for (const Limb& leg : {bones.Fore.Right, bones.Hind.Right}) {
        const Vec3 knee = model.Rig()[leg.Lower].Pivot;
        const Vec3 ankle = model.Rig()[leg.End].Pivot;
        // The foot reaches 0.16 below the ankle, which is the ankle's height in Rig, so it ends at
        // 0. If the ankle is raised, this number has to follow.
        model.AddPair("Leg", Iron)
            .Detail(0.7)
            .AddLimb(leg, {0.13, 0.1, 0.11})
            .Add(Drum(ankle - Vec3{0, 0.16, 0}, 0.21, ankle, 0.14));
        model.AddPair("Greave", Verdigris, leg.Lower)
            .Faceted(0.6)
            .Add(Stone(knee + Vec3{0.04, -0.05, 0}, {0.15, 0.21, 0.16}, 4).Turned({0, 0, 10}));
    }
}

std::vector<Clip> Animate(const Bones& bones) {
    const Trunk trunk{bones.Body, bones.Mortar, 1.85};
    // Makes a flame motion with the given number of puffs per loop, which must be whole or the
    // flame would jump at the restart. The inner function copies its captures, since cycles is
    // gone once puffing returns. Six puffs in 2.8 seconds come about 0.47 seconds apart.
    const auto puffing = [bones](float cycles) {
        return [=](float phase) { return Pose().Squash(bones.Smoke, 1 + 0.25f * Wave(phase * cycles)); };
    };
    const Gait trot{.Speed = Speed, .Seconds = 0.52, .Contact = 0.42, .Lift = 0.16, .ToeDip = 14};
    // The body bobs and pitches twice per cycle but yaws and rolls once. Yaw and roll are a
    // quarter of a cycle apart, so they do not peak together.
    const auto run = [bones, trot](float phase) {
        return Stride(trot, Alternating({bones.Fore, bones.Hind}), phase)
            .Move(bones.Body, {0, -0.03f * Wave(phase * 2 + 0.2f), 0})
            .Turn(bones.Body, {2 * Wave(phase * 2), 4 * Wave(phase), 4 * Wave(phase + 0.25f)});
    };
    // The mortar shortens to 0.72 in the coil and springs to 1.35 in the strike, then the recoil
    // throws the body back by 0.18. The flame shrinks to 0.4 beforehand and flares to 1.9
    // afterwards.
    const Blow lob{
        .Windup = 0.82,
        .Coil = Pose()
                    .Move(bones.Body, {0, -0.14, 0})
                    .Scale(bones.Body, {1.1, 0.94, 1.1})
                    .Turn(bones.Body, {-5, 0, 0})
                    .Turn(bones.Mortar, {-8, 0, 0})
                    .Squash(bones.Mortar, 0.72)
                    .Scale(bones.Smoke, Vec3(0.4)),
        .Strike = Pose().Move(bones.Body, {0, 0.1, 0.03}).Squash(bones.Body, 1.1).Squash(bones.Mortar, 1.35),
        .After = Pose()
                     .Move(bones.Body, {0, -0.16, -0.18})
                     .Turn(bones.Body, {-12, 0, 0})
                     .Move(bones.Mortar, {0, -0.12, -0.05})
                     .Scale(bones.Smoke, Vec3(1.9)),
    };
    // Only the spell adds a tremble. Its second argument grows with the phase from 0 to 4, so the
    // shaking builds up from nothing.
    return {
        Idling("idle", trunk, 2.8).Plus(puffing(6)),
        Loop("run", trot.Seconds, run).Plus(puffing(2)),
        AttackClip(lob),
        SpellClip(lob).Plus([bones](float phase) { return Tremble(bones.Mortar, 4 * phase, phase, 6); }),
        Reeling("stun", trunk).Plus(Pose().Turn(bones.Mortar, {18, 0, 0}).Scale(bones.Smoke, Vec3(0.4))),
    };
}

} // namespace

void BakeSiegeCannon(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptKiln(model, bones);
    SculptMortar(model, bones);
    SculptLegs(model, bones);
    WriteEnemy(job,
               {.Name = "SiegeCannon", .Build = EnemyBuild::Large, .Height = 1.85, .Radius = 0.95, .RunSpeed = Speed},
               model, Animate(bones));
}

} // namespace Tarnwick::Bake
