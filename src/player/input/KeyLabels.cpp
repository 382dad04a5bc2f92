/*
 * Turns binding tokens into labels that match the player's keyboard. The layout comes from the
 * settings or, on automatic, from the layout's name and the captions of a few telling keys; it
 * then shapes the label together with the caption lookup.
 */
#include "player/input/KeyLabels.h"

#include "base/Text.h"
#include "engine/platform/Input.h"
#include "persistence/SettingsData.h"

#include <algorithm>

namespace Tarnwick::Player {

using Engine::Key;
using Persistence::KeyboardLayoutPreset;
namespace Layouts = Persistence::KeyboardLayoutResolver;

KeyboardLayoutPreset KeyLabels::DetectNativeKeyboardLayout() const {
    const std::string_view layoutName = _input.HasKeyboard() ? _input.LayoutName() : "";
    const Persistence::KeyCapSample keyCaps{
        .Q = KeyCap(Key::Q),
        .W = KeyCap(Key::W),
        .A = KeyCap(Key::A),
        .Y = KeyCap(Key::Y),
        .Z = KeyCap(Key::Z),
        .E = KeyCap(Key::E),
        .R = KeyCap(Key::R),
        .S = KeyCap(Key::S),
        .D = KeyCap(Key::D),
    };
    // The hint from the operating system counts only when the keyboard gives no layout name.
    return Layouts::DetectLayout(layoutName, keyCaps, Text::IsBlank(layoutName) ? _osLayoutHint : "");
}

KeyboardLayoutPreset KeyLabels::ResolveEffectiveLayout(const Persistence::SettingsData& settings) const {
    if (settings.KeyboardLayoutMode <= static_cast<int>(KeyboardLayoutPreset::Auto)) {
        return DetectNativeKeyboardLayout();
    }
    // A stored number beyond the last preset is held to Colemak.
    return std::min(static_cast<KeyboardLayoutPreset>(settings.KeyboardLayoutMode), KeyboardLayoutPreset::Colemak);
}

std::string KeyLabels::FormatBindingToken(std::string_view token, const Persistence::SettingsData& settings,
                                          bool compactHud) const {
    // A name that is no key becomes Key::None and so yields an empty caption.
    const auto keyCapByName = [this](std::string_view name) {
        return KeyCap(Engine::ParseKey(name).value_or(Key::None));
    };
    return Layouts::FormatBindingLabel(token, ResolveEffectiveLayout(settings), keyCapByName, compactHud);
}

// Empty when there is no keyboard to ask.
std::string KeyLabels::KeyCap(Key key) const {
    return std::string(_input.HasKeyboard() && key != Key::None ? Text::Trim(_input.KeyLabel(key)) : "");
}

} // namespace Tarnwick::Player
