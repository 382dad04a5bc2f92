/*
 * Builds, splits and compares binding tokens as plain text; IsNone treats blank text and "None"
 * alike, and FromKeyName and TokensEqual build on that.
 */
#include "persistence/PcKeybindTokens.h"

#include "base/Text.h"

namespace Tarnwick::Persistence::PcKeybindTokens {

std::string FromKeyName(std::string_view keyName) {
    return IsNone(keyName) ? std::string(None) : std::string(KeyPrefix).append(Text::Trim(keyName));
}

std::string_view ExtractKeyName(std::string_view token) {
    return IsKey(token) ? token.substr(KeyPrefix.size()) : std::string_view();
}

bool IsNone(std::string_view token) {
    return Text::IsBlank(token) || Text::EqualsIgnoreCase(token, None);
}

bool IsMouse(std::string_view token) {
    return Text::StartsWithIgnoreCase(token, MousePrefix);
}

bool IsKey(std::string_view token) {
    return Text::StartsWithIgnoreCase(token, KeyPrefix);
}

bool IsReservedEscape(std::string_view token) {
    return Text::EqualsIgnoreCase(token, "Key:Escape");
}

// Two unbound tokens are equal however they are written, so a blank equals "None"; other tokens
// must match letter for letter apart from case.
bool TokensEqual(std::string_view a, std::string_view b) {
    return (IsNone(a) && IsNone(b)) || Text::EqualsIgnoreCase(a, b);
}

} // namespace Tarnwick::Persistence::PcKeybindTokens
