/*
 * Draws a view in two halves that share `_plan`, `_uniforms` and `_lighting`. The first half fills
 * these, uploads what the plan gathered, draws the shadow maps and then the opaques; the second
 * draws the sky and transparents from what was left there, so no other view may be painted in
 * between. Shadows, opaques and transparents all go through `Draw`, which rebinds a material only
 * when it changes. A probe is six such views, copied into a cube texture.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <bit>
#include <cstddef>

namespace Tarnwick::Engine {

namespace {

/// As in `FetchData` of Engine/Include/Surface.glsl.
constexpr int FrameDataWidth = 1024;

/// A software renderer only starts to rasterise what it is handed, which it otherwise is at the end of a pass: handing
/// it the batches in pieces lets it rasterise the first while the next are still being set up.
constexpr int BatchesPerFlush = 12;

constexpr std::uint32_t StreamAttributes = Gl::MaskOf(
    {Gl::Attribute::Position, Gl::Attribute::Uv, Gl::Attribute::Color, Gl::Attribute::Extra, Gl::Attribute::Instance});

struct CubeSide {
    Vec3 Forward;
    Vec3 Up;
};

/// In OpenGL's order of cube faces.
constexpr std::array<CubeSide, 6> CubeSides{{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, -1}},
    {{0, -1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
}};

/// The key without what only concerns the geometry.
BatchKey MaterialPartOf(BatchKey key) {
    // `Draw` applies these three to each batch itself, so batches that differ in nothing else can
    // share one bound material.
    key.Geometry = nullptr;
    key.Indices = {};
    key.IsMirrored = false;
    return key;
}

} // namespace

// `_plan` is initialised from `_errorMaterial`, which must therefore stay declared before it.
ScenePainter::ScenePainter(GraphicsDevice& device, RenderWorld& world, std::shared_ptr<const Shader> errorShader)
    : _device(device), _world(world), _errorMaterial(std::move(errorShader)) {
    // These textures get their storage in `UploadFrameData`, once the size is known. Nearest,
    // because OpenGL ES does not promise filtering for 32-bit floats.
    for (const FrameDataCopy& copy : _frameData) {
        Gl::BeginTexture(GL_TEXTURE_2D, copy.Texture, GL_NEAREST);
    }

    glBindVertexArray(_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices);
    Gl::SetAttribute(Gl::Attribute::Position, 3, sizeof(StreamVertex), offsetof(StreamVertex, Position));
    Gl::SetAttribute(Gl::Attribute::Uv, 2, sizeof(StreamVertex), offsetof(StreamVertex, Uv));
    Gl::SetAttribute(Gl::Attribute::Color, 4, sizeof(StreamVertex), offsetof(StreamVertex, Tint));
    Gl::SetAttribute(Gl::Attribute::Extra, 4, sizeof(StreamVertex), offsetof(StreamVertex, Extra));
    // An attribute keeps the buffer that was bound when it was set, so this changes the source of
    // the instance attribute alone.
    glBindBuffer(GL_ARRAY_BUFFER, _streamInstances);
    Gl::SetAttribute(Gl::Attribute::Instance, 1, 0, 0);
}

void ScenePainter::Paint(const View& view, const RenderTarget& target, ShaderClock clock) {
    PaintOpaques(view, target, clock);
    PaintSkyAndTransparents(view, target);
}

void ScenePainter::PaintOpaques(const View& view, const RenderTarget& target, ShaderClock clock) {
    ShadowSettings shadowSettings = _world.Settings.Shadows;
    // Limits a copy, so the world's settings keep the resolution that was chosen.
    shadowSettings.MapResolution = std::min(shadowSettings.MapResolution, _device.Capabilities().MaxTextureSize);
    const SunShadows shadows = SunShadows::Fit(view, shadowSettings, _world.Sun());
    _uniforms = FrameUniforms::ForView(_world, view, shadows, clock);
    _plan.Build(_world, view, shadows);
    _world.Stats.ShadowCasters += _plan.ShadowCasterCount();
    // Both uploads need the finished plan, and must precede the shadows, whose batches read the
    // same records and streams.
    UploadFrameData();
    UploadStreams();
    PaintShadows(shadows, _uniforms);

    // Kept for the transparents, so that they are lit like the opaques. A probe's own views go
    // without reflections, which would otherwise come from the cube that is still being filled.
    _lighting = {
        .ShadowTaps = static_cast<std::uint8_t>(shadows.FilterTaps),
        .ShadowCascades = static_cast<std::uint8_t>(shadows.CascadeCount),
        .HasPointLights = _uniforms.HasPointLights(),
        .HasProbe = _world.Probe() != nullptr && !view.IsProbe,
    };
    const Vec4 background = ToLinear(view.Background);
    // The shadow passes leave their own framebuffer and viewport bound.
    target.Bind();
    // The colour is multiplied by its alpha: a linear (1, 0, 0, 0.5) clears to (0.5, 0, 0, 0.5).
    _device.Clear(Vec4(Vec3(background) * background.a, background.a));
    // Replaces the last cascade's uniforms, which would draw the scene as the sun sees it.
    _device.SetFrameUniforms(_uniforms);
    Draw(_plan.OpaqueBatches(), _lighting);
}

void ScenePainter::PaintSkyAndTransparents(const View& view, const RenderTarget& target) {
    // The caller may have bound other framebuffers since the first half, for instance to resolve
    // the opaques.
    target.Bind();
    _device.SetFrameUniforms(_uniforms);
    if (view.DrawsSky && _world.Environment.Sky) {
        // Drawn before the transparents, so that they blend over it.
        _device.DrawScreen(*_world.Environment.Sky, MainPassId);
    }
    Draw(_plan.TransparentBatches(), _lighting);
}

void ScenePainter::PaintProbe(const ReflectionProbe& probe, GLenum format, ShaderClock clock) {
    View view;
    view.Pixels = IVec2(Clamp(probe.Resolution, 1, _device.Capabilities().MaxTextureSize));
    view.FarClip = probe.FarClip;
    view.IsProbe = true;
    RenderTarget picture;
    picture.Prepare({.Size = view.Pixels, .Format = format, .HasDepth = true});

    Gl::BeginTexture(GL_TEXTURE_CUBE_MAP, _probeCube, GL_LINEAR);
    for (GLenum side = 0; side < CubeSides.size(); ++side) {
        // A cube texture is complete only when all six sides have the same size and format.
        AllocateColorTexture(GL_TEXTURE_CUBE_MAP_POSITIVE_X + side, format, view.Pixels);
    }
    const Gl::Framebuffer face;
    for (GLenum side = 0; side < CubeSides.size(); ++side) {
        const auto& [forward, up] = CubeSides[side];
        // The second axis follows from the other two: for the first side, up (0, 1, 0) and forward
        // (1, 0, 0) give (0, 0, -1).
        view.Pose = {probe.GetTransform().Position(), Cross(up, forward), up, forward};
        Paint(view, picture, clock);

        // The rows of a cube face run from the top down.
        const int size = view.Pixels.x;
        // Only the draw binding changes. `Paint` left `picture` bound for reading as well, and the
        // blit takes its pixels from there.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, face);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + side,
                               _probeCube, 0);
        // The swapped destination rows turn the picture over: with a size of 256, row 0 lands in
        // row 255.
        glBlitFramebuffer(0, 0, size, size, 0, size, size, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    Gl::BindTexture(Gl::Unit::Probe, GL_TEXTURE_CUBE_MAP, _probeCube);
    // Sampling with this filter needs the smaller levels, which can only be made once all six
    // sides are filled. The texture stays bound to its unit for the views that follow.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

void ScenePainter::EndFrame() {
    // A view without shadows, such as a portrait's, must not free what the main camera needs again next frame.
    if (!std::exchange(_hasDrawnShadows, false) && _shadowLayout != IVec2(0)) {
        _shadowMaps = {};
        // Zero stands for no maps, so the next view with shadows sees a new layout and allocates
        // them again.
        _shadowLayout = IVec2(0);
    }
}

// Lays the vectors out in rows of `FrameDataWidth`, the last one usually partial. 2500 vectors
// make 2 whole rows and a rest of 452, in a texture of `bit_ceil(3)` = 4 rows.
void ScenePainter::UploadFrameData() {
    const std::span<const Vec4> data = _plan.FrameData();
    const int wholeRows = static_cast<int>(data.size() / FrameDataWidth);
    const int rest = static_cast<int>(data.size() % FrameDataWidth);
    FrameDataCopy& copy = _frameData[_frameDataTurn];
    _frameDataTurn = (_frameDataTurn + 1) % _frameData.size();
    Gl::BindTexture(Gl::Unit::FrameData, GL_TEXTURE_2D, copy.Texture);
    // Equality must grow the texture too, because the partial row goes at index `wholeRows`. A
    // copy with 4 rows lasts until there are 4 whole ones, then gets 8. Even empty data allocates
    // one row the first time.
    if (wholeRows >= copy.Rows) {
        copy.Rows = static_cast<int>(std::bit_ceil(static_cast<unsigned>(wholeRows) + 1));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, FrameDataWidth, copy.Rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FrameDataWidth, wholeRows, GL_RGBA, GL_FLOAT, data.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, wholeRows, rest, 1, GL_RGBA, GL_FLOAT, data.last(rest).data());
}

void ScenePainter::UploadStreams() const {
    // The index buffer binding belongs to the vertex array. Without this, the last upload would
    // give `_streamIndices` to whichever array was bound before.
    glBindVertexArray(_streamArray);
    Gl::Fill(GL_ARRAY_BUFFER, _streamVertices, _plan.StreamVertices(), GL_STREAM_DRAW);
    Gl::Fill(GL_ARRAY_BUFFER, _streamInstances, _plan.StreamInstances(), GL_STREAM_DRAW);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _streamIndices, _plan.StreamIndices(), GL_STREAM_DRAW);
}

// Takes the uniforms by value, as each cascade overwrites the view projection and the scene still
// needs the original.
void ScenePainter::PaintShadows(const SunShadows& shadows, FrameUniforms uniforms) {
    if (shadows.CascadeCount == 0) {
        return;
    }
    _hasDrawnShadows = true;
    const IVec2 layout(shadows.Resolution, shadows.CascadeCount);
    // A change in either the resolution or the number of cascades remakes the whole array, and the
    // framebuffers must then be attached to the new texture.
    const bool isNew = std::exchange(_shadowLayout, layout) != layout;
    if (isNew) {
        Gl::BeginTexture(GL_TEXTURE_2D_ARRAY, _shadowMaps, GL_LINEAR);
        // Makes lookups return the result of a depth comparison, so the linear filter blends
        // results and not depths.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT16, layout.x, layout.x, layout.y, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
    }

    glViewport(0, 0, layout.x, layout.x);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
    // themselves. It has to be off again before the scene is drawn.
    glPolygonOffset(1.0f, 1.0f);
    for (int cascade = 0; cascade < shadows.CascadeCount; ++cascade) {
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffers[cascade]);
        if (isNew) {
            const GLenum noColor = GL_NONE;
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, _shadowMaps, 0, cascade);
            // There is no colour attachment, so drawing and reading colour are turned off.
            // Framebuffers remember this along with their attachments, hence once per layout is
            // enough.
            glDrawBuffers(1, &noColor);
            glReadBuffer(noColor);
        }
        _device.Clear({});
        uniforms.ViewProjection = shadows.Cascades[cascade].ViewProjection;
        _device.SetFrameUniforms(uniforms);
        Draw(_plan.ShadowBatches(cascade), {});
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::BindTexture(Gl::Unit::ShadowMap, GL_TEXTURE_2D_ARRAY, _shadowMaps);
}

// Draws the batches in the order given, which also decides how often materials are rebound: only
// neighbours with equal material parts share a bind.
void ScenePainter::Draw(std::span<const DrawBatch> batches, LightingFeatures lighting) {
    BatchKey bound;
    const ShaderProgram* program = nullptr;
    int unflushed = 0;
    for (const DrawBatch& batch : batches) {
        if (const BatchKey wanted = MaterialPartOf(batch.Key); wanted != bound) {
            bound = wanted;
            program = BindMaterial(wanted, lighting);
        }
        // A failed bind is remembered in `bound`, so the batches that follow with the same key are
        // skipped without trying again.
        if (program == nullptr) {
            continue;
        }
        // Uniforms belong to the current program, so this has to follow the material's binding.
        glUniform2i(program->Records, batch.FirstRecord, batch.RecordLength);
        // A mirroring transform reverses the winding of triangles, and culling would otherwise
        // remove the wrong side.
        glFrontFace(batch.Key.IsMirrored ? GL_CCW : GL_CW);
        if (batch.Key.Geometry != nullptr) {
            _device.BindMesh(*batch.Key.Geometry);
            _device.DrawTriangles(batch.Key.Indices, batch.InstanceCount);
        } else {
            _device.BindVertexArray(_streamArray, StreamAttributes);
            _device.DrawTriangles(batch.StreamIndices);
        }
        ++_world.Stats.Batches;
        // Counts only batches that were drawn: 30 of them flush after the 12th and the 24th, and
        // the last 6 are left for later.
        if (++unflushed == BatchesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
}

const ShaderProgram* ScenePainter::BindMaterial(const BatchKey& key, LightingFeatures lighting) {
    ShaderVariant variant{.Pass = key.Pass,
                          .Lighting = lighting,
                          .BonesPerVertex = key.BonesPerVertex,
                          .HasInstancedValues = key.HasInstancedValues};
    // Objects without shadows get a variant that lacks them, not a switch at run time.
    if (!key.ReceivesShadows) {
        variant.Lighting.ShadowTaps = 0;
        variant.Lighting.ShadowCascades = 0;
    }
    std::array<const PropertyBlock*, 2> blocks{};
    std::span<const PropertyBlock* const> overrides;
    if (key.Overrider != nullptr) {
        // The slot's values come second and so win over those for the whole object. `overrides`
        // only points into `blocks`, which must outlive the calls below.
        blocks = {&key.Overrider->Properties(), &key.Overrider->SlotProperties(key.OverriderSlot)};
        overrides = blocks;
    }
    if (const ShaderProgram* program = _device.BindMaterial(*key.Surface, variant, overrides)) {
        return program;
    }
    const Shader* errorShader = _errorMaterial.GetShader();
    // Looks for the error shader's pass of the same kind, so that a broken shadow pass is not
    // replaced by a colour pass. Without a match the result is null, and `Draw` leaves the batch
    // out.
    variant.Pass = errorShader != nullptr ? errorShader->FindPass(key.Pass->Id) : nullptr;
    return variant.Pass != nullptr ? _device.BindMaterial(_errorMaterial, variant) : nullptr;
}

} // namespace Tarnwick::Engine
