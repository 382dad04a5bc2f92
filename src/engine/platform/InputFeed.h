#pragma once

#include "engine/platform/InputState.h"

namespace Tarnwick::Engine {

/// The writing end of `Input`: the window reports the devices here, and a test scripts them.
/// What is fed shows from the next frame on. Positions are pixels from the bottom-left corner.
class InputFeed {
public:
    void Press(Key key) { _state.Keys.Set(key, true); }
    void Press(MouseButton button) { _state.MouseButtons.Set(button, true); }
    void Press(GamepadButton button);
    void Release(Key key) { _state.Keys.Set(key, false); }
    void Release(MouseButton button) { _state.MouseButtons.Set(button, false); }
    void Release(GamepadButton button) { _state.GamepadButtons.Set(button, false); }

    template <class Button>
    void Tap(Button button) {
        Press(button);
        Release(button);
    }

    void Repeat(Key key) { _state.RepeatedKeys.set(static_cast<std::size_t>(key)); }
    void Type(std::string_view text) { _state.TypedText += text; }

    void MoveMouse(Vec2 position) { _state.MousePosition = position; }
    void Scroll(Vec2 notches) { _state.Scroll += notches * ScrollPerNotch; }

    /// Using a gamepad control also connects the gamepad.
    void SetLeftStick(Vec2 tilt);
    void SetRightStick(Vec2 tilt);

    void BeginTouch(std::int64_t id, Vec2 position);
    void MoveTouch(std::int64_t id, Vec2 position);
    void EndTouch(std::int64_t id);

    void SetKeyboardPresent(bool present) { _state.HasKeyboard = present; }
    void SetMousePresent(bool present) { _state.HasMouse = present; }
    /// Unplugging lets go of everything on it.
    void SetGamepadPresent(bool present);

    KeyboardLayout& Layout() { return _layout; }
    const KeyboardLayout& Layout() const { return _layout; }

    /// Copies out the state for a new frame, and forgets the events in it.
    void Drain(InputState& frame);

private:
    Touch* FindLiveTouch(std::int64_t id);

    InputState _state;
    KeyboardLayout _layout;
};

} // namespace Tarnwick::Engine
