#pragma once

#include "player/projectiles/ShadowInkMaterials.h"

#include <memory>

namespace Tarnwick::Engine {
class Mesh;
struct Template;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// What every projectile of a pool is drawn with.
struct ProjectileArt {
    using MeshPointer = std::shared_ptr<const Engine::Mesh>;

    ProjectileArt(Engine::AssetStore& assets, ShadowInkMaterials materials);

    ShadowInkMaterials Materials;
    MeshPointer Orb;
    MeshPointer Blade;
    MeshPointer Comet;
    MeshPointer Crescent;
    std::shared_ptr<const Engine::Template> Aura; ///< May be null.
};

} // namespace Tarnwick::Player
