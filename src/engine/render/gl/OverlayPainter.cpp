/*
 * Draws a whole overlay from one vertex buffer and one index buffer. The constructor records the
 * vertex layout once, and `Paint` refills both buffers, then walks the batches in order, changing
 * material, textures and clip as it goes. Each batch is only a range of the shared indices, so
 * both uploads have to come before the first draw.
 */
#include "engine/render/gl/OverlayPainter.h"

#include "engine/render/Overlay.h"

#include <cstddef>

namespace Tarnwick::Engine {

namespace {

// Null stands for every reason not to draw: no material, no shader, a shader of another kind, or
// no main pass.
const ShaderPass* CanvasPassOf(const Material* material) {
    const Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    return shader != nullptr && shader->Kind == ShaderKind::Canvas ? shader->FindPass(MainPassId) : nullptr;
}

void SetClip(const std::optional<PixelRect>& clip) {
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // A negative size is an error to `glScissor`, which would leave the previous batch's box
        // in force. Clamped to zero, the box lets nothing through.
        glScissor(clip->X, clip->Y, std::max(clip->Width, 0), std::max(clip->Height, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace

OverlayPainter::OverlayPainter(GraphicsDevice& device) : _device(device) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Gl::SetAttribute(Gl::Attribute::Position, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, Position));
    Gl::SetAttribute(Gl::Attribute::Uv, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, Uv));
    Gl::SetAttribute(Gl::Attribute::Color, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, Tint));
    Gl::SetAttribute(Gl::Attribute::Tangent, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, Params));
    Gl::SetAttribute(Gl::Attribute::Extra, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, Extra));
}

void OverlayPainter::Paint(const Overlay& overlay) {
    using enum Gl::Attribute;
    _device.BindVertexArray(_array, Gl::MaskOf({Position, Uv, Color, Tangent, Extra}));
    Gl::Fill(GL_ARRAY_BUFFER, _vertices, std::span(overlay.Vertices), GL_STREAM_DRAW);
    // The vertex array remembers its index buffer, so `_array` must already be bound here.
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::span(overlay.Indices), GL_STREAM_DRAW);

    const Material* bound = nullptr;
    bool isUsable = false;
    for (const OverlayBatch& batch : overlay.Batches) {
        // Binds only when the surface differs from the previous batch's: A, A, B, A binds three
        // times. Leading batches without a surface match the initial null and are skipped, as
        // `isUsable` starts false.
        if (std::exchange(bound, batch.Surface) != batch.Surface) {
            const ShaderPass* pass = CanvasPassOf(bound);
            isUsable = pass != nullptr && _device.BindMaterial(*bound, {.Pass = pass}) != nullptr;
        }
        if (!isUsable) {
            continue;
        }
        for (int unit = 0; unit < OverlayBatch::MaxTextures; ++unit) {
            _device.BindTexture(unit, batch.Textures[unit]);
        }
        _device.BindTexture(Gl::Unit::CanvasMask, batch.Mask);
        SetClip(batch.Clip);
        _device.DrawTriangles(batch.Indices);
    }
    // The scissor test would also cut off later clears and blits.
    SetClip(std::nullopt);
}

} // namespace Tarnwick::Engine
