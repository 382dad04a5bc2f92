#pragma once

#include "engine/platform/InputFeed.h"

#include <span>

namespace Tarnwick::Engine {

/// The input devices as they were when this frame began. An absent device reads as one that nobody touches.
/// `WasPressed` and `WasReleased` mean "since the last frame".
class Input {
public:
    bool HasKeyboard() const { return _frame.HasKeyboard; }
    bool IsHeld(Key key) const { return _frame.Keys.IsHeld(key); }
    bool WasPressed(Key key) const { return _frame.Keys.WasPressed(key); }
    bool WasReleased(Key key) const { return _frame.Keys.WasReleased(key); }
    /// Also true each time the system repeats a held key.
    bool WasPressedOrRepeated(Key key) const {
        return WasPressed(key) || _frame.RepeatedKeys[static_cast<std::size_t>(key)];
    }
    /// UTF-8 typed since the last frame, while `Display::SetTextEntry` is on.
    std::string_view TypedText() const { return _frame.TypedText; }
    /// What the player's keyboard prints on the key; may be empty.
    std::string_view KeyLabel(Key key) const { return _feed.Layout().Labels[static_cast<std::size_t>(key)]; }
    std::string_view LayoutName() const { return _feed.Layout().Name; }

    /// A touch never poses as the mouse.
    bool HasMouse() const { return _frame.HasMouse; }
    bool IsHeld(MouseButton button) const { return _frame.MouseButtons.IsHeld(button); }
    bool WasPressed(MouseButton button) const { return _frame.MouseButtons.WasPressed(button); }
    bool WasReleased(MouseButton button) const { return _frame.MouseButtons.WasReleased(button); }
    /// Pixels from the bottom-left corner.
    Vec2 MousePosition() const { return _frame.MousePosition; }
    /// `ScrollPerNotch` for each notch; +y is away from the player.
    Vec2 Scroll() const { return _frame.Scroll; }

    /// The first gamepad that is plugged in.
    bool HasGamepad() const { return _frame.HasGamepad; }
    bool IsHeld(GamepadButton button) const { return _frame.GamepadButtons.IsHeld(button); }
    bool WasPressed(GamepadButton button) const { return _frame.GamepadButtons.WasPressed(button); }
    bool WasReleased(GamepadButton button) const { return _frame.GamepadButtons.WasReleased(button); }
    /// −1..1 on each axis, y up, with no dead zone.
    Vec2 LeftStick() const { return _frame.LeftStick; }
    Vec2 RightStick() const { return _frame.RightStick; }

    /// In the order they began. An id can come twice: one touch that ended, then a new one.
    std::span<const Touch> Touches() const { return _frame.Touches; }

    /// Hides a press from whoever asks later in this frame.
    void Consume(Key key) { _frame.Keys.Consume(key); }
    void Consume(MouseButton button) { _frame.MouseButtons.Consume(button); }
    void Consume(GamepadButton button) { _frame.GamepadButtons.Consume(button); }

    InputFeed& Feed() { return _feed; }
    void BeginFrame() { _feed.Drain(_frame); }

private:
    InputFeed _feed;
    InputState _frame;
};

} // namespace Tarnwick::Engine
