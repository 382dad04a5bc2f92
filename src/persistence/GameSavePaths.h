#pragma once

#include <filesystem>
#include <string_view>

namespace Tarnwick::Engine {
struct PlatformFacts;
}

/// Where each platform keeps the save files. Nothing is created here.
namespace Tarnwick::Persistence::GameSavePaths {

inline constexpr std::string_view StudioFolder = "Pellimore";
inline constexpr std::string_view GameFolder = "Tarnwick";

/// Batch runs get a folder of their own, away from the player's progress.
std::filesystem::path GetSaveDirectory(const Engine::PlatformFacts& platform);

std::filesystem::path GetSaveFilePath(const Engine::PlatformFacts& platform, std::string_view fileName);

} // namespace Tarnwick::Persistence::GameSavePaths
