/*
 * Drives the camera from a follow state that is kept apart from the camera's own transform. Each
 * late update reads the wheel, eases both zooms, moves the follow state towards the champion's
 * ground point and look-ahead, and finally writes the transform with that frame's jolt on top.
 * SetTarget and SnapToTarget fill the same state at once instead of easing it. The zoom feeds both
 * the camera's height and the visible area that keeps the focus on the map, so it has to be
 * settled before either is computed.
 */
#include "player/camera/CameraRigController.h"

#include "core/FrameOrder.h"
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/input/PlayerInputRouter.h"

namespace Tarnwick::Player {

namespace {

namespace RigMath = Core::CameraRigMath;

// Distances are metres, and rates per second.
constexpr float BaseHeight = 22.0f;
constexpr float MinFarClip = 280.0f;
constexpr float MapEdgeMargin = 1.5f;
constexpr float FollowRate = 9.0f;
constexpr float VerticalRate = 5.5f;
constexpr float FollowDeadzone = 0.16f;

constexpr float LookAheadRate = 5.6f;
constexpr float MaxLookAhead = 2.85f;
constexpr float MoveLead = 0.95f;
constexpr float MoveLeadShareWithCursor = 0.55f;
constexpr float TouchLeadScale = 1.45f;
constexpr float MaxTouchLookAhead = MaxLookAhead * 0.72f;
constexpr float CursorLookAhead = 2.55f;
constexpr float CursorDeadzoneNdc = 0.18f;
constexpr float CursorMaxNdc = 0.86f;

constexpr float MinUserZoom = 0.78f;
constexpr float MaxUserZoom = 1.15f;
constexpr float ZoomPerNotch = 0.085f;
constexpr float UserZoomRate = 8.5f;
constexpr int EnemiesBeforeZoom = 15;
constexpr float ZoomPerEnemy = 0.0022f;
// Reached at 61 enemies, 46 above the threshold: 46 * 0.0022 is just over 0.1.
constexpr float MaxHordeZoom = 0.1f;
constexpr float HordeZoomRate = 2.2f;

} // namespace

CameraRigController::CameraRigController(Engine::SceneObject& object, Engine::Camera& camera,
                                         const Core::ArenaMapData& map, const Core::RunTimeController& time)
    : Component(object, Core::FrameOrder::Camera), _camera(camera), _map(map), _time(time),
      _baseFov(camera.FieldOfView) {
    camera.FarClip = std::max(camera.FarClip, MinFarClip);
}

void CameraRigController::SetTarget(Engine::SceneObject& target, const PlayerInputRouter* input) {
    // Tested before _target is replaced. If the old target is gone, the state is still
    // initialised, yet the camera snaps to the new one rather than gliding from wherever it was
    // left.
    const bool wasFollowing = _target && _rigState.Initialized;
    _target = target;
    _input = input;
    if (!wasFollowing) {
        SnapToTarget();
    }
}

void CameraRigController::SnapToTarget() {
    if (!_target) {
        return;
    }
    const Vec3 ground = TargetGroundPoint();
    const Vec2 champion = ToGround(ground);
    _rigState.Snap(champion, ground.y);
    _impacts.Clear();
    // The zooms must finish before FollowSettings is called, because it measures the visible
    // ground at the current zoom.
    _userZoom.Current = _userZoom.Target;
    _hordeZoom.Current = _hordeZoom.Target;

    const Core::CameraFollowSettings follow = FollowSettings();
    // Snap puts the focus on the champion himself, which near an edge would show ground beyond the
    // map, so it is clamped once more before the camera is placed.
    _rigState.FocusXZ =
        RigMath::ClampFocusToMapBounds(champion, champion, follow.VisualBoundsHalfExtent, follow.Visible);
    ApplyCameraTransform({});
}

void CameraRigController::SetZoomEnabled(bool enabled) {
    _zoomEnabled = enabled;
    if (!enabled) {
        // Only the target is reset, so the camera glides back to its normal height.
        _userZoom.Target = 1.0f;
    }
}

void CameraRigController::SetHordeDensityZoom(int activeEnemies) {
    // 15 enemies or fewer give 0, and 35 give 20 * 0.0022 = 0.044.
    _hordeZoom.Target = Clamp(static_cast<float>(activeEnemies - EnemiesBeforeZoom) * ZoomPerEnemy, 0.0f, MaxHordeZoom);
}

float CameraRigController::CurrentZoomScale() const {
    // The upper limit leaves room for the horde's share, so the camera can still back off when the
    // player has already zoomed out fully: 1.15 + 0.1 puts it at 22 * 1.25 = 27.5 metres.
    return Clamp(_userZoom.Current + _hordeZoom.Current, MinUserZoom, MaxUserZoom + MaxHordeZoom);
}

void CameraRigController::LateUpdate() {
    if (!_target || _time.IsPaused()) {
        return;
    }
    const Engine::Time& clock = GetTime();
    const float dt = clock.DeltaTime();
    // A hitstop freezes the follow and the wheel, but the impacts below still step on unscaled
    // time.
    const bool follows = !_time.IsInHitstop();

    if (follows) {
        ReadZoomWheel();
    }
    _userZoom.Current = Lerp(_userZoom.Current, _userZoom.Target, RigMath::ExpSmoothAlpha(UserZoomRate, dt));
    _hordeZoom.Current = Lerp(_hordeZoom.Current, _hordeZoom.Target, RigMath::ExpSmoothAlpha(HordeZoomRate, dt));
    if (follows && dt > 0.0f) {
        RigMath::StepFollowState(_rigState, TargetGroundPoint(), ComputeDesiredLookAhead(), dt, FollowSettings());
    }
    ApplyCameraTransform(_impacts.Step(clock.UnscaledDeltaTime(), clock.UnscaledNow()));
}

void CameraRigController::ReadZoomWheel() {
    if (_zoomEnabled && _input) {
        // A positive delta brings the camera closer. From 1.0, steps of 1 give 0.915 and 0.83, and
        // the third stops at 0.78.
        _userZoom.Target = Clamp(_userZoom.Target - _input->ZoomScrollDelta() * ZoomPerNotch, MinUserZoom, MaxUserZoom);
    }
}

Vec3 CameraRigController::TargetGroundPoint() const {
    // The ground's height rather than the champion's, or the view would bob with every leap.
    const Vec3 target = _target->GetTransform().Position();
    // Without a valid grid there is no ground to sample, and the target's own height stands in.
    return {target.x, _map.NavGrid.IsValid() ? _map.SampleHeight(ToGround(target)) : target.y, target.z};
}

Vec2 CameraRigController::ComputeDesiredLookAhead() const {
    if (!_input || _lookAheadScale <= 0.001f) {
        return {};
    }
    const Vec2 move = _input->MoveInput();
    // The threshold is squared, so input shorter than 0.2 gives no lead.
    const Vec2 moveLead = LengthSquared(move) > 0.04f ? move * MoveLead : Vec2{};
    if (_input->IsUsingTouch()) {
        return ClampLength(moveLead * TouchLeadScale, MaxTouchLookAhead) * _lookAheadScale;
    }
    // The pointer's offset is in screen space and must be turned by the camera's yaw. The move
    // input is added unturned, so it has to be in world directions already.
    const Vec2 onScreen = RigMath::ComputeViewportLookAhead(_input->PointerViewportOffset(), CursorDeadzoneNdc,
                                                            CursorMaxNdc, CursorLookAhead);
    const Vec2 lead = moveLead * MoveLeadShareWithCursor + RigMath::ScreenToWorldXZ(onScreen, YawAngle);
    return ClampLength(lead, MaxLookAhead) * _lookAheadScale;
}

Core::CameraFollowSettings CameraRigController::FollowSettings() const {
    // A viewport with next to no width would collapse the visible bounds, so 16:9 is assumed.
    const float aspect = _camera.Aspect() > 0.1f ? _camera.Aspect() : 16.0f / 9.0f;
    // The visible area is measured with the resting field of view rather than the camera's present
    // one, so a punch cannot shift the point at which the map's edge stops the focus.
    return {
        .FollowRate = FollowRate,
        .VerticalRate = VerticalRate,
        .LookAheadRate = LookAheadRate,
        .DeadzoneRadius = FollowDeadzone,
        .VisualBoundsHalfExtent = _map.HalfExtent - MapEdgeMargin,
        .Visible = RigMath::ComputeVisibleGroundBoundsXZ(BaseHeight * CurrentZoomScale(), PitchAngle, YawAngle,
                                                         _baseFov, aspect),
    };
}

// The jolt is added to the camera alone and never to the follow state, and the field of view is
// rebuilt from its base each time, so impacts leave no drift behind.
void CameraRigController::ApplyCameraTransform(const CameraJolt& jolt) {
    const Vec3 focus = ToWorld(_rigState.FocusXZ, _rigState.FocusY);
    const Vec3 offset = RigMath::ComputeCameraOffset(BaseHeight * CurrentZoomScale(), PitchAngle, YawAngle);
    _camera.GetTransform().SetPositionAndRotation(focus + offset + jolt.Offset,
                                                  Euler(PitchAngle, YawAngle, jolt.RollDegrees));
    _camera.FieldOfView = _baseFov + jolt.FovDegrees;
}

} // namespace Tarnwick::Player
