#pragma once

#include "engine/render/Camera.h"
#include "engine/render/frame/View.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/RenderTarget.h"

namespace Tarnwick::Engine {

/// One camera's anti-aliasing of its finished picture: FXAA, SMAA or temporal.
class EdgeSmoother {
public:
    EdgeSmoother(GraphicsDevice& device, AssetStore& assets);

    /// Call once a frame, before drawing. Returns by how many pixels to shift the view.
    Vec2 BeginFrame(const Camera& camera);

    /// `picture` and `output` have the size of the view.
    void Draw(const Camera& camera, const View& view, GLuint picture, GLuint depth, const RenderTarget& output);

    /// The next temporal frame starts afresh, as for a camera that has only just come.
    void ForgetHistory() { _previousViewProjection.reset(); }
    /// SMAA's edges and weights, or the temporal histories; those that are not needed hold nothing.
    const std::array<RenderTarget, 2>& WorkTargets() const { return _work; }

private:
    void DrawSmaa(SmaaQuality quality, GLuint picture, const RenderTarget& output);
    /// Makes SMAA's tables on the first frame that needs them.
    void PrepareSmaaTables();
    /// Blends the picture into the history, and returns the result.
    GLuint Accumulate(const TemporalSettings& settings, const View& view, GLuint picture, GLuint depth);

    GraphicsDevice& _device;
    Material _fxaa;
    Material _smaa;
    Material _temporal;
    /// SMAA's edges and weights, or this frame's history and the last one's.
    std::array<RenderTarget, 2> _work;
    Gl::Texture _searchTable;
    Gl::Texture _areaTable;
    bool _hasSmaaTables = false;
    std::optional<Mat4> _previousViewProjection; ///< set while there is a history
    int _jitterPhase = 0;
};

} // namespace Tarnwick::Engine
