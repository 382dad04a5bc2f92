#pragma once

#include "engine/canvas/Font.h"
#include "engine/canvas/TextFormat.h"
#include "engine/canvas/TextMarkup.h"

#include <span>

namespace Tarnwick::Engine {

class UiMesh;

struct PlacedGlyph {
    char32_t CodePoint = 0;
    const Font* Face = nullptr;
    const Glyph* Shape = nullptr;
    /// On the baseline, in the space of the box.
    Vec2 Pen{0.0f};
    std::optional<Color> Tint{};
};

/// Sets a text in a box: markup, kerning, wrapping, auto-size, overflow and alignment. Setting another reuses the
/// memory. The result points into the fonts, which must outlive it.
class TextLayout {
public:
    void Set(std::string_view text, const FontFamily& fonts, const TextFormat& format, const Rect& box);

    /// One for each character that is left, spaces included; line breaks have none.
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    /// The size that was used, which auto-size may have chosen.
    float FontSize() const { return _fontSize; }
    /// The width of the longest line, and the height of all of them.
    Vec2 Extent() const { return ExtentInEms() * _fontSize; }

    /// Adds every underlay, then every outline, then every face, so that no letter is darkened by its neighbour.
    void AddToMesh(UiMesh& mesh, const TextEffects& effects, const TextGradient& gradient) const;

private:
    /// A character with its glyph; lengths in ems.
    struct Shaped {
        PlacedGlyph Item;
        /// Spacing and kerning between this glyph and the one before it.
        float Gap = 0.0f;
    };
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0.0f;
    };

    void Shape(const FontFamily& fonts);
    /// Returns false if a word had to be split.
    bool BreakLines(float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);
    float AdvanceAt(std::size_t index, std::size_t lineBegin) const;
    Vec2 ExtentInEms() const;
    float LineStep() const;
    bool TrySize(float size, Vec2 room);
    void ChooseSize(Vec2 room);
    void CutOverflow(Vec2 room);
    void EndWithEllipsis(float maxWidth);
    void PlaceGlyphs(const Rect& box);
    void CenterInk(const Rect& box, bool horizontally);

    TextFormat _format;
    FontMetrics _metrics;
    float _fontSize = 0.0f;
    std::vector<StyledCharacter> _characters;
    std::vector<Shaped> _shaped;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
};

} // namespace Tarnwick::Engine
