#pragma once

#include "engine/canvas/UiNode.h"

namespace Tarnwick::Engine {

enum class StackAxis { Vertical, Horizontal };

struct StackPadding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

struct StackLayout {
    /// Top to bottom, or left to right.
    StackAxis Axis = StackAxis::Vertical;
    StackPadding Padding{};
    float Spacing = 0.0f;
    /// The stack makes itself exactly as long as its items.
    bool FitContent = false;
};

/// Lines its active children up, each as long as its `Place::Item` says and as broad as the stack.
class UiStack : public UiNode {
public:
    UiStack(const UiSeat& seat, const StackLayout& layout) : UiNode(seat), _layout(layout) {}

    /// The items' own lengths, with spacing and padding.
    float ContentLength() const;

private:
    Place EffectivePlace() const override;
    Rect RectOfChild(const UiNode& child) const override;
    void OnChildrenChanged() override { InvalidateLayout(); }

    bool IsVertical() const { return _layout.Axis == StackAxis::Vertical; }
    float Along(Vec2 size) const { return IsVertical() ? size.y : size.x; }

    StackLayout _layout;
};

} // namespace Tarnwick::Engine
