/*
 * Translates between the `Key` enum, the key names saved in the settings and the scancodes that
 * SDL reports. One constant table holds all three for each key. Going from a key to its name or
 * scancode is a direct index into the table, while going back from a name or a scancode searches
 * it row by row. The direct index works only as long as the rows stand in the order of the enum.
 * Nothing here changes at run time, so the functions need no setup and no order of calls.
 */
#include "engine/platform/Key.h"

#include "base/Text.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <array>

namespace Tarnwick::Engine {
namespace {

struct KeyRow {
    Key Id;
    // Points at a string literal, so the view that `KeyName` returns stays valid for the whole
    // run.
    std::string_view Name;
    // A plain int, as in `Key.h`, which therefore needs no SDL header.
    int Scancode;
};

// Row n must describe the key whose value is n: `None` is 0, `A` is 1, `Digit1` is 27 and
// `RightMeta` is 95. A new key goes into the enum and into this table at the same place. The array
// takes its size from the rows listed, which lets the check below compare it with `KeyCount`.
constexpr std::array KeyTable{
    KeyRow{Key::None, "None", SDL_SCANCODE_UNKNOWN},
    KeyRow{Key::A, "A", SDL_SCANCODE_A},
    KeyRow{Key::B, "B", SDL_SCANCODE_B},
    KeyRow{Key::C, "C", SDL_SCANCODE_C},
    KeyRow{Key::D, "D", SDL_SCANCODE_D},
    KeyRow{Key::E, "E", SDL_SCANCODE_E},
    KeyRow{Key::F, "F", SDL_SCANCODE_F},
    KeyRow{Key::G, "G", SDL_SCANCODE_G},
    KeyRow{Key::H, "H", SDL_SCANCODE_H},
    KeyRow{Key::I, "I", SDL_SCANCODE_I},
    KeyRow{Key::J, "J", SDL_SCANCODE_J},
    KeyRow{Key::K, "K", SDL_SCANCODE_K},
    KeyRow{Key::L, "L", SDL_SCANCODE_L},
    KeyRow{Key::M, "M", SDL_SCANCODE_M},
    KeyRow{Key::N, "N", SDL_SCANCODE_N},
    KeyRow{Key::O, "O", SDL_SCANCODE_O},
    KeyRow{Key::P, "P", SDL_SCANCODE_P},
    KeyRow{Key::Q, "Q", SDL_SCANCODE_Q},
    KeyRow{Key::R, "R", SDL_SCANCODE_R},
    KeyRow{Key::S, "S", SDL_SCANCODE_S},
    KeyRow{Key::T, "T", SDL_SCANCODE_T},
    KeyRow{Key::U, "U", SDL_SCANCODE_U},
    KeyRow{Key::V, "V", SDL_SCANCODE_V},
    KeyRow{Key::W, "W", SDL_SCANCODE_W},
    KeyRow{Key::X, "X", SDL_SCANCODE_X},
    KeyRow{Key::Y, "Y", SDL_SCANCODE_Y},
    KeyRow{Key::Z, "Z", SDL_SCANCODE_Z},
    KeyRow{Key::Digit1, "Digit1", SDL_SCANCODE_1},
    KeyRow{Key::Digit2, "Digit2", SDL_SCANCODE_2},
    KeyRow{Key::Digit3, "Digit3", SDL_SCANCODE_3},
    KeyRow{Key::Digit4, "Digit4", SDL_SCANCODE_4},
    KeyRow{Key::Digit5, "Digit5", SDL_SCANCODE_5},
    KeyRow{Key::Digit6, "Digit6", SDL_SCANCODE_6},
    KeyRow{Key::Digit7, "Digit7", SDL_SCANCODE_7},
    KeyRow{Key::Digit8, "Digit8", SDL_SCANCODE_8},
    KeyRow{Key::Digit9, "Digit9", SDL_SCANCODE_9},
    KeyRow{Key::Digit0, "Digit0", SDL_SCANCODE_0},
    KeyRow{Key::Numpad0, "Numpad0", SDL_SCANCODE_KP_0},
    KeyRow{Key::Numpad1, "Numpad1", SDL_SCANCODE_KP_1},
    KeyRow{Key::Numpad2, "Numpad2", SDL_SCANCODE_KP_2},
    KeyRow{Key::Numpad3, "Numpad3", SDL_SCANCODE_KP_3},
    KeyRow{Key::Numpad4, "Numpad4", SDL_SCANCODE_KP_4},
    KeyRow{Key::Numpad5, "Numpad5", SDL_SCANCODE_KP_5},
    KeyRow{Key::Numpad6, "Numpad6", SDL_SCANCODE_KP_6},
    KeyRow{Key::Numpad7, "Numpad7", SDL_SCANCODE_KP_7},
    KeyRow{Key::Numpad8, "Numpad8", SDL_SCANCODE_KP_8},
    KeyRow{Key::Numpad9, "Numpad9", SDL_SCANCODE_KP_9},
    KeyRow{Key::F1, "F1", SDL_SCANCODE_F1},
    KeyRow{Key::F2, "F2", SDL_SCANCODE_F2},
    KeyRow{Key::F3, "F3", SDL_SCANCODE_F3},
    KeyRow{Key::F4, "F4", SDL_SCANCODE_F4},
    KeyRow{Key::F5, "F5", SDL_SCANCODE_F5},
    KeyRow{Key::F6, "F6", SDL_SCANCODE_F6},
    KeyRow{Key::F7, "F7", SDL_SCANCODE_F7},
    KeyRow{Key::F8, "F8", SDL_SCANCODE_F8},
    KeyRow{Key::F9, "F9", SDL_SCANCODE_F9},
    KeyRow{Key::F10, "F10", SDL_SCANCODE_F10},
    KeyRow{Key::F11, "F11", SDL_SCANCODE_F11},
    KeyRow{Key::F12, "F12", SDL_SCANCODE_F12},
    KeyRow{Key::Space, "Space", SDL_SCANCODE_SPACE},
    KeyRow{Key::Tab, "Tab", SDL_SCANCODE_TAB},
    KeyRow{Key::Enter, "Enter", SDL_SCANCODE_RETURN},
    KeyRow{Key::Backspace, "Backspace", SDL_SCANCODE_BACKSPACE},
    KeyRow{Key::LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT},
    KeyRow{Key::RightShift, "RightShift", SDL_SCANCODE_RSHIFT},
    KeyRow{Key::LeftCtrl, "LeftCtrl", SDL_SCANCODE_LCTRL},
    KeyRow{Key::RightCtrl, "RightCtrl", SDL_SCANCODE_RCTRL},
    KeyRow{Key::LeftAlt, "LeftAlt", SDL_SCANCODE_LALT},
    KeyRow{Key::RightAlt, "RightAlt", SDL_SCANCODE_RALT},
    KeyRow{Key::UpArrow, "UpArrow", SDL_SCANCODE_UP},
    KeyRow{Key::DownArrow, "DownArrow", SDL_SCANCODE_DOWN},
    KeyRow{Key::LeftArrow, "LeftArrow", SDL_SCANCODE_LEFT},
    KeyRow{Key::RightArrow, "RightArrow", SDL_SCANCODE_RIGHT},
    KeyRow{Key::Backquote, "Backquote", SDL_SCANCODE_GRAVE},
    KeyRow{Key::Minus, "Minus", SDL_SCANCODE_MINUS},
    KeyRow{Key::Equals, "Equals", SDL_SCANCODE_EQUALS},
    KeyRow{Key::LeftBracket, "LeftBracket", SDL_SCANCODE_LEFTBRACKET},
    KeyRow{Key::RightBracket, "RightBracket", SDL_SCANCODE_RIGHTBRACKET},
    KeyRow{Key::Semicolon, "Semicolon", SDL_SCANCODE_SEMICOLON},
    KeyRow{Key::Quote, "Quote", SDL_SCANCODE_APOSTROPHE},
    KeyRow{Key::Comma, "Comma", SDL_SCANCODE_COMMA},
    KeyRow{Key::Period, "Period", SDL_SCANCODE_PERIOD},
    KeyRow{Key::Slash, "Slash", SDL_SCANCODE_SLASH},
    KeyRow{Key::Backslash, "Backslash", SDL_SCANCODE_BACKSLASH},
    KeyRow{Key::Insert, "Insert", SDL_SCANCODE_INSERT},
    KeyRow{Key::Delete, "Delete", SDL_SCANCODE_DELETE},
    KeyRow{Key::Home, "Home", SDL_SCANCODE_HOME},
    KeyRow{Key::End, "End", SDL_SCANCODE_END},
    KeyRow{Key::PageUp, "PageUp", SDL_SCANCODE_PAGEUP},
    KeyRow{Key::PageDown, "PageDown", SDL_SCANCODE_PAGEDOWN},
    KeyRow{Key::CapsLock, "CapsLock", SDL_SCANCODE_CAPSLOCK},
    KeyRow{Key::Escape, "Escape", SDL_SCANCODE_ESCAPE},
    KeyRow{Key::NumpadEnter, "NumpadEnter", SDL_SCANCODE_KP_ENTER},
    KeyRow{Key::PrintScreen, "PrintScreen", SDL_SCANCODE_PRINTSCREEN},
    KeyRow{Key::LeftMeta, "LeftMeta", SDL_SCANCODE_LGUI},
    KeyRow{Key::RightMeta, "RightMeta", SDL_SCANCODE_RGUI},
};

// Stops the build when the number of rows is not `KeyCount` or the keys are out of order, since a
// shifted row would give a key its neighbour's name and scancode.
static_assert(KeyTable.size() == KeyCount && std::ranges::is_sorted(KeyTable, {}, &KeyRow::Id));

} // namespace

// Indexes without a bounds check, so `key` has to be one of the enumerators.
std::string_view KeyName(Key key) {
    return KeyTable[static_cast<std::size_t>(key)].Name;
}

// `space` finds `Key::Space`, while `1` finds nothing, because that row is called `Digit1`. The
// name `None` is a match too and gives `Key::None`, which is not the same as the empty result for
// an unknown name.
std::optional<Key> ParseKey(std::string_view name) {
    const auto row =
        std::ranges::find_if(KeyTable, [name](const KeyRow& it) { return Text::EqualsIgnoreCase(it.Name, name); });
    return row != KeyTable.end() ? std::optional(row->Id) : std::nullopt;
}

int ScancodeOf(Key key) {
    return KeyTable[static_cast<std::size_t>(key)].Scancode;
}

// Goes through the rows in order and takes the first match. `SDL_SCANCODE_UNKNOWN` has a row of
// its own, so it gives `None` just as an unlisted scancode does.
Key KeyAtScancode(int scancode) {
    const auto row = std::ranges::find(KeyTable, scancode, &KeyRow::Scancode);
    return row != KeyTable.end() ? row->Id : Key::None;
}

} // namespace Tarnwick::Engine
