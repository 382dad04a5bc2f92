#pragma once

#include "base/Geometry.h"

#include <string_view>

namespace Tarnwick::Game {

/// A view like the game's own, down at a point on the ground.
struct CameraBookmark {
    std::string_view Name = {};
    Vec2 FocusXZ{};
    float PitchDeg = 56.0f;
    float YawDeg = 15.0f;
    float Distance = 22.0f; ///< the camera's height above the focus
    float FovDeg = 38.0f;
    bool ShowHud = false;
};

/// A view straight at any point.
struct FocusPointShot {
    Vec3 FocusPoint{};
    float PitchDeg = 0.0f;
    float YawDeg = 0.0f;
    float Distance = 0.0f; ///< along the line of sight
    float FovDeg = 0.0f;
};

/// A view of a whole box.
struct BoundsFraming {
    float PitchDeg = 0.0f;
    float YawDeg = 0.0f;
    float FovDeg = 0.0f;
    float FillFactor = 1.0f; ///< at 1 the sphere around the box just fits; less is nearer
};

/// The shot turned on the middle of the box, and drawn back from it (never nearer than the shot asks) until every
/// corner of the box shows, with the box taking at most `fill` of the picture's height and of its width. `aspect` is
/// the picture's width over its height.
FocusPointShot FitShotToBounds(FocusPointShot shot, const Bounds& bounds, float aspect, float fill = 0.9f);

/// The width over the height of the picture that the fixed shots were framed for.
inline constexpr float WideAspect = 16.0f / 9.0f;
/// The shot as it stands in a picture of `aspect`, but seeing as much across as it would in one of `framedAspect`: in
/// a narrower picture its field of view opens up and down, and in a wider one it is left alone.
FocusPointShot KeepFieldAcross(FocusPointShot shot, float framedAspect, float aspect);

inline constexpr CameraBookmark CanonicalBookmarks[] = {
    {.Name = "ShotA_MidLane"},
    {.Name = "ShotHUD_MidLane", .ShowHud = true},
    {.Name = "ShotB_TurretCliffs", .FocusXZ = {15.5f, 12.5f}},
    {.Name = "ShotB2_RiverBank", .FocusXZ = {-14.0f, 13.5f}},
    {"ShotC_CloseUp", {0.4f, 0.4f}, 48.0f, 18.0f, 11.2f, 36.0f},
    {"ShotD_ObliqueGround", {6.0f, 5.5f}, 28.0f, 38.0f, 14.5f, 38.0f},
};

} // namespace Tarnwick::Game
