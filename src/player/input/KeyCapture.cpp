/*
 * Finds the first key or mouse button to go down this frame and returns its token, testing the
 * pause key before the rest so that it cancels instead of being bound.
 */
#include "player/input/KeyCapture.h"

#include "engine/platform/Input.h"
#include "player/input/CompiledBinding.h"

namespace Tarnwick::Player {

KeyCapture TryCaptureNextBindableToken(const Engine::Input& input) {
    using Engine::Key;
    if (input.WasPressed(KeyPause)) {
        return {.CancelledByEscape = true};
    }
    // Walks the enum by value, so only keys from A to CapsLock can be captured, and the lowest
    // value wins.
    for (int code = static_cast<int>(Key::A); code <= static_cast<int>(Key::CapsLock); ++code) {
        if (const auto key = static_cast<Key>(code); input.WasPressed(key)) {
            return {.Token = CompiledBinding(key).RawToken()};
        }
    }
    for (const Engine::MouseButton button : BindableMouseButtons) {
        if (input.WasPressed(button)) {
            return {.Token = CompiledBinding(button).RawToken()};
        }
    }
    return {};
}

} // namespace Tarnwick::Player
