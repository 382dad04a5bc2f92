#pragma once

#include <memory>

namespace Tarnwick::Engine {
class AssetStore;
class Material;
class Mesh;
} // namespace Tarnwick::Engine

namespace Tarnwick::Horde {

/// What all enemy views share.
struct EnemyViewAssets {
    explicit EnemyViewAssets(Engine::AssetStore& assets);

    std::shared_ptr<const Engine::Mesh> GloomSigilMesh;
    std::shared_ptr<const Engine::Mesh> AuraRibbonMesh;
    /// Null without its shader, and then auras have no volume.
    std::shared_ptr<const Engine::Material> AuraRibbonMaterial;
};

} // namespace Tarnwick::Horde
