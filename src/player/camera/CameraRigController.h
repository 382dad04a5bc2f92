#pragma once

#include "core/CameraRigMath.h"
#include "engine/scene/Component.h"
#include "player/camera/CameraImpacts.h"

namespace Tarnwick::Core {
class RunTimeController;
struct ArenaMapData;
} // namespace Tarnwick::Core

namespace Tarnwick::Engine {
class Camera;
}

namespace Tarnwick::Player {

class PlayerInputRouter;

/// The arena's follow camera. It looks down at a fixed angle, leads towards where the player walks and points, keeps
/// the view on the map, and backs off as the horde grows. While the run is paused it holds still, impacts included.
class CameraRigController final : public Engine::Component {
public:
    static constexpr float YawAngle = 15.0f;
    static constexpr float PitchAngle = 56.0f;

    /// Moves `camera`, whose present field of view becomes the one that punches return to.
    CameraRigController(Engine::SceneObject& object, Engine::Camera& camera, const Core::ArenaMapData& map,
                        const Core::RunTimeController& time);

    /// Snaps to the first target, and glides to a later one. Without `input` there is no look-ahead and no wheel zoom.
    void SetTarget(Engine::SceneObject& target, const PlayerInputRouter* input);
    /// Also ends every impact and finishes the zoom.
    void SnapToTarget();

    /// 0 to 1.5.
    void SetShakeIntensity(float multiplier) { _impacts.SetIntensity(multiplier); }
    /// 0 to 1.
    void SetLookAheadScale(float scale) { _lookAheadScale = Clamp01(scale); }
    /// Switching the wheel off also undoes its zoom.
    void SetZoomEnabled(bool enabled);
    void SetHordeDensityZoom(int activeEnemies);

    /// Adds up to 1. The shake goes with its square.
    void AddTrauma(float amount) { _impacts.AddTrauma(amount); }
    void AddFovPunch(float deltaDegrees) { _impacts.AddFovPunch(deltaDegrees); }
    /// Only the level part of the direction counts. The strength is in metres.
    void AddDirectionalKick(Vec3 worldDirection, float strength) { _impacts.AddKick(worldDirection, strength); }

    Vec2 CurrentGroundFocusXZ() const { return _rigState.FocusXZ; }
    /// Multiplies the camera's height.
    float CurrentZoomScale() const;

private:
    struct Zoom {
        float Target;
        float Current;
    };

    void LateUpdate() override;
    void ReadZoomWheel();
    Vec3 TargetGroundPoint() const;
    Vec2 ComputeDesiredLookAhead() const;
    Core::CameraFollowSettings FollowSettings() const;
    void ApplyCameraTransform(const CameraJolt& jolt);

    Engine::Camera& _camera;
    const Core::ArenaMapData& _map;
    const Core::RunTimeController& _time;
    Engine::Handle<Engine::SceneObject> _target;
    Engine::Handle<const PlayerInputRouter> _input;

    Core::CameraRigStepState _rigState;
    CameraImpacts _impacts;
    float _baseFov;
    float _lookAheadScale = 1.0f;
    bool _zoomEnabled = true;
    Zoom _userZoom{1.0f, 1.0f};
    Zoom _hordeZoom{0.0f, 0.0f};
};

} // namespace Tarnwick::Player
