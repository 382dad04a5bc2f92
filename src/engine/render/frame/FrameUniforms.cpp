/*
 * Fills the uniform block that shaders read for a whole view or for flat drawing. `ForView` starts
 * from `ForScreen`, adds the camera, and then lets the helpers write the environment, lights and
 * shadows. What a scene lacks keeps the block's defaults, mostly zeros, so a missing sun has a
 * black colour. The camera position has to be set before the point lights, which are ranked by
 * their distance to it.
 */
#include "engine/render/frame/FrameUniforms.h"

#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

namespace {

constexpr float ShortestFade = 0.001f;

void SetEnvironment(FrameUniforms& uniforms, const RenderEnvironment& environment) {
    uniforms.AmbientSky = ToLinear(environment.Ambient.Sky);
    uniforms.AmbientEquator = ToLinear(environment.Ambient.Equator);
    uniforms.AmbientGround = ToLinear(environment.Ambient.Ground);
    if (const LinearFog& fog = environment.Fog; fog.IsEnabled) {
        uniforms.FogColor = ToLinear(fog.Tint);
        uniforms.FogStart = fog.Start;
        // Fog from 10 to 60 metres gives 0.02 per metre. The lower limit avoids a division by zero
        // when start and end meet. With fog off this stays 0.
        uniforms.FogPerMetre = 1.0f / std::max(fog.End - fog.Start, ShortestFade);
    }
}

void SetShadows(FrameUniforms& uniforms, const SunShadows& shadows, const ShadowSettings& settings) {
    // The fade takes up the last part of the shadow distance: 50 metres with a border of 0.1 fade
    // from 45 on, by 0.2 per metre.
    const float fadeLength = std::max(shadows.Distance * settings.CascadeBorder, ShortestFade);
    uniforms.ShadowFadeStart = shadows.Distance - fadeLength;
    uniforms.ShadowFadePerMetre = 1.0f / fadeLength;
    uniforms.ShadowRotation = shadows.Rotation;
    for (int index = 0; index < shadows.CascadeCount; ++index) {
        uniforms.Cascades[index] = Vec4(shadows.Cascades[index].Center, shadows.Cascades[index].Width);
        uniforms.CascadeStarts[index] = shadows.Cascades[index].Start;
    }
    // A wider filter reaches further along a slope, and needs that much more bias.
    const float footprint = 2.0f + static_cast<float>(shadows.FilterTaps);
    // The first value is the size of one texel as a share of the map. A single tap triples both
    // biases, and three taps make them five times as large.
    uniforms.ShadowParams = {1.0f / static_cast<float>(shadows.Resolution), settings.DepthBias * footprint,
                             settings.NormalBias * footprint, 1.0f / shadows.DepthRange};
}

/// Keeps the nearest to the camera, nearest first.
void SetPointLights(FrameUniforms& uniforms, std::span<Light* const> lights) {
    std::array<float, FrameUniforms::MaxPointLights> distances{};
    distances.fill(Infinity);
    for (const Light* light : lights) {
        if (light->Type != LightType::Point || light->Range <= 0.0f || light->Intensity <= 0.0f) {
            continue;
        }
        // The inverse square of the range, 0.01 for 10 metres, is above zero for any light that
        // gets here. `HasPointLights` tells a used slot by that.
        Vec4 position(light->GetTransform().Position(), 1.0f / Square(light->Range));
        Vec4 color = ToLinear(light->Tint) * light->Intensity;
        float distance = Distance(Vec3(position), uniforms.CameraPosition);
        // Inserts by swapping: the light that is pushed out is carried on to the next slot. A
        // light at 3 metres put into 2, 5 leaves 2, 3, 5, and whatever is carried past the last
        // slot is dropped.
        for (std::size_t slot = 0; slot < distances.size(); ++slot) {
            if (distance < distances[slot]) {
                std::swap(distance, distances[slot]);
                std::swap(position, uniforms.PointLightPositions[slot]);
                std::swap(color, uniforms.PointLightColors[slot]);
            }
        }
    }
}

} // namespace

FrameUniforms FrameUniforms::ForScreen(IVec2 pixels, ShaderClock clock) {
    FrameUniforms uniforms;
    uniforms.Screen = Vec4(Vec2(pixels), 1.0f / Vec2(pixels));
    uniforms.Time = clock.Time;
    uniforms.UnscaledTime = clock.UnscaledTime;
    return uniforms;
}

FrameUniforms FrameUniforms::ForView(const RenderWorld& world, const View& view, const SunShadows& shadows,
                                     ShaderClock clock) {
    FrameUniforms uniforms = ForScreen(view.Pixels, clock);
    uniforms.ViewMatrix = view.ViewMatrix();
    uniforms.ViewProjection = view.JitteredViewProjection();
    // Inverts the jittered matrix, so that positions rebuilt from depth match what was drawn.
    uniforms.InverseViewProjection = glm::inverse(uniforms.ViewProjection);
    uniforms.CameraPosition = view.Pose.Position;
    uniforms.CameraForward = view.Pose.Forward;
    uniforms.ViewHeight = 2.0f * view.HalfSize.y;
    uniforms.NearClip = view.NearClip;

    SetEnvironment(uniforms, world.Environment);
    SetPointLights(uniforms, world.Lights());
    if (const Light* sun = world.Sun()) {
        // Points towards the sun, against the way its light travels.
        uniforms.SunDirection = -sun->GetTransform().Forward();
        uniforms.SunColor = ToLinear(sun->Tint) * sun->Intensity;
    }
    // `SetShadows` divides by the resolution and the depth range, which `SunShadows::Fit` works
    // out only when there are cascades.
    if (shadows.CascadeCount > 0) {
        SetShadows(uniforms, shadows, world.Settings.Shadows);
    }
    if (const ReflectionProbe* probe = world.Probe()) {
        uniforms.ProbeCenter = Vec4(probe->GetTransform().Position(), probe->Intensity);
        uniforms.ProbeExtents = Vec4(0.5f * probe->BoxSize, 0.0f);
    }
    return uniforms;
}

} // namespace Tarnwick::Engine
