#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and nothing here looks at the locale.

namespace Tarnwick::Text {

/// Without white space at either end, Unicode spaces included.
std::string_view Trim(std::string_view text);
/// Empty, or only white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
/// Every piece between separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case mapping covers the Latin, Greek and Cyrillic letters found on keyboards, one character for one.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Orders by upper-cased code point: negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};

/// Maps whose `find` takes a string_view without allocating.
template <typename Value>
using Map = std::map<std::string, Value, std::less<>>;
template <typename Value>
using MapIgnoreCase = std::map<std::string, Value, LessIgnoreCase>;

/// The whole text as a number. Surrounding space and a plus sign are allowed; overflow is not.
std::optional<int> ParseInt(std::string_view text);
/// As ParseInt, with a decimal point and an exponent. The result is finite.
std::optional<float> ParseFloat(std::string_view text);

/// With a fixed number of decimals, rounded half to even, and never as "-0".
std::string FormatFixed(double value, int decimals);
/// With commas between the thousands: "12,500".
std::string FormatGrouped(long long value);

} // namespace Tarnwick::Text
