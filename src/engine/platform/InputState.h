#pragma once

#include "base/Vector.h"
#include "engine/platform/Key.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward };

enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

constexpr std::size_t MouseButtonCount = static_cast<std::size_t>(MouseButton::Forward) + 1;
constexpr std::size_t GamepadButtonCount = static_cast<std::size_t>(GamepadButton::DpadRight) + 1;

/// What one notch of the mouse wheel scrolls by.
constexpr float ScrollPerNotch = 120.0f;

/// A finger on the screen. A tap shorter than a frame has both `Began` and `Ended`.
struct Touch {
    std::int64_t Id = 0;
    /// Pixels from the bottom-left corner.
    Vec2 Position{0.0f};
    bool Began = false;
    bool Ended = false;
};

/// The buttons of one device. The edges are kept apart from what is held, so a tap shorter than a frame counts.
template <class Button, std::size_t Count>
class ButtonStates {
public:
    bool IsHeld(Button button) const { return _held[Index(button)]; }
    bool WasPressed(Button button) const { return _pressed[Index(button)]; }
    bool WasReleased(Button button) const { return _released[Index(button)]; }

    void Set(Button button, bool held) {
        if (IsHeld(button) != held) {
            _held[Index(button)] = held;
            (held ? _pressed : _released).set(Index(button));
        }
    }

    void ReleaseAll() {
        _released |= _held;
        _held.reset();
    }

    void Consume(Button button) { _pressed.reset(Index(button)); }

    void ClearEdges() {
        _pressed.reset();
        _released.reset();
    }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }

    std::bitset<Count> _held;
    std::bitset<Count> _pressed;
    std::bitset<Count> _released;
};

/// Every device at one moment, with what has happened since the last frame.
struct InputState {
    bool HasKeyboard = true;
    ButtonStates<Key, KeyCount> Keys;
    std::bitset<KeyCount> RepeatedKeys;
    std::string TypedText;

    bool HasMouse = true;
    ButtonStates<MouseButton, MouseButtonCount> MouseButtons;
    Vec2 MousePosition{0.0f};
    Vec2 Scroll{0.0f};

    bool HasGamepad = false;
    ButtonStates<GamepadButton, GamepadButtonCount> GamepadButtons;
    Vec2 LeftStick{0.0f};
    Vec2 RightStick{0.0f};

    std::vector<Touch> Touches;
};

/// What is printed on the player's keys.
struct KeyboardLayout {
    /// Empty when the system does not tell.
    std::string Name;
    /// UTF-8, by `Key`; empty where unknown.
    std::array<std::string, KeyCount> Labels;
};

} // namespace Tarnwick::Engine
