#pragma once

#include "base/Geometry.h"

namespace Tarnwick::Engine {

/// How a node with a fixed width-to-height ratio uses the rectangle that its anchors give it.
enum class AspectMode { None, HeightFromWidth, Fit, Cover };

/// Where a node sits in its parent, in canvas units with y up. Anchors are fractions of the parent, the pivot is a
/// fraction of the node. The default is a 100 x 100 square in the middle.
struct Place {
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    /// From the pivot's point between the anchors to the pivot itself.
    Vec2 Position{0.0f, 0.0f};
    /// Added to the span of the anchors: the whole size when they coincide.
    Vec2 Size{100.0f, 100.0f};
    /// In a `UiStack`: this node's share of the length left over.
    float Flexible = 0.0f;
    AspectMode Aspect = AspectMode::None;
    float AspectRatio = 1.0f;

    /// Between two anchors, with the lower-left and upper-right corners moved by the offsets.
    static Place Zone(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = Vec2(0.0f), Vec2 offsetMax = Vec2(0.0f));
    /// Stretched over the parent.
    static Place Fill(Vec2 offsetMin = Vec2(0.0f), Vec2 offsetMax = Vec2(0.0f));
    /// Stretched over the parent and drawn in by the same amount on every side; negative stands outside it.
    static Place Inset(float amount);
    /// A fixed size whose anchor and pivot are the same point: `Pin({1, 1}, ...)` hugs the top-right corner.
    static Place Pin(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    /// A fixed size whose centre is `position` away from the anchor.
    static Place At(Vec2 anchor, Vec2 position, Vec2 size);
    static Place Centered(Vec2 size);
    /// An item of a `UiStack`, `length` long along the stack.
    static Place Item(float length, float flexible = 0.0f);

    /// The same position and size about another pivot.
    Place WithPivot(Vec2 pivot) const;
    Place WithAspect(AspectMode mode, float ratio) const;
    /// The same anchors and pivot with other corners.
    Place WithOffsets(Vec2 offsetMin, Vec2 offsetMax) const;

    /// The rectangle that this comes to inside `parent`.
    Rect Resolve(const Rect& parent) const;

    bool operator==(const Place&) const = default;
};

} // namespace Tarnwick::Engine
