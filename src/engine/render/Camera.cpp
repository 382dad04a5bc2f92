/*
 * Turns a camera's transform and field of view into a view pose, and converts points between
 * viewport, screen and world. Both directions rest on HalfView, so a point along a ray projects
 * back to where the ray was cast. While enabled, the camera stands in the render world's list.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

IVec2 Camera::PixelSize() const {
    const Display& display = GetContext().Display;
    return Target ? IVec2(Target->Width(), Target->Height()) : IVec2(display.Width(), display.Height());
}

float Camera::Aspect() const {
    // A side of zero pixels counts as one, so the division below holds.
    const Vec2 size = glm::max(PixelSize(), 1);
    return size.x / size.y;
}

ViewPose Camera::Pose() const {
    const Transform& transform = GetTransform();
    const Mat3 axes = glm::mat3_cast(transform.Rotation());
    return {transform.Position(), axes[0], axes[1], axes[2]};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const ViewPose pose = Pose();
    const Vec2 offset = (2.0f * point - 1.0f) * HalfView();
    const Vec3 ahead = pose.Forward + pose.Right * offset.x + pose.Up * offset.y;
    // Before it is normalised, ahead reaches one metre along Forward, so scaling it by NearClip
    // ends on the near plane even towards the edges.
    return {pose.Position + ahead * NearClip, Normalize(ahead)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Vec2(glm::max(PixelSize(), 1)));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const ViewPose pose = Pose();
    const Vec3 offset = world - pose.Position;
    const float depth = Dot(offset, pose.Forward);
    if (depth == 0.0f) {
        return {};
    }
    const Vec2 across(Dot(offset, pose.Right), Dot(offset, pose.Up));
    // Behind the camera depth is negative and the division mirrors the point, so check z before
    // using x and y.
    return {0.5f + 0.5f * across / (HalfView() * depth), depth};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1.0f);
}

void Camera::OnEnable() {
    GetContext().Render._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetContext().Render._cameras, this);
}

Vec2 Camera::HalfView() const {
    return Vec2(Aspect(), 1.0f) * std::tan(Radians(FieldOfView) * 0.5f);
}

} // namespace Tarnwick::Engine
