#pragma once

namespace Tarnwick::Engine {

class AssetStore;
class ComponentRegistry;

/// Shaders, materials and the primitive meshes.
void AddRenderLoaders(AssetStore& assets);
/// The components that docs/rendering.md lists.
void AddRenderComponents(ComponentRegistry& components);

} // namespace Tarnwick::Engine
