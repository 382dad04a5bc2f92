#pragma once

#include "engine/render/DrawCollector.h"
#include "engine/render/frame/CullVolume.h"

namespace Tarnwick::Engine {

/// One look at the world: a camera's, or one side of the reflection probe's.
struct View {
    ViewPose Pose;
    Vec2 HalfSize{1.0f}; ///< from the middle of the view to its top right corner, one metre ahead
    float NearClip = 0.3f;
    float FarClip = 280.0f;
    IVec2 Pixels{1};
    Vec2 Jitter{}; ///< in pixels
    Color Background = Colors::Black;
    bool DrawsSky = true;
    bool DrawsShadows = true;
    bool IsProbe = false;
    bool SeesEverything = false; ///< draws what lies out of view too, as a rehearsal does

    Mat4 ViewMatrix() const;
    /// Without the jitter.
    Mat4 ViewProjection() const;
    Mat4 JitteredViewProjection() const;
    /// What the view holds between two distances ahead.
    CullVolume Slice(float from, float to) const;
};

} // namespace Tarnwick::Engine
