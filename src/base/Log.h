#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// Lines begin with their component in brackets: Log::Warning("[SkinAssetLoader] No profile at {}", path).
// Any thread but the audio thread may log.

namespace Tarnwick::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level level, std::string_view line)>;

/// Sends lines to `sink`, and returns the one before it. With none, information goes to standard output and the
/// rest to standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Tarnwick::Log
