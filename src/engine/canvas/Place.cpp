/*
 * Builds placements from anchors, offsets or sizes, and resolves them to rectangles. The factories
 * reduce to the same few fields, and the `With` methods return changed copies, so calls can be
 * chained. `Resolve` then needs only the parent's rectangle.
 */
#include "engine/canvas/Place.h"

namespace Tarnwick::Engine {

Place Place::Zone(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    return Place{.AnchorMin = anchorMin, .AnchorMax = anchorMax}.WithOffsets(offsetMin, offsetMax);
}

Place Place::Fill(Vec2 offsetMin, Vec2 offsetMax) {
    return Zone(Vec2(0.0f), Vec2(1.0f), offsetMin, offsetMax);
}

Place Place::Inset(float amount) {
    return Fill(Vec2(amount), Vec2(-amount));
}

Place Place::Pin(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    return At(anchorAndPivot, position, size).WithPivot(anchorAndPivot);
}

Place Place::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.AnchorMin = anchor, .AnchorMax = anchor, .Position = position, .Size = size};
}

Place Place::Centered(Vec2 size) {
    return {.Size = size};
}

Place Place::Item(float length, float flexible) {
    return {.Size = Vec2(length), .Flexible = flexible};
}

Place Place::WithPivot(Vec2 pivot) const {
    Place place = *this;
    place.Pivot = pivot;
    return place;
}

Place Place::WithAspect(AspectMode mode, float ratio) const {
    Place place = *this;
    // A ratio of zero or less turns the mode off, which keeps it out of the division in `Resolve`.
    place.Aspect = ratio > 0.0f ? mode : AspectMode::None;
    place.AspectRatio = ratio;
    return place;
}

Place Place::WithOffsets(Vec2 offsetMin, Vec2 offsetMax) const {
    Place place = *this;
    place.Size = offsetMax - offsetMin;
    // Depends on the current pivot, so set that first. Offsets of 10 and -10 about a pivot of 0.5
    // give size -20 and position 0; in a parent 100 wide that spans 10 to 90.
    place.Position = offsetMin + place.Size * Pivot;
    return place;
}

Rect Place::Resolve(const Rect& parent) const {
    const Vec2 span = (AnchorMax - AnchorMin) * parent.Size();
    const Vec2 pivotPoint = parent.Min + AnchorMin * parent.Size() + span * Pivot + Position;
    Vec2 size = span + Size;

    if (Aspect != AspectMode::None) {
        const bool tooWide = size.x > size.y * AspectRatio;
        // For 200 x 100 at ratio 1, `Fit` keeps the height and gives 100 x 100, while `Cover`
        // keeps the width and gives 200 x 200.
        const bool keepsWidth = Aspect == AspectMode::HeightFromWidth || (Aspect == AspectMode::Cover) == tooWide;
        size = keepsWidth ? Vec2(size.x, size.x / AspectRatio) : Vec2(size.y * AspectRatio, size.y);
    }
    // Uses the corrected size, so the pivot stays put and the rectangle grows or shrinks around
    // it.
    const Vec2 min = pivotPoint - size * Pivot;
    return {min, min + size};
}

} // namespace Tarnwick::Engine
