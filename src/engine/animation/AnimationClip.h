#pragma once

#include "base/Rotation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

/// What a clip does at its end.
enum class ClipWrap : std::uint8_t {
    /// Stops and rewinds, leaving the last pose.
    Once,
    Loop,
    /// Goes on playing its last frame.
    Hold,
};

struct BonePose {
    Vec3 Position{0.0f};
    Quat Rotation = NoRotation;
    Vec3 Scale{1.0f};
};

/// The keys of one property of one bone.
struct AnimationTrack {
    enum class Property : std::uint8_t { Position, Rotation, Scale };
    enum class Interpolation : std::uint8_t { Linear, Step, CubicSpline };

    /// An index into the bones that the `AnimationPlayer` was given.
    std::uint32_t Bone = 0;
    Property Target = Property::Position;
    Interpolation Between = Interpolation::Linear;
    /// Seconds, ascending, at least one.
    std::vector<float> Times;
    /// One for each key, or for a spline three: in-tangent, value, out-tangent. Rotations are (x, y, z, w).
    std::vector<Vec4> Values;

    /// Before the first key and after the last, the track holds that key.
    void Sample(float time, BonePose& pose) const;
};

struct AnimationClip {
    std::string Name;
    /// Seconds.
    float Length = 0.0f;
    ClipWrap Wrap = ClipWrap::Once;
    std::vector<AnimationTrack> Tracks;
};

} // namespace Tarnwick::Engine
