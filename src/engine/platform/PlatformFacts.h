#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

enum class PlatformKind : std::uint8_t { Linux, Windows, MacOS, Android, IOS };

/// The graphics device, known once there is an OpenGL context.
struct GraphicsFacts {
    std::string DeviceName = "None";
    /// Such as "OpenGL 3.3" or "OpenGL ES 3.0".
    std::string ApiName = "None";
    /// 0 when the driver does not tell.
    int MemoryMegabytes = 0;
    int MaxMultisamples = 4;
};

/// Pixels at each edge of the screen that a notch or a rounded corner hides.
struct SafeAreaInsets {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;
};

/// What the game knows of the machine. It is plain data, so a test can pose as any platform.
struct PlatformFacts {
    PlatformKind Kind = PlatformKind::Linux;
    bool IsMobile = false;
    /// Running unattended: off screen and silent.
    bool IsBatch = false;

    std::filesystem::path AssetFolder;
    /// The folder that the system gives the game for its own files.
    std::filesystem::path PersistentDataFolder;
    /// These two are empty when unknown.
    std::filesystem::path ApplicationDataFolder;
    std::filesystem::path UserProfileFolder;
    /// The environment variables that the game reads; see `PlatformFacts.cpp` for the list.
    std::map<std::string, std::string, std::less<>> Environment;

    SafeAreaInsets SafeArea;
    GraphicsFacts Graphics;

    /// Empty when it is not set.
    std::string EnvironmentVariable(std::string_view name) const;

    /// The facts of this machine. The two names are those of the game's data folder.
    static PlatformFacts Detect(const std::string& maker, const std::string& game);
};

/// Bytes that the C++ heap has handed out and not got back; 0 where the system does not tell.
std::size_t HeapBytesInUse();
/// Bytes that the C++ heap holds from the system, in use or free; 0 where the system does not tell.
std::size_t HeapBytesHeld();
/// Gives what the heap holds free back to the system, as far as it can. The nearest thing to a full collection.
void ReturnFreeHeapToSystem();

} // namespace Tarnwick::Engine
