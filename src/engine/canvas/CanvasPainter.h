#pragma once

#include <memory>

namespace Tarnwick::Engine {

class AssetStore;
class Material;
class UiNode;
struct Overlay;

struct CanvasMaterials {
    /// Draws pictures, text and masks from up to eight textures at once.
    std::shared_ptr<Material> Shared;
    /// Draws one picture, and is far cheaper for each pixel.
    std::shared_ptr<Material> Large;

    static CanvasMaterials Create(AssetStore& assets);
};

/// Refills `overlay` with everything shown under `screen`. Graphics share a draw call until it has used eight textures;
/// a clip, a large image or one with its own material starts another sooner. A large image may go back to join the
/// last call that draws the same picture, when nothing drawn since then touches it.
void PaintCanvases(UiNode& screen, const CanvasMaterials& materials, Overlay& overlay);

} // namespace Tarnwick::Engine
