#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiStack.h"

namespace Tarnwick::Engine {

struct ScrollOptions {
    Place Viewport = Place::Fill();
    StackPadding Padding{};
    float Spacing = 0.0f;
    /// Canvas units for one notch of the wheel.
    float Sensitivity = 36.0f;
};

struct ScrollBarLook {
    Color Track;
    Color Handle;
    /// Hidden while everything fits.
    bool AutoHide = true;
};

/// A vertical list that scrolls by wheel, drag, flick and bar, stops at its ends, and keeps the focused control in
/// view. Its own image starts transparent. Add the rows to `Content()` with `Place::Item(height)`.
class UiScrollView : public UiImage {
public:
    explicit UiScrollView(const UiSeat& seat, const ScrollOptions& options = {});

    UiNode& Viewport() const { return _viewport; }
    UiStack& Content() const { return _content; }
    /// Adds "Scrollbar" with its "Handle".
    UiNode& AddScrollBar(const Place& place, const ScrollBarLook& look);

    /// 1 is the top and 0 the bottom. A list that fits is at its top.
    void SetScrollPosition(float position);
    float ScrollPosition() const;
    /// How much taller the content is than the viewport.
    float ScrollRange() const;
    /// Scrolls no further than it takes to show a node of the content.
    void Reveal(const UiNode& node);

    void Update(const UiTime& time) override;
    void OnDisable() override { _velocity = 0.0f; }
    bool OnWheel(float notches) override;
    bool OnPointerDown(const PointerEvent&) override;
    bool OnDragBegin(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _dragY.reset(); }
    void OnFocusWithin(const UiNode& focused) override;

private:
    /// How far the content has moved up.
    float Offset() const { return _content.Placement().Position.y; }
    void SetOffset(float offset);

    UiNode& _viewport;
    UiStack& _content;
    float _sensitivity;
    /// Where the dragging pointer last was, in the viewport's space.
    std::optional<float> _dragY;
    float _draggedThisFrame = 0.0f;
    float _velocity = 0.0f;
};

} // namespace Tarnwick::Engine
