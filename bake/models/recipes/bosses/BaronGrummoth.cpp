// Baron Grummoth, a pitcher plant that ate a nobleman and kept the title, the crown and the monocle. The lid is his
// head and the pitcher his paunch; between them is all mouth. He never walks: his roots do the reaching.

#include "bake/models/Boss.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Plum = Matte(0x481C68).To(0xA040B0);
// Also colours the thorns and the ribs of the cape, so a change here shows well beyond the paunch.
constexpr Pigment Waistcoat = Matte(0xD8E070).To(0xFFFCC8);
constexpr Pigment Lip = Glossy(0xB01848).To(0xF84870);
constexpr Pigment Leaf = Matte(0x143C48).To(0x30A078);
constexpr Pigment Root = Matte(0x302048).To(0xB048B8);
constexpr Pigment Linen = Matte(0xC8B8D8).To(0xFFFAF0);
constexpr Pigment Gold = Glossy(0xD08820).To(0xFFE468);
constexpr Pigment Acid = Glowing(0x48C018, 0.7).To(0xB0F030);

// The throat, the lip and the pool of acid are placed from this, but the dribble, bubbles, tusks
// and the lid's underside have heights of their own near it. Move them too if it changes.
constexpr float RimHeight = 3.25;

// The vectors hold one side of each pair, the one at positive x. The other side is reached through
// AddPair when sculpting, and through Flipped or Both when posing.
struct Bones {
    Bone Paunch, Throat, Lid, Crown;
    std::vector<Bone> Arm, Moustache, FrontRoot, BackRoot;
};

Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Paunch = rig.Add("Paunch", Skeleton::Root, {0, 0.3, 0});
    bones.Throat = rig.Add("Throat", bones.Paunch, {0, 2.1, 0});
    // The pivot is at the back of the mouth, so the lid works as a hinge: a negative turn about x
    // lifts its front and opens the mouth, a positive one shuts it.
    bones.Lid = rig.Add("Lid", bones.Throat, {0, 3.4, -0.95});
    bones.Crown = rig.AddChain("Crown", bones.Lid, {{0, 4.3, -0.2}, {0, 5.2, -0.3}}, 0.2)[0];
    bones.Moustache = rig.AddChains("Moustache", bones.Lid, {{0.15, 3.7, 1.4}, {1.6, 3.9, 1.2}}, 0.3);
    // Arms and roots grow from the skeleton's root and not from the paunch, so they keep their
    // shape and place when the paunch is squashed or turned.
    bones.Arm =
        rig.AddChains("Arm", Skeleton::Root,
                      {{1.5, 0.2, 0.4}, {2.3, 0.8, 0.5}, {2.7, 1.7, 0.45}, {2.6, 2.6, 0.5}, {2.8, 3.4, 1.1}}, 0.15);
    bones.FrontRoot =
        rig.AddChains("FrontRoot", Skeleton::Root, {{0.6, 0.2, 1}, {1.1, 0.3, 1.9}, {1, 0.25, 2.6}, {1.4, 0.8, 3}});
    bones.BackRoot = rig.AddChains("BackRoot", Skeleton::Root,
                                   {{0.9, 0.2, -0.9}, {1.7, 0.5, -1.5}, {2.1, 1.2, -1.9}, {1.9, 2.1, -2.2}});
    return bones;
}

void SculptHead(Sculpture& model, const Bones& bones) {
    // The egg spans heights from 2.72 to 4.48, and keeping only what is above 3.45 leaves a flat
    // underside, the roof of the mouth. The dark paint reaches 3.48, so it covers the cut and a
    // thin edge above it.
    Piece& lid = model.Add("Lid", Plum, bones.Lid)
                     .Detail(1.5)
                     .Blend(0.12)
                     .Add(Egg({0, 3.6, 0.1}, {1.28, 0.88, 1.3}))
                     .Add(Egg({0, 3.86, 1.3}, {0.22, 0.2, 0.24}))
                     .Keep(Layer(3.45, 5))
                     .Paint(Matte(0x581038), Layer(3, 3.48));
    for (const Knot& freckle :
         {Knot{{1.05, 4.05, -0.1}, 0.2}, Knot{{0.85, 3.95, -0.7}, 0.25}, Knot{{0.3, 3.95, -1.05}, 0.18}}) {
        // Snapping moves the spot onto the lid's surface, so the positions above need only be
        // close to it. The lid's shape must be finished first.
        lid.Paint(Matte(0xE078E0), Ball(lid.Snap(freckle.Position), freckle.Radius).Mirrored());
    }
    PaintEyes(lid, {{0.52, 4.08, 1}, 0.52, {-38, 24, 0}, Glowing(0xE0FF50)});
    model.AddPair("Brow", Linen, bones.Lid).Add(Thorn({0.2, 4.26, 0.92}, {0.65, 4.46, 0.75}, {1.2, 4.55, 0.45}, 0.12));
    // Starts from the same point as the eyes painted above, so the two must be changed together.
    // The offset brings the ring out in front of the eye, and only on this side.
    const Vec3 eye = lid.Snap({0.52, 4.08, 1}) + Vec3(0.03, 0.06, 0.07);
    model.Add("Monocle", Gold, bones.Lid)
        .Ink(0.5)
        .Add(Ring(eye, 0.37, 0.09).Turned({46, 26, 0}))
        .Add(Tube({{eye + Vec3(0.33, 0, -0.16), 0.035}, {{1.22, 3.75, 0.7}, 0.035}, {{1.32, 3.6, 0.2}, 0.035}}));
    model.AddPair("Moustache", Linen, bones.Moustache[0])
        .Add(Tube({{{0.14, 3.68, 1.42}, 0.13},
                   {{0.6, 3.58, 1.42}, 0.2},
                   {{1.2, 3.58, 1.25}, 0.13},
                   {{1.62, 3.85, 1.15}, 0.08},
                   {{1.45, 4.1, 1.15}, 0.025}}));
    Piece& fangs = model.Add("Fangs", Glowing(0xFFFAF0, 0.35), bones.Lid).Ink(0.5);
    // Four fangs a side make eight. Their roots, at 3.5, sit just above the lid's cut at 3.45, so
    // no gap shows between them.
    for (const float yaw : {12, 38, 66, 94}) {
        fangs.AddBoth(Taper(Bearing(yaw, 1.14, 3.5), 0.12, Bearing(yaw, 1.12, 3.1), 0.015));
    }

    // The centre of the band, points, cap and jewels. Points and jewels are both repeated seven
    // times about it, and a point ends at 0.78 up and 0.84 out where its jewel sits at 0.8 and
    // 0.85, so their counts and places must change together.
    const Vec3 brow{0, 4.32, -0.2};
    model.Add("Crown", Gold, bones.Crown)
        .Add(Lathe(brow, {{0.56, 0}, {0.66, 0}, {0.72, 0.34}, {0.64, 0.34}}, 0.03))
        .Add(Blade(brow + Vec3(0, 0.1, 0.63), brow + Vec3(0, 0.78, 0.84), 0.19, Axis::Forward).Around(brow, 7));
    model.Add("Cap", Lip, bones.Crown).Add(Egg(brow + Vec3(0, 0.2, 0), {0.6, 0.38, 0.6}));
    model.Add("Jewels", Acid, bones.Crown)
        .Ink(0.5)
        .Detail(0.6)
        .Add(Ball(brow + Vec3(0, 0.8, 0.85), 0.1).Around(brow, 7));
}

void SculptPitcher(Sculpture& model, const Bones& bones) {
    const Vec3 axis{0, 0, 0};
    // Drawn once down the front, then turned about the upright axis for each stripe. The turns
    // begin at 58 degrees to leave the waistcoat bare, and mirroring makes eight stripes of four.
    const Shape vein =
        Tube({{{0, 2.2, 1.12}, 0.06}, {{0, 1.7, 1.47}, 0.12}, {{0, 1.1, 1.52}, 0.12}, {{0, 0.5, 1.2}, 0.07}});
    // The egg is added while the piece is on the paunch and the neck after it moves to the throat,
    // so the order of these calls decides which bone carries which part. The wide blend hides the
    // join.
    Piece& pitcher = model.Add("Pitcher", Plum, bones.Paunch)
                         .Blend(0.35)
                         .Add(Egg({0, 1.3, 0}, {1.55, 1.3, 1.55}))
                         .On(bones.Throat)
                         .Add(Drum({0, 2.1, 0}, 0.85, {0, RimHeight - 0.05f, 0.1}, 1.15))
                         .Paint(Waistcoat, Egg({0, 1.25, 1.4}, {0.85, 1.05, 0.8}));
    for (const float yaw : {58, 92, 128, 163}) {
        pitcher.Paint(Glowing(0xE060F0, 0.5), vein.TurnedAbout(axis, {0, yaw, 0}).Mirrored());
    }
    Piece& buttons = model.Add("Buttons", Gold, bones.Paunch).Ink(0.5);
    for (const float y : {0.85, 1.3, 1.75}) {
        // The search starts at 1.6, just in front of the belly's 1.55, so that each button lands
        // on its front.
        buttons.Add(Ball(pitcher.Snap({0, y, 1.6}), 0.13));
    }
    const Vec3 rim{0, RimHeight, 0.15};
    model.Add("Lip", Lip, bones.Throat)
        .Blend(0.06)
        .Add(Ring(rim - Vec3(0, 0.06, 0), 1.2, 0.3))
        .Add(Egg(rim + Vec3(0, -0.06, 1.24), {0.13, 0.21, 0.27}).Around(rim, 22));
    // The tube is a dribble that crosses the lip, thins to 0.06 and swells to 0.12 in a hanging
    // drop. The smaller, darker paint must come after the larger or it would be covered, and the
    // pool would lose its look of depth.
    model.Add("Acid", Acid, bones.Throat)
        .Ink(0)
        .Blend(0.08)
        .Add(Egg(rim, {1.05, 0.1, 1.05}))
        .Add(Tube({{{-0.35, 3.3, 1.1}, 0.12},
                   {{-0.42, 3.32, 1.55}, 0.11},
                   {{-0.44, 3, 1.68}, 0.06},
                   {{-0.44, 2.72, 1.7}, 0.12}}))
        .Paint(Glowing(0x2C8C28, 0.4), Ball(rim, 0.72))
        .Paint(Matte(0x143C28), Ball(rim, 0.42));
    model.Add("Bubbles", Glowing(0xE0FF80, 0.6), bones.Throat)
        .Ink(0.5)
        .Detail(0.7)
        .Add(Ball({0.5, 3.33, 0.7}, 0.18))
        .Add(Ball({0.14, 3.33, 0.95}, 0.11))
        .Add(Ball({-0.62, 3.33, 0.4}, 0.15));
    model.AddPair("Tusk", Linen, bones.Throat).Add(Thorn({0.95, 3.25, 0.9}, {1.3, 3.4, 1}, {1.35, 3.75, 0.8}, 0.14));
    const Vec3 collar{0, 2.42, 0};
    // Each fold is 0.39 wide at the hem, where 22 of them stand 0.46 apart, so they show
    // separately there. At the neck they are 0.29 wide and 0.26 apart, and run together.
    model.Add("Ruff", Linen, bones.Throat)
        .Add(Taper(collar + Vec3(0, 0, 0.9), 0.17, collar + Vec3(0, -0.02, 1.62), 0.23)
                 .Scaled({0.85, 1, 1})
                 .Around(collar, 22));
    // A cape of leaves stands up behind the head.
    for (const float spread : {-62, -31, 0, 31, 62}) {
        const Vec3 root{0, 2.4, -1};
        // The inner turn fans the leaf out sideways and the outer one then leans the whole fan
        // back. With no spread, the tip ends near (0, 4.44, -2.27).
        const Vec3 tip = root + Euler(-32, 0, 0) * (Euler(0, 0, spread) * Vec3(0, 2.4f, 0));
        model.Add("Cape", Leaf, bones.Throat)
            .Add(Blade(root, tip, 0.5, Axis::Forward))
            .Paint(
                Waistcoat,
                Taper(root, 0.25, Lerp(root, tip, 0.9f), 0.14).Flattened(glm::cross(tip - root, Axis::Forward), 0.3));
    }
}

// Lays a tapering tube through the pivots of a chain, on both sides of the body, and sets thorns
// at its joints. The tip is passed in because a bone gives only the place where it starts.
void AddRoot(Sculpture& model, const std::vector<Bone>& chain, Vec3 tip, float radius) {
    const auto links = static_cast<float>(chain.size());
    std::vector<Knot> knots;
    knots.reserve(chain.size() + 1);
    for (const Bone bone : chain) {
        // The count of knots so far serves as the index. For four links and a radius of 0.52 the
        // girths are 0.52, 0.43, 0.34 and 0.25, before the tip closes at 0.05.
        knots.push_back({model.Rig()[bone].Pivot, radius * (1.0f - 0.7f * static_cast<float>(knots.size()) / links)});
    }
    knots.push_back({tip, 0.05});
    model.AddPair("Root", Root).On(chain).Add(Tube(knots));
    // Starts at 1 because the direction is taken from the knots on either side. The last link has
    // a next knot too, since the tip was added, and the base stays without thorns.
    for (std::size_t link = 1; link < chain.size(); ++link) {
        const auto& [at, girth] = knots[link];
        const Vec3 along = glm::normalize(knots[link + 1].Position - knots[link - 1].Position);
        // Square to both the root and the line from the model's origin. A root must not run
        // straight out along that line, or there would be no such direction to normalise.
        const Vec3 side = glm::normalize(glm::cross(along, at));
        Piece& thorns = model.AddPair("Thorns", Waistcoat).On({chain[link]}).Ink(0.6).Detail(0.6);
        // The third direction is the one facing away from the model's origin; the side towards it
        // is left bare.
        for (const Vec3 out : {side, -side, glm::cross(side, along)}) {
            // The thorn starts at 0.7 of the girth, inside the root, so its base is hidden. It
            // stands 0.3 clear of the surface and leans towards the tip.
            thorns.Add(Taper(at + out * girth * 0.7f, 0.12, at + out * (girth + 0.3f) + along * 0.15f, 0.015));
        }
    }
}

void SculptRoots(Sculpture& model, const Bones& bones) {
    // These tips repeat the last points of the chains in Rig, and must follow them if they move.
    AddRoot(model, bones.Arm, {2.8, 3.4, 1.1}, 0.52);
    AddRoot(model, bones.FrontRoot, {1.4, 0.8, 3}, 0.32);
    AddRoot(model, bones.BackRoot, {1.9, 2.1, -2.2}, 0.38);
    model.Add("Rosette", Leaf).Add(Blade({0, 0.2, 0.9}, {0, 0.3, 2.65}, 0.52, Axis::Up).Around({0, 0, 0}, 9));
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    const Trunk trunk{bones.Paunch, bones.Throat, 4};
    const Pose stance = Pose().Turn(bones.Throat, {7, 0, 0}).Turn(bones.Lid, {-24, 0, 0});
    // Holds the skeleton by reference, so the skeleton must outlast any clip that still calls
    // this.
    const auto writhing = [&rig, bones](float phase) {
        // Writes one side only. The other is the same motion flipped and 0.35 of a loop apart: at
        // phase 0 the arm, front root and back root stand at 0, 0.3 and 0.6 on one side and at
        // 0.35, 0.65 and 0.95 on the other.
        const auto side = [&](float at) {
            return Pose()
                .Ripple(bones.Arm, {7, 0, 6}, at)
                .Ripple(bones.FrontRoot, {0, 12, 0}, at + 0.3f)
                .Ripple(bones.BackRoot, {6, 0, 9}, at + 0.6f);
        };
        // The lid is on the centre line, so it is turned once, after the two sides are added.
        return (side(phase) + side(phase + 0.35f).Flipped(rig)).Turn(bones.Lid, {4 * Wave(phase * 2), 0, 0});
    };
    // The counterpart of the pose below: between them the lid swings through 69 degrees, from 21
    // to -48, and the throat pitches from -12 to 18. Both comes last, to copy the finished arm to
    // the other side.
    const Pose swollen = Pose()
                             .Squash(bones.Paunch, 0.88)
                             .Turn(bones.Paunch, {-8, 0, 0})
                             .Turn(bones.Throat, {-12, 0, 0})
                             .Turn(bones.Lid, {21, 0, 0})
                             .Turn(bones.Arm, {-15, 0, 4})
                             .Scale(bones.Arm[0], Vec3(1.35))
                             .Both(rig);
    const Pose spewing = Pose()
                             .Squash(bones.Paunch, 1.1)
                             .Turn(bones.Paunch, {8, 0, 0})
                             .Turn(bones.Throat, {18, 0, 0})
                             .Turn(bones.Lid, {-48, 0, 0})
                             .Turn(bones.Arm[0], {80, -30, 0})
                             .Turn(bones.Arm[1], {12, 0, 0})
                             .Turn(bones.Arm[3], {-28, 0, 0})
                             .Scale(bones.Arm[0], Vec3(1.5))
                             .Move(bones.Arm[0], {0, 0.25, 0})
                             .Both(rig);
    // Attack and spell are both made from this, so a change to its timing or poses shows in both.
    const Blow slam{.Windup = 0.8, .Stance = stance, .Coil = swollen, .Strike = spewing};
    // He shuts his lid, hugs his roots in, and screws himself through the ground.
    const auto burrow = [&rig, bones](float phase) {
        // The throat follows the paunch 0.15 of a loop late, which gives the twist. The squash
        // runs between 0.91 and 1.01, twice a loop.
        return Pose()
            .Squash(bones.Paunch, 0.96f + 0.05f * Wave(phase * 2))
            .Turn(bones.Paunch, {0, 26 * Wave(phase), 0})
            .Turn(bones.Throat, {0, 16 * Wave(phase - 0.15f), 0})
            .Turn(bones.Arm, {0, 0, 7})
            .Turn(bones.FrontRoot, {-20, 0, 0})
            .Turn(bones.BackRoot, {10, 0, 6})
            .Both(rig);
    };
    // The stagger and the last breath are not mirrored after their own turns, so he can reel and
    // drop his crown to one side.
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose()
                     .Squash(bones.Paunch, 1.16)
                     .Turn(bones.Throat, {-16, 0, 0})
                     .Turn(bones.Lid, {-40, 0, 0})
                     .Move(bones.Crown, {0, 0.5, 0})
                     .Turn(bones.Arm, {-8, 0, -6})
                     .Both(rig),
        .Stagger = Pose(swollen * 0.5f).Turn(bones.Throat, {0, 20, 20}).Turn(bones.Lid, {-20, 0, 0}),
        .Fallen = Pose()
                      .Scale(bones.Paunch, {1.15, 0.58, 1.15})
                      .Turn(bones.Paunch, {10, 0, 0})
                      .Turn(bones.Throat, {32, 0, -14})
                      .Turn(bones.Arm[0], {20, 0, -28})
                      .Turn(bones.Arm, {4, 0, -9})
                      .Turn(bones.BackRoot, {-16, 0, -8})
                      .Both(rig),
        .LastBreath =
            Pose().Turn(bones.Lid, {24, 0, 0}).Move(bones.Crown, {0.2, 0, 0.7}).Turn(bones.Crown, {30, 0, -12}),
    };
    // The stance, which lifts the lid by 24 degrees, is left out of the burrow, where the mouth
    // has to stay closed.
    return {
        Idling("idle", trunk, 3.6).Plus(stance).Plus(writhing),
        AttackClip(slam),
        SpellClip(slam),
        Loop("burrow", 0.7, burrow).Plus(writhing),
        Reeling("stun", trunk)
            .Plus(Pose()
                      .Turn(bones.Lid, {-26, 0, 0})
                      .Turn(bones.Crown, {0, 0, 18})
                      .Turn(bones.Arm, {8, 0, -12})
                      .Both(rig)),
        DeathClip(fall),
    };
}

} // namespace

// The skeleton comes first, because sculpting attaches pieces to its bones and reads their pivots.
// The height agrees with the top of the jewels, 4.32 + 0.8 + 0.1 = 5.22, and the radius with the
// rosette's reach of 2.65, so revise them if either is reshaped.
void BakeBaronGrummoth(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptPitcher(model, bones);
    SculptRoots(model, bones);
    WriteEnemy(
        job,
        {.Name = "BossBaronGrummoth", .Build = EnemyBuild::Boss, .Height = 5.2, .Radius = 2.65, .HasFissure = true},
        model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
