/*
 * Smooths the edges of a finished picture in one of three ways: FXAA in a single pass, SMAA in
 * three, or a temporal blend with earlier frames followed by sharpening. `BeginFrame` comes before
 * the scene is painted, to free what the mode does not use and give the jitter, and `Draw` comes
 * after. Two work targets serve both longer methods, as edges and weights or as the current and
 * previous blend, so their contents mean something only within one mode.
 */
#include "engine/render/gl/EdgeSmoother.h"

#include "engine/render/gl/SmaaTables.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {

constexpr PropertyId SourceId{"_Source"};

constexpr PropertyId EdgesId{"_Edges"};
constexpr PropertyId WeightsId{"_Weights"};
constexpr PropertyId SearchTableId{"_SearchTable"};
constexpr PropertyId AreaTableId{"_AreaTable"};
constexpr PropertyId ThresholdId{"_Threshold"};
constexpr PropertyId SearchLengthId{"_SearchLength"};
constexpr PropertyId IsThoroughId{"_IsThorough"};
constexpr PropertyId WeightsPass{"Weights"};
constexpr PropertyId BlendPass{"Blend"};

constexpr PropertyId DepthId{"_Depth"};
constexpr PropertyId HistoryId{"_History"};
constexpr PropertyId HistoryWeightId{"_HistoryWeight"};
constexpr PropertyId VarianceClampId{"_VarianceClamp"};
constexpr PropertyId SharpeningId{"_Sharpening"};
constexpr std::array ReprojectIds{PropertyId("_Reproject0"), PropertyId("_Reproject1"), PropertyId("_Reproject2"),
                                  PropertyId("_Reproject3")};
constexpr PropertyId SharpenPass{"Sharpen"};

struct SmaaPreset {
    float Threshold;
    float SearchLength;
    bool FindsDiagonalsAndCorners;
};

/// By `SmaaQuality`.
constexpr std::array<SmaaPreset, 3> SmaaPresets{{{0.15f, 8.0f, false}, {0.1f, 16.0f, false}, {0.1f, 32.0f, true}}};

constexpr int JitterPhases = 8;

/// The digits of `index` mirrored about the point: successive values spread evenly over 0..1.
float RadicalInverse(int index, int base) {
    // For 6 in base 2, the digits 110 become 0.011, which is 0 + 0.25 + 0.125 = 0.375. The result
    // stays below 1.
    float value = 0.0f;
    for (float weight = 1.0f; index > 0; index /= base) {
        weight /= static_cast<float>(base);
        value += weight * static_cast<float>(index % base);
    }
    return value;
}

} // namespace

EdgeSmoother::EdgeSmoother(GraphicsDevice& device, AssetStore& assets)
    : _device(device), _fxaa(FindShader(assets, "Engine/Post/Fxaa")), _smaa(FindShader(assets, "Engine/Post/Smaa")),
      _temporal(FindShader(assets, "Engine/Post/Temporal")) {}

Vec2 EdgeSmoother::BeginFrame(const Camera& camera) {
    // FXAA works on the picture alone, and only SMAA reads the tables.
    if (camera.AntiAliasing == PostAntiAliasing::None || camera.AntiAliasing == PostAntiAliasing::Fxaa) {
        std::ranges::for_each(_work, &RenderTarget::Release);
    }
    // The flag is cleared together with the textures, so the tables are uploaded afresh when SMAA
    // returns.
    if (camera.AntiAliasing != PostAntiAliasing::Smaa && std::exchange(_hasSmaaTables, false)) {
        _searchTable = {};
        _areaTable = {};
    }
    if (camera.AntiAliasing != PostAntiAliasing::Temporal) {
        // Without the old matrix, `Accumulate` does not take the work targets for history. They
        // may hold SMAA's edges and weights by then.
        _previousViewProjection.reset();
        return {};
    }
    // Runs from 1 to 8 and then back to 1, skipping 0, for which both inverses would be zero.
    _jitterPhase = _jitterPhase % JitterPhases + 1;
    // Taking away 0.5 centres the offsets on the pixel: phase 1 gives 0.5 and 1/3, so 0 and about
    // -0.17 of a pixel before scaling.
    return (Vec2(RadicalInverse(_jitterPhase, 2), RadicalInverse(_jitterPhase, 3)) - 0.5f) *
           camera.Temporal.JitterScale;
}

void EdgeSmoother::Draw(const Camera& camera, const View& view, GLuint picture, GLuint depth,
                        const RenderTarget& output) {
    if (camera.AntiAliasing == PostAntiAliasing::Smaa) {
        DrawSmaa(camera.Smaa, picture, output);
    } else if (camera.AntiAliasing == PostAntiAliasing::Temporal) {
        // The blend is kept unsharpened and only the output is sharpened. Otherwise each frame
        // would sharpen the history again.
        const GLuint blended = Accumulate(camera.Temporal, view, picture, depth);
        output.Bind();
        _device.DrawScreen(_temporal, SharpenPass, {{SourceId, blended}});
    } else {
        output.Bind();
        _device.DrawScreen(_fxaa, MainPassId, {{SourceId, picture}});
    }
}

void EdgeSmoother::DrawSmaa(SmaaQuality quality, GLuint picture, const RenderTarget& output) {
    // The quality serves directly as an index, so the enum's order must match the presets.
    const SmaaPreset& preset = SmaaPresets[static_cast<std::size_t>(quality)];
    _smaa.SetFloat(ThresholdId, preset.Threshold);
    _smaa.SetFloat(SearchLengthId, preset.SearchLength);
    _smaa.SetFloat(IsThoroughId, preset.FindsDiagonalsAndCorners ? 1.0f : 0.0f);

    PrepareSmaaTables();
    // Each pass reads the one before: edges from the picture, weights from the edges, and the
    // final blend from the picture and the weights.
    auto& [edges, weights] = _work;
    edges.Prepare({.Size = output.Spec().Size});
    _device.DrawScreen(_smaa, MainPassId, {{SourceId, picture}});
    weights.Prepare({.Size = output.Spec().Size});
    _device.DrawScreen(_smaa, WeightsPass,
                       {{EdgesId, edges.ColorTexture()}, {SearchTableId, _searchTable}, {AreaTableId, _areaTable}});
    output.Bind();
    _device.DrawScreen(_smaa, BlendPass, {{SourceId, picture}, {WeightsId, weights.ColorTexture()}});
}

void EdgeSmoother::PrepareSmaaTables() {
    // Sets the flag and tells whether it was set already, so the upload happens once until
    // `BeginFrame` drops the tables.
    if (std::exchange(_hasSmaaTables, true)) {
        return;
    }
    const auto upload = [](GLuint texture, IVec2 size, const std::vector<std::uint8_t>& texels) {
        Gl::BeginTexture(GL_TEXTURE_2D, texture, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    };
    upload(_searchTable, {SmaaTables::SearchTableWidth, SmaaTables::SearchTableHeight}, SmaaTables::SearchTable());
    upload(_areaTable, IVec2(SmaaTables::AreaTableSize), SmaaTables::AreaTable());
}

GLuint EdgeSmoother::Accumulate(const TemporalSettings& settings, const View& view, GLuint picture, GLuint depth) {
    auto& [current, previous] = _work;
    // Last frame's result becomes the history, and the older target is free to be overwritten. A
    // pass cannot read the texture that it draws into.
    std::swap(current, previous);
    // A change of resolution also ends the history, since the old picture no longer matches pixel
    // for pixel.
    const bool hasHistory = _previousViewProjection && previous.Spec().Size == view.Pixels;
    // Without the jitter, which would otherwise look like movement of the camera.
    const Mat4 viewProjection = view.ViewProjection();
    // In double precision, or a camera that stands still would drift and blur.
    const Mat4 reproject(glm::dmat4(_previousViewProjection.value_or(viewProjection)) *
                         glm::inverse(glm::dmat4(viewProjection)));
    // Replaced only after the reprojection has used the old one. On the first frame the matrix
    // stood in for itself, which makes the reprojection an identity.
    _previousViewProjection = viewProjection;

    for (int column = 0; column < Mat4::length(); ++column) {
        _temporal.SetVector(ReprojectIds[column], reproject[column]);
    }
    // With no history its weight is zero, and the current picture fills the texture slot below so
    // that the shader has something valid to read.
    _temporal.SetFloat(HistoryWeightId, hasHistory ? settings.BlendFactor : 0.0f);
    _temporal.SetFloat(VarianceClampId, settings.VarianceClampScale);
    _temporal.SetFloat(SharpeningId, settings.Sharpening);
    current.Prepare({.Size = view.Pixels});
    _device.DrawScreen(
        _temporal, MainPassId,
        {{SourceId, picture}, {DepthId, depth}, {HistoryId, hasHistory ? previous.ColorTexture() : picture}});
    return current.ColorTexture();
}

} // namespace Tarnwick::Engine
