/*
 * Converts between UTF-8 bytes and code points. Decode, Length and Prefix step through PopFront,
 * and Encode through Append, so bad input is treated alike throughout. Reading yields Replacement
 * and moves on by one byte; writing puts Replacement in place of a value that is no character.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace Tarnwick::Utf8 {
namespace {

/// By sequence length: anything smaller should have used a shorter one.
constexpr std::array<char32_t, 5> SmallestCharacter{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

char32_t PopFront(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes before the checks. After a failure the next call starts at the byte
    // behind it, so loops over a text still end.
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return Replacement;
    }

    // The mask keeps the lead's payload. For E2 82 AC the length is 3 and the value grows from 0x2
    // to 0x82 to 0x20AC.
    char32_t character = lead & (0x7FU >> length);
    for (const char continuation : text.substr(0, length - 1)) {
        const auto byte = static_cast<unsigned char>(continuation);
        if ((byte & 0xC0U) != 0x80U) {
            return Replacement;
        }
        character = (character << 6U) | (byte & 0x3FU);
    }
    // C0 80 would decode to 0, which fits in one byte, so it is refused as too long.
    if (character < SmallestCharacter[length] || !IsCharacter(character)) {
        return Replacement;
    }
    text.remove_prefix(length - 1);
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) {
        character = Replacement;
    }
    if (character < SmallestCharacter[2]) {
        text += static_cast<char>(character);
        return;
    }
    const unsigned length = character < SmallestCharacter[3] ? 2 : (character < SmallestCharacter[4] ? 3 : 4);
    // The shift leaves the length marker in the low byte, E0 for three bytes, and the cast drops
    // the bits above it.
    text += static_cast<char>((0xFF00U >> length) | (character >> (6 * (length - 1))));
    for (unsigned remaining = length - 1; remaining > 0; --remaining) {
        text += static_cast<char>(0x80U | ((character >> (6 * (remaining - 1))) & 0x3FU));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += PopFront(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) {
        PopFront(text);
    }
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        PopFront(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

} // namespace Tarnwick::Utf8
