/*
 * Works out where the follow camera looks and how much ground it sees, as free functions whose
 * only lasting state is the CameraRigStepState passed in by the caller. The extent functions turn
 * height, pitch, field of view and yaw into distances from the focus, which ClampFocusToMapBounds
 * uses to hold the view on the map. StepFollowState ties this together each frame: the champion
 * drags an anchor, look-ahead is added, the sum is bounded, and the focus eases toward it. Ground
 * vectors have x pointing east and y pointing north.
 */
#include "core/CameraRigMath.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Core::CameraRigMath {

namespace {

constexpr float MinExtent = 1.0f;

float UsableHeight(float heightY) {
    return std::max(2.0f, heightY);
}

// Keeps the tangent and sine used as divisors well above zero, so ground distances stay finite.
float UsablePitch(float pitchDegrees) {
    return std::clamp(pitchDegrees, 20.0f, 82.0f);
}

/// How far ahead a ray from that height meets the ground.
float GroundDistance(float height, float pitchDegrees) {
    return height / std::tan(Radians(pitchDegrees));
}

/// Centred when the view is wider than the map.
float KeepViewOnMap(float focus, float halfExtent, float reachBelow, float reachAbove) {
    // With a half extent of 50, a reach of 10 below and 20 above, the focus may run from -40 to
    // 30.
    const float lowest = reachBelow - halfExtent;
    const float highest = halfExtent - reachAbove;
    return lowest > highest ? 0.0f : std::clamp(focus, lowest, highest);
}

/// The most by which the focus' coordinates may differ, toward a corner into which the view reaches that far.
float CornerLimit(float halfExtent, float viewReach) {
    // For a half extent of 50 and a reach of 40 this gives 80 - 28.8 = 51.2. A wider view lowers
    // the limit.
    return 1.6f * halfExtent - 0.72f * viewReach;
}

} // namespace

float ExpSmoothAlpha(float rate, float dt) {
    return rate > 0.0f && dt > 0.0f ? DampFactor(rate, dt) : 0.0f;
}

Vec2 ApplyRadialDeadzone(Vec2 currentAnchor, Vec2 target, float deadzoneRadius) {
    if (deadzoneRadius <= 1e-4f) {
        return target;
    }
    const Vec2 offset = target - currentAnchor;
    const float distance = Length(offset);
    // Leaves the target exactly on the rim: from anchor 0 with target 5 and radius 2, the anchor
    // moves to 3.
    return distance <= deadzoneRadius ? currentAnchor : target - offset * (deadzoneRadius / distance);
}

Vec2 ComputeViewportLookAhead(Vec2 cursorNdc, float deadzoneRadius, float maxRadius, float maxLookAheadMeters) {
    const float radius = Length(cursorNdc);
    if (maxLookAheadMeters <= 1e-4f || radius <= deadzoneRadius) {
        return {};
    }
    // The floor of 0.05 avoids dividing by zero or a negative span when maxRadius does not exceed
    // the deadzone.
    const float t = (radius - deadzoneRadius) / std::max(0.05f, maxRadius - deadzoneRadius);
    return Normalize(cursorNdc) * (maxLookAheadMeters * Smooth01(t));
}

Vec2 ScreenToWorldXZ(Vec2 screenDirection, float yawDegrees) {
    // Yaw grows clockwise, from north to east, hence the minus sign: at yaw 90, screen up has to
    // become east.
    return std::abs(yawDegrees) < 1e-4f ? screenDirection : RotateDegrees(screenDirection, -yawDegrees);
}

Vec3 ComputeCameraOffset(float heightY, float pitchDegrees, float yawDegrees) {
    const float height = UsableHeight(heightY);
    const float distance = GroundDistance(height, UsablePitch(pitchDegrees));
    // The direction is negated because the camera stands behind the focus and looks along the yaw.
    return ToWorld(-DirectionOfYaw(yawDegrees) * distance, height);
}

GroundExtents ComputeVisibleGroundHalfExtents(float heightY, float pitchDegrees, float verticalFovDegrees,
                                              float aspect) {
    const float height = UsableHeight(heightY);
    const float pitch = UsablePitch(pitchDegrees);
    const float halfFov = std::clamp(verticalFovDegrees * 0.5f, 5.0f, 40.0f);
    const float toFocus = GroundDistance(height, pitch);
    // The straight distance from camera to focus, which sets the half width: height 10 at pitch 30
    // gives 20.
    const float sightLine = height / std::sin(Radians(pitch));
    const float halfWidth =
        std::max(MinExtent, std::clamp(aspect, 0.5f, 3.0f) * sightLine * std::tan(Radians(halfFov)));
    // The bottom and top screen edges look down more and less steeply than the centre by half the
    // field of view. The limits of 85 and 10 degrees keep both rays hitting the ground ahead.
    // Height 10, pitch 50 and half angle 20 give about 8.4 to the focus, 3.6 to the near edge and
    // 17.3 to the far one, so South is 4.8 and North 8.9.
    return {
        .West = halfWidth,
        .East = halfWidth,
        .South = std::max(MinExtent, toFocus - GroundDistance(height, std::min(pitch + halfFov, 85.0f))),
        .North = std::max(MinExtent, GroundDistance(height, std::max(pitch - halfFov, 10.0f)) - toFocus),
    };
}

GroundExtents ComputeVisibleGroundBoundsXZ(float heightY, float pitchDegrees, float yawDegrees,
                                           float verticalFovDegrees, float aspect) {
    const GroundExtents view = ComputeVisibleGroundHalfExtents(heightY, pitchDegrees, verticalFovDegrees, aspect);
    if (std::abs(yawDegrees) < 0.001f) {
        return view;
    }
    Vec2 low{-MinExtent};
    Vec2 high{MinExtent};
    for (const float x : {-view.West, view.East}) {
        for (const float y : {-view.South, view.North}) {
            const Vec2 corner = ScreenToWorldXZ({x, y}, yawDegrees);
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Extents are positive distances, so the two low sides change sign.
    return {.West = -low.x, .East = high.x, .South = -low.y, .North = high.y};
}

Vec2 ClampFocusToMapBounds(Vec2 desiredFocus, Vec2 playerXZ, float visualBoundsHalfExtent,
                           const GroundExtents& visible) {
    // The champion stays within this share of the way from the focus to the edge of the view.
    constexpr float SafeShare = 0.58f;
    const float halfExtent = visualBoundsHalfExtent;
    if (halfExtent <= 1.0f) {
        return desiredFocus;
    }

    Vec2 focus{KeepViewOnMap(desiredFocus.x, halfExtent, visible.West, visible.East),
               KeepViewOnMap(desiredFocus.y, halfExtent, visible.South, visible.North)};
    const float pastNorthWest = focus.y - focus.x - CornerLimit(halfExtent, visible.West + visible.North);
    // Each coordinate takes half the excess, so an excess of 4 moves the focus by (2, -2) and y -
    // x falls by exactly 4.
    focus += Vec2{0.5f, -0.5f} * std::max(0.0f, pastNorthWest);
    const float pastSouthEast = focus.x - focus.y - CornerLimit(halfExtent, visible.East + visible.South);
    focus += Vec2{-0.5f, 0.5f} * std::max(0.0f, pastSouthEast);

    // Comes last so that the champion's place on screen wins over the map limits. The sides swap
    // because a focus west of the champion has the champion to its east: with East at 10, the
    // focus may lie at most 5.8 west.
    return glm::clamp(focus, playerXZ - SafeShare * Vec2{visible.East, visible.North},
                      playerXZ + SafeShare * Vec2{visible.West, visible.South});
}

void StepFollowState(CameraRigStepState& state, Vec3 playerGroundPoint, Vec2 desiredLookAheadXZ, float dt,
                     const CameraFollowSettings& settings) {
    constexpr float MaxStepSeconds = 0.1f;
    const Vec2 player = ToGround(playerGroundPoint);
    const auto bounded = [&](Vec2 focus) {
        return ClampFocusToMapBounds(focus, player, settings.VisualBoundsHalfExtent, settings.Visible);
    };

    // Tested before dt, so even a first frame of zero length places the camera.
    if (!state.Initialized) {
        state.Snap(player, playerGroundPoint.y);
        state.FocusXZ = bounded(player);
        return;
    }
    if (dt <= 0.0f) {
        return;
    }
    // After a long frame the camera eases on from where it was instead of covering nearly the
    // whole way at once.
    dt = std::min(dt, MaxStepSeconds);
    state.DeadzoneAnchorXZ = ApplyRadialDeadzone(state.DeadzoneAnchorXZ, player, settings.DeadzoneRadius);
    state.LookAheadXZ = Lerp(state.LookAheadXZ, desiredLookAheadXZ, ExpSmoothAlpha(settings.LookAheadRate, dt));
    // Needs the anchor and look-ahead already stepped this frame. The bounds apply to the goal,
    // not the eased result, so a changed limit is approached smoothly.
    state.FocusXZ = Lerp(state.FocusXZ, bounded(state.DeadzoneAnchorXZ + state.LookAheadXZ),
                         ExpSmoothAlpha(settings.FollowRate, dt));
    state.FocusY = Lerp(state.FocusY, playerGroundPoint.y, ExpSmoothAlpha(settings.VerticalRate, dt));
}

} // namespace Tarnwick::Core::CameraRigMath
