#pragma once

namespace Tarnwick::Engine {

class Material;
class UiNode;
struct Overlay;

/// Refills `overlay` with everything shown under `screen`. Pictures, text and masks share one material and one draw
/// call until it has used eight textures; only a clip or a graphic's own material starts another sooner.
void PaintCanvases(UiNode& screen, const Material* canvasMaterial, Overlay& overlay);

} // namespace Tarnwick::Engine
