/*
 * Declares the block of values that is laid out byte for byte as shaders expect it, and the two
 * ways to fill it. Order and types of the members are the layout, so a change here needs the same
 * change in the shader include.
 */
#pragma once

#include "engine/render/frame/SunShadows.h"

namespace Tarnwick::Engine {

class RenderWorld;

struct ShaderClock {
    float Time = 0.0f;
    float UnscaledTime = 0.0f;
};

/// The uniform block `Frame` of Engine/Include/Core.glsl, in std140 layout. The members are explained there.
struct FrameUniforms {
    static constexpr int MaxPointLights = 4;

    Mat4 ViewMatrix{1.0f};
    Mat4 ViewProjection{1.0f};
    Mat4 InverseViewProjection{1.0f};
    Vec4 Screen{};

    // std140 aligns a three-part vector to 16 bytes, so each is followed by a float that fills its
    // fourth part.
    Vec3 CameraPosition{};
    float Time = 0.0f;
    Vec3 CameraForward{};
    float UnscaledTime = 0.0f;
    Vec3 SunDirection = Axis::Up;
    float ViewHeight = 0.0f;
    Vec3 SunColor{};
    float NearClip = 0.0f;
    Vec3 AmbientSky{};
    float FogStart = 0.0f;
    Vec3 AmbientEquator{};
    float FogPerMetre = 0.0f;
    Vec3 AmbientGround{};
    float ShadowFadeStart = 0.0f;
    Vec3 FogColor{};
    float ShadowFadePerMetre = 0.0f;

    Mat4 ShadowRotation{1.0f};
    std::array<Vec4, ShadowSettings::MaxCascades> Cascades{};
    // One component for each cascade.
    Vec4 CascadeStarts{};
    Vec4 ShadowParams{};

    std::array<Vec4, MaxPointLights> PointLightPositions{};
    std::array<Vec4, MaxPointLights> PointLightColors{};

    Vec4 ProbeCenter{};
    Vec4 ProbeExtents{};

    bool HasPointLights() const { return PointLightPositions.front().w > 0.0f; }

    /// Only the size and the clocks, which is all that flat drawing needs.
    static FrameUniforms ForScreen(IVec2 pixels, ShaderClock clock);
    static FrameUniforms ForView(const RenderWorld& world, const View& view, const SunShadows& shadows,
                                 ShaderClock clock);
};

// Catches a change in total size, but not two members of equal size that trade places.
static_assert(sizeof(FrameUniforms) == 41 * sizeof(Vec4));

} // namespace Tarnwick::Engine
