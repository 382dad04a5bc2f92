#pragma once

#include "base/Vector.h"

#include <cstdint>

namespace Tarnwick::Engine {

/// The mouse or one finger. Every value is a valid id: "no pointer" is an empty `std::optional`.
using PointerId = std::int64_t;

/// Positions are screen pixels from the bottom-left corner.
struct PointerEvent {
    PointerId Pointer = 0;
    Vec2 Position{0.0f};
    Vec2 PressPosition{0.0f};
    /// On release: the press was taken away (by a scroll view, by hiding the node, or by the system) rather than let
    /// go.
    bool Cancelled = false;
};

/// Unscaled: the interface goes on moving while the game is paused.
struct UiTime {
    float Delta = 0.0f;
    double Now = 0.0;
};

/// What a node, and each behaviour attached to it, can be told. Any of these may hide, reorder or destroy any node.
class UiListener {
public:
    UiListener() = default;
    UiListener(const UiListener&) = delete;
    UiListener& operator=(const UiListener&) = delete;
    virtual ~UiListener() = default;

    /// The node was shown or hidden, itself or through an ancestor. Neither runs on creation or destruction.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Every frame while shown, parents first, after the game's own steps and before drawing.
    virtual void Update(const UiTime&) {}

    /// The pointer came over, or left, this node or anything inside it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Offered to the graphic that was hit and then to its ancestors. The first to answer true holds the press: it
    /// hears every move and the release, wherever the pointer goes.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the node that holds the press.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Offered the same way once a press has clearly moved. Whoever answers true takes the press over, with no click.
    virtual bool OnDragBegin(const PointerEvent&) { return false; }
    /// Offered the same way; positive notches are away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// This control gained or lost the focus.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// This button was clicked or submitted, and its handler is about to run.
    virtual void OnActivate() {}
};

} // namespace Tarnwick::Engine
