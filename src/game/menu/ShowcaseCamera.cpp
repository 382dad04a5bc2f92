/*
 * Holds the camera at a fixed offset and angle from a focus point that eases after the champion.
 * The focus is his position plus the framing bias; Follow moves it a step towards that goal, and
 * ApplyPose places the camera from it. The constructor sets the focus straight on the goal, so the
 * first picture does not glide in.
 */
#include "game/menu/ShowcaseCamera.h"

#include "core/CameraRigMath.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Game {
namespace {

using namespace Core::CameraRigMath;

constexpr float Elevation = 18.5f;
constexpr float Pitch = 56.0f;
constexpr float Yaw = 15.0f;

constexpr float FollowRate = 5.2f;
constexpr float VerticalRate = 4.5f;
constexpr float LongestStep = 0.08f;

} // namespace

ShowcaseCamera::ShowcaseCamera(Engine::Camera* camera, Vec3 champion, Vec2 framingOffset)
    : _camera(camera), _screenFocusBias(framingOffset), _focus(FocusFor(champion)) {
    ApplyPose();
}

void ShowcaseCamera::Follow(Vec3 champion, float dt) {
    // After a hitch of half a second the focus eases as if 0.08 s had passed, instead of leaping.
    const float step = std::min(dt, LongestStep);
    const Vec3 goal = FocusFor(champion);
    // Height eases separately and a little more slowly than movement along the ground.
    _focus = ToWorld(Lerp(ToGround(_focus), ToGround(goal), ExpSmoothAlpha(FollowRate, step)),
                     Lerp(_focus.y, goal.y, ExpSmoothAlpha(VerticalRate, step)));
    ApplyPose();
}

void ShowcaseCamera::SetEnabled(bool enabled) const {
    if (_camera != nullptr) {
        _camera->SetEnabled(enabled);
    }
}

Vec3 ShowcaseCamera::FocusFor(Vec3 champion) const {
    // The bias is given in screen directions, so it is turned by the camera's yaw first.
    return champion + ToWorld(ScreenToWorldXZ(_screenFocusBias, Yaw));
}

void ShowcaseCamera::ApplyPose() const {
    if (_camera != nullptr) {
        _camera->GetTransform().SetPositionAndRotation(_focus + ComputeCameraOffset(Elevation, Pitch, Yaw),
                                                       Euler(Pitch, Yaw, 0.0f));
    }
}

} // namespace Tarnwick::Game
