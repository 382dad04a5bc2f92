#pragma once

#include "base/Color.h"
#include "base/Vector.h"

#include <optional>

namespace Tarnwick::Engine {

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    /// Left, with the middle of the ink on the middle of the box.
    MidlineLeft,
    /// The ink itself centred both ways: for a digit in a gem.
    CenterGlyphs,
};

/// What becomes of text that does not fit its box.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

/// The largest size in the range that fits the box is used; the smallest if none does.
struct AutoSizeRange {
    float Min = 0.0f;
    float Max = 0.0f;

    bool operator==(const AutoSizeRange&) const = default;
};

/// Everything that decides where glyphs go.
struct TextFormat {
    /// The height of an em.
    float Size = 18.0f;
    std::optional<AutoSizeRange> AutoSize{};
    TextAlign Align = TextAlign::Center;
    TextOverflow Overflow = TextOverflow::Overflow;
    /// Both spacings are in hundredths of an em.
    float CharacterSpacing = 0.0f;
    float LineSpacing = 0.0f;
    bool Bold = false;
    bool Italic = false;
    bool Wrap = true;
    /// Whether `<b>` and `<color=#RRGGBB>` are tags. Turn it off for anything that a player or the system wrote.
    bool Markup = true;

    bool operator==(const TextFormat&) const = default;
};

/// What is drawn under the letters. Lengths are in ems; a transparent colour turns its layer off.
struct TextEffects {
    float OutlineWidth = 0.0f;
    Color OutlineColor = Colors::Clear;
    Color UnderlayColor = Colors::Clear;
    Vec2 UnderlayOffset{0.0f};
    float UnderlayDilate = 0.0f;
    float UnderlaySoftness = 0.0f;

    bool operator==(const TextEffects&) const = default;
};

/// Runs down each letter, and multiplies the text's colour.
struct TextGradient {
    Color Top = Colors::White;
    Color Bottom = Colors::White;

    bool operator==(const TextGradient&) const = default;
};

} // namespace Tarnwick::Engine
