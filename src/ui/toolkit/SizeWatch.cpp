/*
 * Compares a node's present size with the last one taken, so a layout reruns only when needed.
 */
#include "ui/toolkit/SizeWatch.h"

namespace Tarnwick::UI {

Vec2 SizeWatch::Take() {
    constexpr float SmallestSide = 10.0f;
    // The measured size is stored, not the substitute returned below; otherwise a node that stays
    // tiny would report a change on every check.
    _taken = _node.Size();
    return std::min(_taken.x, _taken.y) < SmallestSide ? ReferenceSize : _taken;
}

bool SizeWatch::HasChanged() const {
    return DistanceSquared(_node.Size(), _taken) > Square(0.5f);
}

} // namespace Tarnwick::UI
