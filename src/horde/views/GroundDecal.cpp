/*
 * Lays a flat quad beneath an enemy, either in the body's local space or in world space along the
 * slope. The constructor takes the diameter from the template's own scale, and both poses rebuild
 * their scale from it, so they can alternate freely. LieFlat and LieOn use the renderer unchecked,
 * so callers test the decal first; Reset tests for itself.
 */
#include "horde/views/GroundDecal.h"

namespace Tarnwick::Horde {

GroundDecal::GroundDecal(const Engine::SceneObject& view, std::string_view name, float defaultDiameter, float height)
    : _renderer(FindOverlay(view, name)), _baseDiameter(defaultDiameter), _height(height) {
    if (_renderer != nullptr && _renderer->GetTransform().LocalScale().x > 0.1f) {
        _baseDiameter = _renderer->GetTransform().LocalScale().x;
    }
}

void GroundDecal::Reset() const {
    if (_renderer != nullptr) {
        _renderer->Properties().Clear();
        LieFlat();
    }
}

void GroundDecal::LieFlat() const {
    _renderer->GetTransform().SetLocalPose({0.0f, _height, 0.0f}, AngleAxis(90.0f, Axis::Right),
                                           {_baseDiameter, _baseDiameter, 1.0f});
}

void GroundDecal::LieOn(const Core::GroundGeometry& ground, const EnemyFrame& frame) const {
    // An error of 0.1 lifts the quad by 0.035; from about 0.143 upward the lift stays at 0.05.
    const float liftOverBumps = std::min(0.35f * ground.PlanarityError, 0.05f);
    const float yaw = YawOf(ToGround(frame.Body.Forward()));
    const Vec3 bodyScale = frame.Body.WorldScale();

    Engine::Transform& transform = _renderer->GetTransform();
    transform.SetPositionAndRotation(ToWorld(ToGround(frame.Body.Position()), ground.CenterY + _height + liftOverBumps),
                                     FromToRotation(Axis::Up, ground.Normal) * Euler(90.0f, yaw, 0.0f));
    // A body shrunk to nothing leaves the decal at its own size rather than infinitely wide.
    const auto across = [&](float bodyScaleAlong) {
        // Cancels the body's scale: a world width of 3 under a body scaled to 1.5 needs a local 2.
        return bodyScaleAlong > 0.001f ? WorldDiameter(frame) / bodyScaleAlong : _baseDiameter;
    };
    transform.SetLocalScale({across(bodyScale.x), across(bodyScale.z), 1.0f});
}

} // namespace Tarnwick::Horde
