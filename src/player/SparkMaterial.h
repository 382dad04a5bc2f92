#pragma once

#include <memory>

namespace Tarnwick::Engine {
class AssetStore;
class Material;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// The additive needle that all of the champion's sparks are drawn with. A brightness above 1 makes them bloom.
std::shared_ptr<const Engine::Material> CreateSparkMaterial(Engine::AssetStore& assets, float brightness, int queue);

} // namespace Tarnwick::Player
