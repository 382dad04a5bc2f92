/*
 * Works out the folder for save files from the platform facts alone. Batch runs branch off first;
 * otherwise a desktop data folder gets the studio and game folders appended, and where none is
 * found the platform's persistent folder is used as it is.
 */
#include "persistence/GameSavePaths.h"

#include "base/Text.h"
#include "engine/platform/PlatformFacts.h"

#include <optional>

namespace Tarnwick::Persistence::GameSavePaths {
namespace {

using Engine::PlatformKind;
using std::filesystem::path;

constexpr std::string_view BatchFolder = "EditorDev";

// A variable that is set but blank counts as missing, so the next candidate gets its turn.
std::optional<path> FirstNotBlank(std::initializer_list<path> candidates) {
    for (const path& candidate : candidates) {
        if (!Text::IsBlank(candidate.string())) {
            return candidate;
        }
    }
    return std::nullopt;
}

/// The folder in which this desktop's programs keep their data.
std::optional<path> FindDesktopDataFolder(const Engine::PlatformFacts& platform) {
    const auto variable = [&](std::string_view name) { return path(platform.EnvironmentVariable(name)); };
    switch (platform.Kind) {
    case PlatformKind::Windows:
        // The order decides where existing saves are looked for, so changing it would leave some
        // players' files behind.
        return FirstNotBlank({variable("APPDATA"), platform.ApplicationDataFolder, variable("LOCALAPPDATA")});
    case PlatformKind::Linux:
        if (auto dataHome = FirstNotBlank({variable("XDG_DATA_HOME")})) {
            return dataHome;
        }
        if (const auto home = FirstNotBlank({variable("HOME"), platform.UserProfileFolder})) {
            return *home / ".local" / "share";
        }
        return std::nullopt;
    case PlatformKind::MacOS:
        if (const auto home = FirstNotBlank({variable("HOME")})) {
            return *home / "Library" / "Application Support";
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

/// The system hands out its data folder with a separator at the end.
path WithoutTrailingSeparator(path folder) {
    // "/data/game/" has an empty filename, so its parent "/data/game" is taken. A bare root is its
    // own parent and would loop forever, which the relative path check prevents.
    while (folder.has_relative_path() && !folder.has_filename()) {
        folder = folder.parent_path();
    }
    return folder;
}

} // namespace

path GetSaveDirectory(const Engine::PlatformFacts& platform) {
    if (platform.IsBatch) {
        return platform.PersistentDataFolder / BatchFolder;
    }
    const std::optional<path> base = FindDesktopDataFolder(platform);
    return WithoutTrailingSeparator(base ? *base / StudioFolder / GameFolder : platform.PersistentDataFolder);
}

// Expects a relative name, since joining an absolute path replaces the directory.
path GetSaveFilePath(const Engine::PlatformFacts& platform, std::string_view fileName) {
    return GetSaveDirectory(platform) / fileName;
}

} // namespace Tarnwick::Persistence::GameSavePaths
