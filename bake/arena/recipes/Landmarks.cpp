// An object for each of the layout's fixtures, and the flames of those that burn.

#include "bake/arena/Buildings.h"
#include "bake/arena/Land.h"
#include "bake/arena/Masonry.h"
#include "bake/arena/Palette.h"
#include "bake/driver/Job.h"
#include "bake/studio/gltf/Gltf.h"
#include "base/Random.h"

#include <map>

namespace Tarnwick::Bake {

namespace {

// A main rock of 1.25 radii in height with three smaller ones at uneven bearings, 0.8 radii out,
// so that they break up its foot. Its colour and moss come from the palette at the fixture's
// place, which ties the mesh to that one fixture.
Mesh Boulder(const Land& land, const Fixture& fixture, Random& random) {
    const Palette palette = PaletteAt(land, fixture.At);
    const float radius = fixture.Radius();
    Mesh mesh = Rock({Vec3(0.92f, 1.25f, 0.85f) * radius, palette.Rock, palette.Turf, 0.8f, 0.25f}, random);
    for (const float yaw : {40.0f, 170.0f, 275.0f}) {
        mesh.Append(Rock({Vec3(0.42f, 0.5f, 0.36f) * radius * random.Range(0.6f, 1.1f), palette.Rock * 0.95f}, random),
                    Placement(Bearing(yaw, 0.8f * radius), yaw));
    }
    return mesh;
}

/// Empty for what the paving or the woods supply.
Mesh Build(Job& job, const Land& land, const Fixture& fixture, Random& random) {
    // Kinds that take no livery still get one mesh per side, since the side is part of the key in
    // BakeLandmarks. A builder that starts to read the fixture's place must also be given its own
    // key there, as Boulder is, or it will share the mesh of the first fixture of its kind.
    const Livery& livery = fixture.IsRed() ? RedLivery : BlueLivery;
    switch (fixture.Kind) {
    case FixtureKind::Turret: return Turret(livery);
    case FixtureKind::Inhibitor: return Inhibitor(livery);
    case FixtureKind::Nexus: return Nexus(livery);
    case FixtureKind::Obelisk: return Obelisk(livery);
    case FixtureKind::Brazier: return Brazier(livery);
    case FixtureKind::Statue: return OwlStatue(job, livery);
    case FixtureKind::Waylamp: return Waylamp(random);
    case FixtureKind::Shrine: return Shrine(random);
    case FixtureKind::Bonfire: return Bonfire(random);
    case FixtureKind::DragonPyre: return DragonPyre(random);
    case FixtureKind::Menhir: return Menhir(random);
    case FixtureKind::FordStone: return FordStone(random);
    case FixtureKind::VoidWell: return VoidShards(random);
    case FixtureKind::GlowStones: return GlowStones(random);
    case FixtureKind::Boulder: return Boulder(land, fixture, random);
    case FixtureKind::Hearth:
    case FixtureKind::Tree:
    case FixtureKind::LeaningTree: break;
    }
    return {};
}

// A kind that burns, with the flame's height above the fixture's foot in metres and its size
// relative to the one shared flame mesh. A kind has one flame at most, as the first match is
// taken.
struct Fire {
    FixtureKind Kind;
    float Height;
    float Scale;
};

/// The game lights the ground about each flame.
constexpr std::array<Fire, 4> Fires{{{FixtureKind::Waylamp, 1.4f, 0.5f},
                                     {FixtureKind::Brazier, 1.55f, 1.25f},
                                     {FixtureKind::Bonfire, 0.3f, 2.0f},
                                     {FixtureKind::DragonPyre, 1.1f, 2.7f}}};

} // namespace

void BakeLandmarks(Job& job) {
    const Land land;
    Random random(81);
    const Mesh flame = Flame();
    // Boulders take the colour of their place, so only they are each their own mesh.
    std::map<std::tuple<FixtureKind, bool, const Fixture*>, Mesh> meshes;
    SceneryNode landmarks{.Name = "Landmarks"};
    SceneryNode flames{.Name = "BrazierFlamesRoot"};

    for (const Fixture& fixture : land.Plan().Fixtures) {
        const Fixture* own = fixture.Kind == FixtureKind::Boulder ? &fixture : nullptr;
        // A new key starts with an empty mesh, which is filled just below. Kinds that build
        // nothing keep their empty entry, so they are not built again. A map does not move its
        // entries when others are added, so the pointers held by earlier nodes stay good.
        const auto [entry, isNew] = meshes.try_emplace({fixture.Kind, fixture.IsRed(), own});
        Mesh& mesh = entry->second;
        if (isNew) {
            mesh = Build(job, land, fixture, random);
        }
        if (mesh.Vertices.empty()) {
            continue;
        }
        AddInk(mesh);
        // A fixture in the river stands at the water's surface. Its flame is measured from the
        // same foot: a waylamp's burns 1.4 m above it.
        const Vec3 foot = ToWorld(fixture.At, std::max(land.FloorAt(fixture.At), Layout::WaterLevel));
        landmarks.Children.push_back(
            {.Name = fixture.Name, .Body = &mesh, .Position = foot, .Rotation = Euler(0.0f, fixture.Yaw, 0.0f)});
        if (const auto* fire = std::ranges::find(Fires, fixture.Kind, &Fire::Kind); fire != Fires.end()) {
            flames.Children.push_back({.Name = "Flame_" + fixture.Name,
                                       .Body = &flame,
                                       .Position = foot + fire->Height * Axis::Up,
                                       .Scale = Vec3(fire->Scale),
                                       .CastShadows = false});
        }
    }
    // The nodes point at `meshes` and at `flame`, so both must live until the file is encoded.
    job.Write("Arena/Landmarks.glb", EncodeGlb({landmarks, flames}));
}

} // namespace Tarnwick::Bake
