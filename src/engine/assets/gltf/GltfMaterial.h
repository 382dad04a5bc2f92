#pragma once

#include "engine/assets/Model.h"

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Engine::Gltf {

class GltfDocument;

/// The game's material for a glTF material, or one made to resemble it. Index −1 is glTF's default material.
ModelSlot ReadMaterial(const GltfDocument& document, int material, AssetStore& assets);

} // namespace Tarnwick::Engine::Gltf
