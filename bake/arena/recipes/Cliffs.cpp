// The stone of the map: standing rocks along the edge of every cliff, loose stones, and the bases' ramparts.

#include "bake/arena/Buildings.h"
#include "bake/arena/Chunks.h"
#include "bake/arena/Masonry.h"
#include "bake/arena/Palette.h"
#include "bake/driver/Job.h"
#include "base/Random.h"

namespace Tarnwick::Bake {

namespace {

/// A line of rocks that follows the cliffs.
struct Row {
    /// How far inside the blocked ground their centres lie.
    float Inset;
    // The least distance between the centres of two rocks in the row.
    float Spacing;
    Vec2 Radii;
    /// Their least and greatest share of the cliff's height.
    Vec2 Heights;
    double Chance;
    // The chance that a rock has moss; one that does is given a cover of 0.65 to 1.
    double MossChance;
    bool CastsShadow;
};

// The distance to the cliff is negative inside the blocked ground, so an inset of 1.15 puts the
// centres about 1.15 m behind the edge, while the rubble's inset of -0.3 puts them 0.3 m out on
// the open floor.
constexpr Row Face{1.15f, 1.35f, {1.0f, 1.4f}, {0.92f, 1.22f}, 1.0, 0.7, true};
constexpr Row Ledges{0.3f, 1.6f, {0.6f, 0.9f}, {0.28f, 0.66f}, 0.7, 0.55, false};
constexpr Row Rubble{-0.3f, 1.9f, {0.2f, 0.38f}, {0.06f, 0.14f}, 0.45, 0.0, false};
constexpr Row Outcrops{3.0f, 6.0f, {0.6f, 1.1f}, {1.25f, 1.5f}, 0.45, 0.8, true};

/// The rock without its shadow, which is too small to be worth drawing.
Mesh Shadowless(Mesh rock) {
    // The last level of the stone slot is the one used for the shadow. The rock comes by value, so
    // the caller's copy keeps its own.
    rock.Slot(Materials::Stone).Levels.back().clear();
    return rock;
}

std::vector<Vec2> PlacesFor(const Row& row, const Land& land, Random& random) {
    std::vector<Vec2> places;
    Sow(random, 0.3f, Layout::HalfExtent + 4.0f, [&](Vec2 point) {
        const auto isCrowding = [&](Vec2 other) { return DistanceSquared(point, other) < Square(row.Spacing); };
        // A point is taken within 0.14 m of the line that lies `Inset` inside the cliff. Points
        // are tried in the order they are sown and the first one wins, so a later point closer
        // than `Spacing` to a taken one is dropped.
        if (std::abs(land.ToCliff(point) + row.Inset) < 0.14f && std::ranges::none_of(places, isCrowding)) {
            places.push_back(point);
        }
    });
    return places;
}

/// Whether a waterfall's channel passes over the point.
bool IsUnderFall(const Land& land, Vec2 point) {
    return std::ranges::any_of(land.Plan().Waterfalls, [&](const Waterfall& fall) {
        const Vec2 heading = DirectionOfYaw(fall.Yaw);
        // The channel is a segment from 3 m behind the lip to 1 m beyond it along the fall's
        // heading. Rocks keep 0.6 m clear of half the fall's width on either side of that segment.
        const Vec2 nearest = ClosestPointOnSegment(point, fall.Lip - heading * 3.0f, fall.Lip + heading);
        return Distance(point, nearest) < 0.5f * fall.Width + 0.6f;
    });
}

void AddRow(Chunks& chunks, const Land& land, const Row& row, Random& random) {
    for (const Vec2 point : PlacesFor(row, land, random)) {
        if (!random.Chance(row.Chance) || IsUnderFall(land, point)) {
            continue;
        }
        const Palette palette = PaletteAt(land, point);
        const float floor = land.FloorAt(point);
        const float radius = random.Range(row.Radii.x, row.Radii.y);
        // Heights are shares of the local cliff, so a row follows the terrain. Where the cliff
        // rises 3 m, a share of 0.92 to 1.22 gives rocks of 2.76 to 3.66 m, and some overtop the
        // edge.
        const float height = (land.CliffTopAt(point) - floor) * random.Range(row.Heights.x, row.Heights.y);
        const Vec3 hue = Lerp(Vec3(0.96f, 0.98f, 1.04f), Vec3(1.05f, 1.01f, 0.95f), random.NextFloat());
        const RockStyle style{.Size = {radius * 1.1f, height, radius * 0.92f},
                              .Color = palette.Rock * hue * random.Range(0.8f, 1.04f),
                              .Moss = Lerp(palette.Turf, palette.Drift, random.Range(0.0f, 0.6f)),
                              .MossCover = random.Chance(row.MossChance) ? random.Range(0.65f, 1.0f) : 0.0f};
        // Rocks face up the slope, give or take 25 degrees, and the pitch range is weighted to one
        // side, from -5 to 1. As the lean is relative to the yaw, the row tilts consistently with
        // the cliff and not with the compass.
        const float yaw = YawOf(land.Cliffs().Uphill(point)) + random.Range(-25.0f, 25.0f);
        const Mesh rock = Rock(style, random);
        chunks.At(point).Append(row.CastsShadow ? rock : Shadowless(rock),
                                Leaning(ToWorld(point, floor), yaw, random.Range(-5.0f, 1.0f)));
    }
}

/// Stones low enough to step over: along the banks, across the fords and here and there in the turf.
void AddLooseStones(Chunks& chunks, const Land& land, Random& random) {
    Sow(random, 1.1f, Layout::HalfExtent, [&](Vec2 point) {
        const float toWater = land.ToWater(point);
        const float stony = SmoothStep(0.25f, 0.7f, Mottle(point, 4.0f, 40));
        // A ford is water at least a metre inside a lane. It is tested first below, so its chance
        // of 0.3 does not depend on the noise, while banks and turf get stones only where `stony`
        // is above zero.
        const bool isFord = toWater < 0.0f && land.ToLane(point) < -1.0f;
        const bool isWild = ToBareGround(land, point) > -0.5f && land.ToBase(point) > 2.0f;
        const float chance =
            isFord ? 0.3f : (std::abs(toWater) < 0.7f ? 0.6f * stony : (isWild ? 0.09f * stony : 0.0f));
        if (land.ToWall(point) < 1.0f || land.ToBrush(point) < 0.0f || !random.Chance(chance)) {
            return;
        }
        const float radius = isFord ? random.Range(0.4f, 0.62f) : random.Range(0.18f, 0.46f);
        const RockStyle style{.Size = {1.2f * radius, isFord ? 0.1f : 0.5f * radius, 0.9f * radius},
                              .Color = PaletteAt(land, point).Rock * random.Range(0.88f, 1.04f)};
        // Stones in the river stand on its surface and not on its bed. A ford stone is only 0.1 m
        // tall and would otherwise be drowned.
        const Vec3 foot = ToWorld(point, std::max(land.HeightAt(point), Layout::WaterLevel));
        chunks.At(point).Append(Shadowless(Rock(style, random)), Placement(foot, random.Range(0.0f, 360.0f)));
    });
}

Mesh GatePier(const Livery& livery) {
    const Pigment& stone = livery.Stone;
    constexpr float Width = 2.0f * Base::RampartHalfWidth;
    Mesh pier;
    // The parts are stacked by their bottoms: the foot runs from -0.5 to 0.6, the shaft to 2.1,
    // the cap to 2.45, the roof to 2.85 and the collar to 3.1. Changing one height means moving
    // whatever stands on it. The foot begins below ground so that uneven turf shows no gap.
    pier.Append(Ashlar({Width + 0.2f, 1.1f, Width + 0.2f}, livery.DarkStone), Placement({0, -0.5f, 0}));
    pier.Append(Ashlar({Width - 0.2f, 1.5f, Width - 0.2f}, stone), Placement({0, 0.6f, 0}));
    pier.Append(Ashlar({Width + 0.15f, 0.35f, Width + 0.15f}, stone), Placement({0, 2.1f, 0}));
    pier.Append(Turned({{1.3f, 2.45f}, {0.5f, 2.85f}}, 4, livery.Cloth), Mat4(1.0f));
    pier.Append(Turned({{0.3f, 2.85f}, {0.46f, 3.1f}}, 6, Glossy(0xB8893C).To(0xE8C068)), Mat4(1.0f));
    pier.Append(Gem(0.3f, 1.0f, livery.Crystal), Placement({0, 2.95f, 0}));
    return pier;
}

/// Two courses of blocks, each breaking the joints of the one below, under a row of merlons.
void AddRampart(Chunks& chunks, const Land& land, const Base& base, Base::Stretch stretch, Random& random) {
    struct Tier {
        float Bottom;
        Vec3 Block;
        float Stagger;
        Vec3 Tint;
    };
    constexpr float BlockLength = 1.5f;
    // Each bottom is the one below plus its block's height: -0.4 + 1.05 = 0.65, and 0.65 + 0.6 =
    // 1.25. The first number of a block is a share of the spacing, so merlons at 0.6 leave gaps of
    // 0.4. The stagger is in blocks, and 0.5 sets the second course over the joints of the first.
    constexpr std::array<Tier, 3> Tiers{{{-0.4f, {1.0f, 1.05f, 2.4f}, 0.0f, {0.72f, 0.72f, 0.8f}},
                                         {0.65f, {1.0f, 0.6f, 2.1f}, 0.5f, {0.86f, 0.86f, 0.9f}},
                                         {1.25f, {0.6f, 0.45f, 1.5f}, 0.0f, {1.08f, 1.08f, 1.06f}}}};
    // The side is told by address, so `base` must be the plan's own object; a copy of the red base
    // would get blue piers.
    const bool isRed = &base == &land.Plan().Red;
    const auto pointAt = [&](float yaw) { return base.Corner + DirectionOfYaw(yaw) * Base::RampartRadius; };
    const auto add = [&](const Mesh& part, float yaw, float height) {
        const Vec2 point = pointAt(yaw);
        chunks.At(point).Append(part, Placement(ToWorld(point, Base::Height + height), yaw));
    };
    const Vec3 color = PaletteAt(land, base.Nexus).Paving;

    const float length = Radians(stretch.To - stretch.From) * Base::RampartRadius;
    // Rounded to whole blocks, which are then stretched to fill the length: 10 m gives 7 blocks of
    // 1.43 m. A stretch below 0.75 m gets none, and the division by `blocks` inside the loop is
    // then not reached.
    const float blocks = Round(length / BlockLength);
    for (const Tier& tier : Tiers) {
        for (int index = 0; index < RoundToInt(blocks); ++index) {
            const Vec3 tone = color * tier.Tint * random.Range(0.9f, 1.06f);
            add(Ashlar(tier.Block * Vec3(length / blocks, 1.0f, 1.0f), {tone, tone}),
                Lerp(stretch.From, stretch.To, (static_cast<float>(index) + tier.Stagger) / blocks), tier.Bottom);
        }
    }
    const Mesh pier = GatePier(isRed ? RedLivery : BlueLivery);
    add(pier, stretch.From, 0.0f);
    add(pier, stretch.To, 0.0f);
}

} // namespace

// One generator runs through the rows, the loose stones and the ramparts in this order, so a
// change to an early step reshuffles the stones of the later ones. The ink comes after the last
// stone because it works on each square's gathered mesh.
void BakeCliffs(Job& job) {
    const Land land;
    Random random(21);
    Chunks chunks;
    for (const Row& row : {Face, Ledges, Rubble, Outcrops}) {
        AddRow(chunks, land, row, random);
    }
    AddLooseStones(chunks, land, random);
    for (const Base* base : {&land.Plan().Blue, &land.Plan().Red}) {
        for (const Base::Stretch stretch : base->Ramparts) {
            AddRampart(chunks, land, *base, stretch, random);
        }
    }
    chunks.ForEach(AddInk);
    job.Write("Arena/Cliffs.glb", EncodeGlb({chunks.Node("Cliffs", true)}));
}

} // namespace Tarnwick::Bake
