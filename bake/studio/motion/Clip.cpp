/*
 * Builds clips, which are functions from phase to pose, and bakes them into frames. Keyed and Plus
 * wrap closures around poses, so nothing is evaluated until Record samples the phase at even steps
 * and solves each pose against the skeleton. Swing then works on the finished frames, since a
 * spring needs the whole path of a bone's tip and not a single moment of it.
 */
#include "bake/studio/motion/Clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarnwick::Bake {

namespace {

/// Short clips hold the strikes and the fast feet, and get the finer rate.
constexpr float ShortClipSeconds = 1.3f;
constexpr float ShortClipRate = 60.0f;
constexpr float LongClipRate = 30.0f;

/// The spring that a loose bone's tip hangs on, in radians a second and as a share of critical damping.
constexpr float SpringFrequency = 19.0f;
constexpr float SpringDamping = 0.5f;
/// The furthest the tip may lag, as a share of the bone's length.
constexpr float MostLag = 0.8f;

// All the curves run from 0 to 1. Overshoot passes 1 at a t of about 0.37, peaks near 1.10 at
// about 0.58 and comes back.
float Eased(Timing timing, float t) {
    const float left = 1.0f - t;
    switch (timing) {
    case Timing::Smooth: return t * t * (3.0f - 2.0f * t);
    case Timing::Accelerate: return t * t;
    case Timing::Decelerate: return 1.0f - left * left * left;
    case Timing::Overshoot: return 1.0f - left * left * (2.7f * left - 1.7f);
    case Timing::Linear: break;
    }
    return t;
}

/// Where a weight on a spring is at each frame as its anchor follows `path`.
std::vector<Vec3> Trail(const std::vector<Vec3>& path, float frameSeconds, bool loops) {
    constexpr int Substeps = 4;
    constexpr int LapsToSettle = 6;
    const float step = frameSeconds / Substeps;
    std::vector<Vec3> trail = path;
    Vec3 position = path.front();
    Vec3 velocity(0.0f);
    // A loop has no natural start, so position and velocity carry over from lap to lap until the
    // swing repeats. Other clips start at rest on the path.
    for (int lap = 0; lap < (loops ? LapsToSettle : 1); ++lap) {
        for (std::size_t index = 1; index < path.size(); ++index) {
            for (int substep = 0; substep < Substeps; ++substep) {
                // Velocity is updated before the position that uses it, which keeps the spring
                // from gaining energy at these small steps.
                velocity += ((path[index] - position) * SpringFrequency - velocity * (2.0f * SpringDamping)) *
                            SpringFrequency * step;
                position += velocity * step;
            }
            trail[index] = position;
        }
    }
    if (loops) {
        // The first and last frames of a loop are the same moment, so they must agree or the seam
        // would jump.
        trail.front() = trail.back();
    }
    return trail;
}

void Swing(const Skeleton& rig, Bone bone, Take& take) {
    const Joint& joint = rig[bone];
    std::vector<Mat4> matrices;
    std::vector<Vec3> path;
    for (const Frame& frame : take.Frames) {
        // Includes the motion of all parents, so the tip also lags when only the body moves.
        matrices.push_back(SkinMatrices(rig, frame)[bone]);
        path.emplace_back(matrices.back() * Vec4(joint.Tip, 1.0f));
    }
    const std::vector<Vec3> trail =
        Trail(path, take.Seconds / static_cast<float>(path.size() - 1), take.Wrap == ClipWrap::Loop);

    const Vec3 reach = joint.Tip - joint.Pivot;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 lag = glm::inverse(Mat3(matrices[index])) * (trail[index] - path[index]);
        // Softens the lag so that it nears MostLag but never reaches it: for a bone of length 1, a
        // lag of 0.8 is halved to 0.4. The bone's Tip must lie apart from its Pivot.
        const float softened = 1.0f / (1.0f + glm::length(lag) / (glm::length(reach) * MostLag));
        take.Frames[index][bone].Rotation *= FromToRotation(reach, reach + lag * softened * joint.Looseness);
    }
}

} // namespace

Clip Clip::Plus(std::function<Pose(float)> layer) const {
    return {Name, Seconds, Wrap,
            [base = PoseAt, layer = std::move(layer)](float phase) { return base(phase) + layer(phase); }};
}

Clip Clip::Plus(const Pose& stance) const {
    return Plus([stance](float) { return stance; });
}

Clip Loop(std::string name, float seconds, std::function<Pose(float)> poseAt) {
    return {std::move(name), seconds, ClipWrap::Loop, std::move(poseAt)};
}

Clip Keyed(std::string name, std::vector<Key> keys, ClipWrap wrap) {
    // Equal times are refused too, as they would make the share below divide by zero.
    if (keys.size() < 2 || std::ranges::adjacent_find(keys, std::greater_equal(), &Key::Seconds) != keys.end()) {
        throw std::invalid_argument(fmt::format("the clip {} needs two keys or more, in order of time", name));
    }
    const float seconds = keys.back().Seconds;
    return {std::move(name), seconds, wrap, [seconds, keys = std::move(keys)](float phase) {
                const float time = phase * seconds;
                // Leaving out both end keys means that next has a key before it and is never past
                // the end. With keys at 0, 0.2 and 1 seconds, a time of 0.5 falls between the last
                // two, at a share of 0.375.
                const auto next = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::Seconds);
                const Key& last = *(next - 1);
                const float share = glm::clamp((time - last.Seconds) / (next->Seconds - last.Seconds), 0.0f, 1.0f);
                const float weight = Eased(next->Arrival, share);
                return last.Stance * (1.0f - weight) + next->Stance * weight;
            }};
}

const Frame& Take::NearestFrame(float phase) const {
    // Takes a phase from 0 to 1; at() throws if the index falls outside the frames.
    return Frames.at(static_cast<std::size_t>(std::lround(phase * static_cast<float>(Frames.size() - 1))));
}

Take Record(const Skeleton& rig, const Clip& clip) {
    Take take{clip.Name, clip.Seconds, clip.Wrap, {}};
    // Half a second gives 30 steps and so 31 frames, both ends included.
    const float steps = std::ceil(clip.Seconds * (clip.Seconds < ShortClipSeconds ? ShortClipRate : LongClipRate));
    for (int step = 0; step <= static_cast<int>(steps); ++step) {
        take.Frames.push_back(Solve(rig, clip.PoseAt(static_cast<float>(step) / steps)));
    }
    // In order of number, so that a loose child follows the swing already given to its parent.
    for (Bone bone = 0; bone < rig.Count(); ++bone) {
        if (rig[bone].Looseness > 0.0f) {
            Swing(rig, bone, take);
        }
    }
    return take;
}

} // namespace Tarnwick::Bake
