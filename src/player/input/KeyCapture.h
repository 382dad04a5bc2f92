#pragma once

#include <optional>
#include <string>

namespace Tarnwick::Engine {
class Input;
}

namespace Tarnwick::Player {

struct KeyCapture {
    std::optional<std::string> Token = {}; ///< Nothing until something bindable goes down.
    bool CancelledByEscape = false;
};

/// For a screen that waits for a new binding: call it every frame. A key wins over a click in the same frame.
KeyCapture TryCaptureNextBindableToken(const Engine::Input& input);

} // namespace Tarnwick::Player
