#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Files {

/// Whether anything is at `path`. Never throws.
bool Exists(const std::filesystem::path& path);

/// All the bytes of a regular file.
Result<std::string> Read(const std::filesystem::path& path);

/// Writes a file, making its folders first. A crash can leave it half written: save files use Replace.
Result<> Write(const std::filesystem::path& path, std::string_view bytes);

/// As Write, but whatever step fails, and even if the power goes, the old file or the new one is there whole.
Result<> Replace(const std::filesystem::path& path, std::string_view bytes);

} // namespace Tarnwick::Files
