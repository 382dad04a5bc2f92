/*
 * Cleans, cuts, compares, parses and formats UTF-8 strings. Work that depends on whole characters
 * walks a view with Utf8::PopFront, while Split and Replace search plain bytes. The case functions
 * share one table of letter ranges, and the caseless tests all end in CompareIgnoreCase. Trim and
 * Split return views into the caller's text, so that text must outlive the result.
 */
#include "base/Text.h"

#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Tarnwick::Text {
namespace {

/// Capitals from First to Last, Stride apart, whose small letters lie ToSmall further on.
struct Capitals {
    char32_t First;
    char32_t Last;
    char32_t ToSmall;
    char32_t Stride = 1;

    // With a stride of 2 from U+0100, U+0102 is held but U+0101, a small letter, is not. The
    // bounds are tested first, so the subtraction cannot wrap.
    bool Holds(char32_t character) const {
        return character >= First && character <= Last && (character - First) % Stride == 0;
    }
};

// The ranges break where the pattern does: × lies between Ö and Ø, and no letter sits at U+03A2
// between Ρ and Σ, so the final sigma ς keeps its form in Upper.
constexpr std::array Alphabets{
    Capitals{U'A', U'Z', 32},   Capitals{U'À', U'Ö', 32},   Capitals{U'Ø', U'Þ', 32},   Capitals{U'Ā', U'Į', 1, 2},
    Capitals{U'Ĳ', U'Ķ', 1, 2}, Capitals{U'Ĺ', U'Ň', 1, 2}, Capitals{U'Ŋ', U'Ŷ', 1, 2}, Capitals{U'Ź', U'Ž', 1, 2},
    Capitals{U'Α', U'Ρ', 32},   Capitals{U'Σ', U'Ω', 32},   Capitals{U'Ѐ', U'Џ', 80},   Capitals{U'А', U'Я', 32},
};

char32_t Upper(char32_t character) {
    if (character < 0x80) {
        return character >= U'a' && character <= U'z' ? character - 32 : character;
    }
    for (const Capitals& capitals : Alphabets) {
        // Steps back from small to capital and looks whether one lies there: é, U+00E9, less 32 is
        // U+00C9, inside À to Ö.
        if (capitals.Holds(character - capitals.ToSmall)) {
            return character - capitals.ToSmall;
        }
    }
    return character;
}

char32_t Lower(char32_t character) {
    for (const Capitals& capitals : Alphabets) {
        if (capitals.Holds(character)) {
            return character + capitals.ToSmall;
        }
    }
    return character;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) {
        Utf8::Append(mapped, map(Utf8::PopFront(text)));
    }
    return mapped;
}

bool IsSpace(char32_t character) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return Spaces.find(character) != std::u32string_view::npos || (character >= 0x2000 && character <= 0x200A);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and fails,
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be read, so "12px" fails. The finite test turns away the "inf" and "nan"
    // that from_chars accepts for floats.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    // Characters are read from the front only, so one pass marks the first non-space and moves the
    // end past each later one.
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!IsSpace(Utf8::PopFront(text))) {
            first = first != nullptr ? first : start;
            last = text.data();
        }
    }
    return first != nullptr ? std::string_view(first, last) : std::string_view();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // The search resumes after each match, so inserted text is not searched again: "aaa" with "aa"
    // to "b" gives "ba". An empty `from` would match for ever, so it leaves the text unchanged.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Upper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Lower);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const char32_t left = Upper(Utf8::PopFront(a));
        const char32_t right = Upper(Utf8::PopFront(b));
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    // One text has run out with no difference found, so the shorter goes first.
    return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
}

// Both cases of every mapped letter take the same number of bytes, so the three below can cut by bytes.

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // Adding to the start, not subtracting sizes, keeps a part longer than the text from wrapping.
    // An empty part is found at once.
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start) {
        if (StartsWithIgnoreCase(text.substr(start), part)) {
            return true;
        }
    }
    return false;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string FormatFixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // -0.04 to one decimal gives "-0.0", which holds no other digit and so loses its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string FormatGrouped(long long value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // -1234567 becomes "-1234,567", then "-1,234,567". The sign is not counted, so -123 gets no
    // comma.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

} // namespace Tarnwick::Text
