#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/render/frame/View.h"

namespace Tarnwick::Engine {

class Light;

struct ShadowCascade {
    float Start = 0.0f; ///< metres in front of the camera
    Vec3 Center{};      ///< in light space, on a whole texel
    float Width = 0.0f;
    Mat4 ViewProjection{1.0f};
    CullVolume Receivers; ///< the slice of the view that reads this map
};

/// How one view's shadow maps lie over the world. Each covers the sphere around its slice of the view and moves by
/// whole texels, so shadow edges hold still while the camera moves and turns.
struct SunShadows {
    int CascadeCount = 0; ///< 0 when there are no shadows
    int Resolution = 0;
    int FilterTaps = 0;  ///< along each side of the filter
    Mat4 Rotation{1.0f}; ///< world to light space
    float DepthRange = 1.0f;
    float Distance = 0.0f;
    std::array<ShadowCascade, ShadowSettings::MaxCascades> Cascades;

    /// Whether the shadow of a box can fall on anything in a cascade, where nothing lies below the height `floor`.
    bool CanShade(int cascade, const Bounds& caster, float floor) const;

    /// `sun` may be null.
    static SunShadows Fit(const View& view, const ShadowSettings& settings, const Light* sun);
};

} // namespace Tarnwick::Engine
