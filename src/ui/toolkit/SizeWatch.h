#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

/// Follows the size of a node, for a layout that has to be redone when it changes.
class SizeWatch {
public:
    explicit SizeWatch(const UiNode& node) : _node(node) {}

    /// Reads the size and remembers it. One too small to lay anything out in counts as `ReferenceSize`.
    Vec2 Take();
    /// By more than half a unit, since `Take`.
    bool HasChanged() const;

private:
    const UiNode& _node;
    Vec2 _taken{-1.0f};
};

} // namespace Tarnwick::UI
