/*
 * Sorts scenery into meshes by map square: At picks the mesh to add to, ForEach finishes each in
 * place, and Node then lists them for the scene.
 */
#include "bake/arena/Chunks.h"

#include "base/Random.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

Mesh& Chunks::At(Vec2 point) {
    // Flooring puts a point just below zero in square -1, not 0. A square's first use creates its
    // mesh.
    return _meshes[{FloorToInt(point.x / Size), FloorToInt(point.y / Size)}];
}

void Chunks::ForEach(const std::function<void(Mesh&)>& finish) {
    for (auto& [square, mesh] : _meshes) {
        finish(mesh);
    }
}

SceneryNode Chunks::Node(std::string_view name, bool castShadows) const {
    SceneryNode group{.Name = std::string(name)};
    for (const auto& [square, mesh] : _meshes) {
        group.Children.push_back({.Name = fmt::format("{}_{}_{}", name, square.first, square.second),
                                  .Body = &mesh,
                                  .CastShadows = castShadows});
    }
    return group;
}

void Sow(Random& random, float spacing, float reach, const std::function<void(Vec2)>& visit) {
    // Rounded down: a reach of 10 at a spacing of 3 covers -9 to 9.
    const int half = FloorToInt(reach / spacing);
    for (int z = -half; z < half; ++z) {
        for (int x = -half; x < half; ++x) {
            visit((Vec2(x, z) + Vec2{random.NextFloat(), random.NextFloat()}) * spacing);
        }
    }
}

} // namespace Tarnwick::Bake
