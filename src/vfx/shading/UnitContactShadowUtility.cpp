/*
 * Finds where the shadow disc under a unit lies and how strongly it shows, then puts that on a
 * scene object. Evaluate reads the ground below the unit, multiplies a fade for altitude by a fade
 * for terrain into one alpha, and returns the result as a placement. ApplyToDisc writes a
 * placement to the disc's transform and renderer. Neither keeps state between calls.
 */
#include "vfx/shading/UnitContactShadowUtility.h"

#include "core/world/ArenaMapData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::VFX::UnitContactShadowUtility {
namespace {

constexpr float SmallestDiameter = 0.05f;
constexpr float LargeUnitDiameter = 2.1f;
constexpr float FaintestAlpha = 0.02f;
constexpr float OpaqueAlpha = 0.995f;
/// A unit within this many metres of the ground stands on it.
constexpr float StandingTolerance = 0.06f;

// Full strength at `from`, nothing at `to`. AltitudeFade also passes a `from` above its `to`, so
// this relies on SmoothStep taking its edges in descending order.
float FadeOut(float from, float to, float value) {
    return 1.0f - SmoothStep(from, to, value);
}

float AltitudeFade(float altitude, const Core::GroundGeometry& ground) {
    if (altitude <= StandingTolerance) {
        return FadeOut(-StandingTolerance, -0.35f, altitude);
    }
    // Above 0.3 m, a sample that is not all walkable drops the shadow at once instead of fading it
    // out by 2.35 m.
    const bool overAWall = !ground.AllWalkable && altitude > 0.3f;
    return overAWall ? 0.0f : FadeOut(0.08f, 2.35f, altitude);
}

/// A large disc shows its edges sooner than a small one.
float TerrainFade(float diameter, float slopeDegrees, const Core::GroundGeometry& ground) {
    if (diameter < LargeUnitDiameter) {
        return FadeOut(18.0f, 27.0f, slopeDegrees) * FadeOut(0.095f, 0.21f, ground.PlanarityError);
    }
    const bool onALedge = !ground.AllWalkable && slopeDegrees > 7.5f;
    return onALedge ? 0.0f : FadeOut(11.5f, 18.5f, slopeDegrees) * FadeOut(0.055f, 0.13f, ground.PlanarityError);
}

// The local scale that gives `length` in the world: 2 m under a parent scaled by 4 becomes 0.5. A
// parent scale near zero is ignored, which avoids dividing by zero.
float UndoScale(float length, float parentScale) {
    return std::abs(parentScale) > 0.001f ? length / parentScale : length;
}

} // namespace

ContactShadowPlacement Evaluate(const Core::ArenaMapData& map, const ContactShadowCaster& unit) {
    const Quat lyingFlat = AngleAxis(90.0f, Axis::Right);
    if (unit.BaseDiameter <= SmallestDiameter || unit.ForceHidden) {
        // Visible and Alpha keep their defaults of false and 0, so ApplyToDisc hides the disc.
        return {.WorldPosition = unit.Position, .WorldRotation = lyingFlat, .WorldDiameter = unit.BaseDiameter};
    }

    const Vec2 spot = ToGround(unit.Position);
    // Without a floor to read, the unit stands on flat ground wherever it is.
    const Core::GroundGeometry ground =
        map.NavGrid.IsValid() ? map.SampleGroundGeometry(spot, Clamp(0.42f * unit.BaseDiameter, 0.45f, 1.85f))
                              : Core::GroundGeometry{.CenterY = unit.Position.y};
    const float slope = AngleBetween(Axis::Up, ground.Normal);
    const float altitude = unit.Position.y - ground.CenterY;
    const float alpha = Clamp01(AltitudeFade(altitude, ground) * TerrainFade(unit.BaseDiameter, slope, ground));
    // Uneven ground raises the disc, by at most 0.045, reached at a planarity error of about 0.13.
    const float liftOverBumps = std::min(0.35f * ground.PlanarityError, 0.045f);
    // At 1.16 m up the disc has lost 16% of its width, and from 2.26 m on 32%.
    const float shrinkInFlight = 0.32f * Clamp01((altitude - StandingTolerance) / 2.2f);
    return {
        .Visible = alpha > FaintestAlpha,
        .WorldPosition = ToWorld(spot, ground.CenterY + unit.BaseGroundOffset + liftOverBumps),
        .WorldRotation = FromToRotation(Axis::Up, ground.Normal) * lyingFlat,
        .WorldDiameter = (1.0f - shrinkInFlight) * unit.BaseDiameter,
        .Alpha = alpha,
        .AltitudeAboveGround = altitude,
        .SlopeDegrees = slope,
        .PlanarityError = ground.PlanarityError,
    };
}

void ApplyToDisc(Engine::SceneObject& disc, Engine::Renderer* renderer, const ContactShadowPlacement& placement) {
    disc.SetActive(placement.Visible);
    if (placement.Visible) {
        const Vec3 parentScale = disc.Parent() != nullptr ? disc.Parent()->GetTransform().WorldScale() : Vec3(1.0f);
        Engine::Transform& transform = disc.GetTransform();
        transform.SetPositionAndRotation(placement.WorldPosition, placement.WorldRotation);
        // Lying flat turns the quad's y towards z, hence the parent's z scale for the second
        // component.
        transform.SetLocalScale({UndoScale(placement.WorldDiameter, parentScale.x),
                                 UndoScale(placement.WorldDiameter, parentScale.z), 1.0f});
    }
    if (renderer != nullptr) {
        // Clearing first drops the alpha of an earlier call, so a hidden or nearly opaque disc
        // carries none.
        renderer->Properties().Clear();
        if (placement.Visible && placement.Alpha < OpaqueAlpha) {
            renderer->Properties().SetFloat(PropInstanceAlpha, placement.Alpha);
        }
    }
}

} // namespace Tarnwick::VFX::UnitContactShadowUtility
