#pragma once

namespace Tarnwick::Engine {

class AssetStore;

/// Teaches a store the file formats of docs/asset-formats.md. The `Runtime`'s store knows them already.
void AddEngineLoaders(AssetStore& assets);

} // namespace Tarnwick::Engine
