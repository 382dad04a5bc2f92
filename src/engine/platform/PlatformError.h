#pragma once

#include <stdexcept>

namespace Tarnwick::Engine {

/// The game cannot run on this machine. The message is one line, fit to show the player.
class PlatformError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace Tarnwick::Engine
