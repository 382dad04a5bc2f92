/*
 * Fits a row of square shadow maps to the part of the view that the sun can shade. `Fit` settles
 * the shared settings first, since `FitCascade` reads the resolution and rotation from the
 * half-built result. The projections come last, as they need a depth range taken from the last
 * cascade. `CanShade` then tests casters against the volumes stored with each cascade.
 */
#include "engine/render/frame/SunShadows.h"

#include "engine/render/Light.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tarnwick::Engine {

namespace {

constexpr int SmallestMap = 256;
constexpr int LargestMap = 4096;
/// Room for the filter and the biases at the rim of a map.
constexpr float MarginTexels = 6.0f;
/// Depth kept for casters that stand between the sun and the view, in metres.
constexpr float CasterRoom = 30.0f;
constexpr float LongestShadow = 1000.0f;

int FilterTapsFor(const ShadowSettings& settings, const Light& sun) {
    if (settings.Quality == ShadowQuality::HardOnly || sun.Shadows == LightShadows::Hard) {
        return 1;
    }
    const SoftShadowQuality quality =
        sun.SoftQuality == SoftShadowQuality::Default ? settings.SoftQuality : sun.SoftQuality;
    // Soft shadows take at least 2 taps, which sets them apart from hard ones.
    return 1 + std::max(static_cast<int>(quality), 1);
}

/// Where a cascade ends, as a share of the shadow distance.
float EndShare(const ShadowSettings& settings, int count, int cascade) {
    if (cascade == count - 1) {
        return 1.0f;
    }
    if (count == 2) {
        return settings.TwoCascadeSplit;
    }
    return count == 3 ? settings.ThreeCascadeSplits[cascade] : settings.FourCascadeSplits[cascade];
}

ShadowCascade FitCascade(const View& view, const SunShadows& shadows, float start, float end) {
    const float spreadSquared = LengthSquared(view.HalfSize);
    // Centres a sphere on the view axis, equally far from the slice's near and far corners but
    // never beyond its end. From 0 to 10 with a squared spread of 0.5, the centre lies at 7.5 and
    // the radius is 7.5. The size does not depend on where the camera looks, so turning it leaves
    // the map's scale alone.
    const float ahead = std::min(0.5f * (start + end) * (1.0f + spreadSquared), end);
    const float radius = std::sqrt(Square(end - ahead) + Square(end) * spreadSquared);
    const auto resolution = static_cast<float>(shadows.Resolution);

    ShadowCascade cascade;
    cascade.Start = start;
    // Widened so that the sphere fits inside the margins: of 1024 texels, 1012 span its diameter.
    cascade.Width = 2.0f * radius * resolution / (resolution - 2.0f * MarginTexels);
    const float texel = cascade.Width / resolution;
    const Mat3 toLight(shadows.Rotation);
    // Snapped to whole texels in light space, or shadow edges would shimmer as the camera moves.
    cascade.Center = glm::floor(toLight * (view.Pose.Position + view.Pose.Forward * ahead) / texel) * texel;

    const Mat3 lightAxes = glm::transpose(toLight);
    const Vec3 center = lightAxes * cascade.Center;
    // Four sides only: the volume stays open along the light. `CullVolume` holds 10 planes, which
    // leaves room for 6 from the slice.
    for (const Vec3 inward : {lightAxes[0], -lightAxes[0], lightAxes[1], -lightAxes[1]}) {
        cascade.Receivers.AddPlane(inward, center - inward * (0.5f * cascade.Width));
    }
    const CullVolume slice = view.Slice(start, end);
    for (const Vec4 plane : slice.Planes()) {
        cascade.Receivers.AddPlane(plane + Vec4(0.0f, 0.0f, 0.0f, MarginTexels * texel));
    }
    return cascade;
}

} // namespace

bool SunShadows::CanShade(int cascade, const Bounds& caster, float floor) const {
    // The third row of the rotation is the light's own z axis in the world, the way its rays go.
    const Vec3 travel(Rotation[0].z, Rotation[1].z, Rotation[2].z);
    // Follows the shadow until the caster's top reaches the floor: from 10 metres up, falling 0.5
    // per metre, that is 20 metres. Light that does not fall gets the longest reach.
    const float length =
        travel.y < 0.0f ? Clamp((floor - caster.Max.y) / travel.y, 0.0f, LongestShadow) : LongestShadow;
    return Cascades[cascade].Receivers.Touches(caster.Center(), caster.Extents(), travel * length);
}

SunShadows SunShadows::Fit(const View& view, const ShadowSettings& settings, const Light* sun) {
    SunShadows shadows;
    shadows.Distance = std::min(settings.Distance, view.FarClip);
    if (sun == nullptr || sun->Shadows == LightShadows::None || settings.Quality == ShadowQuality::Off ||
        !view.DrawsShadows || shadows.Distance <= view.NearClip) {
        return shadows;
    }
    shadows.CascadeCount = Clamp(settings.CascadeCount, 1, ShadowSettings::MaxCascades);
    shadows.Resolution = Clamp(settings.MapResolution, SmallestMap, LargestMap);
    shadows.FilterTaps = FilterTapsFor(settings, *sun);
    shadows.Rotation = glm::mat4_cast(Inverse(sun->GetTransform().Rotation()));

    const auto cascades = std::span(shadows.Cascades).first(shadows.CascadeCount);
    float start = 0.0f;
    for (int index = 0; index < shadows.CascadeCount; ++index) {
        const float end = std::max(shadows.Distance * EndShare(settings, shadows.CascadeCount, index), view.NearClip);
        // `exchange` passes this cascade's start and leaves its end as the start of the next.
        cascades[index] = FitCascade(view, shadows, std::exchange(start, end), end);
    }
    shadows.DepthRange = cascades.back().Width + 2.0f * CasterRoom;
    for (ShadowCascade& cascade : cascades) {
        const Mat4 scale = glm::scale(Mat4(1.0f), 2.0f / Vec3(cascade.Width, cascade.Width, shadows.DepthRange));
        // Reads from right to left: turn into light space, move the centre to the origin, scale to
        // -1..1. In a map 50 metres wide, a point 25 metres from the centre lands on 1.
        cascade.ViewProjection = glm::translate(scale, -cascade.Center) * shadows.Rotation;
    }
    return shadows;
}

} // namespace Tarnwick::Engine
