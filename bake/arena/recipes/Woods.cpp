// What grows on the cliffs and beyond the rim, and the lone trees of the open ground. Each kind of plant is one mesh,
// which all its objects share.

#include "bake/arena/Chunks.h"
#include "bake/arena/Palette.h"
#include "bake/arena/Plants.h"
#include "bake/driver/Job.h"
#include "base/Random.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

namespace {

// Plant draws only among the species of one storey, and only trees can cast shadows.
enum class Storey { Tree, Shrub };

struct Species {
    std::string_view Name;
    Storey Layer;
    Mesh (*Grow)(const Pigment&, const Pigment&, Random&);
    Pigment Main;
    Pigment Second;
    /// Where it grows. A region named twice has twice as much of it.
    std::vector<Region> Homes;
};

// Each region needs a species of both storeys, or Plant has no lots to draw from there. The order
// matters too: the meshes are grown in turn from one random sequence, which then goes on to place
// the plants, so a new entry changes the whole wood.
std::vector<Species> Flora() {
    using enum Region;
    using enum Storey;
    constexpr Pigment Bark = Matte(0x6A4A3C).To(0x94704E);
    constexpr Pigment PaleBark = Matte(0x8C8490).To(0xD0CAC0);
    constexpr Pigment BurntBark = Matte(0x3C3442).To(0x5C4E58);
    constexpr Pigment Stalk = Matte(0x9C9C94).To(0xECE4C8);
    return {
        {"Oak", Tree, Broadleaf, Matte(0x2C6A4E).To(0x8CC052), Bark, {Green, Green, Green, Fen, Amberwood, BlueBase}},
        {"Beech",
         Tree,
         Broadleaf,
         Matte(0xA85A24).To(0xF4B83C),
         Bark,
         {Green, Amberwood, Amberwood, Amberwood, RedBase}},
        {"Maple", Tree, Broadleaf, Matte(0x7C2C34).To(0xE0683C), Bark, {Amberwood, RedBase, RedBase}},
        {"Rowan", Tree, Broadleaf, Matte(0x4C4478).To(0xB490C4), PaleBark, {Heath, Heath}},
        {"Whitebeam", Tree, Broadleaf, Matte(0x3C7090).To(0xB0DCE0), PaleBark, {BlueBase, BlueBase}},
        {"Pine", Tree, Pine, Matte(0x1E4E50).To(0x58A070), Bark, {Pinewood, Pinewood, Pinewood, Heath}},
        {"Spruce", Tree, Pine, Matte(0x24485C).To(0x5C9C98), Bark, {Pinewood, Pinewood, Heath, BlueBase}},
        {"Larch", Tree, Pine, Matte(0x5C6834).To(0xD0BC58), Bark, {Pinewood, RedBase}},
        {"Willow", Tree, Willow, Matte(0x3A7858).To(0xB4D46C), Bark, {Fen, Fen, Fen}},
        {"Blighted", Tree, Snag, Matte(0x9C7CC8), BurntBark, {BaronPit}},
        {"Charred", Tree, Snag, Matte(0xC8683C), BurntBark, {DragonPit}},
        {"Hawthorn",
         Shrub,
         Bush,
         Matte(0x2E6C4C).To(0x84B858),
         Matte(0xFFF4DC),
         {Green, Green, Fen, Amberwood, BlueBase}},
        {"Juniper",
         Shrub,
         Bush,
         Matte(0x24564E).To(0x5CA078),
         Matte(0x8CB4F0),
         {Pinewood, Pinewood, Pinewood, BlueBase}},
        {"Gorse", Shrub, Bush, Matte(0x60682C).To(0xC8B444), Matte(0xFFD848), {Amberwood, Heath, RedBase, DragonPit}},
        {"Bramble", Shrub, Bush, Matte(0x7C3C2C).To(0xD48840), Matte(0xE83C3C), {Amberwood, RedBase}},
        {"Ling", Shrub, Bush, Matte(0x4C4470).To(0xA87CB8), Matte(0xF0B4E8), {Heath, Heath, BaronPit}},
        {"Fencap", Shrub, Toadstools, Matte(0x2C7C94).To(0x5CC4C0), Stalk, {Fen, Pinewood}},
        {"Redcap", Shrub, Toadstools, Matte(0x74343C).To(0xA85850), Stalk, {Pinewood, Amberwood}},
        {"Voidspar", Shrub, Crystals, Glowing(0x4C2C9C, 0.5f).To(0xC890FF), BurntBark, {BaronPit, BaronPit}},
        {"Emberspar", Shrub, Crystals, Glowing(0x8C2418, 0.5f).To(0xFFA040), BurntBark, {DragonPit}},
    };
}

// Grows one mesh for each species, then plants in passes. Each pass notes its points in `_taken`,
// and the sown trees and shrubs keep their distance from what is already there, so whatever is
// planted first has first claim to the ground.
class Forester {
public:
    explicit Forester(const Land& land) : _land(land) {
        for (const Species& species : _flora) {
            _meshes.push_back(species.Grow(species.Main, species.Second, _random));
        }
    }

    // Fixtures stand where the plan puts them, without asking HasRoom. They still enter `_taken`,
    // so later plants give way to them.
    void PlantFixtures() {
        for (const Fixture& fixture : _land.Plan().Fixtures) {
            if (fixture.Kind == FixtureKind::Tree) {
                Plant(Storey::Tree, fixture.At, _random.Range(1.0f, 1.15f)).Name = fixture.Name;
            } else if (fixture.Kind == FixtureKind::LeaningTree) {
                constexpr float Lean = 30.0f;
                // Place has already set a height and a random tilt. Both are replaced here: the
                // foot goes 0.25 below the cliff top, and the tree leans by a fixed angle towards
                // the fixture's yaw.
                SceneryNode& tree = Place(IndexOf("Oak"), fixture.At, 1.25f);
                tree.Position.y = _land.CliffTopAt(fixture.At) - 0.25f;
                tree.Rotation = Euler(Lean, fixture.Yaw, 0.0f);
            }
        }
    }

    void PlantTrees() {
        Sow(_random, 1.3f, PlantedReach, [&](Vec2 point) {
            // ToCliff is negative inside the cliffs, so depth is positive there and grows away
            // from the open ground.
            const float depth = -_land.ToCliff(point);
            // Trees grow larger further in: 0.85 to 1.15 up to a depth of 4, and 1.3 to 1.6 from
            // 14 on. The room they ask for below grows too, from about 2.5 to 4.7.
            const float scale = _random.Range(0.85f, 1.15f) + 0.45f * SmoothStep(4.0f, 14.0f, depth);
            if (depth > 2.0f && HasRoom(point, 2.95f * scale) && !HidesOpenGround(point, scale)) {
                Plant(Storey::Tree, point, scale);
            }
        });
    }

    // The three cases take separate bands of depth: 1.9 to 7 on the cliffs, -0.45 to 0.15 along
    // their edge, and below -0.9 for verges. A point that loses its chance in one band therefore
    // can't win in another.
    void PlantShrubs() {
        Sow(_random, 1.5f, PlantedReach, [&](Vec2 point) {
            const float depth = -_land.ToCliff(point);
            if (depth > 1.9f && depth < 7.0f && _random.Chance(0.6) && HasRoom(point, 1.55f)) {
                Plant(Storey::Shrub, point, _random.Range(0.85f, 1.3f));
            } else if (depth > -0.45f && depth < 0.15f && _land.ToWater(point) > 1.0f && HasRoom(point, 1.5f) &&
                       _random.Chance(0.55)) {
                Plant(Storey::Shrub, point, _random.Range(0.6f, 0.9f));
            } else if (IsVerge(point) && Mottle(point, 7.0f, 30) > -0.1f && HasRoom(point, 2.2f) &&
                       _random.Chance(0.45)) {
                Plant(Storey::Shrub, point, _random.Range(0.55f, 0.8f));
            }
        });
    }

    /// It points at this object's meshes.
    const SceneryNode& Woods() const { return _woods; }

private:
    static constexpr float PlantedReach = 138.0f;

    // `room` is what the newcomer needs; the size of the plants already there does not count.
    // Falls are measured from behind their lip, where the channel runs, and keep their width and
    // 1.5 more clear: 3.5 for a fall 2 wide.
    bool HasRoom(Vec2 point, float room) const {
        const auto isNearFall = [&](const Waterfall& fall) {
            return Distance(point, fall.Lip - DirectionOfYaw(fall.Yaw)) < fall.Width + 1.5f;
        };
        const auto isNear = [&](Vec2 other) { return DistanceSquared(point, other) < Square(room); };
        return std::ranges::none_of(_land.Plan().Waterfalls, isNearFall) && std::ranges::none_of(_taken, isNear);
    }

    /// Open turf beside the lanes and trails, where low bushes break up the grass. Bushes do not block, but they
    /// stay off the trodden ground, out of the water, the brush, the pits and the plaza, and clear of what is built,
    /// of where the horde comes in and of where a champion leaps.
    bool IsVerge(Vec2 point) const {
        const auto isNear = [&](float room) {
            return [point, room](Vec2 spot) { return DistanceSquared(point, spot) < Square(room); };
        };
        return _land.ToCliff(point) > 0.9f && _land.ToLane(point) > 2.5f && _land.ToTrail(point) > 1.5f &&
               _land.ToWater(point) > 2.5f && _land.ToBrush(point) > 1.5f && _land.ToPit(point) > 1.0f &&
               _land.ToFixture(point) > 1.5f && _land.ToRampart(point) > 1.5f && ToPaving(_land, point) > 1.5f &&
               Length(point) > 16.0f && std::ranges::none_of(_land.Plan().Cones, isNear(3.5f)) &&
               std::ranges::none_of(_land.Plan().Portals, isNear(4.0f));
    }

    /// Whether the play camera would see a tree here in front of ground where the fighting is.
    bool HidesOpenGround(Vec2 point, float scale) const {
        // A tree is taken to hide the ground behind it, along this yaw, for 0.67 of its height
        // above the floor. With a cliff 3 high and a scale of 1, the crown is at 6 and the test
        // point lies about 4 away; if that is over 0.2 outside the cliff, the tree is refused.
        constexpr float CameraYaw = 15.0f;
        constexpr float GroundPerHeight = 0.67f;
        const float crownHeight = _land.HeightAt(point) - _land.FloorAt(point) + 3.0f * scale;
        return _land.ToCliff(point + DirectionOfYaw(CameraYaw) * crownHeight * GroundPerHeight) > 0.2f;
    }

    // The name must be one from Flora; for any other the result is one past the last species.
    std::size_t IndexOf(std::string_view species) const {
        return static_cast<std::size_t>(std::ranges::find(_flora, species, &Species::Name) - _flora.begin());
    }

    /// Draws lots among the species that are at home there.
    SceneryNode& Plant(Storey storey, Vec2 point, float scale) {
        const Region region = RegionAt(_land, point, _random.NextFloat());
        std::vector<std::size_t> lots;
        for (std::size_t index = 0; index < _flora.size(); ++index) {
            if (_flora[index].Layer == storey) {
                // A species enters once for each time it names the region. On the heath the tree
                // lots are Rowan twice, Pine and Spruce, so half the trees there are rowans.
                lots.insert(lots.end(), static_cast<std::size_t>(std::ranges::count(_flora[index].Homes, region)),
                            index);
            }
        }
        return Place(lots.at(static_cast<std::size_t>(_random.NextInt(static_cast<int>(lots.size())))), point, scale);
    }

    SceneryNode& Place(std::size_t species, Vec2 point, float scale) {
        // Added before the name is made, so numbers start at 1. The count runs over all species,
        // which keeps the names apart: Oak_1, Pine_2.
        _taken.push_back(point);
        // The braces round the rotation's numbers fix the order of the two random draws, which
        // plain function arguments would not, so each compiler gives the same wood. The reference
        // returned holds only until the next plant is added.
        return _woods.Children.emplace_back(SceneryNode{
            .Name = fmt::format("{}_{}", _flora[species].Name, _taken.size()),
            .Body = &_meshes[species],
            .Position = _land.OnGround(point),
            .Rotation = Euler(Vec3{_random.Range(-4.0f, 4.0f), _random.Range(0.0f, 360.0f), 0.0f}),
            .Scale = Vec3(scale),
            // Where no one walks, the shade painted on the ground serves.
            .CastShadows = _flora[species].Layer == Storey::Tree && _land.ToCliff(point) > -10.0f,
        });
    }

    const Land& _land;
    // The seed is fixed, so the same plan and code give the same wood at each bake.
    Random _random{31};
    std::vector<Species> _flora = Flora();
    // Matches `_flora` index for index. It must not grow after the constructor, since the nodes
    // point into it.
    std::vector<Mesh> _meshes;
    std::vector<Vec2> _taken;
    SceneryNode _woods{.Name = "Woods"};
};

} // namespace

void BakeWoods(Job& job) {
    const Land land;
    Forester forester(land);
    // Fixtures come first because they can't move, then the trees, and shrubs last to fill the
    // room that is left.
    forester.PlantFixtures();
    forester.PlantTrees();
    forester.PlantShrubs();
    job.Remark(fmt::format("{} plants", forester.Woods().Children.size()));
    job.Write("Arena/Woods.glb", EncodeGlb({forester.Woods()}));
}

} // namespace Tarnwick::Bake
