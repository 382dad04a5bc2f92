#pragma once

#include <memory>

namespace Tarnwick::Engine {
class AssetStore;
class Material;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// The materials that the champion's projectiles and its dive trail share. Colours come from property blocks.
struct ShadowInkMaterials {
    explicit ShadowInkMaterials(Engine::AssetStore& assets);

    std::shared_ptr<const Engine::Material> Body;
    std::shared_ptr<const Engine::Material> Trail;
    std::shared_ptr<const Engine::Material> InkWisp;
    std::shared_ptr<const Engine::Material> Spark;
    /// False on a stand-in material, whose trails must carry their colour in their vertices.
    bool TrailTakesEdgeColor;
};

} // namespace Tarnwick::Player
