#pragma once

#include "engine/canvas/UiNode.h"

namespace Tarnwick::Engine {

class UiFocus;

/// The topmost hit target under a screen pixel, in or under `root`.
UiNode* HitTest(UiNode& root, Vec2 pixel);

/// What one pointer did during a frame. A quick tap is pressed and no longer held.
struct PointerSample {
    PointerId Id = 0;
    Vec2 Position{0.0f};
    bool Pressed = false;
    bool Held = false;
    float Wheel = 0.0f;
};

/// Turns the positions and buttons of the mouse and the fingers into the pointer events of `UiListener`.
class PointerRouter {
public:
    PointerRouter(UiNode& screen, UiFocus& focus) : _screen(screen), _focus(focus) {}

    /// Once a frame. A pointer that is no longer listed has gone, and its press is cancelled.
    void Route(std::span<const PointerSample> samples);

private:
    static constexpr float DragThresholdPixels = 10.0f;

    struct Pointer {
        PointerEvent Event;
        /// The node under the pointer and its ancestors, innermost first.
        std::vector<UiHandle<>> Hovered{};
        /// The graphic that the press landed on, until the press ends or has moved far enough to be a drag.
        UiHandle<> DragOrigin{};
        UiHandle<> Holder{};
        bool Dragged = false;
    };

    void Step(Pointer& pointer, const PointerSample& sample);
    void Hover(Pointer& pointer, UiNode* hit);
    void Press(Pointer& pointer, UiNode* hit);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, const UiNode* hit);
    void Cancel(Pointer& pointer);

    UiNode& _screen;
    UiFocus& _focus;
    std::vector<Pointer> _pointers;
    std::vector<UiHandle<>> _previouslyHovered;
};

} // namespace Tarnwick::Engine
