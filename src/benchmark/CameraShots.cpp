#include "benchmark/CameraShots.h"

#include "base/Math.h"
#include "base/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Game {

FocusPointShot FitShotToBounds(FocusPointShot shot, const Bounds& bounds, float aspect, float fill) {
    const Quat view = Euler(shot.PitchDeg, shot.YawDeg, 0.0f);
    const Vec3 right = view * Axis::Right;
    const Vec3 up = view * Axis::Up;
    const Vec3 forward = view * Axis::Forward;
    const float tanUp = std::tan(Radians(shot.FovDeg) * 0.5f) * fill;
    const float tanAcross = tanUp * std::max(aspect, 0.1f);
    const Vec3 centre = bounds.Center();
    const Vec3 half = bounds.Extents();
    float distance = shot.Distance;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset((corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                          (corner & 4) != 0 ? half.z : -half.z);
        // The corner shows when its distance ahead of the camera is at least its distance off the axis over the
        // tangent of the half view on that side.
        const float needed = std::max(std::abs(Dot(offset, up)) / tanUp, std::abs(Dot(offset, right)) / tanAcross);
        distance = std::max(distance, needed - Dot(offset, forward));
    }
    shot.FocusPoint = centre;
    shot.Distance = distance;
    return shot;
}

FocusPointShot KeepFieldAcross(FocusPointShot shot, float framedAspect, float aspect) {
    if (aspect > 0.0f && aspect < framedAspect) {
        const float across = std::tan(Radians(shot.FovDeg) * 0.5f) * framedAspect;
        shot.FovDeg = Degrees(2.0f * std::atan(across / aspect));
    }
    return shot;
}

} // namespace Tarnwick::Game
