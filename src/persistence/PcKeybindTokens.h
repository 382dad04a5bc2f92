#pragma once

#include <string>
#include <string_view>

/// A binding is stored as text: "None", "Key:" and a physical key's name, or "Mouse:" and a button's. Case is ignored.
namespace Tarnwick::Persistence::PcKeybindTokens {

inline constexpr std::string_view None = "None";
inline constexpr std::string_view KeyPrefix = "Key:";
inline constexpr std::string_view MousePrefix = "Mouse:";
inline constexpr std::string_view MouseLeft = "Mouse:Left";
inline constexpr std::string_view MouseRight = "Mouse:Right";
inline constexpr std::string_view MouseMiddle = "Mouse:Middle";
inline constexpr std::string_view MouseBack = "Mouse:Back";
inline constexpr std::string_view MouseForward = "Mouse:Forward";

/// `None` for a blank name, or for "None" itself.
std::string FromKeyName(std::string_view keyName);
/// The part after the prefix; empty for a token that is no key.
std::string_view ExtractKeyName(std::string_view token);

/// A blank token is unbound too.
bool IsNone(std::string_view token);
bool IsMouse(std::string_view token);
bool IsKey(std::string_view token);
/// Escape always pauses, and can never be bound.
bool IsReservedEscape(std::string_view token);
bool TokensEqual(std::string_view a, std::string_view b);

} // namespace Tarnwick::Persistence::PcKeybindTokens
