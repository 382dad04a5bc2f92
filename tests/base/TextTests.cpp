/*
 * Checks number parsing and formatting, trimming, splitting, case folding outside ASCII and the
 * decoding of broken UTF-8.
 */
#include "base/Text.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>

namespace Tarnwick {
namespace {

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Text::ParseInt(" +3 "), 3);
    EXPECT_EQ(Text::ParseFloat("1e1"), 10.0f);
    // The last entry is a valid number but too large for a float, so it is refused instead of
    // becoming infinity.
    for (const std::string_view text : {"", "1,5", "3x", "+-3", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(Text::ParseFloat(text)) << text;
    }
    EXPECT_FALSE(Text::ParseInt("2147483648"));
}

TEST(Text, FormatsNumbers) {
    EXPECT_EQ(Text::FormatFixed(2.5, 0), "2");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Text::FormatFixed(-0.004, 2), "0.00");
    EXPECT_EQ(Text::FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(Text::FormatGrouped(1234567), "1,234,567");
}

TEST(Text, TrimsSplitsAndFoldsCaseBeyondAscii) {
    EXPECT_EQ(Text::Trim("\u00A0 a é\t\n"), "a é");
    EXPECT_THAT(Text::Split("a,,b", ','), testing::ElementsAre("a", "", "b"));
    // The division sign sits among the accented letters in Unicode but has no case, and ß has no
    // single capital, so both stay.
    EXPECT_EQ(Text::ToUpper("ùäß÷žжq"), "ÙÄß÷ŽЖQ");
    EXPECT_EQ(Text::ToLower("Ö×Z"), "ö×z");
    EXPECT_TRUE(Text::ContainsIgnoreCase("Big ARÈNA", "arèna"));
    EXPECT_FALSE(Text::StartsWithIgnoreCase("sf", "sfx"));
}

TEST(Utf8, CountsCharactersAndSurvivesMalformedBytes) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aß✕\U0001F43A")), "aß✕\U0001F43A");
    EXPECT_EQ(Utf8::Prefix("Üß✕x", 3), "Üß✕");
    // Each malformed byte becomes one replacement character: two for the overlong pair, two for
    // the cut-off sequence.
    EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE2\x9C"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

} // namespace
} // namespace Tarnwick
