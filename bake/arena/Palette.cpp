/*
 * Works out the colour of the ground at a point from the land's signed distances and layers of
 * noise. `Strengths` weighs the regions against each other, and `PaletteAt` and `RegionAt` turn
 * those weights into a blend or a single pick. `ToPaving` feeds `ToBareGround`, whose sign parts
 * turf from soil. `TurfColor` and `SoilColor` draw on all of these and multiply by `GroundShade`
 * last. Nothing is kept between calls.
 */
#include "bake/arena/Palette.h"

#include "bake/studio/sculpt/Pigment.h"

#include <array>

namespace Tarnwick::Bake {

namespace {

/// In the order of `Region`.
constexpr std::array<Palette, RegionCount> Palettes{{
    {Rgb(0x3C7456), Rgb(0x62944E), Rgb(0x92A858), Rgb(0xAA9474), Rgb(0x9096A8), Rgb(0xABA394)},
    {Rgb(0x2C5C56), Rgb(0x437C5E), Rgb(0x5F9670), Rgb(0x8F7C68), Rgb(0x7D8CA4), Rgb(0x939A9C)},
    {Rgb(0x55703F), Rgb(0x7C924C), Rgb(0xAC984E), Rgb(0xA48C6C), Rgb(0xA0948C), Rgb(0xB09E86)},
    {Rgb(0x356E5C), Rgb(0x5C9660), Rgb(0x8CB46C), Rgb(0x8C8462), Rgb(0x829A9C), Rgb(0x96A092)},
    {Rgb(0x48665C), Rgb(0x6C8660), Rgb(0x8C6C9C), Rgb(0x9E8A7C), Rgb(0x9690AC), Rgb(0xA49EA6)},
    {Rgb(0x38725E), Rgb(0x56966A), Rgb(0x7CAE78), Rgb(0x9A9484), Rgb(0x8C9AB4), Rgb(0x9AA4B6)},
    {Rgb(0x546648), Rgb(0x7C8850), Rgb(0xA08450), Rgb(0x988470), Rgb(0xA09094), Rgb(0xA4948E)},
    {Rgb(0x3C4660), Rgb(0x546078), Rgb(0x76609A), Rgb(0x585274), Rgb(0x6C668C), Rgb(0x78749C)},
    {Rgb(0x54503C), Rgb(0x7C7044), Rgb(0x9C7440), Rgb(0x605050), Rgb(0x6E6268), Rgb(0x80726E)},
}};

// Red is cut the most and blue the least, so shaded ground turns cooler as well as darker.
constexpr Vec3 DeepShade{0.56f, 0.62f, 0.74f};

// How much each region counts at the point. The strengths add up to 1, which `PaletteAt` and
// `RegionAt` rely on.
std::array<float, RegionCount> Strengths(const Land& land, Vec2 point) {
    const Layout& plan = land.Plan();
    const float waver = 3.0f * Mottle(point, 11.0f, 6);
    const float redSide = SmoothStep(-9.0f, 9.0f, point.x + point.y + waver);
    const float topSide = SmoothStep(-12.0f, 12.0f, point.y - point.x + waver);

    std::array<float, RegionCount> strengths{};
    // Thins what lies there already to make room, so the sum stays 1: a cover of 0.25 over 0.5 and
    // 0.5 leaves 0.375, 0.375 and 0.25. Later layers hide earlier ones.
    const auto lay = [&](Region region, float cover) {
        for (float& strength : strengths) {
            strength *= 1.0f - cover;
        }
        strengths[static_cast<std::size_t>(region)] += cover;
    };
    // The outer edge goes first, so the cover falls with distance: for `Green` it is 1 up to 24
    // from the middle, a half at 34 and 0 from 44, before the waver.
    const auto layAbout = [&](Region region, Vec2 center, float inner, float outer) {
        lay(region, SmoothStep(outer, inner, Distance(point, center) + waver));
    };
    // Two soft diagonal borders cut the map into quarters. The four products add up to 1 whatever
    // the two sides are.
    strengths[static_cast<std::size_t>(Region::Pinewood)] = (1.0f - redSide) * topSide;
    strengths[static_cast<std::size_t>(Region::Amberwood)] = (1.0f - redSide) * (1.0f - topSide);
    strengths[static_cast<std::size_t>(Region::Fen)] = redSide * (1.0f - topSide);
    strengths[static_cast<std::size_t>(Region::Heath)] = redSide * topSide;
    layAbout(Region::Green, Vec2(0.0f), 24.0f, 44.0f);
    layAbout(Region::BlueBase, plan.Blue.Corner, Base::BankTop, Base::BankFoot + 4.0f);
    layAbout(Region::RedBase, plan.Red.Corner, Base::BankTop, Base::BankFoot + 4.0f);
    layAbout(Region::BaronPit, plan.BaronPit.Center, Pit::Radius + 1.0f, Pit::Radius + 10.0f);
    layAbout(Region::DragonPit, plan.DragonPit.Center, Pit::Radius + 1.0f, Pit::Radius + 10.0f);
    return strengths;
}

} // namespace

Palette PaletteAt(const Land& land, Vec2 point) {
    const auto strengths = Strengths(land, point);
    Palette blend{};
    for (std::size_t region = 0; region < RegionCount; ++region) {
        // A colour added to `Palette` must be listed here too, or it stays black in the blend.
        for (const auto color :
             {&Palette::ShadyTurf, &Palette::Turf, &Palette::Drift, &Palette::Soil, &Palette::Rock, &Palette::Paving}) {
            blend.*color += Palettes[region].*color * strengths[region];
        }
    }
    return blend;
}

Region RegionAt(const Land& land, Vec2 point, float roll) {
    const auto strengths = Strengths(land, point);
    for (std::size_t region = 0; region < RegionCount; ++region) {
        roll -= strengths[region];
        if (roll < 0.0f) {
            return static_cast<Region>(region);
        }
    }
    // Reached when the roll is 1, or when rounding leaves the sum a little short of it.
    return Region::Green;
}

float ToPaving(const Land& land, Vec2 point) {
    const Base& base = land.NearerBase(point);
    // The larger of two distances is negative just where both are, so a lane is paved only as far
    // as the foot of the base's bank.
    const float avenue = std::max(land.ToLane(point) - 0.6f, Distance(point, base.Corner) - Base::BankFoot);
    return std::min({Length(point) - Layout::PlazaRadius, avenue, Distance(point, base.Fountain) - Base::FountainRadius,
                     Distance(point, base.Nexus) - Base::NexusCourtRadius});
}

float ToBareGround(const Land& land, Vec2 point) {
    const float fray = Mottle(point, 2.6f, 7);
    const float wander = Mottle(point, 8.0f, 8);
    // Positive in scattered patches where the noise runs high. Taking the larger of this and the
    // lane's distance lets turf break through the road there.
    const float weeds = 4.0f * (Mottle(point, 5.5f, 15) + 0.15f * fray - 0.62f);
    // The smallest distance joins all the kinds of bare ground. Taking 0.75 from the water's
    // distance widens it into a bank, while adding 0.6 to the pit's draws that edge in.
    const float bare = std::min({
        std::max(land.ToLane(point) + (0.6f * fray + 1.0f * wander) * SmoothStep(0.0f, 14.0f, land.ToBase(point)),
                 weeds),
        land.ToTrail(point) + 0.55f * fray + 0.6f * wander,
        land.ToWater(point) - 0.75f + 0.3f * fray,
        land.ToPit(point) + 0.6f + 0.9f * fray,
        land.ToFixture(point) - 0.7f + 0.5f * fray,
        ToPaving(land, point) - 0.35f + 0.2f * fray,
    });
    // Turf caps every cliff, and lies under every brush.
    return std::max({bare, -land.ToCliff(point) - 0.4f, std::min(0.3f - land.ToBrush(point), land.ToWater(point))});
}

float DriftAt(Vec2 point) {
    return SmoothStep(0.05f, 0.6f, Mottle(point, 6.5f, 9));
}

Vec3 GroundShade(const Land& land, Vec2 point) {
    const float toWall = land.ToWall(point);
    // Outside the wall the shade deepens towards its foot. Inside, it is full down to -1 and gone
    // by -1.9, which leaves a dark rim.
    const float foot = toWall > 0.0f ? SmoothStep(2.8f, -0.3f, toWall) : SmoothStep(-1.9f, -1.0f, toWall);
    const float wood = 0.8f * SmoothStep(-2.0f, -7.0f, toWall);
    const float others =
        std::max(0.6f * SmoothStep(1.6f, -0.2f, land.ToFixture(point)), SmoothStep(0.9f, -0.6f, land.ToBrush(point)));
    // The deepest shade wins instead of adding up, so no corner gets darker than `DeepShade`.
    return Lerp(Vec3(1.0f), DeepShade, std::max({foot, wood, others}));
}

Vec3 TurfColor(const Land& land, Vec2 point) {
    const Palette palette = PaletteAt(land, point);
    const float verge = SmoothStep(1.6f, 0.0f, ToBareGround(land, point));
    // Turf close to bare ground is pushed towards its sunny colour, which sets off the edges of
    // the roads.
    const float sun = SmoothStep(-0.65f, 0.35f, Mottle(point, 9.0f, 10) + 0.3f * verge);
    const Vec3 turf = Lerp(Lerp(palette.ShadyTurf, palette.Turf, sun), palette.Drift, 0.7f * DriftAt(point));
    return turf * GroundShade(land, point);
}

Vec3 SoilColor(const Land& land, Vec2 point) {
    constexpr Vec3 Worn{1.1f, 1.1f, 1.06f};
    constexpr Vec3 Damp{0.82f, 0.79f, 0.8f};
    constexpr Vec3 Sand = Rgb(0xBCA878);
    constexpr Vec3 WetSand = Rgb(0x746C54);

    const Palette palette = PaletteAt(land, point);
    const float toTurf = -ToBareGround(land, point);
    // The soil is damper at its edge and more worn from 1.4 inside: the share of `Worn` climbs
    // from 0.3 to 0.7, before the noise.
    Vec3 soil =
        palette.Soil * Lerp(Damp, Worn, 0.4f * SmoothStep(0.0f, 1.4f, toTurf) + 0.3f + 0.3f * Mottle(point, 4.0f, 11));

    // Cart ruts keep their distance from the verges.
    const float rut = SmoothStep(0.55f, 0.1f, std::abs(land.ToLane(point) + 3.2f));
    // A second noise breaks the ruts up, so they come and go along the lane.
    soil *= Lerp(Vec3(1.0f), Damp, 0.6f * rut * SmoothStep(-0.4f, 0.4f, Mottle(point, 6.0f, 12)));

    const float toWater = land.ToWater(point);
    // Sand goes over the ruts and paving over the sand, so a court beside water keeps its stone.
    // The sand is wet at the waterline and dry from 0.55 away.
    soil = Lerp(soil, Lerp(WetSand, Sand, SmoothStep(0.0f, 0.55f, toWater)), 0.85f * SmoothStep(1.8f, 0.8f, toWater));
    soil = Lerp(soil, palette.Paving * Vec3(0.66f, 0.66f, 0.68f), SmoothStep(0.5f, -0.2f, ToPaving(land, point)));
    return soil * GroundShade(land, point);
}

} // namespace Tarnwick::Bake
