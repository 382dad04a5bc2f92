#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace Tarnwick::Engine {

class AssetStore;

/// Makes a texture of a PNG or JPEG file, which sets the size in `spec`; it lets go of its bytes once uploaded.
/// Throws `AssetError` when it is damaged.
std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, TextureSpec spec);

/// Loads an `Image`, a `Texture` or a `Sprite` from a .png file and its sidecar.
void AddPictureLoaders(AssetStore& assets);

} // namespace Tarnwick::Engine
