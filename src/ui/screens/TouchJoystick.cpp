/*
 * An on-screen stick that reports its tilt through a callback. A press records the finger and a
 * centre, drags by that finger are measured from the centre, and lifting it or calling Release
 * sends the tilt back to zero. Knob and callback are both driven from Tilt, so they agree.
 */
#include "ui/screens/TouchJoystick.h"

#include "engine/canvas/UiSystem.h"

namespace Tarnwick::UI {

namespace {

constexpr Vec2 FixedPosition{188.0f, 178.0f};
/// The thumb's travel for a full tilt, in pixels; and the knob's, in canvas units, so that it stays in its ring.
constexpr float JoyRadius = 96.0f;
// A press further right is declined, even where this area reaches beyond that share of the screen.
constexpr float RightmostScreenShare = 0.48f;
constexpr Color HeldTint{1.12f, 1.06f, 0.96f, 1.0f};

} // namespace

TouchJoystick::TouchJoystick(const UiSeat& seat, UiFactory& ui, Callback<void(Vec2)> onMove)
    : UiImage(seat, Colors::Clear), _onMove(std::move(onMove)),
      _ring(CreateImage(*this, "JoyBg", Place::At({0, 0}, FixedPosition, {204, 204}),
                        Stretched(ui[Art::FrameTouchRing]).Or(ui.Circle(UiTheme::BronzeMid.WithAlpha(0.42f))))),
      _knob(CreateImage(_ring, "JoyKnob", Place::Centered({82, 82}),
                        Stretched(ui[Art::FrameTouchKnob]).Or(ui.Circle(UiTheme::BronzeBright)))) {
    SetHitTarget(true);
}

void TouchJoystick::Configure(bool floating, float scale) {
    _floating = floating;
    _ring.SetScale(scale);
    if (!floating) {
        _ring.SetPosition(FixedPosition);
    }
}

void TouchJoystick::Release() {
    // Emptying the finger while testing it makes a second Release do nothing, so the zero tilt is
    // sent once.
    if (std::exchange(_finger, std::nullopt)) {
        _ring.SetStateTint(Colors::White);
        Tilt(Vec2(0.0f));
    }
}

bool TouchJoystick::OnPointerDown(const PointerEvent& event) {
    if (event.Position.x > RightmostScreenShare * System().Screen().Size().x) {
        return false;
    }
    _finger = event.Pointer;
    if (_floating) {
        _ring.MoveToScreenPoint(event.Position);
    }
    // A floating stick starts at zero tilt under the thumb. A fixed one measures from its ring, so
    // an off-centre press tilts it at once.
    _center = _floating ? event.Position : _ring.ScreenRect().Center();
    _ring.SetStateTint(HeldTint);
    Tilt(event.Position - _center);
    return true;
}

void TouchJoystick::OnPointerDrag(const PointerEvent& event) {
    if (_finger == event.Pointer) {
        Tilt(event.Position - _center);
    }
}

void TouchJoystick::OnPointerUp(const PointerEvent& event) {
    if (_finger == event.Pointer) {
        Release();
    }
}

// A drag of 48 pixels gives a tilt of 0.5; one of 200 is cut to 96 and gives 1, with its direction
// kept.
void TouchJoystick::Tilt(Vec2 pixels) {
    const Vec2 offset = ClampLength(pixels, JoyRadius);
    _knob.SetPosition(offset);
    _onMove(offset / JoyRadius);
}

} // namespace Tarnwick::UI
