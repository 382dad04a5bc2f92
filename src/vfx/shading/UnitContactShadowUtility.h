#pragma once

#include "base/Rotation.h"
#include "engine/render/PropertyId.h"

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class Renderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

/// The unit that a contact shadow lies under.
struct ContactShadowCaster {
    Vec3 Position{};
    float BaseDiameter = 0.0f;
    bool ForceHidden = false;
    float BaseGroundOffset = 0.022f; ///< how far above the ground the disc lies
};

struct ContactShadowPlacement {
    bool Visible = false;
    Vec3 WorldPosition{};
    Quat WorldRotation = NoRotation;
    float WorldDiameter = 0.0f;
    float Alpha = 0.0f;
    float AltitudeAboveGround = 0.0f;
    float SlopeDegrees = 0.0f;
    float PlanarityError = 0.0f;
};

/// The soft dark disc that every unit stands on.
namespace UnitContactShadowUtility {

inline constexpr Engine::PropertyId PropInstanceAlpha{"_InstanceAlpha"};

/// Lays the disc on the ground. It fades as the unit rises or sinks, and wherever a flat disc would cut into the
/// ground or hang over an edge. On a map without a nav grid it lies flat under the unit, at full strength.
ContactShadowPlacement Evaluate(const Core::ArenaMapData& map, const ContactShadowCaster& unit);

/// `disc` is a unit quad; `renderer`, which may be null, takes the alpha.
void ApplyToDisc(Engine::SceneObject& disc, Engine::Renderer* renderer, const ContactShadowPlacement& placement);

} // namespace UnitContactShadowUtility
} // namespace Tarnwick::VFX
