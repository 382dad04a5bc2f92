/*
 * Splits UTF-8 text into characters that each carry their own style. The reader offers each "<" to
 * the open tags, which either consume a whole tag and change their depths or leave the text alone,
 * so that the bracket is read as a character.
 */
#include "engine/canvas/TextMarkup.h"

#include "base/Utf8.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Engine {

namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::size_t HexLength = std::string_view("#RRGGBB").size();
    std::string_view rest = text;
    // The bracket must come right after seven characters, as in "<color=#FF8000>". Work is done on
    // a copy, so a malformed tag leaves the text whole.
    if (!TakePrefix(rest, "<color=") || rest.find('>') != HexLength) {
        return std::nullopt;
    }
    const std::optional<Color> color = ParseHexColor(rest.substr(0, HexLength));
    if (color) {
        text = rest.substr(HexLength + 1);
    }
    return color;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if one is there.
    bool Take(std::string_view& text) {
        if (TakePrefix(text, "<b>")) {
            ++_boldDepth;
        } else if (TakePrefix(text, "</b>")) {
            // A closer without an opener is still swallowed, and the check keeps the unsigned
            // depth from wrapping.
            _boldDepth -= _boldDepth > 0 ? 1 : 0;
        } else if (TakePrefix(text, "</color>")) {
            _colorDepth -= _colorDepth > 0 ? 1 : 0;
        } else if (const auto color = TakeColorTag(text)) {
            ++_colorDepth;
            // The depth is raised first, so slot 0 stays empty. Depths 1 to 7 have their own
            // slots; an eighth overwrites the seventh.
            _colors[ColorSlot()] = color;
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t codePoint) const { return {codePoint, _boldDepth > 0, _colors[ColorSlot()]}; }

private:
    std::size_t ColorSlot() const { return std::min(_colorDepth, _colors.size() - 1); }

    /// Slot 0 is "no tag"; tags nested deeper than this share the last.
    std::array<std::optional<Color>, 8> _colors{};
    std::size_t _colorDepth = 0;
    std::size_t _boldDepth = 0;
};

} // namespace

void ReadStyledText(std::string_view text, bool markup, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    while (!text.empty()) {
        if (markup && text.front() == '<' && tags.Take(text)) {
            continue;
        }
        // Dropping carriage returns makes a Windows line ending a single newline.
        if (const char32_t codePoint = Utf8::PopFront(text); codePoint != U'\r') {
            characters.push_back(tags.Style(codePoint == U'\t' ? U' ' : codePoint));
        }
    }
}

} // namespace Tarnwick::Engine
