/*
 * Makes the glow by filtering the scene into a target a quarter its size, halving that step by
 * step, and then working back up to the first level. The texture returned belongs to that level,
 * so it lasts only until the next `Draw` or `Release`.
 */
#include "engine/render/gl/Bloom.h"

namespace Tarnwick::Engine {

namespace {

constexpr PropertyId SourceId{"_Source"};
constexpr PropertyId StepId{"_Step"};
constexpr PropertyId ThresholdId{"_Threshold"};
constexpr PropertyId DownPass{"Down"};
constexpr PropertyId UpPass{"Up"};

/// Halving stops near this height, so the glow is as wide a share of the picture at any resolution.
constexpr int SmallestHeight = 12;

} // namespace

Bloom::Bloom(GraphicsDevice& device, AssetStore& assets)
    : _device(device), _material(FindShader(assets, "Engine/Post/Bloom")) {}

GLuint Bloom::Draw(const RenderTarget& scene, float threshold) {
    _material.SetFloat(ThresholdId, threshold);
    TargetSpec spec{.Size = glm::max(scene.Spec().Size / 4, 1), .Format = scene.Spec().Format};
    _levels.front().Prepare(spec);
    Filter(MainPassId, scene, 1.0f);

    std::size_t level = 0;
    // From a scene 1080 high the levels are 270, 135, 67, 33 and 16 high. Another halving would
    // give 8, below the limit, so the rest go unused.
    for (; level + 1 < _levels.size() && spec.Size.y / 2 >= SmallestHeight; ++level) {
        spec.Size = glm::max(spec.Size / 2, 1);
        _levels[level + 1].Prepare(spec);
        Filter(DownPass, _levels[level], 0.75f);
    }
    for (; level > 0; --level) {
        _levels[level - 1].Bind();
        Filter(UpPass, _levels[level], 0.5f);
    }
    return _levels.front().ColorTexture();
}

void Bloom::Filter(PropertyId pass, const RenderTarget& source, float reachInTexels) {
    // Divided by the source's size, because shaders sample in shares of a texture rather than in
    // texels.
    _material.SetVector(StepId, Vec4(reachInTexels / Vec2(source.Spec().Size), 0.0f, 0.0f));
    _device.DrawScreen(_material, pass, {{SourceId, source.ColorTexture()}});
}

} // namespace Tarnwick::Engine
