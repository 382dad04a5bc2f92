/*
 * Checks how text is broken into lines, measured, aligned, sized, cut and marked up. The fixture
 * lays text out with the ruled fonts, whose simple advances let every expected number be worked
 * out by hand. Set returns the visible characters as one string, and tests that need more read the
 * extent, font size or glyphs that the same layout still holds afterwards.
 */
#include "base/Utf8.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/TextLayout.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

/// At size 20 a character is 10 wide and a line 20 high.
class TextSetting : public testing::Test {
protected:
    /// What is shown, with "|" wherever the baseline drops.
    std::string Set(std::string_view text, const TextFormat& format, Vec2 room = {100, 100}) {
        Layout.Set(text, Fonts, format, {{0, 0}, room});
        std::string shown;
        // A line break leaves no glyph of its own, so lines are told apart by the pen moving down;
        // several breaks in a row give a single bar.
        for (const PlacedGlyph* previous = nullptr; const PlacedGlyph& glyph : Layout.Glyphs()) {
            shown += previous != nullptr && glyph.Pen.y < previous->Pen.y ? "|" : "";
            Utf8::Append(shown, glyph.CodePoint);
            previous = &glyph;
        }
        return shown;
    }

    FontFamily Fonts = RuledFonts();
    TextLayout Layout;
};

TEST_F(TextSetting, WrapsAtSpacesAndHyphensAndSplitsOnlyWordsTooLongForALine) {
    for (const auto& [text, lines] : std::vector<std::pair<std::string, std::string>>{
             {"", ""},
             {"exactlyten", "exactlyten"},
             {"one two three four", "one two |three four"},
             {"a  b\nc", "a  b|c"},
             {"exactlyten   next", "exactlyten   |next"},
             {"auto-aiming", "auto-|aiming"},
             {"a fourteenletter", "a |fourteenle|tter"},
         }) {
        // Ten characters fill the width. Spaces at a line's end stay on it and may overhang, and a
        // hyphen stays with the part before it. A word of fourteen first moves to its own line and
        // is split there after ten.
        EXPECT_EQ(Set(text, {.Size = 20}), lines);
    }
    // Even without any room, each line takes one character, so the layout comes to an end.
    EXPECT_EQ(Set("ab", {.Size = 20}, {-5, -5}), "a|b");
    EXPECT_EQ(Set("one two three", {.Size = 20, .Wrap = false}), "one two three");
}

TEST_F(TextSetting, MeasuresKerningSpacingWeightAndMissingGlyphs) {
    const auto extent = [&](std::string_view text, const TextFormat& format) {
        Set(text, format);
        return Layout.Extent();
    };
    // Three letters make 30, less 2 for the kerned "AV"; the trailing space is not measured.
    EXPECT_THAT(extent("AVA ", {.Size = 20}), Near(Vec2(28, 20)));
    // Spacing adds 2 in each of the two gaps, not after the last letter. Three lines, one of them
    // empty, stand 25 apart: 20 + 2 * 25 = 70.
    EXPECT_THAT(extent("abc\n\nd", {.Size = 20, .CharacterSpacing = 10, .LineSpacing = 25}), Near(Vec2(34, 70)));
    EXPECT_THAT(extent("a<b>b</b>c", {.Size = 20}), Near(Vec2(32, 20)));
    // The unknown character and the invalid byte each become one missing-glyph box of 18.
    EXPECT_THAT(extent("雪\xFF", {.Size = 20}), Near(Vec2(36, 20)));
}

TEST_F(TextSetting, AlignsTheLinesOrTheInk) {
    // The pen sits on the baseline, 16 below a line's top and 4 above its bottom. The last two
    // cases centre the ink, 16 high and 18 wide: 50 - 8 = 42 and 50 - 9 = 41.
    for (const auto& [align, pen] : std::vector<std::pair<TextAlign, Vec2>>{
             {TextAlign::TopLeft, {0, 84}},
             {TextAlign::Center, {40, 44}},
             {TextAlign::BottomRight, {80, 4}},
             {TextAlign::MidlineLeft, {0, 42}},
             {TextAlign::CenterGlyphs, {41, 42}},
         }) {
        Set("ab", {.Size = 20, .Align = align});
        EXPECT_THAT(Layout.Glyphs()[0].Pen, Near(pen));
    }
}

TEST_F(TextSetting, AutoSizeTakesTheLargestThatFitsWithWholeWords) {
    const auto size = [&](std::string_view text, bool wrap, Vec2 room) {
        Set(text, {.AutoSize = AutoSizeRange{8, 30}, .Wrap = wrap}, room);
        return Layout.FontSize();
    };
    EXPECT_EQ(size("ab", false, {100, 100}), 30);
    EXPECT_NEAR(size("ab", false, {100, 12}), 12, 0.06f);
    EXPECT_NEAR(size("exactlyten", true, {100, 100}), 20, 0.06f);
    // Two lines allow up to 20 in height, but "abc def" is 3.5 em wide, and 60 / 3.5 = 17.14.
    EXPECT_NEAR(size("abc def ghi", true, {60, 40}), 17.14f, 0.06f);
    EXPECT_EQ(size("far too long for it", false, {20, 100}), 8);
}

TEST_F(TextSetting, CutsWhatOverflows) {
    EXPECT_EQ(Set("one two three", {.Size = 20, .Overflow = TextOverflow::Truncate, .Wrap = false}), "one two th");
    // The space before the ellipsis is dropped. Further down, a third line that does not fit puts
    // the ellipsis after the second, even though that one has width to spare.
    EXPECT_EQ(Set("one twos three", {.Size = 20, .Overflow = TextOverflow::Ellipsis, .Wrap = false}), "one twos…");
    EXPECT_EQ(Set("exactlyten", {.Size = 20, .Overflow = TextOverflow::Ellipsis}), "exactlyten");
    EXPECT_EQ(Set("one\ntwo\nthree", {.Size = 20, .Overflow = TextOverflow::Ellipsis}, {100, 45}), "one|two…");
    EXPECT_EQ(Set("\n", {.Size = 20, .Overflow = TextOverflow::Ellipsis}, {1, 1}), "…");
    EXPECT_EQ(Set("", {.Size = 20, .Overflow = TextOverflow::Ellipsis}, {-1, -1}), "");
}

TEST_F(TextSetting, OnlyTwoTagsAreMarkupAndTheyNest) {
    const TextFormat line{.Wrap = false};
    EXPECT_EQ(Set("<i>a < b &amp; <color=#12345>c<color=#GG0000><color=#", line),
              "<i>a < b &amp; <color=#12345>c<color=#GG0000><color=#");
    EXPECT_EQ(Set("<b>x</b>", {.Wrap = false, .Markup = false}), "<b>x</b>");

    // The stray closing tag is swallowed. Closing the inner colour returns to the outer one, and d
    // has no tint of its own.
    EXPECT_EQ(Set("</color><color=#FF0000>a<color=#0000ff>b</color>c</color>d", line), "abcd");
    std::vector<std::optional<Color>> tints;
    for (const PlacedGlyph& glyph : Layout.Glyphs()) {
        tints.push_back(glyph.Tint);
    }
    EXPECT_THAT(tints, testing::ElementsAre(Color{1, 0, 0}, Color{0, 0, 1}, Color{1, 0, 0}, std::nullopt));
}

} // namespace
} // namespace Tarnwick::Engine
