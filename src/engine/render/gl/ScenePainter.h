#pragma once

#include "engine/render/frame/DrawPlan.h"
#include "engine/render/frame/FrameUniforms.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/RenderTarget.h"

namespace Tarnwick::Engine {

class ReflectionProbe;

/// Draws the world as one view sees it, in linear light: shadow maps, opaques, extra passes, sky, transparents.
class ScenePainter {
public:
    ScenePainter(GraphicsDevice& device, RenderWorld& world, std::shared_ptr<const Shader> errorShader);

    void Paint(const View& view, const RenderTarget& target, ShaderClock clock);
    /// The first half of `Paint`: shadow maps, opaques and extra passes. The target may then be resolved, or have its
    /// depth copied elsewhere, before the second half draws over the same view.
    void PaintOpaques(const View& view, const RenderTarget& target, ShaderClock clock);
    /// The sky and the transparent queues of the view that `PaintOpaques` drew last, into a target that holds its
    /// depth.
    void PaintSkyAndTransparents(const View& view, const RenderTarget& target);
    /// Takes the picture that later views reflect.
    void PaintProbe(const ReflectionProbe& probe, GLenum format, ShaderClock clock);
    /// Call once all views of a frame are drawn. Frees the shadow maps if none of them had shadows.
    void EndFrame();

private:
    void UploadFrameData();
    void UploadStreams() const;
    void PaintShadows(const SunShadows& shadows, FrameUniforms uniforms);
    void Draw(std::span<const DrawBatch> batches, LightingFeatures lighting);
    const ShaderProgram* BindMaterial(const BatchKey& key, LightingFeatures lighting);

    GraphicsDevice& _device;
    RenderWorld& _world;
    Material _errorMaterial;
    DrawPlan _plan{_errorMaterial};
    FrameUniforms _uniforms;
    LightingFeatures _lighting;

    /// Taken in turn, so that a view's upload never writes into what an earlier view's drawing may still read.
    struct FrameDataCopy {
        Gl::Texture Texture;
        int Rows = 0;
    };
    std::array<FrameDataCopy, 3> _frameData;
    std::size_t _frameDataTurn = 0;
    Gl::VertexArray _streamArray;
    Gl::Buffer _streamVertices;
    Gl::Buffer _streamInstances;
    Gl::Buffer _streamIndices;

    Gl::Texture _shadowMaps;
    std::array<Gl::Framebuffer, ShadowSettings::MaxCascades> _shadowFramebuffers;
    IVec2 _shadowLayout{0};        ///< resolution and cascades
    bool _hasDrawnShadows = false; ///< this frame
    Gl::Texture _probeCube;
};

} // namespace Tarnwick::Engine
