#pragma once

#include "engine/render/gl/GraphicsDevice.h"

namespace Tarnwick::Engine {

struct Overlay;

/// Draws the canvas's triangles over the bound target.
class OverlayPainter {
public:
    explicit OverlayPainter(GraphicsDevice& device);

    void Paint(const Overlay& overlay);

private:
    GraphicsDevice& _device;
    Gl::VertexArray _array;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
};

} // namespace Tarnwick::Engine
