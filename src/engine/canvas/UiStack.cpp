/*
 * Works out the length of a row or column and the rectangle of each child on demand, from the
 * children's current order, sizes and active state. Both share ContentLength, so fitting and
 * flexible growth agree on what the items need.
 */
#include "engine/canvas/UiStack.h"

#include <algorithm>

namespace Tarnwick::Engine {

float UiStack::ContentLength() const {
    const StackPadding& padding = _layout.Padding;
    float length = IsVertical() ? padding.Top + padding.Bottom : padding.Left + padding.Right;
    float gap = 0.0f;
    for (const auto& child : Children()) {
        if (child->IsActive()) {
            // The first active child adds no gap and each later one adds Spacing. Three items of
            // 20 with spacing 5 and padding 10 at both ends come to 90.
            length += std::exchange(gap, _layout.Spacing) + Along(child->Placement().Size);
        }
    }
    return length;
}

Place UiStack::EffectivePlace() const {
    Place place = Placement();
    if (_layout.FitContent) {
        (IsVertical() ? place.Size.y : place.Size.x) = ContentLength();
    }
    return place;
}

Rect UiStack::RectOfChild(const UiNode& child) const {
    float totalFlexible = 0.0f;
    for (const auto& item : Children()) {
        totalFlexible += item->IsActive() ? item->Placement().Flexible : 0.0f;
    }
    // Flexible items split the leftover by weight: a spare 60 over weights 1 and 2 adds 20 and 40.
    // When the items are too long the spare is zero, so they keep their lengths and run past the
    // end.
    const float spare = std::max(0.0f, Along(Size()) - ContentLength());
    const float perShare = totalFlexible > 0.0f ? spare / totalFlexible : 0.0f;
    const auto lengthOf = [&](const UiNode& item) {
        return Along(item.Placement().Size) + item.Placement().Flexible * perShare;
    };

    float start = 0.0f;
    for (const auto& item : Children()) {
        if (item.get() == &child) {
            break;
        }
        // An inactive sibling takes up neither length nor spacing.
        start += item->IsActive() ? lengthOf(*item) + _layout.Spacing : 0.0f;
    }

    const StackPadding& padding = _layout.Padding;
    Rect rect{LocalRect().Min + Vec2(padding.Left, padding.Bottom), LocalRect().Max - Vec2(padding.Right, padding.Top)};
    if (IsVertical()) {
        // The y axis points up, so a vertical stack fills downwards from Max.y.
        rect.Max.y -= start;
        rect.Min.y = rect.Max.y - lengthOf(child);
    } else {
        rect.Min.x += start;
        rect.Max.x = rect.Min.x + lengthOf(child);
    }
    return rect;
}

} // namespace Tarnwick::Engine
