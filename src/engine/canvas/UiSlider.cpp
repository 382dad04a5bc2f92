/*
 * Holds a number within a fixed range and lets a pointer or sideways navigation change it. Both
 * inputs end in SetValue, which clamps, redraws the parts through ShowValue and reports only real
 * changes.
 */
#include "engine/canvas/UiSlider.h"

#include <algorithm>

namespace Tarnwick::Engine {

// A max below min is raised to min, since std::clamp needs ordered bounds; the value is clamped
// against the corrected pair.
UiSlider::UiSlider(const UiSeat& seat, float min, float max, float value)
    : UiControl(seat, Colors::Clear), _min(min), _max(std::max(min, max)), _value(std::clamp(value, _min, _max)) {}

void UiSlider::SetParts(UiNode& fill, UiGraphic& handle) {
    _fill = fill;
    _handle = handle;
    SetTargetGraphic(handle);
    ShowValue();
}

void UiSlider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so pushing further against an end does not call the handler again.
    if (_value != before) {
        _onChanged(_value);
    }
}

void UiSlider::SetValueSilently(float value) {
    _value = std::clamp(value, _min, _max);
    ShowValue();
}

void UiSlider::ShowValue() {
    if (_fill && _handle) {
        const float fraction = InverseLerp(_min, _max, _value);
        _fill->SetAnchors({0.0f, 0.0f}, {fraction, 1.0f});
        _handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
    }
}

// A press on the handle keeps the value and remembers the grab offset; a press elsewhere clears
// the offset and jumps there at once.
bool UiSlider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    const bool grabbed = _handle && _handle->ContainsScreenPoint(event.Position);
    _grabOffset = grabbed ? event.Position.x - _handle->LocalToScreen().Origin.x : 0.0f;
    if (!grabbed) {
        OnPointerDrag(event);
    }
    return true;
}

void UiSlider::OnPointerDrag(const PointerEvent& event) {
    const UiNode& span = _handle ? *_handle->Parent() : *this;
    if (IsInteractable() && span.Size().x > 0.0f) {
        // The offset is in pixels, so it comes off before the conversion to local space.
        const float x = span.ScreenToLocal(event.Position - Vec2(_grabOffset, 0.0f)).x;
        SetValue(Lerp(_min, _max, (x - span.LocalRect().Min.x) / span.Size().x));
    }
}

bool UiSlider::OnNavigate(NavDirection direction) {
    if (direction == NavDirection::Up || direction == NavDirection::Down) {
        return false;
    }
    // A tenth of the range: from 0 to 50 each step is 5, and a step right from 48 stops at 50.
    const float step = (_max - _min) * StepFraction;
    SetValue(_value + (direction == NavDirection::Right ? step : -step));
    return true;
}

} // namespace Tarnwick::Engine
