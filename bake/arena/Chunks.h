#pragma once

#include "bake/arena/Land.h"
#include "bake/studio/Mesh.h"
#include "bake/studio/gltf/Gltf.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Bake {

/// Small scenery gathered into one mesh for each square of the map: few enough to draw, and small enough to cull.
class Chunks {
public:
    static constexpr int CellsPerSide = 16;
    static constexpr float Size = CellsPerSide * Land::CellSize;

    Mesh& At(Vec2 point);
    void ForEach(const std::function<void(Mesh&)>& finish);

    /// One object called `name`, with a child for each chunk. It points at this object's meshes.
    SceneryNode Node(std::string_view name, bool castShadows) const;

private:
    std::map<std::pair<int, int>, Mesh> _meshes;
};

/// Visits one random point in each square of a grid that covers the map out to `reach`.
void Sow(Random& random, float spacing, float reach, const std::function<void(Vec2)>& visit);

} // namespace Tarnwick::Bake
