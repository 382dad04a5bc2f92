/*
 * Evaluates one track of keys at a given time and writes the result into one field of a pose.
 * `Evaluate` finds the keys on either side of the time and holds, mixes or follows a spline
 * between them. `Sample` then brings rotations back to unit length, which mixing does not
 * preserve.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Tarnwick::Engine {
namespace {

using Interpolation = AnimationTrack::Interpolation;

Quat ToQuat(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

// A spline key fills three slots with its value in the middle, so key 2 is at index 7.
Vec4 KeyValue(const AnimationTrack& track, std::size_t key) {
    return track.Values[track.Between == Interpolation::CubicSpline ? key * 3 + 1 : key];
}

// Tangents are per second, hence the scaling by the span. Slot `key * 3 + 3` is already the next
// key's in-tangent. At t = 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125.
Vec4 Hermite(const AnimationTrack& track, std::size_t key, float t) {
    const float span = track.Times[key + 1] - track.Times[key];
    const Vec4 outTangent = track.Values[key * 3 + 2] * span;
    const Vec4 inTangent = track.Values[key * 3 + 3] * span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * KeyValue(track, key) + (t3 - 2.0f * t2 + t) * outTangent +
           (3.0f * t2 - 2.0f * t3) * KeyValue(track, key + 1) + (t3 - t2) * inTangent;
}

/// Along the shorter arc; the result is not yet of unit length.
Vec4 MixRotations(Vec4 from, Vec4 to, float t) {
    // Below about 20 degrees apart, as baked keys nearly always are, the chord is as good as the arc and far cheaper.
    constexpr float CloseEnough = 0.985f;
    // The dot product is the cosine of half the angle between the rotations. A quaternion and its
    // negative are the same rotation, so a negative result means that `to` must be flipped for the
    // shorter way.
    const float alignment = glm::dot(from, to);
    if (std::abs(alignment) > CloseEnough) {
        return glm::mix(from, alignment < 0.0f ? -to : to, t);
    }
    const Quat mixed = glm::slerp(ToQuat(from), ToQuat(to), t);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

Vec4 Evaluate(const AnimationTrack& track, float time) {
    // Finds the first key strictly later than `time`. With keys at 0, 1 and 2, time 1 gives `next`
    // 2 and `key` 1, so t is 0; the divisor below cannot be zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(track.Times, time) - track.Times.begin());
    if (next == 0) {
        return KeyValue(track, 0);
    }
    const std::size_t key = next - 1;
    if (next == track.Times.size() || track.Between == Interpolation::Step) {
        return KeyValue(track, key);
    }
    const float t = (time - track.Times[key]) / (track.Times[next] - track.Times[key]);
    if (track.Between == Interpolation::CubicSpline) {
        return Hermite(track, key, t);
    }
    return track.Target == AnimationTrack::Property::Rotation ? MixRotations(track.Values[key], track.Values[next], t)
                                                              : glm::mix(track.Values[key], track.Values[next], t);
}

} // namespace

void AnimationTrack::Sample(float time, BonePose& pose) const {
    const Vec4 value = Evaluate(*this, time);
    switch (Target) {
    case Property::Position: pose.Position = Vec3(value); break;
    case Property::Rotation: pose.Rotation = glm::normalize(ToQuat(value)); break;
    case Property::Scale: pose.Scale = Vec3(value); break;
    }
}

} // namespace Tarnwick::Engine
