#pragma once

namespace Tarnwick::Engine {

class AssetStore;

/// Loads a `Model` or a `Mesh` from a .glb file.
void AddGltfLoaders(AssetStore& assets);

} // namespace Tarnwick::Engine
