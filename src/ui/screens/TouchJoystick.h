#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

/// An unseen area that takes the left thumb, and the stick drawn in it. The last finger to press steers.
class TouchJoystick : public UiImage {
public:
    /// `onMove` gets the tilt, no longer than 1, and zero at the release.
    TouchJoystick(const UiSeat& seat, UiFactory& ui, Callback<void(Vec2)> onMove);

    /// A floating stick comes to each press, and stays where it was left.
    void Configure(bool floating, float scale);
    /// The finger counts for nothing until it presses again.
    void Release();

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Tilt(Vec2 pixels);

    Callback<void(Vec2)> _onMove;
    UiImage& _ring;
    UiImage& _knob;
    std::optional<PointerId> _finger;
    /// In screen pixels.
    Vec2 _center{0.0f};
    bool _floating = true;
};

} // namespace Tarnwick::UI
