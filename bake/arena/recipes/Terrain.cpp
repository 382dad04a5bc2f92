// The ground and the river's surface. The turf's colour is in the vertices and the soil's in one map of the whole
// arena, whose alpha is the distance to the turf's edge; the ground shader cuts that edge crisply at any zoom.

#include "bake/arena/Chunks.h"
#include "bake/arena/Materials.h"
#include "bake/arena/Palette.h"
#include "bake/driver/Image.h"
#include "bake/driver/Job.h"

namespace Tarnwick::Bake {

namespace {

constexpr int SoilMapSize = 1024;
/// The soil map's alpha spans this many metres each side of the edge. ArenaGround.shader has the same figure.
constexpr float EdgeRange = 2.0f;

Image SoilMap(Job& job, const Land& land) {
    Image map(SoilMapSize, SoilMapSize);
    job.ParallelFor(SoilMapSize, [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < SoilMapSize; ++x) {
            const Vec2 point =
                ((Vec2(x, SoilMapSize - 1 - y) + 0.5f) / float{SoilMapSize} * 2.0f - 1.0f) * SceneryReach;
            map.At(x, y) = {SoilColor(land, point), Clamp01(0.5f + 0.5f * ToBareGround(land, point) / EdgeRange)};
        }
    });
    return map;
}

/// Meshes the squares of the terrain's grid that have a wanted corner.
Chunks Sheet(std::string_view material, const std::function<bool(Vec2)>& isWanted,
             const std::function<Vertex(Vec2)>& vertexAt) {
    Chunks chunks;
    std::map<std::tuple<const Mesh*, int, int>, std::uint32_t> known;
    for (int z = -Land::HalfCells; z < Land::HalfCells; ++z) {
        for (int x = -Land::HalfCells; x < Land::HalfCells; ++x) {
            const std::array<IVec2, 6> corners{
                {{x, z}, {x, z + 1}, {x + 1, z + 1}, {x, z}, {x + 1, z + 1}, {x + 1, z}}};
            if (std::ranges::none_of(corners, isWanted, Land::VertexPosition)) {
                continue;
            }
            Mesh& mesh = chunks.At(Land::VertexPosition({x, z}));
            for (const IVec2 corner : corners) {
                const auto [entry, isNew] = known.try_emplace({&mesh, corner.x, corner.y}, mesh.Vertices.size());
                if (isNew) {
                    mesh.Vertices.push_back(vertexAt(Land::VertexPosition(corner)));
                }
                mesh.Slot(material).Levels.front().push_back(entry->second);
            }
        }
    }
    return chunks;
}

/// Metres down the nearer arm of the river, and across it.
Vec2 FlowCoordinates(const Land& land, Vec2 point) {
    return {std::abs(point.x - point.y) / std::numbers::sqrt2_v<float>, land.ToWater(point)};
}

/// Seen only from cameras that look past the culled chunks.
Mesh Bedrock() {
    constexpr float Reach = 400.0f;
    constexpr float Depth = -2.0f;
    Mesh mesh;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        mesh.Vertices.push_back({.Position = ToWorld(corner * Reach, Depth), .Albedo = {0.2f, 0.36f, 0.31f}});
    }
    mesh.Slot(Materials::Bedrock).Levels.front() = {0, 1, 2, 0, 2, 3};
    return mesh;
}

} // namespace

void BakeTerrain(Job& job) {
    const Land land;
    job.WritePng("Arena/Soil.png", SoilMap(job, land));

    const auto isWet = [&](Vec2 point) { return land.HeightAt(point) < Layout::WaterLevel; };
    const Chunks ground = Sheet(Materials::Ground, std::not_fn(isWet), [&](Vec2 point) {
        return Vertex{.Position = land.OnGround(point),
                      .Normal = land.NormalAt(point),
                      .Albedo = TurfColor(land, point),
                      // The ground shader cuts its patches of lighter and darker turf from this.
                      .Gloss = Clamp01(0.5f + 0.5f * Mottle(point, 4.6f, 14))};
    });
    // The river's shader finds the shore where the second coordinate crosses nought.
    const Chunks river = Sheet(Materials::River, isWet, [&](Vec2 point) {
        return Vertex{.Position = ToWorld(point, Layout::WaterLevel),
                      .Albedo = GroundShade(land, point),
                      .Uv = FlowCoordinates(land, point)};
    });
    const Mesh bedrock = Bedrock();
    job.Write("Arena/Terrain.glb",
              EncodeGlb({ground.Node("grnd_terrain", false),
                         river.Node("grnd_terrain_river", false),
                         {.Name = "QuarnUndergroundBedrock", .Body = &bedrock, .CastShadows = false}}));
}

} // namespace Tarnwick::Bake
