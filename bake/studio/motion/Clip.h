#pragma once

#include "bake/studio/motion/Pose.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Bake {

enum class ClipWrap { Once, Loop, Hold };

struct Clip {
    std::string Name;
    float Seconds = 1.0f;
    ClipWrap Wrap = ClipWrap::Once;
    /// Takes the phase: 0 at the start, 1 at the end.
    std::function<Pose(float)> PoseAt;

    /// With another motion laid over it, on the same phase.
    Clip Plus(std::function<Pose(float)> layer) const;
    Clip Plus(const Pose& stance) const;
};

/// How a key is arrived at.
enum class Timing {
    Smooth,
    Linear,
    /// Faster and faster until it hits: strikes and falls.
    Accelerate,
    /// Off at once, then settling: anticipation and recoil.
    Decelerate,
    /// Goes a little too far and comes back.
    Overshoot,
};

struct Key {
    float Seconds;
    Pose Stance;
    Timing Arrival = Timing::Smooth;
};

Clip Loop(std::string name, float seconds, std::function<Pose(float)> poseAt);
/// Lasts until its last key.
Clip Keyed(std::string name, std::vector<Key> keys, ClipWrap wrap = ClipWrap::Once);

/// A clip as evenly spaced frames, the first at 0 and the last at its end.
struct Take {
    std::string Name;
    float Seconds;
    ClipWrap Wrap;
    std::vector<Frame> Frames;

    const Frame& NearestFrame(float phase) const;
};

/// Samples the clip, and lets the skeleton's loose bones swing behind it.
Take Record(const Skeleton& rig, const Clip& clip);

} // namespace Tarnwick::Bake
