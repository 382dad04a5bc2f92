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
    /// Takes the picture that later views reflect.
    void PaintProbe(const ReflectionProbe& probe, GLenum format, ShaderClock clock);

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

    Gl::Texture _frameData;
    int _frameDataRows = 0;
    Gl::VertexArray _streamArray;
    Gl::Buffer _streamVertices;
    Gl::Buffer _streamInstances;
    Gl::Buffer _streamIndices;

    Gl::Texture _shadowMaps;
    std::array<Gl::Framebuffer, ShadowSettings::MaxCascades> _shadowFramebuffers;
    IVec2 _shadowLayout{0}; ///< resolution and cascades
    Gl::Texture _probeCube;
};

} // namespace Tarnwick::Engine
