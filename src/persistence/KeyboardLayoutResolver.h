#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {
struct PlatformFacts;
}

namespace Tarnwick::Persistence {

enum class KeyboardLayoutPreset { Auto, Qwerty, Azerty, Qwertz, Dvorak, Colemak };

/// What the system prints on the keys at these QWERTY positions; blank where it does not say.
struct KeyCapSample {
    std::string Q = {};
    std::string W = {};
    std::string A = {};
    std::string Y = {};
    std::string Z = {};
    std::string E = {};
    std::string R = {};
    std::string S = {};
    std::string D = {};
};

/// Gives what the system prints on the key of that name, or a blank.
using KeyLabelLookup = std::function<std::string(std::string_view keyName)>;

/// Bindings name physical keys. These work out which keyboard the player has, and what is printed on those keys.
namespace KeyboardLayoutResolver {

/// Trusts the key caps first, then the layout's name, then the hint. Never `Auto`.
KeyboardLayoutPreset DetectLayout(std::string_view inputSystemLayout, const KeyCapSample& keyCaps,
                                  std::string_view osFallbackHint = {});

/// Understands layout names, language tags and country codes. Of a comma list it reads the first.
std::optional<KeyboardLayoutPreset> TryParseLayoutString(std::string_view raw);

/// The layout that a Linux system is set up with; empty elsewhere. It reads files: `SettingsRuntime` keeps the answer.
std::string ReadLinuxOsLayoutHint(const Engine::PlatformFacts& platform,
                                  const std::filesystem::path& configFolder = "/etc");

std::string_view GetShortLayoutName(KeyboardLayoutPreset preset);
std::string GetDropdownOptionLabel(KeyboardLayoutPreset preset, KeyboardLayoutPreset detectedAuto);

/// The key-cap label of a binding token. The compact form fits the HUD's badges.
std::string FormatBindingLabel(std::string_view token, KeyboardLayoutPreset resolvedLayout,
                               const KeyLabelLookup& liveOsKeyLabelLookup = {}, bool compactHud = false);

/// The character on a letter key, or on one of the four punctuation keys among them.
std::optional<std::string> MapPhysicalKeyForLayout(std::string_view keyName, KeyboardLayoutPreset layout);

} // namespace KeyboardLayoutResolver

} // namespace Tarnwick::Persistence
