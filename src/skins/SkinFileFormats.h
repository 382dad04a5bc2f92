#pragma once

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Core::Skins {

/// Lets the store load registries, definitions and profiles. Each is a JSON record in which a reference to another
/// asset is that asset's resource path, and loads with the record.
void AddSkinLoaders(Engine::AssetStore& assets);

} // namespace Tarnwick::Core::Skins
