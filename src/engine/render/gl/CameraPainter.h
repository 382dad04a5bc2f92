#pragma once

#include "engine/render/gl/Bloom.h"
#include "engine/render/gl/EdgeSmoother.h"
#include "engine/render/gl/ScenePainter.h"

namespace Tarnwick::Engine {

/// Takes one camera from the scene to its finished picture, and keeps the targets that this needs.
class CameraPainter {
public:
    CameraPainter(GraphicsDevice& device, ScenePainter& scenePainter, const RenderWorld& world, AssetStore& assets);

    /// A camera that sees everything draws what lies out of its view too.
    void Paint(const Camera& camera, const RenderTarget& output, ShaderClock clock, bool seesEverything = false);
    /// Readies it for another camera: the targets stay, what was seen through the last one goes.
    void ForgetHistory() { _smoother.ForgetHistory(); }

private:
    View ViewOf(const Camera& camera, IVec2 outputSize) const;
    /// Leaves it in `_scene`, resolved.
    void PaintScene(const Camera& camera, const View& view, ShaderClock clock);
    void Composite(const Camera& camera, const RenderTarget& output);
    /// Writes what each target holds to the log, whenever the memory they take changes.
    void LogTargets(const Camera& camera);

    GraphicsDevice& _device;
    ScenePainter& _scenePainter;
    const RenderWorld& _world;
    Material _composite;
    Bloom _bloom;
    EdgeSmoother _smoother;
    RenderTarget _multisampled;
    RenderTarget _scene;
    RenderTarget _unsmoothed;
    RenderTarget _unscaled;
    std::size_t _loggedBytes = 0;
};

/// Half floats if wanted and possible, packed without alpha where nothing reads it. Otherwise sRGB bytes, which still
/// blend in linear light.
GLenum SceneFormat(const Gl::Capabilities& capabilities, bool wantsHdr, bool keepsAlpha);

} // namespace Tarnwick::Engine
