/*
 * Translates between stored binding tokens and the key or button tested each frame. Compile does
 * the text work once, so that the per-frame tests only look at the variant; RawToken goes the
 * other way when a binding is to be stored or shown.
 */
#include "player/input/CompiledBinding.h"

#include "engine/platform/Input.h"
#include "persistence/PcKeybindTokens.h"

namespace Tarnwick::Player {

namespace {

namespace Tokens = Persistence::PcKeybindTokens;
using Engine::Key;
using Engine::MouseButton;

// The enum value is the index, so the table must follow the enum's own order, and a new button
// needs an entry here.
std::string_view TokenOf(MouseButton button) {
    constexpr std::array ByButton{Tokens::MouseLeft, Tokens::MouseRight, Tokens::MouseMiddle, Tokens::MouseBack,
                                  Tokens::MouseForward};
    return ByButton[static_cast<std::size_t>(button)];
}

} // namespace

CompiledBinding CompiledBinding::Compile(std::string_view token) {
    for (const MouseButton button : BindableMouseButtons) {
        if (Tokens::TokensEqual(token, TokenOf(button))) {
            return CompiledBinding(button);
        }
    }
    // Text that names no key becomes Key::None, which ends up unbound just like the pause key.
    const Key key = Engine::ParseKey(Tokens::ExtractKeyName(token)).value_or(Key::None);
    return key == Key::None || key == KeyPause ? CompiledBinding() : CompiledBinding(key);
}

std::string CompiledBinding::RawToken() const {
    if (const auto* key = std::get_if<Key>(&_control)) {
        return Tokens::FromKeyName(Engine::KeyName(*key));
    }
    const auto* button = std::get_if<MouseButton>(&_control);
    return std::string(button != nullptr ? TokenOf(*button) : Tokens::None);
}

bool CompiledBinding::IsPressed(const InputSnapshot& input) const {
    if (const auto* key = std::get_if<Key>(&_control)) {
        return input.Devices.IsHeld(*key);
    }
    const auto* button = std::get_if<MouseButton>(&_control);
    // Only mouse buttons yield to the interface; a bound key works wherever the pointer is.
    return button != nullptr && !input.PointerOverUi && input.Devices.IsHeld(*button);
}

bool CompiledBinding::WasPressedThisFrame(const InputSnapshot& input) const {
    if (const auto* key = std::get_if<Key>(&_control)) {
        return input.Devices.WasPressed(*key);
    }
    const auto* button = std::get_if<MouseButton>(&_control);
    return button != nullptr && !input.PointerOverUi && input.Devices.WasPressed(*button);
}

} // namespace Tarnwick::Player
