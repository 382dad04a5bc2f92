#pragma once

#include <optional>

namespace Tarnwick::Engine {

/// Asks the program to end once this frame is over.
class QuitRequest {
public:
    /// The first request sets the exit code.
    void Request(int exitCode = 0) { _exitCode = _exitCode.value_or(exitCode); }
    bool IsRequested() const { return _exitCode.has_value(); }
    int ExitCode() const { return _exitCode.value_or(0); }

private:
    std::optional<int> _exitCode;
};

} // namespace Tarnwick::Engine
