#pragma once

#include "base/Color.h"
#include "engine/platform/Display.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tarnwick::Engine {

class Material;
class Texture;

struct OverlayVertex {
    Vec2 Position{0.0f}; ///< pixels from the bottom-left corner
    Vec2 Uv{0.0f};
    Color Tint;
    Vec4 Params{0.0f};
    Vec4 Extra{0.0f};
};

/// One draw call. What it points to must live until the frame is drawn.
struct OverlayBatch {
    static constexpr int MaxTextures = 8;

    const Material* Surface = nullptr;                     ///< on a shader of kind `canvas`
    std::array<const Texture*, MaxTextures> Textures = {}; ///< `uTexture0` and on; null is white
    const Texture* Mask = nullptr;                         ///< `uMask`; null is white
    std::optional<PixelRect> Clip = {};
    IndexRange Indices = {};
};

/// Flat triangles, drawn in order over the finished 3D picture at native size and blended in sRGB.
/// The canvas refills it every frame.
struct Overlay {
    std::vector<OverlayVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<OverlayBatch> Batches;

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
    }
};

} // namespace Tarnwick::Engine
