/*
 * Dresses a button as a track with a knob on it, and shows on or off by colour and knob position
 * together. The constructor paints the first state through the same `SyncVisual` that the owner
 * calls later.
 */
#include "ui/toolkit/PillToggle.h"

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

PillToggle::PillToggle(const UiSeat& seat, UiFactory& ui, bool initial, OnClick onToggle)
    : UiButton(seat),
      _knob(CreateImage(*this, "Knob", Place::Centered({26, 26}), Stretched(ui[Art::TogglePillKnob]).Or(ui.Circle()))) {
    Sliced(ui[Art::TogglePillTrack]).ApplyTo(*this);
    ui.WireButton(*this, {.Click = {0.68f, 0.06f}, .HoverScale = 1.05f, .FocusRing = true}, std::move(onToggle));
    SyncVisual(initial);
}

void PillToggle::SyncVisual(bool on) {
    constexpr float KnobTravel = 17.0f;
    SetColor(on ? Color{1.05f, 0.88f, 0.52f, 1.0f} : Color{0.32f, 0.3f, 0.4f, 0.9f});
    // Offsets are from the centre. At `StandardSize` the 26-wide knob reaches 17 + 13 = 30 of the
    // 35 units to the edge.
    _knob.SetPosition({on ? KnobTravel : -KnobTravel, 0.0f});
    _knob.SetColor(on ? Colors::White : Color{0.76f, 0.74f, 0.8f, 0.95f});
}

} // namespace Tarnwick::UI
