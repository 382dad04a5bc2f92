#pragma once

#include <string>
#include <string_view>

namespace Tarnwick::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as Replacement.
char32_t PopFront(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// In characters.
std::size_t Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, std::size_t count);

} // namespace Tarnwick::Utf8
