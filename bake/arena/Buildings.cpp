// The two sides build alike: eight-sided lantern towers of dressed stone, banded with gold, each holding a crystal in
// an open crown so that it shows from above. The wilds have older, rougher things.

#include "bake/arena/Buildings.h"

#include "bake/arena/Masonry.h"
#include "bake/studio/sculpt/Sculpture.h"
#include "base/Random.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Gold = Glossy(0xA87830).To(0xF0CC70);
constexpr Pigment Bronze = Glossy(0x5C3C2C).To(0xB47C40);
constexpr Pigment Coals = Glowing(0xC83818).To(0xFF9030);
constexpr Pigment OldStone = Matte(0x6C748C).To(0xA0A8B8);
constexpr Pigment Witchlight = Glowing(0x1C9CC0).To(0xB0FFF4);
constexpr Vec3 Moss = Rgb(0x5C9450);

// Append takes a matrix for each part; this one is for parts whose points are already given in the
// building's own frame.
constexpr Mat4 InPlace(1.0f);

Mat4 At(float x, float y, float z) {
    return Placement({x, y, z});
}

/// A slab with a chamfered top edge.
Mesh Slab(float radius, float bottom, float top, int sides, const Pigment& pigment) {
    // Thin slabs get a bevel of 0.3 of their height, so that it can't eat the whole side. From a
    // height of about 0.27 upwards the cap of 0.08 holds: a 0.66 course would ask for 0.198 and
    // gets 0.08. The top must lie above the bottom.
    const float bevel = std::min(0.08f, 0.3f * (top - bottom));
    return Turned({{radius, bottom}, {radius, top - bevel}, {radius - bevel, top}}, sides, pigment);
}

// The radius is that of the outer face; the edges above and below draw in by 0.1, and the band is
// centred on the height.
Mesh Band(float radius, float height, int sides) {
    return Turned({{radius - 0.1f, height - 0.12f},
                   {radius, height - 0.07f},
                   {radius, height + 0.07f},
                   {radius - 0.1f, height + 0.12f}},
                  sides, Gold);
}

/// A pool of the side's light, as deep in colour as its crystal's root.
Mesh Pool(float radius, float height, const Livery& livery) {
    // One colour serves for both ends of the pigment, so the pool does not shade from its edge to
    // its surface.
    const Vec3 water = Lerp(livery.Crystal.Root, livery.Crystal.Tip, 0.2f) * 0.55f;
    return Turned({{radius, height - 0.1f}, {radius, height}}, 16, {water, water, 0.5f}, 0.0f);
}

/// Hangs from the origin, and ends in a point.
Mesh Banner(float width, float length, const Livery& livery) {
    // Lofts three flat loops from the point up: the tip, the shoulders and the top edge. The
    // shoulders lie as far above the tip as the cloth is half wide, which cuts the point at 45
    // degrees. The paint runs from 0 at the tip to 1 at the top; a half width of 0.4 on a drop of
    // 2.9 puts the shoulders at -2.5, painted about 0.14.
    const auto cloth = [](float halfWidth, float drop, float depth, const Pigment& pigment) {
        std::vector<Loop> loops;
        for (const auto& [half, y] : {Hoop{0.01f, -drop}, Hoop{halfWidth, halfWidth - drop}, Hoop{halfWidth, 0.0f}}) {
            Loop& loop = loops.emplace_back();
            for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
                loop.push_back(Painted({corner.x * half, y, corner.y * depth}, pigment, 1.0f + y / drop));
            }
        }
        Mesh mesh;
        Loft(mesh, loops);
        return mesh;
    };
    // The gold sheet is wider, longer and thinner than the cloth laid through it. The cloth
    // therefore stands proud on both faces, and gold shows only as a hem, 0.06 wide at the sides.
    Mesh banner = cloth(0.5f * width, length, 0.02f, Gold);
    banner.Append(cloth(0.5f * width - 0.06f, length - 0.1f, 0.04f, livery.Cloth), InPlace);
    // Matrices apply from the right: the small pyramid is first turned 45 degrees about its own
    // axis, then tipped over to point out of the cloth, then moved to the cloth's front face.
    banner.Append(Turned({{0.24f * width, 0.0f}, {0.0f, 0.08f}}, 4, Gold),
                  At(0, -0.5f * length, 0.04f) * Leaning(Vec3(0.0f), 0, 90) * Placement(Vec3(0.0f), 45));
    return banner;
}

/// A column of glowing marks for a flat face, from the origin up.
Mesh Runes(int count, const Pigment& light, Random& random) {
    // Both ends lean towards the light's tip, so a mark stays bright along its length.
    const Pigment paint{light.Tip * 0.8f + light.Root * 0.2f, light.Tip * 0.6f + light.Root * 0.4f, 0.8f};
    Mesh runes;
    for (int index = 0; index < count; ++index) {
        // The step is longer than the 0.34 upright, which leaves a gap of 0.12 between one mark
        // and the next.
        const Vec3 foot(0.0f, 0.46f * static_cast<float>(index), 0.0f);
        runes.Append(Ashlar({0.05f, 0.34f, 0.04f}, paint), Placement(foot));
        for (const float height : {0.1f, 0.22f}) {
            // Each of a mark's two twigs tosses for its side separately, which gives four possible
            // marks and takes two draws for each.
            const float roll = random.Chance(0.5) ? 55.0f : -55.0f;
            runes.Append(Ashlar({0.05f, 0.19f, 0.04f}, paint),
                         ComposeMatrix(foot + height * Axis::Up, Euler(0.0f, 0.0f, roll), Vec3(1.0f)));
        }
    }
    return runes;
}

// Each rock strays at most a fifth of its share of the circle. With ten rocks the share is 36
// degrees and the stray 7.2, so neighbours stay at least 21.6 degrees apart and keep their order.
void AddRingOfRocks(Mesh& mesh, int count, float radius, const RockStyle& style, Random& random) {
    for (int index = 0; index < count; ++index) {
        const float yaw = 360.0f * (static_cast<float>(index) + random.Range(-0.2f, 0.2f)) / static_cast<float>(count);
        mesh.Append(Rock(style, random), Placement(Bearing(yaw, radius), yaw, random.Range(0.8f, 1.2f)));
    }
}

} // namespace

// Stacks the shaft from the ground up, then sets repeated parts around it. Those that start at 45
// degrees stand on the diagonals, and the four banners start at 0, so they hang between the
// buttresses and the prongs.
Mesh Turret(const Livery& livery) {
    constexpr int Courses = 7;
    constexpr float CourseHeight = 0.66f;
    Mesh tower = Slab(1.66f, -0.3f, 0.4f, 8, livery.DarkStone);
    tower.Append(Slab(1.44f, 0.4f, 0.85f, 8, livery.Stone), InPlace);
    for (int course = 0; course < Courses; ++course) {
        // Seven courses carry the shaft from 0.85 to 5.47 while the radius falls from 1.2 to 1.02.
        // The band and the crown above have fixed heights, so a change to the courses must move
        // them too.
        const float bottom = 0.85f + CourseHeight * static_cast<float>(course);
        const float radius = 1.2f - 0.03f * static_cast<float>(course);
        tower.Append(Slab(radius, bottom, bottom + CourseHeight, 8, livery.Stone), InPlace);
    }
    AppendAround(tower, Ashlar({0.42f, 1.9f, 0.55f}, livery.DarkStone), Leaning({0, 0.35f, 1.24f}, 0, -9), 4, 45);
    // These cap the buttresses: a length of 1.9 leaning in by 9 degrees from 0.35 ends at a height
    // of about 2.23, some 0.94 from the axis.
    AppendAround(tower, Turned({{0.3f, 0.0f}, {0.0f, 0.4f}}, 4, Gold), At(0, 2.22f, 1.0f), 4, 45);

    tower.Append(Band(1.16f, 5.3f, 8), InPlace);
    // The last two points turn in and then down, which leaves a rim at 6.25 around the pool, whose
    // surface is at 6.16.
    tower.Append(
        Turned({{1.0f, 5.4f}, {1.46f, 5.95f}, {1.46f, 6.25f}, {1.15f, 6.25f}, {1.15f, 6.1f}}, 8, livery.DarkStone),
        InPlace);
    AppendAround(tower, Ashlar({0.62f, 0.5f, 0.32f}, livery.Stone), At(0, 6.22f, 1.2f), 8);
    AppendAround(tower, Banner(0.8f, 2.9f, livery), At(0, 5.95f, 1.38f), 4);
    tower.Append(Pool(0.9f, 6.16f, livery), InPlace);
    // Each point is a place and a thickness. The prongs swell out to 0.95 around the crystal and
    // close in again above its middle.
    AppendAround(
        tower,
        Bough({{0, 6.1f, 0.55f, 0.15f}, {0, 6.9f, 0.95f, 0.13f}, {0, 7.6f, 0.9f, 0.09f}, {0, 8.1f, 0.6f, 0.02f}}, Gold),
        InPlace, 4, 45);
    tower.Append(Gem(0.58f, 2.3f, livery.Crystal), At(0, 6.6f, 0));
    // The shadow comes from one plain outline of shaft, crown and crystal, without banners,
    // buttresses or battlements. It is written by hand, so heights changed above must be changed
    // here as well.
    SetShadow(tower, Turned({{1.15f, 0.0f}, {0.95f, 5.4f}, {1.4f, 6.0f}, {0.3f, 6.1f}, {0.5f, 8.1f}, {0.0f, 8.8f}}, 8,
                            livery.Stone));
    return tower;
}

// The basin's rim at 0.75 stands above the pool at 0.58, and the crystal's foot is level with the
// rim. The gold claws carry on the lean of the six stones: at a height of 1.4 a stone's axis is
// about 1.61 from the centre, and the claw starts there at 1.62, buried in the stone so that no
// seam shows.
Mesh Inhibitor(const Livery& livery) {
    Mesh mesh = Slab(2.3f, -0.3f, 0.3f, 12, livery.DarkStone);
    mesh.Append(Turned({{2.0f, 0.3f}, {1.9f, 0.75f}, {1.5f, 0.75f}, {1.45f, 0.5f}}, 12, livery.Stone), InPlace);
    mesh.Append(Pool(1.45f, 0.58f, livery), InPlace);
    AppendAround(mesh, Ashlar({0.6f, 1.35f, 0.55f}, livery.DarkStone), Leaning({0, 0.25f, 1.85f}, 0, -12), 6);
    AppendAround(mesh, Bough({{0, 1.4f, 1.62f, 0.2f}, {0, 2.0f, 1.35f, 0.14f}, {0, 2.3f, 0.9f, 0.02f}}, Gold), InPlace,
                 6);
    mesh.Append(Gem(0.75f, 2.0f, livery.Crystal), At(0, 0.75f, 0));
    return mesh;
}

// The six posts and all that they carry start at 30 degrees, so the front looks in between two of
// them; the small crystals start at 0 and fill the spaces.
Mesh Nexus(const Livery& livery) {
    Mesh mesh = Slab(4.0f, -0.3f, 0.3f, 12, livery.DarkStone);
    mesh.Append(Slab(3.55f, 0.3f, 0.62f, 12, livery.Stone), InPlace);
    mesh.Append(Band(3.1f, 0.72f, 12), InPlace);
    mesh.Append(Turned({{2.95f, 0.6f}, {2.85f, 1.2f}, {2.35f, 1.2f}, {2.3f, 0.9f}}, 12, livery.Stone), InPlace);
    mesh.Append(Pool(2.3f, 1.0f, livery), InPlace);
    AppendAround(mesh, Ashlar({0.95f, 1.7f, 1.1f}, livery.DarkStone), At(0, 0.25f, 3.15f), 6, 30);
    // A post's outer face is at 3.15 + 0.55 = 3.7, and the cloth is 0.04 thick to either side of
    // its middle, so at 3.74 the banner just touches the post.
    AppendAround(mesh, Banner(0.62f, 1.3f, livery), At(0, 1.8f, 3.74f), 6, 30);
    // The posts end at 1.95, and the caps start a little lower to overlap them.
    AppendAround(mesh, Ashlar({1.1f, 0.22f, 1.25f}, Gold), At(0, 1.9f, 3.15f), 6, 30);
    AppendAround(
        mesh,
        Bough({{0, 2.0f, 3.1f, 0.45f}, {0, 2.9f, 3.05f, 0.36f}, {0, 3.7f, 2.6f, 0.24f}, {0, 4.2f, 1.9f, 0.03f}},
              livery.Stone),
        InPlace, 6, 30);
    mesh.Append(Gem(1.25f, 4.2f, livery.Crystal), At(0, 1.1f, 0));
    AppendAround(mesh, Gem(0.36f, 1.7f, livery.Crystal), Leaning({0, 0.7f, 1.2f}, 0, 28), 6);
    return mesh;
}

Mesh Obelisk(const Livery& livery) {
    // Seeded afresh on each call, so the obelisks of both sides bear the same marks.
    Random random(71);
    Mesh mesh = Turned({{2.0f, -0.3f}, {1.9f, 0.5f}, {2.05f, 0.7f}, {1.65f, 0.7f}, {1.6f, 0.4f}}, 8, livery.Stone);
    mesh.Append(Pool(1.55f, 0.52f, livery), InPlace);
    mesh.Append(Slab(1.05f, 0.4f, 1.2f, 4, livery.DarkStone), InPlace);
    mesh.Append(Turned({{0.8f, 1.2f}, {0.6f, 4.4f}}, 4, livery.Stone), InPlace);
    // One column is built and repeated on all four faces. With radii measured to the corners, 0.8
    // to 0.6 over a height of 3.2 brings a flat face in from 0.57 to 0.42, a slope of 2.5 degrees,
    // which the lean follows. If the shaft's taper changes, the lean must too.
    AppendAround(mesh, Runes(5, livery.Crystal, random), Leaning({0, 1.7f, 0.55f}, 0, -2.5f), 4);
    mesh.Append(Band(0.82f, 4.45f, 4), InPlace);
    mesh.Append(Gem(0.45f, 1.7f, livery.Crystal), At(0, 4.65f, 0));
    return mesh;
}

// The foot goes down to -1.2, much deeper than the towers' -0.3, so it still meets ground that
// lies below the origin.
Mesh Brazier(const Livery& livery) {
    Mesh mesh = Slab(0.92f, -1.2f, 0.3f, 8, livery.DarkStone);
    mesh.Append(Turned({{0.62f, 0.3f}, {0.42f, 0.55f}, {0.36f, 1.0f}, {0.48f, 1.1f}}, 8, livery.Stone), InPlace);
    mesh.Append(Turned({{0.3f, 1.1f}, {0.66f, 1.35f}, {0.76f, 1.62f}, {0.62f, 1.62f}, {0.58f, 1.5f}}, 10, Bronze),
                InPlace);
    // The coals start from the bowl's last ring, 0.58 at a height of 1.5, and heap up level with
    // its rim. The two must move together or a gap opens.
    mesh.Append(Turned({{0.58f, 1.5f}, {0.3f, 1.62f}}, 8, Coals), InPlace);
    AppendAround(mesh, Bough({{0, 1.25f, 0.55f, 0.1f}, {0, 1.65f, 0.85f, 0.09f}, {0, 2.05f, 0.72f, 0.02f}}, Bronze),
                 InPlace, 4, 45);
    return mesh;
}

Mesh OwlStatue(Job& job, const Livery& livery) {
    const Pigment& stone = livery.Stone;
    // A tone between the two stones, for the wings and the breast.
    const Pigment dark{livery.DarkStone.Tip, livery.Stone.Root};
    Sculpture owl;
    // The two eggs of body and head melt together broadly; the tighter blend that follows keeps
    // the ear tufts crisp. The eye hollows are carved last, out of the finished head.
    owl.Add("Body", stone)
        .Faceted(0.6f)
        .Blend(0.15f)
        .Add(Egg({0, 0.85f, 0}, {0.68f, 0.9f, 0.62f}))
        .Add(Egg({0, 1.8f, 0.08f}, {0.72f, 0.55f, 0.6f}))
        .Blend(0.05f)
        .AddBoth(Taper({0.35f, 2.1f, 0.15f}, 0.22f, {0.78f, 2.62f, 0.05f}, 0.04f))
        .Carve(Ball({0.3f, 1.95f, 0.78f}, 0.33f).Mirrored(), livery.DarkStone);
    owl.AddPair("Wing", dark)
        .Faceted()
        .Add(Taper({0.52f, 1.15f, -0.02f}, 0.42f, {0.55f, 0.15f, -0.42f}, 0.14f).Flattened(Axis::Right, 0.65f));
    // The hollow's back lies at 0.78 - 0.33 = 0.45 and the eye's centre at 0.46, so about half of
    // each ball stands out of the stone.
    owl.AddPair("Eye", {livery.Crystal.Tip, livery.Crystal.Tip, 1.0f}).Ink(0).Add(Ball({0.27f, 1.92f, 0.46f}, 0.15f));
    owl.Add("Beak", Gold).Add(Taper({0, 1.82f, 0.62f}, 0.11f, {0, 1.56f, 0.76f}, 0.025f));
    Piece& talons = owl.AddPair("Talons", Gold);
    for (const float x : {0.14f, 0.27f, 0.4f}) {
        talons.Add(Taper({0.27f, 0.16f, 0.35f}, 0.09f, {x, 0.04f, 0.68f}, 0.04f));
    }
    Piece& feathers = owl.Add("Breast", dark).Faceted().Ink(0.4f);
    for (const Vec2 at : {Vec2(0, 1.2f), Vec2(0.25f, 1.12f), Vec2(0.13f, 0.85f), Vec2(0.34f, 0.75f), Vec2(0, 0.55f)}) {
        // The feathers' roots fall back from 0.58 with the distance from the middle of the breast,
        // to follow its curve: the one at (0.34, 0.75) sits at about 0.53.
        const Vec3 root(at, 0.58f - 0.4f * at.x * at.x - 0.35f * Square(at.y - 0.85f));
        feathers.AddBoth(Taper(root, 0.09f, root + Vec3(0, -0.2f, 0.04f), 0.02f));
    }

    Mesh mesh = Slab(1.3f, -1.0f, 0.35f, 8, livery.DarkStone);
    mesh.Append(Slab(1.0f, 0.35f, 0.8f, 8, livery.Stone), InPlace);
    // The body's egg reaches down to 0.85 - 0.9 = -0.05, so raising the owl by the plinth's height
    // sinks it slightly into the top slab.
    mesh.Append(owl.ToMesh(job, {.Material = std::string(Materials::Stone), .Budgets = {1500}, .Resolution = 90}),
                At(0, 0.8f, 0));
    return mesh;
}

Mesh Waylamp(Random& random) {
    constexpr Pigment Tiles = Matte(0x3C5068).To(0x648098);
    Mesh mesh = Slab(0.66f, -0.3f, 0.25f, 6, OldStone);
    mesh.Append(Turned({{0.4f, 0.25f}, {0.26f, 0.5f}, {0.23f, 1.05f}, {0.5f, 1.25f}, {0.5f, 1.35f}}, 6, OldStone),
                InPlace);
    // The light and the bronze bars both end at 2.1, just inside the roof, whose underside is at
    // 2.08.
    mesh.Append(Turned({{0.34f, 1.35f}, {0.38f, 2.1f}}, 6, Glowing(0xFFD878).To(0xF89430)), InPlace);
    AppendAround(mesh, Ashlar({0.08f, 0.75f, 0.08f}, Bronze), At(0, 1.35f, 0.38f), 6, 30);
    mesh.Append(Turned({{0.3f, 2.08f}, {0.54f, 2.08f}, {0.26f, 2.3f}, {0.07f, 2.6f}}, 6, Tiles), InPlace);
    mesh.Append(Turned({{0.05f, 2.55f}, {0.12f, 2.66f}, {0.0f, 2.86f}}, 6, Gold), InPlace);
    AddRingOfRocks(mesh, 3, 0.6f, {{0.22f, 0.24f, 0.18f}, OldStone.Tip * 0.85f, Moss, 0.8f}, random);
    return mesh;
}

Mesh Shrine(Random& random) {
    Mesh mesh = Slab(2.0f, -0.3f, 0.28f, 9, Matte(0x4C5470).To(0x6C7890));
    // The horns are mirrored by the sign of x, not turned about the axis: both bend back towards
    // -z, and a half turn would bend one of them forwards.
    for (const float side : {-1.0f, 1.0f}) {
        // Two horns of stone, like a new moon lying on its back.
        mesh.Append(Bough({{0.8f * side, 0.1f, -0.3f, 0.42f},
                           {1.35f * side, 1.1f, -0.4f, 0.38f},
                           {1.55f * side, 2.3f, -0.5f, 0.32f},
                           {1.25f * side, 3.5f, -0.6f, 0.22f},
                           {0.45f * side, 4.3f, -0.7f, 0.03f}},
                          Matte(0x8890A8).To(0xE0E8EC)),
                    InPlace);
    }
    mesh.Append(Turned({{0.75f, 0.28f}, {0.6f, 0.6f}, {0.8f, 0.85f}, {0.6f, 0.85f}}, 8, OldStone), InPlace);
    mesh.Append(Turned({{0.58f, 0.8f}, {0.58f, 0.87f}}, 8, {Witchlight.Root, Witchlight.Root, 0.6f}), InPlace);
    // The crystal's foot hangs well clear of the pool, whose surface is at 0.87.
    mesh.Append(Gem(0.46f, 1.8f, Witchlight), At(0, 1.45f, -0.2f));
    AddRingOfRocks(mesh, 7, 1.75f, {{0.32f, 0.5f, 0.28f}, OldStone.Tip * 0.9f, Moss, 0.8f}, random);
    return mesh;
}

Mesh Menhir(Random& random) {
    Mesh stone = Turned({{0.9f, -1.5f}, {0.86f, 0.9f}, {0.72f, 2.4f}, {0.4f, 2.9f}}, 6, OldStone);
    // Roughens the bare stone before anything is added, so marks and rocks keep their shape. Depth
    // shrinks to 0.65 of itself, and height shifts by a quarter of x, which slants the top: a
    // corner at x 0.4 rises by 0.1. Each vertex takes one draw, so a change to the outline alters
    // the marks and rocks that follow.
    for (Vertex& vertex : stone.Vertices) {
        vertex.Position += Vec3(random.Range(-0.08f, 0.08f), 0.25f * vertex.Position.x, -0.35f * vertex.Position.z);
    }
    stone.Append(Runes(4, Witchlight, random), Leaning({0, 0.55f, 0.6f}, 0, -3));
    AddRingOfRocks(stone, 4, 0.75f, {{0.28f, 0.3f, 0.24f}, OldStone.Tip * 0.85f, Moss, 0.8f}, random);
    return stone;
}

Mesh FordStone(Random& random) {
    Mesh stone = Turned({{1.22f, -1.5f}, {1.18f, 0.9f}, {1.0f, 2.3f}, {0.55f, 2.95f}}, 6, OldStone);
    // Flatter than the menhir and less slanted: depth shrinks to 0.45 of itself while the width
    // stays, and a corner at x 1 rises by 0.12.
    for (Vertex& vertex : stone.Vertices) {
        vertex.Position += Vec3(random.Range(-0.08f, 0.08f), 0.12f * vertex.Position.x, -0.55f * vertex.Position.z);
    }
    stone.Append(Runes(4, Witchlight, random), Leaning({0, 0.55f, 0.52f}, 0, -3));
    AddRingOfRocks(stone, 5, 1.0f, {{0.3f, 0.32f, 0.26f}, OldStone.Tip * 0.85f, Moss, 0.8f}, random);
    return stone;
}

Mesh Bonfire(Random& random) {
    Mesh mesh = Turned({{1.0f, 0.0f}, {0.5f, 0.22f}}, 8, Coals);
    AddRingOfRocks(mesh, 10, 1.05f, {{0.34f, 0.42f, 0.26f}, Rgb(0x88848C)}, random);
    // The logs lean in from the ring of rocks, and their tops stop short of the axis and a little
    // to one side, so the six do not all run into one point.
    AppendAround(mesh, Bough({{0, 0.05f, 0.85f, 0.14f}, {0.08f, 1.25f, 0.1f, 0.1f}}, Matte(0x6C4834).To(0x2C2024)),
                 InPlace, 6);
    return mesh;
}

Mesh DragonPyre(Random& random) {
    Mesh mesh = Turned({{1.5f, 0.0f}, {1.2f, 1.1f}, {0.6f, 1.25f}}, 8, Coals);
    AddRingOfRocks(mesh, 9, 1.45f, {{0.58f, 1.15f, 0.45f}, Rgb(0x564C58)}, random);
    // Five ribs stand 72 degrees apart; starting at half of that leaves the front open between two
    // of them. They bulge to 2.1 and curl in to 1.25 at the top.
    AppendAround(
        mesh,
        Bough({{0, 0.3f, 1.6f, 0.3f}, {0, 1.5f, 2.1f, 0.25f}, {0, 2.7f, 1.95f, 0.17f}, {0, 3.6f, 1.25f, 0.02f}},
              Matte(0x8C7868).To(0xF0E4C8)),
        InPlace, 5, 36);
    return mesh;
}

Mesh VoidShards(Random& random) {
    constexpr Pigment Shard = Glowing(0x5C2CC0).To(0xE0B0FF);
    Mesh mesh = Gem(0.36f, 1.4f, Shard);
    for (int index = 0; index < 5; ++index) {
        const float yaw = 72.0f * static_cast<float>(index);
        mesh.Append(Gem(0.14f, 0.6f, Shard), Leaning(Bearing(yaw, 0.85f, random.Range(0.0f, 0.7f)), yaw, 20.0f));
    }
    // Append places only the mesh being added, so the finished cluster is lifted by adding it to
    // an empty one.
    Mesh afloat;
    afloat.Append(mesh, At(0, 2.2f, 0));
    return afloat;
}

Mesh GlowStones(Random& random) {
    Mesh mesh;
    for (int index = 0; index < 6; ++index) {
        // Turning by the golden angle while the distance grows with the square root of the index
        // spreads the stones evenly, with no visible rows. The first lies in the middle with the
        // largest crystal, the last about 1.39 out.
        const float yaw = 137.5f * static_cast<float>(index);
        const Vec3 at = Bearing(yaw, 0.62f * std::sqrt(static_cast<float>(index)));
        mesh.Append(Rock({{0.36f, 0.14f, 0.3f}, OldStone.Tip}, random), Placement(at, yaw));
        mesh.Append(Gem(0.13f, 0.55f, Witchlight),
                    Leaning(at, yaw, 14.0f, index == 0 ? 1.5f : random.Range(0.7f, 1.0f)));
    }
    return mesh;
}

Mesh Flame() {
    const auto tongue = [](float phase) {
        Pigment fire = Glowing(0xFFB02C).To(0xE8380C);
        // The flame shader reads the gloss as a phase, so that the tongues lick out of step.
        fire.Gloss = phase;
        return Turned({{0.12f, 0.0f}, {0.3f, 0.16f}, {0.31f, 0.36f}, {0.19f, 0.62f}, {0.08f, 0.86f}, {0.0f, 1.12f}}, 8,
                      fire, 0.0f);
    };
    Mesh flame = tongue(0.0f);
    // The phase also sets where a tongue stands and how big it is: 0.25 stands at 90 degrees at a
    // scale of 0.55, and 1.0 at 360 degrees at 0.7. All four lean outwards from the full-sized one
    // in the middle.
    for (const float phase : {0.25f, 0.5f, 0.75f, 1.0f}) {
        flame.Append(tongue(phase),
                     Leaning(Bearing(360.0f * phase, 0.17f), 360.0f * phase, 16.0f, 0.5f + 0.2f * phase));
    }
    // Done once all the tongues are in; front() needs the mesh to have a slot by then.
    flame.Slots.front().Material = Materials::Flame;
    return flame;
}

} // namespace Tarnwick::Bake
