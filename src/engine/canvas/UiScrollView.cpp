/*
 * Scrolls a stack of content inside a clipping viewport, with an optional bar. The offset runs
 * from 0 at the top to `ScrollRange` at the bottom, while the scroll position runs the other way,
 * from 1 to 0. Wheel, drag, bar, focus and flick all end in `SetOffset`, which clamps. Drags add
 * up their movement, and `Update` turns it into a speed that carries on after the drag; the other
 * inputs set that speed to zero.
 */
#include "engine/canvas/UiScrollView.h"

#include "engine/canvas/UiFocus.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {

namespace {

/// Room left beyond a revealed control, so that its neighbour shows there is more.
constexpr float RevealMargin = 24.0f;
constexpr float FlickDecayPerSecond = 4.0f;
constexpr float FlickStopSpeed = 8.0f;
constexpr float VelocityFollowRate = 20.0f;

class ScrollBar : public UiImage {
public:
    ScrollBar(const UiSeat& seat, UiScrollView& view, const ScrollBarLook& look)
        : UiImage(seat, look.Track), _view(view), _handle(Add<UiImage>("Handle", Place::Fill(), look.Handle)),
          _grip(Add<UiImage>("Grip", Place::Fill({-GripMargin, 0.0f}, {GripMargin, 0.0f}), Colors::Clear)),
          _autoHide(look.AutoHide) {
        _grip.SetHitTarget(true);
    }

    void Update(const UiTime&) override {
        const bool visible = !_autoHide || _view.ScrollRange() > 0.0f;
        // The images are disabled rather than the node made inactive, since an inactive bar gets
        // no `Update` and could not come back.
        SetEnabled(visible);
        _handle.SetEnabled(visible);
        _grip.SetEnabled(visible);
        const float bottom = _view.ScrollPosition() * (1.0f - HandleFraction());
        _handle.SetAnchors({0.0f, bottom}, {1.0f, bottom + HandleFraction()});
    }

    bool OnPointerDown(const PointerEvent& event) override {
        const float alongHandle = FractionAt(event) - _handle.Placement().AnchorMin.y;
        // A press on the handle keeps that point under the pointer; one on the track centres the
        // handle there. With a handle of 0.2, pressing the track at 0.7 puts its bottom at 0.6 and
        // the position at 0.6 / 0.8 = 0.75.
        _grabbedAt = alongHandle >= 0.0f && alongHandle <= HandleFraction() ? alongHandle : HandleFraction() * 0.5f;
        OnPointerDrag(event);
        return true;
    }

    // Takes the drag here, or it would be offered to the scroll view above, which would move the
    // list with it.
    bool OnDragBegin(const PointerEvent&) override { return true; }

    void OnPointerDrag(const PointerEvent& event) override {
        if (const float travel = 1.0f - HandleFraction(); travel > 0.0f) {
            _view.SetScrollPosition((FractionAt(event) - _grabbedAt) / travel);
        }
    }

private:
    /// The bars are drawn only a few units wide, which is too thin to catch.
    static constexpr float GripMargin = 5.0f;
    static constexpr float MinHandleFraction = 0.06f;

    float HandleFraction() const {
        const float range = _view.ScrollRange();
        return range > 0.0f ? std::max(MinHandleFraction, 1.0f - range / _view.Content().Size().y) : 1.0f;
    }

    float FractionAt(const PointerEvent& event) const {
        return (ScreenToLocal(event.Position).y - LocalRect().Min.y) / std::max(Size().y, 1.0f);
    }

    UiScrollView& _view;
    UiImage& _handle;
    UiImage& _grip;
    bool _autoHide;
    float _grabbedAt = 0.0f;
};

} // namespace

UiScrollView::UiScrollView(const UiSeat& seat, const ScrollOptions& options)
    : UiImage(seat, Colors::Clear), _viewport(Add("Viewport", options.Viewport)),
      _content(_viewport.Add<UiStack>(
          "Content", Place::Zone({0.0f, 1.0f}, {1.0f, 1.0f}).WithPivot({0.5f, 1.0f}),
          StackLayout{.Padding = options.Padding, .Spacing = options.Spacing, .FitContent = true})),
      _sensitivity(options.Sensitivity) {
    SetHitTarget(true);
    _viewport.SetClipsChildren(true);
}

UiNode& UiScrollView::AddScrollBar(const Place& place, const ScrollBarLook& look) {
    return Add<ScrollBar>("Scrollbar", place, *this, look);
}

float UiScrollView::ScrollRange() const {
    return std::max(0.0f, _content.Size().y - _viewport.Size().y);
}

float UiScrollView::ScrollPosition() const {
    const float range = ScrollRange();
    return range > 0.0f ? Clamp01(1.0f - Offset() / range) : 1.0f;
}

void UiScrollView::SetScrollPosition(float position) {
    _velocity = 0.0f;
    SetOffset((1.0f - position) * ScrollRange());
}

void UiScrollView::SetOffset(float offset) {
    _content.SetPosition({0.0f, std::clamp(offset, 0.0f, ScrollRange())});
}

void UiScrollView::Reveal(const UiNode& node) {
    const Rect rect = node.RectIn(_viewport);
    // A node whose top lies 10 units under the viewport's top gives 24 - 10 = 14, so the offset
    // falls by 14. If the node sticks out at both ends, the top wins.
    const float above = rect.Max.y + RevealMargin - _viewport.LocalRect().Max.y;
    const float below = _viewport.LocalRect().Min.y - (rect.Min.y - RevealMargin);
    _velocity = 0.0f;
    SetOffset(Offset() + (above > 0.0f ? -above : std::max(below, 0.0f)));
}

void UiScrollView::OnFocusWithin(const UiNode& focused) {
    if (!focused.IsWithin(_content)) {
        return;
    }
    // Headers and notes cannot be focused, so the outermost controls bring the ends of the list along if they can.
    const std::vector<UiControl*> controls = FocusableControlsIn(_content);
    if (!controls.empty() && (&focused == controls.front() || &focused == controls.back())) {
        SetScrollPosition(&focused == controls.front() ? 1.0f : 0.0f);
    }
    // The jump to an end may leave the control itself out of view behind a tall header; this
    // brings it back.
    Reveal(focused);
}

bool UiScrollView::OnWheel(float notches) {
    _velocity = 0.0f;
    SetOffset(Offset() - notches * _sensitivity);
    return true;
}

bool UiScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = 0.0f;
    return true;
}

bool UiScrollView::OnDragBegin(const PointerEvent& event) {
    // Refusing lets an ancestor have the drag when there is nothing to scroll, and keeps a second
    // pointer from restarting one under way.
    if (ScrollRange() <= 0.0f || _dragY) {
        return false;
    }
    // Starts from the press, so the distance moved before the drag was recognised counts too. The
    // viewport is the reference because the content moves under the pointer.
    _dragY = _viewport.ScreenToLocal(event.PressPosition).y;
    return true;
}

void UiScrollView::OnPointerDrag(const PointerEvent& event) {
    if (_dragY) {
        const float y = _viewport.ScreenToLocal(event.Position).y;
        const float moved = y - *std::exchange(_dragY, y);
        _draggedThisFrame += moved;
        SetOffset(Offset() + moved);
    }
}

void UiScrollView::Update(const UiTime& time) {
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    if (_dragY) {
        // Blends towards this frame's speed, by a third at 60 frames a second. Holding still pulls
        // it towards zero, so a pause before letting go leaves no flick.
        _velocity =
            time.Delta > 0.0f ? Lerp(_velocity, dragged / time.Delta, time.Delta * VelocityFollowRate) : _velocity;
        return;
    }
    _velocity = std::abs(_velocity) > FlickStopSpeed ? _velocity * std::exp(-FlickDecayPerSecond * time.Delta) : 0.0f;
    // Also pulls the list back within its ends after the content or the window has changed size.
    SetOffset(Offset() + _velocity * time.Delta);
}

} // namespace Tarnwick::Engine
