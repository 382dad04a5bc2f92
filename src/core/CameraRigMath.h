#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {

/// What the follow camera remembers from one frame to the next.
struct CameraRigStepState {
    Vec2 DeadzoneAnchorXZ{}; ///< The deadzone's centre, which trails the champion.
    Vec2 FocusXZ{};          ///< The ground point looked at.
    float FocusY = 0.0f;
    Vec2 LookAheadXZ{};
    bool Initialized = false;

    void Snap(Vec2 playerXZ, float groundY) { *this = {playerXZ, playerXZ, groundY, Vec2{}, true}; }
};

/// How far the visible ground reaches from the focus, in metres.
struct GroundExtents {
    float West = 0.0f;
    float East = 0.0f;
    float South = 0.0f;
    float North = 0.0f;
};

/// What stays the same from one follow step to the next. Rates are per second, as for ExpSmoothAlpha.
struct CameraFollowSettings {
    float FollowRate = 0.0f;
    float VerticalRate = 0.0f;
    float LookAheadRate = 0.0f;
    float DeadzoneRadius = 0.0f;
    float VisualBoundsHalfExtent = 0.0f; ///< 1 or less leaves the camera unbounded.
    GroundExtents Visible;
};

/// The geometry of the top-down follow camera. Angles are in degrees; yaw 0 looks north and yaw 90 east.
namespace CameraRigMath {

/// The share of the remaining way to cover in `dt`, the same at any frame rate. 0 unless both are positive.
float ExpSmoothAlpha(float rate, float dt);

/// Drags the anchor just far enough to keep the target within the radius.
Vec2 ApplyRadialDeadzone(Vec2 currentAnchor, Vec2 target, float deadzoneRadius);

/// Metres to look ahead, in screen directions, for a cursor measured from the middle of the screen.
Vec2 ComputeViewportLookAhead(Vec2 cursorNdc, float deadzoneRadius, float maxRadius, float maxLookAheadMeters);

Vec2 ScreenToWorldXZ(Vec2 screenDirection, float yawDegrees);

/// From the focus to the camera.
Vec3 ComputeCameraOffset(float heightY, float pitchDegrees, float yawDegrees);

/// The ground seen at yaw 0; West and East are both the half width at the focus.
GroundExtents ComputeVisibleGroundHalfExtents(float heightY, float pitchDegrees, float verticalFovDegrees,
                                              float aspect);

/// The axis-aligned bounds of that ground once turned by the yaw.
GroundExtents ComputeVisibleGroundBoundsXZ(float heightY, float pitchDegrees, float yawDegrees,
                                           float verticalFovDegrees, float aspect);

/// Keeps the view on the map and out of its empty north-west and south-east corners, but never at the price of pushing
/// the champion toward the edge of the screen.
Vec2 ClampFocusToMapBounds(Vec2 desiredFocus, Vec2 playerXZ, float visualBoundsHalfExtent,
                           const GroundExtents& visible);

/// One frame of following. The first one snaps.
void StepFollowState(CameraRigStepState& state, Vec3 playerGroundPoint, Vec2 desiredLookAheadXZ, float dt,
                     const CameraFollowSettings& settings);

} // namespace CameraRigMath

} // namespace Tarnwick::Core
