// Everything ankle-high: grass, flowers, ferns, reeds, lily pads and fallen leaves. It is lit as the ground under it
// is, and takes its colours from there, so it adds texture without drawing the eye.

#include "bake/arena/Chunks.h"
#include "bake/arena/Masonry.h"
#include "bake/arena/Materials.h"
#include "bake/arena/Palette.h"
#include "bake/arena/Plants.h"
#include "bake/driver/Job.h"
#include "base/Random.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

namespace {

/// Blades are flat, and turned to show their faces to the play camera.
const Vec3 Across = Bearing(105.0f, 1.0f);
// At 105 - 15 = 90 degrees from Across, so the two form a level frame: blades are offset sideways
// along one and leaned along the other.
const Vec3 Away = Bearing(15.0f, 1.0f);

// Multiplies a colour channel by channel. Red gains more than blue, so tips turn warmer as well as
// brighter.
constexpr Vec3 SunOnTips{1.42f, 1.3f, 1.12f};

// Plants everything through Add, whose target depends on _bed: chunks of the arena while it is
// null, one bed's own mesh while it is set. All chance comes from the single _random, so an added,
// removed or reordered draw changes what grows after it.
class Gardener {
public:
    // Keeps a reference, so the Land must outlive the Gardener.
    explicit Gardener(const Land& land) : _land(land) {}

    void Plant() {
        Sow(_random, 0.55f, Layout::HalfExtent + 3.0f, [&](Vec2 point) {
            const float toCliff = _land.ToCliff(point);
            // The cliff's distance is signed. A point at -1 falls in the rock band and stays bare,
            // one at -3 is planted, and one at -7 is too far beyond the edge to bother with.
            const bool isOnRock = toCliff < 0.1f && toCliff > -1.9f;
            // ToBed measures from the rim, so 0.3 keeps wild plants 1.5 + 0.3 = 1.8 from a bed's
            // centre, clear of the kerbstones.
            if (toCliff < -6.0f || isOnRock || _land.ToRampart(point) < 0.0f || _land.ToBrush(point) < 0.0f ||
                ToBed(point) < 0.3f) {
                return;
            }
            // Beyond the cliff's edge a point counts as dry land however near the water is.
            if (toCliff > 0.0f && _land.ToWater(point) < 0.6f) {
                PlantWaterside(point);
            } else {
                PlantDryLand(point);
            }
        });
    }

    /// Each base's flower beds, the blue ones first. The blue base's are the only foliage in its own material.
    void PlantBeds() {
        // The bases are compared by address below, so these must point into the plan itself and
        // not at copies.
        for (const Base* base : {&_land.Plan().Blue, &_land.Plan().Red}) {
            const bool isHome = base == &_land.Plan().Blue;
            for (std::size_t index = 0; index < base->Beds.size(); ++index) {
                const Vec2 center = base->Beds[index];
                // Growing the vector may move earlier beds, so this pointer holds only until the
                // next emplace_back. Each pass replaces it before anything is added.
                _bed = &_beds.emplace_back(Bed{
                    .Name = fmt::format("Bed_{}_{}", isHome ? "Blue" : "Red", index + 1),
                    .Material = isHome ? Materials::HomeGrass : Materials::Grass,
                });
                PlantBed(center, isHome ? Region::BlueBase : Region::RedBase);
            }
        }
        // Sends later additions back to the chunks, and leaves no pointer into a vector that may
        // yet grow.
        _bed = nullptr;
    }

    const Chunks& Planted() const { return _chunks; }

    // The nodes point at meshes held in _beds, so they are good only while the Gardener lives and
    // no further bed is planted.
    SceneryNode Beds() const {
        SceneryNode group{.Name = "Beds"};
        for (const Bed& bed : _beds) {
            group.Children.push_back({.Name = bed.Name, .Body = &bed.Body, .CastShadows = false});
        }
        return group;
    }

private:
    // Shared by the earth's rim, the kerb and ToBed, so resizing a bed also moves the wild plants
    // back.
    static constexpr float BedRadius = 1.5f;
    // Turning by this many degrees each time keeps successive posies from lining up in spokes.
    static constexpr float GoldenAngle = 137.5f;

    struct Bed {
        std::string Name;
        std::string_view Material;
        Mesh Body;
    };

    // Signed distance to the nearest bed's rim: 2.0 from a centre gives 0.5, and inside a bed it
    // is negative. With no beds at all it is Infinity, so nothing is held back.
    float ToBed(Vec2 point) const {
        float nearest = Infinity;
        for (const Base* base : {&_land.Plan().Blue, &_land.Plan().Red}) {
            for (const Vec2 bed : base->Beds) {
                nearest = std::min(nearest, Distance(point, bed) - BedRadius);
            }
        }
        return nearest;
    }

    /// A kerb of stones round dark earth, a flowering shrub in the middle and the side's flowers thick about it.
    void PlantBed(Vec2 center, Region region) {
        // From here on _bed must be set, since the kerb and the shrub are appended to its mesh
        // directly and not through Add.
        const bool isBlue = region == Region::BlueBase;
        // Holds the earth just above the ground, which it would otherwise coincide with and
        // flicker against.
        const Vec3 lift = 0.03f * Axis::Up;
        std::vector<Vertex> earth{Leafy(_land.OnGround(center) + lift, Axis::Up, Rgb(0x3C2E2A), 0.0f)};
        // Seventeen corners for sixteen sides: the last, at 16 * 22.5 = 360 degrees, repeats the
        // first and closes the disc.
        for (int corner = 0; corner <= 16; ++corner) {
            const Vec2 rim = center + DirectionOfYaw(22.5f * static_cast<float>(corner)) * BedRadius;
            earth.push_back(Leafy(_land.OnGround(rim) + lift, Axis::Up, Rgb(0x5A4436), 0.0f));
        }
        Add(earth);

        constexpr int Kerbstones = 16;
        // Sampled once at the centre, so one kerb is of one rock and its stones differ only in
        // brightness.
        const Vec3 stone = PaletteAt(_land, center).Rock;
        for (int index = 0; index < Kerbstones; ++index) {
            // Stones are 22.5 degrees apart and stray by up to 4 each way, so neighbours stay at
            // least 14.5 degrees apart and keep their order round the rim.
            const float yaw = 360.0f * static_cast<float>(index) / Kerbstones + _random.Range(-4.0f, 4.0f);
            const RockStyle style{.Size = Vec3(0.33f, 0.21f, 0.24f) * _random.Range(0.9f, 1.1f),
                                  .Color = stone * _random.Range(0.85f, 1.0f)};
            _bed->Body.Append(Rock(style, _random),
                              Placement(_land.OnGround(center + DirectionOfYaw(yaw) * BedRadius), yaw + 90.0f));
        }

        Mesh shrub = isBlue ? Bush(Matte(0x24564E).To(0x5CA078), Matte(0x8CB4F0), _random)
                            : Bush(Matte(0x7C3C2C).To(0xD48840), Matte(0xE83C3C), _random);
        // Replaces whatever materials the shrub came with, so that the whole bed draws in the one
        // its Bed names.
        for (MeshSlot& slot : shrub.Slots) {
            slot.Material = _bed->Material;
        }
        _bed->Body.Append(shrub, Placement(_land.OnGround(center), _random.Range(0.0f, 360.0f), 1.15f));

        constexpr int Posies = 30;
        for (int index = 0; index < Posies; ++index) {
            // Cycles through three rings at 0.62, 0.91 and 1.2, all between the shrub and the
            // kerb. Posy 4, for instance, stands at 4 * 137.5 = 550 degrees, which is 190, on the
            // middle ring.
            const float out = Lerp(0.62f, 1.2f, static_cast<float>(index % 3) / 2.0f);
            const Vec2 point = center + DirectionOfYaw(GoldenAngle * static_cast<float>(index)) * out;
            AddPosy(point, FlowerKind(region, index % 2), 2.0f);
        }
    }

    // Distance to water is negative in the river. Reeds take the bank and the shallows down to
    // -0.35 and lily pads the stretch from -0.6 to -2.0, so no point can qualify for both. One
    // patchy field, with a higher bar for pads, gathers both into clumps.
    void PlantWaterside(Vec2 point) {
        const float toWater = _land.ToWater(point);
        const float bed = Mottle(point, 4.5f, 20);
        if (_land.ToLane(point) < 0.0f) {
            return;
        }
        if (toWater > -0.35f && bed > 0.2f && _random.Chance(0.7)) {
            AddReeds(point);
        } else if (toWater < -0.6f && toWater > -2.0f && bed > 0.42f && _random.Chance(0.3)) {
            AddLilyPad(point);
        }
    }

    // The region is drawn once, so everything at a point agrees on it. A point can get fallen
    // leaves, then at most one fern or tuft, then a posy as well.
    void PlantDryLand(Vec2 point) {
        const float intoTurf = ToBareGround(_land, point);
        const Region region = RegionAt(_land, point, _random.NextFloat());
        const float drift = DriftAt(point);
        const bool isAutumn = region == Region::Amberwood || region == Region::RedBase;
        // Leaves alone may lie on bare ground, up to 1.2 out from the turf, which is why this
        // comes before the return below.
        if (isAutumn && intoTurf > -1.2f && _random.Chance(0.3 * drift)) {
            AddFallenLeaves(point);
        }
        if (intoTurf < 0.05f) {
            return;
        }

        // The edges are given high to low, so shelter rises as the distance falls: 0 from 2.2
        // outwards, 0.5 at 1.3 and 1 within 0.4. The wall's distance is taken without its sign, so
        // both faces count.
        const float shelter = SmoothStep(2.2f, 0.4f, std::min(std::abs(_land.ToWall(point)), _land.ToFixture(point)));
        const float lush = SmoothStep(0.2f, 0.5f, Mottle(point, 3.2f, 21));
        const float meadow = SmoothStep(0.42f, 0.6f, Mottle(point, 5.0f, 22));
        const bool isFerny = region == Region::Pinewood || region == Region::Fen;
        // In ferny regions the chance reaches 0.1 + 0.025 = 0.125 against a wall on lush ground,
        // and elsewhere 0.035. The branches that follow are tried only when this one fails, so
        // raising it thins the tufts.
        if (_random.Chance(shelter * (isFerny ? 0.1 : 0.035) + (isFerny ? 0.025 * lush : 0.0))) {
            AddFern(point);
        } else if (region == Region::Heath && _random.Chance(0.4 * drift * drift)) {
            AddTuft(point, _random.Range(0.35f, 0.58f), Lerp(Rgb(0xA478C0), Rgb(0xD49CD0), _random.NextFloat()));
        } else if (_random.Chance(0.025 + 0.34 * lush + 0.2 * shelter + (intoTurf < 0.4f ? 0.35 : 0.0))) {
            // The terms add up to 0.025 + 0.34 + 0.2 + 0.35 = 0.915 at most, so even the thickest
            // turf keeps gaps. The last term thickens the fringe within 0.4 of the turf's edge.
            AddTuft(point, _random.Range(0.3f, 0.55f), TurfColor(_land, point) * SunOnTips);
        }
        // Flowers border whatever is built.
        const float toBuilt = std::min({ToPaving(_land, point), _land.ToRampart(point), _land.ToFixture(point) - 0.5f});
        // The fixture's distance was cut by 0.5 above, so its border reaches 1.9 out where the
        // others reach 1.4.
        const bool isBorder = toBuilt < 1.4f && intoTurf > 0.25f;
        if (_random.Chance(0.2 * meadow + (isBorder ? 0.2 : 0.0))) {
            AddPosy(point, FlowerColor(region, point));
        }
    }

    static Vec3 FlowerColor(Region region, Vec2 point) {
        // The sign of a broad field picks the kind, so neighbouring posies share a colour and the
        // two kinds form drifts instead of mixing evenly.
        return FlowerKind(region, Mottle(point, 14.0f, 23) > 0.0f ? 0 : 1);
    }

    static Vec3 FlowerKind(Region region, int kind) {
        // Two kinds to each region, in the order of `Region`.
        constexpr std::array<std::array<int, 2>, RegionCount> Kinds{{{0xF4ECD8, 0xD0A0E8},
                                                                     {0x90B8F0, 0xD8E8F0},
                                                                     {0xF0D060, 0xF4ECD8},
                                                                     {0xF0E070, 0xF0B0C8},
                                                                     {0xE8B0E0, 0xF4ECD8},
                                                                     {0x88B8F8, 0xF0F4F8},
                                                                     {0xE06048, 0xF0C060},
                                                                     {0xB888F0, 0x8C70D8},
                                                                     {0xE08840, 0xC85838}}};
        // Neither index is checked: kind must be 0 or 1, and reordering Region without the rows
        // gives regions each other's flowers.
        return Rgb(Kinds[static_cast<std::size_t>(region)][static_cast<std::size_t>(kind)]);
    }

    // The outline must not be empty. Its first vertex alone chooses the chunk, so a shape that
    // straddles a boundary stays whole in one mesh.
    void Add(const std::vector<Vertex>& outline) {
        if (_bed != nullptr) {
            AddFan(_bed->Body, _bed->Material, outline);
        } else {
            AddFan(_chunks.At(ToGround(outline.front().Position)), Materials::Grass, outline);
        }
    }

    // One triangle from foot to tip to foot. The normals point up, not out of the blade's face, so
    // it shades like level ground. Leafy's last value is nought at the foot and grows with height:
    // a reach 0.5 high gives 0.8 at the tip.
    void AddBlade(Vec3 root, Vec3 reach, float halfWidth, Vec3 rootColor, Vec3 tipColor) {
        Add({Leafy(root - Across * halfWidth, Axis::Up, rootColor, 0.0f),
             Leafy(root + reach, Axis::Up, tipColor, 1.6f * reach.y),
             Leafy(root + Across * halfWidth, Axis::Up, rootColor, 0.0f)});
    }

    void AddTuft(Vec2 point, float height, Vec3 tipColor) {
        const Vec3 rootColor = TurfColor(_land, point) * Vec3(0.62f, 0.72f, 0.8f);
        // The spread sets both where a blade stands and how far it leans, so the tuft fans out.
        // Outer blades are shortened to 0.76 of their length and inner ones to 0.92, which rounds
        // the top.
        for (const float spread : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            const float length = height * _random.Range(0.75f, 1.1f) * (1.0f - 0.16f * std::abs(spread));
            AddBlade(_land.OnGround(point) + Across * 0.075f * spread + Away * _random.Range(-0.07f, 0.07f),
                     (Axis::Up + Across * (0.3f * spread + 0.1f) + Away * 0.35f) * length, 0.068f, rootColor, tipColor);
        }
    }

    void AddReeds(Vec2 point) {
        // Where the bed is under water the reeds start at the surface, so none of their height is
        // lost below it.
        const Vec3 root = ToWorld(point, std::max(_land.HeightAt(point), Layout::WaterLevel));
        for (const float spread : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
            const Vec3 reach =
                (Axis::Up + Across * (0.13f * spread + 0.08f) + Away * 0.2f) * _random.Range(0.6f, 1.05f);
            const Vec3 foot = root + Across * 0.06f * spread + Away * _random.Range(-0.12f, 0.12f);
            AddBlade(foot, reach, 0.045f, Rgb(0x30644C), Rgb(0x88B860));
            if (_random.Chance(0.14)) {
                // Places a point by its fraction of the blade's reach and scales Leafy's last
                // value to match, so the head agrees with the stem it sits on. At 1.08 it ends
                // just past the tip.
                const auto head = [&](float along, float across) {
                    return Leafy(foot + reach * along + Across * across, Axis::Up, Rgb(0x7C5438),
                                 1.6f * reach.y * along);
                };
                Add({head(0.72f, 0.0f), head(0.8f, -0.045f), head(1.02f, -0.04f), head(1.08f, 0.0f), head(1.02f, 0.04f),
                     head(0.8f, 0.045f)});
            }
        }
    }

    void AddLilyPad(Vec2 point) {
        // The small random height keeps overlapping pads from lying in exactly the same plane.
        const Vec3 center = ToWorld(point, Layout::WaterLevel + _random.Range(0.004f, 0.012f));
        const Vec3 color = Lerp(Rgb(0x44906C), Rgb(0x84B864), _random.NextFloat());
        const float radius = _random.Range(0.2f, 0.38f);
        const float notch = _random.Range(0.0f, 360.0f);
        std::vector<Vertex> outline{Leafy(center, Axis::Up, color * 0.85f, 0.3f)};
        // Ten corners 36 degrees apart end at 324 and the first is not repeated, so a 36-degree
        // wedge stays open as the pad's notch.
        for (int corner = 0; corner < 10; ++corner) {
            outline.push_back(
                Leafy(center + Bearing(notch + 36.0f * static_cast<float>(corner), radius), Axis::Up, color, 0.3f));
        }
        Add(outline);
        if (_random.Chance(0.2)) {
            AddFlower(center + 0.08f * Axis::Up, 0.17f, Rgb(0xF8C8DC));
        }
    }

    void AddStar(Vec3 center, float radius, Vec3 heart, Vec3 color) {
        // Five petals repeat every 72 degrees, so a wider range would give no new poses.
        const float turn = _random.Range(0.0f, 72.0f);
        std::vector<Vertex> outline{Leafy(center, Axis::Up, heart, 0.3f)};
        // Even corners are petal tips and odd ones the dips between. Corner 10 lands on corner 0
        // at 360 degrees and, being even too, closes the star.
        for (int corner = 0; corner <= 10; ++corner) {
            const float reach = corner % 2 == 0 ? radius : 0.58f * radius;
            outline.push_back(
                Leafy(center + Bearing(turn + 36.0f * static_cast<float>(corner), reach), Axis::Up, color, 0.3f));
        }
        Add(outline);
    }

    void AddFlower(Vec3 center, float radius, Vec3 color) {
        AddStar(center, radius, Lerp(color, Rgb(0xF0B030), 0.7f), color);
    }

    /// A few flowers over a rosette of dark leaves.
    void AddPosy(Vec2 point, Vec3 color, float bloom = 1.0f) {
        const Vec3 root = _land.OnGround(point);
        const Vec3 leaves = TurfColor(_land, point) * Vec3(0.66f, 0.8f, 0.84f);
        // Lies at 0.05, below the flowers at 0.12 to 0.22. The rosette ignores bloom, so a bed's
        // posies have larger flowers over leaves of the usual size.
        AddStar(root + 0.05f * Axis::Up, _random.Range(0.26f, 0.36f), leaves * 0.8f, leaves * 1.1f);
        const float turn = _random.Range(0.0f, 360.0f);
        for (int flower = _random.Range(1, 4); flower > 0; --flower) {
            AddFlower(root + Bearing(turn + 125.0f * static_cast<float>(flower), 0.15f, _random.Range(0.12f, 0.22f)),
                      bloom * _random.Range(0.09f, 0.13f), color);
        }
    }

    void AddFern(Vec2 point) {
        constexpr int Fronds = 7;
        const Vec3 root = _land.OnGround(point);
        const Vec3 color = Lerp(TurfColor(_land, point), PaletteAt(_land, point).Turf, 0.6f);
        const float size = _random.Range(0.5f, 0.85f);
        for (int frond = 0; frond < Fronds; ++frond) {
            // Fronds are about 51 degrees apart and stray by up to 20 each, so they look uneven
            // but never cross over.
            const float yaw = 360.0f * static_cast<float>(frond) / Fronds + _random.Range(-20.0f, 20.0f);
            const Vec3 normal = Normalize(Bearing(yaw, 0.35f, 1.0f));
            const float length = size * _random.Range(0.75f, 1.1f);
            // A kite from the root by way of two shoulders to the tip. The shoulders rise 0.4 and
            // the tip only 0.34, so the frond arches over, and the unequal shades of the shoulders
            // give it form.
            Add({Leafy(root, normal, color * 0.55f, 0.0f),
                 Leafy(root + Bearing(yaw - 15.0f, 0.55f, 0.4f) * length, normal, color * 1.08f, 0.4f),
                 Leafy(root + Bearing(yaw, 1.0f, 0.34f) * length, normal, color * SunOnTips * 1.08f, 0.8f),
                 Leafy(root + Bearing(yaw + 15.0f, 0.55f, 0.4f) * length, normal, color * 1.22f, 0.4f)});
        }
    }

    void AddFallenLeaves(Vec2 point) {
        for (int leaf = 0; leaf < 2; ++leaf) {
            const Vec2 center = point + _random.InsideUnitCircle() * 0.35f;
            const Vec2 along = _random.OnUnitCircle() * 0.13f;
            // These colours are fixed and not taken from the turf, so the ground's shade is
            // multiplied in to make the leaves darken with it.
            const Vec3 color = Lerp(Rgb(0xB86434), Rgb(0xDCB04C), _random.NextFloat()) * GroundShade(_land, point);
            std::vector<Vertex> outline;
            for (const Vec2 offset : {along, 0.55f * Perpendicular(along), -along, -0.55f * Perpendicular(along)}) {
                // Each corner takes its own ground height, so a leaf lies along a slope instead of
                // cutting into it.
                outline.push_back(Leafy(_land.OnGround(center + offset) + 0.01f * Axis::Up, Axis::Up, color, 0.0f));
            }
            Add(outline);
        }
    }

    const Land& _land;
    // The fixed seed starts each bake on the same sequence.
    Random _random{41};
    Chunks _chunks;
    std::vector<Bed> _beds;
    /// Where what is added goes, while a bed is planted.
    Bed* _bed = nullptr;
};

} // namespace

void BakeUndergrowth(Job& job) {
    const Land land;
    // Plant runs before PlantBeds because both draw on one random sequence; swapping them would
    // change the wild plants and the beds alike. The gardener must last until the file is encoded,
    // as the bed nodes point into it.
    Gardener gardener(land);
    gardener.Plant();
    gardener.PlantBeds();
    job.Write("Arena/Undergrowth.glb", EncodeGlb({gardener.Planted().Node("foliage", false), gardener.Beds()}));
}

} // namespace Tarnwick::Bake
