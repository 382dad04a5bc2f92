#pragma once

#include "base/Vector.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Tarnwick::Core {

/// `offset` at unit length, or `fallback` when its squared length is not above `minLengthSquared`.
inline Vec2 DirectionOr(Vec2 offset, float minLengthSquared, Vec2 fallback) {
    return LengthSquared(offset) > minLengthSquared ? Normalize(offset) : fallback;
}

/// The squared distance from `point` to the segment; to `from` when the segment has next to no length.
inline float DistancePointToSegmentSqr(Vec2 point, Vec2 from, Vec2 to) {
    constexpr float MinSegmentLengthSquared = 0.0001f;
    if (DistanceSquared(from, to) < MinSegmentLengthSquared) {
        return DistanceSquared(point, from);
    }
    return DistanceSquared(point, ClosestPointOnSegment(point, from, to));
}

/// Runs a timer down, stopping at 0.
inline void CountDown(float& seconds, float dt) {
    seconds = std::max(0.0f, seconds - dt);
}

/// Takes the oldest entry out of a short queue. Work drained this way stays consistent whatever a handler does to the
/// queue in between, even if it throws.
template <typename T>
std::optional<T> TakeFront(std::vector<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    const T front = queue.front();
    queue.erase(queue.begin());
    return front;
}

} // namespace Tarnwick::Core
