// Each waterfall springs from under a cairn on its crag, runs down a channel of rocks and drops into its pool.
// They are built about the lip, at the level of the river, with the water falling towards +z.

#include "bake/arena/Masonry.h"
#include "bake/arena/Palette.h"
#include "bake/driver/Job.h"
#include "bake/studio/gltf/Gltf.h"
#include "base/Random.h"

#include <deque>

namespace Tarnwick::Bake {

namespace {

// The bed of rock and the sheet of water both take this length, so they match from 2.8 behind the
// lip up to the lip at z = 0.
constexpr float ChannelLength = 2.8f;
/// How far past the lip the water lands.
constexpr float Throw = 1.1f;

/// The waterfall shader reads the gloss as whiteness and the faceting as fraying.
Vertex Water(Vec3 position, Vec2 flow, float white, float frayed) {
    return {.Position = position, .Uv = flow, .Gloss = white, .Faceting = frayed};
}

// Adds (columns + 1) by (rows + 1) vertices, row by row, and two triangles a cell: 6 by 2 gives 21
// vertices and 24 triangles. Indices count from the vertices already in the mesh, so several grids
// can share it. They point ahead to a row not yet added, which is why the last row and column
// start no cell.
void AddGrid(Mesh& mesh, int columns, int rows, const std::function<Vertex(float across, float along)>& vertexAt) {
    Indices& indices = mesh.Slot(Materials::Waterfall).Levels.front();
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.Vertices.size());
            mesh.Vertices.push_back(vertexAt(static_cast<float>(column) / static_cast<float>(columns),
                                             static_cast<float>(row) / static_cast<float>(rows)));
            if (row < rows && column < columns) {
                indices.insert(indices.end(),
                               {here, here + stride, here + stride + 1, here, here + stride + 1, here + 1});
            }
        }
    }
}

Mesh Stream(float width, float drop) {
    Mesh mesh;
    // Foam on the pool, 0.27 high in the middle and 0.02 at the rim, moved out by Throw to lie
    // where the curtain lands. The last column repeats the places of the first, because u must run
    // on to 2.6 there and not jump back to 0.
    AddGrid(mesh, 24, 4, [&](float around, float out) {
        const Vec3 at = Bearing(360.0f * around, out * (0.5f * width + 1.3f), 0.02f + 0.25f * Square(1.0f - out));
        return Water(at * Vec3(1.0f, 1.0f, 0.8f) + Throw * Axis::Forward, {2.6f * around, 6.0f * out},
                     1.0f - 0.5f * out, 0.8f * out);
    });
    AddGrid(mesh, 6, 2, [&](float across, float along) {
        const float x = (across - 0.5f) * width;
        return Water({x, drop, (along - 1.0f) * ChannelLength}, {x, (along - 1.0f) * ChannelLength},
                     0.05f + 0.2f * along, 0.0f);
    });
    // Height falls with the square of `along` while z grows evenly, as in free fall: halfway, the
    // water is down a quarter of the drop and out half of Throw. At the lip its place, flow and
    // whiteness (0.25) equal those at the end of the channel sheet, so change both together or a
    // seam will show.
    AddGrid(mesh, 6, 8, [&](float across, float along) {
        const float side = 2.0f * across - 1.0f;
        const Vec3 at(0.5f * side * width * (1.0f + 0.18f * along), drop * (1.0f - along * along),
                      Throw * along * (1.0f - 0.2f * side * side));
        return Water(at, {0.5f * side * width, along * drop * 0.8f}, 0.25f + 0.45f * Square(along * along),
                     0.55f * along * Square(side * side));
    });
    return mesh;
}

Mesh Channel(float width, float drop, const Palette& palette, Random& random) {
    Mesh mesh;
    // Tint and shape draw on the `random` that all the falls share, so adding or reordering a rock
    // changes each one after it.
    const auto add = [&](Vec3 at, Vec3 size, float moss) {
        mesh.Append(Rock({size, palette.Rock * random.Range(0.82f, 1.0f), palette.Turf, moss}, random), Placement(at));
    };
    const Vec3 wet = palette.Rock * Vec3(0.5f, 0.56f, 0.66f);
    mesh.Append(Ashlar({width + 0.5f, drop - 0.06f, ChannelLength}, {wet, wet}),
                Placement({0, 0, -0.5f * ChannelLength}));
    for (const float side : {-1.0f, 1.0f}) {
        const float bank = side * (0.5f * width + 0.62f);
        add({bank, 0, -0.55f}, {0.8f, drop + 0.15f, 0.85f}, 0.8f);
        add({bank, 0, -1.8f}, {0.8f, drop + 0.4f, 0.9f}, 0.9f);
        add({bank, 0, 0.35f}, {0.5f, 0.4f * drop, 0.5f}, 0.7f);
    }
    add({0, 0, -ChannelLength - 0.2f}, {0.5f * width + 0.5f, drop + 0.55f, 0.9f}, 0.85f);
    AddInk(mesh);
    return mesh;
}

} // namespace

void BakeWaterfalls(Job& job) {
    const Land land;
    Random random(91);
    // The nodes keep pointers to these meshes. A deque leaves its elements in place as it grows,
    // where a vector would move them.
    std::deque<Mesh> meshes;
    std::vector<SceneryNode> falls;
    for (const Waterfall& fall : land.Plan().Waterfalls) {
        // The cliff top is measured back from the lip, on the crag itself. Heights in the meshes
        // count from the water level, where the node stands: a top at 3.0 over water at -0.4 gives
        // 3.52.
        const float drop = land.CliffTopAt(fall.Lip - DirectionOfYaw(fall.Yaw)) + 0.12f - Layout::WaterLevel;
        falls.push_back({
            .Name = fall.Name,
            .Position = ToWorld(fall.Lip, Layout::WaterLevel),
            .Rotation = Euler(0.0f, fall.Yaw, 0.0f),
            .Children = {{.Name = "Stream",
                          .Body = &meshes.emplace_back(Stream(fall.Width, drop)),
                          .CastShadows = false},
                         {.Name = "Channel",
                          .Body = &meshes.emplace_back(Channel(fall.Width, drop, PaletteAt(land, fall.Lip), random))}},
        });
    }
    job.Write("Arena/Waterfalls.glb", EncodeGlb(falls));
}

} // namespace Tarnwick::Bake
