/*
 * Turns a view's pose and half size into matrices and cull planes. The jittered matrix is the
 * plain one shifted in clip space, so both agree on everything but that shift.
 */
#include "engine/render/frame/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tarnwick::Engine {

Mat4 View::ViewMatrix() const {
    return glm::translate(Mat4(glm::transpose(Mat3(Pose.Right, Pose.Up, Pose.Forward))), -Pose.Position);
}

Mat4 View::ViewProjection() const {
    // The one place where the left-handed world meets OpenGL, whose clip space is left-handed too.
    Mat4 projection(0.0f);
    projection[0][0] = 1.0f / HalfSize.x;
    projection[1][1] = 1.0f / HalfSize.y;
    projection[2][2] = (FarClip + NearClip) / (FarClip - NearClip);
    projection[2][3] = 1.0f;
    projection[3][2] = -2.0f * FarClip * NearClip / (FarClip - NearClip);
    return projection * ViewMatrix();
}

Mat4 View::JitteredViewProjection() const {
    // Clip space is two units wide, so half a pixel of 1000 shifts the picture by 2 * 0.5 / 1000 =
    // 0.001.
    return glm::translate(Mat4(1.0f), Vec3(2.0f * Jitter / Vec2(Pixels), 0.0f)) * ViewProjection();
}

CullVolume View::Slice(float from, float to) const {
    CullVolume volume;
    for (const float side : {-1.0f, 1.0f}) {
        // Normals point inward, square to the view's edge and not of unit length. With a half
        // width of 0.5 and side -1, the right edge `Forward + 0.5 * Right` gives 0.5 - 0.5 = 0.
        volume.AddPlane(Pose.Forward * HalfSize.x + Pose.Right * side, Pose.Position);
        volume.AddPlane(Pose.Forward * HalfSize.y + Pose.Up * side, Pose.Position);
    }
    volume.AddPlane(Pose.Forward, Pose.Position + Pose.Forward * from);
    volume.AddPlane(-Pose.Forward, Pose.Position + Pose.Forward * to);
    return volume;
}

} // namespace Tarnwick::Engine
