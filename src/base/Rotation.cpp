/*
 * Builds quaternions from angles, axes and directions and reads angles back. Directions are
 * normalised first, and degenerate ones take a branch of their own, because a vanishing cross
 * product leaves no axis to turn about.
 */
#include "base/Rotation.h"

namespace Tarnwick {

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), Axis::Up) * glm::angleAxis(Radians(pitch), Axis::Right) *
           glm::angleAxis(Radians(roll), Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 basis = glm::mat3_cast(rotation);
    const Vec3 right = basis[0];
    const Vec3 up = basis[1];
    const Vec3 forward = basis[2];

    // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
    const float level = Length(ToGround(forward));
    const bool vertical = level < 1e-4f;
    // `level` is not negative, so pitch stays within −90..90 before wrapping; a pitch of 120 comes
    // back as 60 with yaw and roll half a turn round.
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0.0f : std::atan2(right.y, up.y);

    const auto wrap = [](float radians) {
        const float degrees = Repeat(Degrees(radians), 360.0f);
        // Rounding noise just below a full turn reads as 0, so −0.0001 does not become 359.9999.
        return degrees > 359.999f ? 0.0f : degrees;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalize(axis);
    return unit == Vec3{} ? NoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalize(forward);
    const Vec3 x = Normalize(Cross(up, z));
    // Zero when `up` is parallel to `forward` or either has no length, which leaves the sideways
    // axis undefined.
    if (x == Vec3{}) {
        return FromToRotation(Axis::Forward, z);
    }
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalize(from);
    to = Normalize(to);
    const float cosine = Dot(from, to);
    // Nearly opposed directions have almost no cross product, so a perpendicular axis is picked
    // for the half turn; Up serves when `from` itself lies along Right.
    if (cosine < -0.999999f) {
        return AngleAxis(180.0f, NormalizeOr(Cross(from, Axis::Right), Axis::Up));
    }
    // Normalising 1 + cosine with the cross product halves the angle without trigonometry: at 90
    // degrees, w goes from 1 to about 0.707, the cosine of 45.
    return glm::normalize(Quat(1.0f + cosine, Cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so the result stays within 180.
    return Degrees(2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0.0f), Vec4(basis[1] * scale.y, 0.0f), Vec4(basis[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

} // namespace Tarnwick
