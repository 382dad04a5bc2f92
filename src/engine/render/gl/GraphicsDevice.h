#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuShader.h"

#include <optional>

namespace Tarnwick::Engine {

class RenderTarget;
class RenderWorld;
struct FrameUniforms;

/// Puts materials, textures and meshes in place for drawing, uploading them as needed, and counts what is drawn.
class GraphicsDevice {
public:
    /// A texture of the renderer's own, for one of a screen shader's texture properties.
    struct Input {
        PropertyId Property;
        GLuint Name;
    };

    explicit GraphicsDevice(RenderWorld& world);

    const Gl::Capabilities& Capabilities() const { return _capabilities; }

    void BeginFrame();
    void SetFrameUniforms(const FrameUniforms& uniforms);
    /// Clears the colour, depth and stencil of the bound target.
    void Clear(Vec4 color);

    /// Makes a pass of `material` current, with `overrides` applied in turn. The variant's switches and blend mode
    /// are filled in here. Null when the shader does not compile.
    const ShaderProgram* BindMaterial(const Material& material, ShaderVariant variant,
                                      std::span<const PropertyBlock* const> overrides = {});
    /// Null binds the fallback.
    void BindTexture(int unit, const Texture* texture, DefaultTexture fallback = DefaultTexture::White);
    void BindMesh(const Mesh& mesh);
    /// Attributes that the array does not feed get their stand-ins: white, facing up, and otherwise zero.
    void BindVertexArray(GLuint array, std::uint32_t attributeMask);
    RenderTarget& TargetOf(const Texture& texture);

    /// From the bound vertex array.
    void DrawTriangles(IndexRange indices, int instances = 1);
    /// Covers the bound target with one pass of a screen shader. Does nothing if there is no such pass.
    void DrawScreen(const Material& material, PropertyId pass, std::initializer_list<Input> inputs = {});

private:
    void SetState(const RenderState& state);
    void SetValues(const ShaderProgram& program, const Material& material,
                   std::span<const PropertyBlock* const> overrides);
    void SetGlobals(const ShaderProgram& program, const Shader& shader);
    void SetTextures(const ShaderProgram& program, const Material& material,
                     std::span<const PropertyBlock* const> overrides);

    RenderWorld& _world;
    Gl::Capabilities _capabilities = Gl::Capabilities::Detect();
    std::vector<Texture> _fallbacks; ///< by `DefaultTexture`
    GpuResources _resources;
    Gl::Buffer _frameUniforms;
    Gl::VertexArray _noVertices;
    std::optional<RenderState> _state;
    std::vector<Vec4> _scratch;
    std::uint32_t _fedAttributes = UINT32_MAX;
    std::uint64_t _frame = 0;
};

} // namespace Tarnwick::Engine
