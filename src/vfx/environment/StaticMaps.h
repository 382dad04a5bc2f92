#pragma once

#include <memory>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class Texture;
}

// What the shaders know about the arena beyond its meshes, baked from the map when a scene starts. The two maps have a
// texel for each cell of the navigation grid, which must be valid.

namespace Tarnwick::VFX {

struct TerrainRelief;

/// Red is the depth of water (0 on land, 0.18 at the shore, 1 from 8 m out), green how hemmed in the ground is, blue
/// the floor's height from −3 to 5 m, and alpha the shadow of the banks on the water.
std::shared_ptr<Engine::Texture> BakeEnvironmentMap(const Core::ArenaMapData& map, const TerrainRelief& relief);

/// One channel: how much the jungle's foliage shades the ground beside its walls.
std::shared_ptr<Engine::Texture> BakeCanopyMap(const Core::ArenaMapData& map, const TerrainRelief& relief);

/// A tile of noise around one half that breaks up flat colour. Red has 16 blotches across it, green is the same with a
/// fine slanted grain, and blue and alpha are two more fields of 20.
std::shared_ptr<Engine::Texture> BakePainterlyLut();

} // namespace Tarnwick::VFX
