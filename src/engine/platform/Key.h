#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarnwick::Engine {

/// A key by its physical position, named after what a US keyboard prints there.
/// The keys from `A` to `CapsLock` are the ones a player can bind, in the order that rebinding tests them.
enum class Key : std::uint8_t {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Tab, Enter, Backspace, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Backquote, Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash,
    Insert, Delete, Home, End, PageUp, PageDown, CapsLock,
    Escape, NumpadEnter, PrintScreen, LeftMeta, RightMeta,
    // clang-format on
};

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::RightMeta) + 1;

/// The enumerator's name, as saved in the settings.
std::string_view KeyName(Key key);
/// Ignores case.
std::optional<Key> ParseKey(std::string_view name);

/// The key's USB usage number, by which the window system reports it.
int ScancodeOf(Key key);
/// `None` for a key that the game does not know.
Key KeyAtScancode(int scancode);

} // namespace Tarnwick::Engine
