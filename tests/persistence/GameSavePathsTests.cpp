/*
 * Checks which folder saves go to on each platform, using hand-made platform facts in place of the
 * real machine's. A second test does read the real facts and makes sure that a test run can't
 * write outside the temporary folder.
 */
#include "persistence/GameSavePaths.h"

#include "engine/platform/PlatformFacts.h"

#include <gtest/gtest.h>

namespace Tarnwick::Persistence {
namespace {

TEST(GameSavePaths, EachPlatformFallsThroughItsOwnSources) {
    using enum Engine::PlatformKind;
    // Batch runs get their own folder before anything else is considered. Windows then tries
    // APPDATA, the application data folder and LOCALAPPDATA, with a blank value counting as
    // missing. Linux tries XDG_DATA_HOME, HOME and the user profile; macOS takes HOME but not the
    // profile. Mobile platforms ignore all of these, and the persistent folder is the last resort.
    const std::pair<Engine::PlatformFacts, std::string_view> cases[] = {
        {{.Kind = Windows, .IsBatch = true, .Environment = {{"APPDATA", "/roam"}}}, "/data/EditorDev"},
        {{.Kind = Windows, .ApplicationDataFolder = "/app", .Environment = {{"APPDATA", "/roam"}}},
         "/roam/Pellimore/Tarnwick"},
        {{.Kind = Windows, .ApplicationDataFolder = "/app", .Environment = {{"LOCALAPPDATA", "/local"}}},
         "/app/Pellimore/Tarnwick"},
        {{.Kind = Windows, .Environment = {{"APPDATA", " "}, {"LOCALAPPDATA", "/local"}}}, "/local/Pellimore/Tarnwick"},
        {{.Kind = Windows}, "/data"},
        {{.Kind = Linux, .Environment = {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home"}}}, "/xdg/Pellimore/Tarnwick"},
        {{.Kind = Linux, .UserProfileFolder = "/user", .Environment = {{"HOME", "/home"}}},
         "/home/.local/share/Pellimore/Tarnwick"},
        {{.Kind = Linux, .UserProfileFolder = "/user"}, "/user/.local/share/Pellimore/Tarnwick"},
        {{.Kind = Linux}, "/data"},
        {{.Kind = MacOS, .Environment = {{"HOME", "/home"}}}, "/home/Library/Application Support/Pellimore/Tarnwick"},
        {{.Kind = MacOS, .UserProfileFolder = "/user"}, "/data"},
        {{.Kind = Android, .IsMobile = true, .Environment = {{"HOME", "/home"}}}, "/data"},
        {{.Kind = IOS, .IsMobile = true, .UserProfileFolder = "/user", .Environment = {{"HOME", "/home"}}}, "/data"},
        {{.Kind = IOS, .IsBatch = true}, "/data/EditorDev"},
    };
    // Each row is copied, since the table is constant and the persistent folder still has to be
    // filled in.
    for (auto [platform, folder] : cases) {
        platform.PersistentDataFolder = "/data";
        EXPECT_EQ(GameSavePaths::GetSaveDirectory(platform), folder);
    }
    EXPECT_EQ(GameSavePaths::GetSaveDirectory({.Kind = Android, .PersistentDataFolder = "/data/"}), "/data");
    // Without a known folder the file name is returned alone, with no separator in front.
    EXPECT_EQ(GameSavePaths::GetSaveFilePath({.Kind = Android}, "stats.json"), "stats.json");
    EXPECT_EQ(GameSavePaths::GetSaveFilePath({.Kind = IOS}, "stats.json"), "stats.json");
}

TEST(GameSavePaths, TestsSaveOnlyIntoATemporaryFolder) {
    const auto platform =
        Engine::PlatformFacts::Detect(std::string(GameSavePaths::StudioFolder), std::string(GameSavePaths::GameFolder));
    for (const auto& folder : {GameSavePaths::GetSaveDirectory(platform), platform.PersistentDataFolder}) {
        const auto within = folder.lexically_relative(std::filesystem::temp_directory_path());
        // The relative path is empty when the two have no common base, and begins with ".." when
        // the folder lies outside. From /tmp, /tmp/x gives "x" but /home/x gives "../home/x".
        EXPECT_FALSE(within.empty() || *within.begin() == "..") << folder;
    }
}

} // namespace
} // namespace Tarnwick::Persistence
