#pragma once

#include "engine/platform/InputState.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace Tarnwick::Engine {
class Input;
}

namespace Tarnwick::Player {

/// The devices as the bindings see them in one frame.
struct InputSnapshot {
    const Engine::Input& Devices;
    bool PointerOverUi = false; ///< The mouse's buttons then belong to the interface.
};

/// One key, one mouse button or nothing: a stored token in a form that is cheap to test every frame.
class CompiledBinding {
public:
    CompiledBinding() = default;
    explicit CompiledBinding(Engine::Key key) : _control(key) {}
    explicit CompiledBinding(Engine::MouseButton button) : _control(button) {}

    /// Ignores case. Escape, and a token that names nothing, give an unbound binding.
    static CompiledBinding Compile(std::string_view token);

    bool IsBound() const { return !std::holds_alternative<std::monostate>(_control); }
    /// In canonical spelling; "None" when unbound.
    std::string RawToken() const;

    bool IsPressed(const InputSnapshot& input) const;
    bool WasPressedThisFrame(const InputSnapshot& input) const;

private:
    std::variant<std::monostate, Engine::Key, Engine::MouseButton> _control;
};

/// Either of an action's two bindings sets it off.
struct ActionBindingPair {
    CompiledBinding Primary;
    CompiledBinding Secondary;

    bool IsPressed(const InputSnapshot& input) const { return Primary.IsPressed(input) || Secondary.IsPressed(input); }
    bool WasPressedThisFrame(const InputSnapshot& input) const {
        return Primary.WasPressedThisFrame(input) || Secondary.WasPressedThisFrame(input);
    }
};

/// Always pauses, and so can never be bound.
inline constexpr Engine::Key KeyPause = Engine::Key::Escape;

/// In the order that rebinding tests them.
inline constexpr std::array BindableMouseButtons{Engine::MouseButton::Left, Engine::MouseButton::Right,
                                                 Engine::MouseButton::Middle, Engine::MouseButton::Back,
                                                 Engine::MouseButton::Forward};

} // namespace Tarnwick::Player
