#pragma once

#include "base/Vector.h"

#include <memory>

namespace Tarnwick::Engine {

class AssetStore;
class RenderWorld;
struct Image;

struct FrameRequest {
    IVec2 Size{1};     ///< of the screen, in pixels
    double Time = 0.0; ///< the shader clocks, in seconds
    double UnscaledTime = 0.0;
};

/// Draws a `RenderWorld`. An OpenGL 3.3 core or ES 3.0 context must be current for as long as it lives.
class RenderPipeline {
public:
    RenderPipeline(RenderWorld& world, AssetStore& assets);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    /// Draws the cameras that have targets, then the main camera, then the overlay, into a frame of its own.
    void Render(const FrameRequest& request);
    /// Draws a frame that is not to be shown, for what it leaves behind: uploads and finished shaders. The main camera
    /// draws everything the scene holds, in view or not. The reflection probe and the cameras' memory of past frames
    /// are left as they were for the next real frame.
    void Rehearse(const FrameRequest& request);
    /// Copies that frame to the window, ready for the swap.
    void Present(IVec2 windowSize) const;
    /// The frame last drawn, opaque. Empty before the first.
    Image Capture() const;

private:
    class Stages;

    std::unique_ptr<Stages> _stages;
};

} // namespace Tarnwick::Engine
