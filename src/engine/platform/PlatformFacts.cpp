/*
 * Gathers what the game needs to know of the machine into one `PlatformFacts`, and reports on the
 * heap. `Detect` fills the fields in a fixed order, because the folder helpers read the platform,
 * the environment and the home folder from the half-filled facts. The heap functions work only
 * with glibc, and elsewhere return 0 or do nothing.
 */
#include "engine/platform/PlatformFacts.h"

#include <SDL.h>

#include <array>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace Tarnwick::Engine {
namespace {

namespace fs = std::filesystem;

// `Detect` copies only these, so `EnvironmentVariable` returns an empty string for any other name,
// even one that is set.
constexpr std::array VariablesRead{"APPDATA",       "LOCALAPPDATA",    "USERPROFILE",        "HOME",
                                   "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XKB_DEFAULT_LAYOUT", "TARNWICK_ASSETS"};

#if defined(__ANDROID__)
constexpr PlatformKind ThisPlatform = PlatformKind::Android;
#elif defined(_WIN32)
constexpr PlatformKind ThisPlatform = PlatformKind::Windows;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
// Has to be tested before macOS, since both define `__APPLE__`.
constexpr PlatformKind ThisPlatform = PlatformKind::IOS;
#elif defined(__APPLE__)
constexpr PlatformKind ThisPlatform = PlatformKind::MacOS;
#else
constexpr PlatformKind ThisPlatform = PlatformKind::Linux;
#endif

// Through `u8string`, because Windows would read a plain char string in its own code page.
fs::path FromUtf8(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

/// Takes over a string that SDL allocated.
fs::path AdoptPath(char* text) {
    fs::path path = text != nullptr ? FromUtf8(text) : fs::path();
    SDL_free(text);
    return path;
}

fs::path FindAssetFolder(const PlatformFacts& facts) {
    const std::string chosen = facts.EnvironmentVariable("TARNWICK_ASSETS");
    // A program in `/opt/game/bin/` gets `/opt/game/share/tarnwick`.
    return chosen.empty() ? (AdoptPath(SDL_GetBasePath()) / "../share/tarnwick").lexically_normal() : FromUtf8(chosen);
}

fs::path FindApplicationDataFolder(const PlatformFacts& facts) {
    const bool windows = facts.Kind == PlatformKind::Windows;
    const std::string chosen = facts.EnvironmentVariable(windows ? "APPDATA" : "XDG_CONFIG_HOME");
    // A set variable wins on every platform; with neither it nor a home folder, the path stays
    // empty.
    if (!chosen.empty() || facts.UserProfileFolder.empty()) {
        return FromUtf8(chosen);
    }
    if (facts.Kind == PlatformKind::MacOS) {
        return facts.UserProfileFolder / "Library/Application Support";
    }
    return facts.UserProfileFolder / (windows ? "AppData/Roaming" : ".config");
}

} // namespace

std::string PlatformFacts::EnvironmentVariable(std::string_view name) const {
    const auto variable = Environment.find(name);
    return variable != Environment.end() ? variable->second : std::string();
}

PlatformFacts PlatformFacts::Detect(const std::string& maker, const std::string& game) {
    PlatformFacts facts;
    facts.Kind = ThisPlatform;
    facts.IsMobile = facts.Kind == PlatformKind::Android || facts.Kind == PlatformKind::IOS;
    for (const char* name : VariablesRead) {
        if (const char* value = SDL_getenv(name)) {
            facts.Environment.emplace(name, value);
        }
    }
    facts.AssetFolder = FindAssetFolder(facts);
    facts.UserProfileFolder =
        FromUtf8(facts.EnvironmentVariable(facts.Kind == PlatformKind::Windows ? "USERPROFILE" : "HOME"));
    facts.ApplicationDataFolder = FindApplicationDataFolder(facts);
    facts.PersistentDataFolder = AdoptPath(SDL_GetPrefPath(maker.c_str(), game.c_str()));
    // SDL gives null when it cannot make the folder; a relative one then stands in, such as
    // `FooData` for the game `Foo`.
    if (facts.PersistentDataFolder.empty()) {
        facts.PersistentDataFolder = FromUtf8(game + "Data");
    }
    return facts;
}

std::size_t HeapBytesInUse() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and counted in `hblkhd`, not in `uordblks`.
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

std::size_t HeapBytesHeld() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return heap.arena + heap.hblkhd;
#else
    return 0;
#endif
}

void ReturnFreeHeapToSystem() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Tarnwick::Engine
