#pragma once

#include "base/Vector.h"

#include <optional>

/// How a finger's drag from a spell's button is read. Lengths are screen pixels.
namespace Tarnwick::Core::TouchAimEvaluator {

/// A shorter drag is only a tap.
inline constexpr float LeastDrag = 4.0f;

/// The unit direction of a drag, or zero for a tap.
inline Vec2 DirectionOf(Vec2 dragDelta) {
    return LengthSquared(dragDelta) < Square(LeastDrag) ? Vec2(0.0f) : Normalize(dragDelta);
}

/// The direction to cast in; nothing when the drag ends in the cancel circle, which is measured from the press.
inline std::optional<Vec2> EvaluateDragRelease(Vec2 dragDelta, Vec2 cancelZoneOffset, float cancelRadius) {
    const bool cancelled = DistanceSquared(dragDelta, cancelZoneOffset) <= Square(cancelRadius);
    return cancelled ? std::nullopt : std::optional(DirectionOf(dragDelta));
}

} // namespace Tarnwick::Core::TouchAimEvaluator
