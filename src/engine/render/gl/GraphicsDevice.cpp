/*
 * Carries out draws and holds the OpenGL state they share. BindMaterial settles the render state
 * and the shader variant, fetches the program, and then sends values, textures and globals; a mesh
 * or vertex array is bound separately before DrawTriangles. Copies of assets come from one
 * resource store, which BeginFrame sweeps. Render state and fed attributes are remembered between
 * calls to avoid needless work or to restore defaults, so code that changes them behind this
 * class's back upsets later draws.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/frame/FrameUniforms.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"

namespace Tarnwick::Engine {

namespace {

// Indexed by `DefaultTexture`, so the order must match it.
constexpr std::array FallbackColors{Colors::White, Color{0.5f, 0.5f, 0.5f}, Colors::Black, Colors::Clear};

/// By `Comparison`.
constexpr std::array<GLenum, 7> Comparisons{GL_ALWAYS,   GL_LESS,   GL_LEQUAL, GL_EQUAL,
                                            GL_NOTEQUAL, GL_GEQUAL, GL_GREATER};

// What a shader reads from an attribute that the mesh lacks: normals point up and colours are
// white, so lighting and tinting still work.
Vec4 StandInFor(Gl::Attribute attribute) {
    switch (attribute) {
    case Gl::Attribute::Normal: return {Axis::Up, 0.0f};
    case Gl::Attribute::Color: return Colors::White.Rgba();
    default: return {};
    }
}

void SetEnabled(GLenum feature, bool isEnabled) {
    if (isEnabled) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

} // namespace

GraphicsDevice::GraphicsDevice(RenderWorld& world) : _world(world) {
    for (const Color color : FallbackColors) {
        _fallbacks.emplace_back(TextureSpec{}).SetPixel(0, 0, color);
    }
    // Rows are tightly packed, while OpenGL expects multiples of four bytes. A one-channel texture
    // 3 pixels wide has rows of 3 bytes and would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Stays on for good, because switching the test off would also stop depth writes. Passes that
    // want no test use GL_ALWAYS instead.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    if (!_capabilities.IsEs) {
        // ES 3.0 filters across cube edges anyway and does not know this switch.
        glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    }
}

void GraphicsDevice::BeginFrame() {
    // A new number makes each program fetch the globals again when it is next bound.
    ++_frame;
    _resources.Sweep();
    _world.Stats.ResidentResources = _resources.Count();
}

void GraphicsDevice::SetFrameUniforms(const FrameUniforms& uniforms) {
    Gl::Fill(GL_UNIFORM_BUFFER, _frameUniforms, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);
}

void GraphicsDevice::Clear(Vec4 color) {
    // glClear obeys the depth mask, so the state must be settled first.
    SetState({});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

const ShaderProgram* GraphicsDevice::BindMaterial(const Material& material, ShaderVariant variant,
                                                  std::span<const PropertyBlock* const> overrides) {
    const Shader& shader = *material.GetShader();
    // The main pass draws with the material's own state, other passes with theirs. Shadows take
    // just the culling from the material, so that a surface visible from both sides also casts
    // from both.
    RenderState state = variant.Pass->Id == MainPassId ? material.State() : variant.Pass->State;
    if (variant.Pass->Id == ShadowPassId) {
        state = {.Cull = material.State().Cull};
    }
    // Blend mode and switches are part of the key by which the program is found, so they must be
    // final before the lookup. Each block starts from the switches that the previous one left.
    variant.Blend = state.Blend;
    variant.Switches = material.SwitchMask();
    for (const PropertyBlock* block : overrides) {
        variant.Switches = shader.SwitchesFor(*block, variant.Switches);
    }

    const GlslDialect dialect = _capabilities.IsEs ? GlslDialect::Es : GlslDialect::Desktop;
    ShaderProgram* program = _resources.For<GpuShader>(shader.Gpu).Find(shader, variant, dialect);
    if (program == nullptr) {
        return nullptr;
    }
    glUseProgram(program->Name);
    glUniform1f(program->DepthBias, state.DepthBias);
    SetState(state);
    SetValues(*program, material, overrides);
    SetTextures(*program, material, overrides);
    // Uniforms stay with their program, so globals are sent at its first bind in a frame. A global
    // changed after that reaches this program in the next frame.
    if (std::exchange(program->GlobalsFrame, _frame) != _frame) {
        SetGlobals(*program, shader);
    }
    ++_world.Stats.MaterialBinds;
    return program;
}

void GraphicsDevice::BindTexture(int unit, const Texture* texture, DefaultTexture fallback) {
    // Fallbacks are ordinary textures and take the same path, including upload on first use.
    const Texture& chosen = texture != nullptr ? *texture : _fallbacks[static_cast<std::size_t>(fallback)];
    _resources.For<GpuTexture>(chosen.Gpu()).Bind(unit, chosen, _world.Settings, _capabilities);
}

void GraphicsDevice::BindMesh(const Mesh& mesh) {
    auto& uploaded = _resources.For<GpuMesh>(mesh.Gpu());
    uploaded.Refresh(mesh);
    BindVertexArray(uploaded.VertexArray(), uploaded.AttributeMask());
}

void GraphicsDevice::BindVertexArray(GLuint array, std::uint32_t attributeMask) {
    glBindVertexArray(array);
    // OpenGL 3.3 may forget an attribute's stand-in once a draw has fed it from an array.
    const std::uint32_t forgotten = std::exchange(_fedAttributes, attributeMask) & ~attributeMask;
    for (GLuint location = 0; location <= static_cast<GLuint>(Gl::Attribute::Instance); ++location) {
        const auto attribute = static_cast<Gl::Attribute>(location);
        if ((forgotten & Gl::MaskOf({attribute})) != 0) {
            const Vec4 value = StandInFor(attribute);
            glVertexAttrib4fv(location, &value.x);
        }
    }
}

RenderTarget& GraphicsDevice::TargetOf(const Texture& texture) {
    return _resources.For<GpuTexture>(texture.Gpu()).Target(texture);
}

void GraphicsDevice::DrawTriangles(IndexRange indices, int instances) {
    const auto count = static_cast<GLsizei>(indices.Count);
    // OpenGL wants the start in bytes: a range whose first index is 6 begins at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            Gl::BufferOffset(indices.First * sizeof(std::uint32_t)), instances);
    ++_world.Stats.DrawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    _world.Stats.Triangles += count / 3 * instances;
}

void GraphicsDevice::DrawScreen(const Material& material, PropertyId pass, std::initializer_list<Input> inputs) {
    const Shader* shader = material.GetShader();
    // A missing shader, one of another kind or an unknown pass all end up as a null pass, and
    // nothing is drawn.
    const ShaderVariant variant{.Pass = shader != nullptr && shader->Kind == ShaderKind::Screen ? shader->FindPass(pass)
                                                                                                : nullptr};
    if (variant.Pass == nullptr || BindMaterial(material, variant) == nullptr) {
        return;
    }
    for (const Input& input : inputs) {
        if (const ShaderProperty* property = shader->FindProperty(input.Property)) {
            // Comes after BindMaterial so that the inputs replace the material's textures on the
            // same units. The offset alone is the unit, since just canvas shaders start higher.
            Gl::BindTexture(property->Offset, GL_TEXTURE_2D, input.Name);
        }
    }
    // The core profile refuses to draw without a vertex array, even when no attribute is read.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_world.Stats.DrawCalls;
    ++_world.Stats.Triangles;
}

void GraphicsDevice::SetState(const RenderState& state) {
    if (_state == state) {
        return;
    }
    _state = state;

    // Shaders hand over premultiplied colour, so one blend function serves all modes but multiplication.
    SetEnabled(GL_BLEND, state.Blend != BlendMode::Opaque);
    if (state.Blend == BlendMode::Multiply) {
        // Multiplies the colours and keeps the target's alpha: 0.5 drawn over 0.8 gives 0.4.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    } else {
        // A colour with alpha 0 takes nothing from the target and is simply added, so glowing and
        // see-through surfaces can share this.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    SetEnabled(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glDepthFunc(Comparisons[static_cast<std::size_t>(state.DepthTest)]);
    glDepthMask(state.DepthWrite ? GL_TRUE : GL_FALSE);
    SetEnabled(GL_STENCIL_TEST, state.Stencil != StencilState{});
    glStencilFunc(Comparisons[static_cast<std::size_t>(state.Stencil.Test)], state.Stencil.Reference, 0xFF);
    // The reference value is written just where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, state.Stencil.Write ? GL_REPLACE : GL_KEEP);
}

void GraphicsDevice::SetValues(const ShaderProgram& program, const Material& material,
                               std::span<const PropertyBlock* const> overrides) {
    const Shader& shader = *material.GetShader();
    // Overrides are packed into a copy, which leaves the material untouched. Later blocks win, and
    // properties that the shader lacks are skipped.
    _scratch.assign(material.PackedValues().begin(), material.PackedValues().end());
    for (const PropertyBlock* block : overrides) {
        for (const auto& [id, numbers] : block->Values()) {
            if (const ShaderProperty* property = shader.FindProperty(id)) {
                shader.Pack(*property, numbers, _scratch);
            }
        }
    }
    // Taking the front of an empty vector is undefined, and there would be nothing to send.
    if (!_scratch.empty()) {
        glUniform4fv(program.Values, static_cast<GLsizei>(_scratch.size()), &_scratch.front().x);
    }
}

void GraphicsDevice::SetGlobals(const ShaderProgram& program, const Shader& shader) {
    for (const auto& [global, location] : program.Globals) {
        if (global->ArrayLength > 0) {
            const std::span<const Vec4> vectors = _world.Globals.GetVectorArray(global->Id);
            _scratch.assign(vectors.begin(), vectors.end());
            // Fits the list to the shader's array: with a length of 8, three given vectors are
            // followed by five defaults, and ten are cut to eight.
            _scratch.resize(global->ArrayLength, global->Default);
            glUniform4fv(location, global->ArrayLength, &_scratch.front().x);
            continue;
        }
        const Vec4 value =
            shader.Convert(*global, _world.Globals.Values().GetVector(global->Id).value_or(global->Default));
        // OpenGL rejects a four-part upload to a plain float uniform.
        if (global->Type == PropertyType::Float) {
            glUniform1f(location, value.x);
        } else {
            glUniform4fv(location, 1, &value.x);
        }
    }
}

void GraphicsDevice::SetTextures(const ShaderProgram& program, const Material& material,
                                 std::span<const PropertyBlock* const> overrides) {
    for (const auto& [property, unit, isGlobal] : program.Samplers) {
        const Texture* texture =
            (isGlobal ? _world.Globals.GetTexture(property->Id) : material.GetTexture(property->Id)).get();
        for (const PropertyBlock* block : overrides) {
            const Texture* replacement = isGlobal ? nullptr : block->GetTexture(property->Id).get();
            // The last block that has a texture wins, and a block without one changes nothing.
            // Globals ignore the blocks.
            texture = replacement != nullptr ? replacement : texture;
        }
        BindTexture(unit, texture, property->Fallback);
    }
}

} // namespace Tarnwick::Engine
